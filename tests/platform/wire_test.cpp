/*
 * Sends messages through frameOf and decodeFrame and compares what comes back, then checks the
 * text FrameWriter produces and the frames decodeFrame turns down. Bad input has two outcomes: a
 * malformed frame is refused whole, while a message whose number doesn't fit its letter is dropped
 * and its neighbours are kept.
 */
#include "platform/backend/wire.h"

#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>

#include "platform/random_source.h"
#include "platform/string_tools.h"

namespace quorvale::platform::wire {
namespace {

// Wraps the message for room 1 and takes the first packet back out. Each step throws if it fails,
// so a frame that can't be decoded fails the test instead of passing as an empty message.
Message throughTheWire(const Message& message) {
    return std::get<RoomMessage>(decodeFrame(frameOf(RoomMessage{1, message})).value().at(0)).message;
}

TEST(Wire, ArgumentsKeepTheirType) {
    // "7", 7, 7U and 7.0 look alike but must come back as four different types. The zero character
    // is built by count because a plain literal would end at it.
    const Message message =
        Message::of("a\"b", "", "é\\\n\x01💜", std::string(1, '\0'), "7", 7, 7U, 7.0, true, INT32_MIN, UINT32_MAX);
    EXPECT_EQ(throughTheWire(message), message);
    // The byte FF can't occur in UTF-8, so it comes back as the replacement character and not as
    // it was sent.
    EXPECT_EQ(throughTheWire(Message::of("bytes", "\xFF")), Message::of("bytes", "\uFFFD"));
}

TEST(Wire, RealNumbersKeepEveryBit) {
    using Limits = std::numeric_limits<double>;
    // Holds values that are easily lost in text: a negative zero, the first powers of two beyond
    // signed and unsigned 64-bit integers, the smallest and largest doubles, and three that JSON
    // has no number for.
    std::vector<double> numbers = {-0.0,
                                   0.1,
                                   -1e19,
                                   0x1p63,
                                   0x1p64,
                                   123456789012345680.0,
                                   5e-324,
                                   Limits::max(),
                                   Limits::quiet_NaN(),
                                   Limits::infinity(),
                                   -Limits::infinity()};
    RandomSource random(1);
    while (numbers.size() < 2000) {
        // Drawing bits instead of values reaches tiny and huge exponents alike. Further NaNs are
        // skipped, so only the quiet one above has to keep its pattern.
        const auto number = std::bit_cast<double>(random.integer(INT64_MIN, INT64_MAX));
        if (!std::isnan(number)) numbers.push_back(number);
    }
    for (const double number : numbers) {
        const double back = std::get<double>(throughTheWire(Message::of("n", number)).args.at(0));
        // Compares bits because -0.0 == 0.0 would hide a lost sign, and a NaN never equals itself.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(number)) << number;
    }
}

TEST(Wire, WritesWhatTheProtocolDocumentShows) {
    // The third element of a message has one letter for each argument: "dis" stands for 1.5, 2 and
    // "x". The keys of an object come in alphabetical order.
    EXPECT_EQ(FrameWriter()
                  .add(Request{2, Load{"NaN", "all"}})
                  .add(RoomMessage{3, Message::of("Move", 1.5, 2, "x")})
                  .add(Close{3})
                  .add(Answer{2, Error{"No", Error::Kind::kNotFound}})
                  .take(),
              R"([{"id":2,"key":"all","op":"load","table":"NaN"},[3,"Move","dis",1.5,2,"x"],{"close":3},)"
              R"({"error":"No","id":2,"kind":"not_found"}])");
}

TEST(Wire, RefusesAFrameWithAnythingMalformed) {
    // The letters must match the arguments in number and kind. In the "ii" case the first number
    // is merely too large, but the string after it makes the whole frame malformed. The last case
    // shows that a good message doesn't save a frame with a bad neighbour.
    for (const char* frame : {"",
                              "{}",
                              "[",
                              "[1]",
                              "[[]]",
                              "[{}]",
                              R"([[1,"a"]])",
                              R"([[-1,"a",""]])",
                              R"([[1,2,""]])",
                              R"([[1,"a","i"]])",
                              R"([[1,"a","",1]])",
                              R"([[1,"a","x",1]])",
                              R"([[1,"a","ii",2147483648,"1"]])",
                              R"([[1,"a","d","1"]])",
                              R"([[1,"a","d",1e999]])",
                              R"([[1,"a","b",1]])",
                              R"([{"close":"1"}])",
                              R"([{"id":1,"op":"write"}])",
                              R"([{"op":"vault"}])",
                              R"([{"id":1,"op":"load","table":"NaN"}])",
                              R"([{"id":1,"error":"x","kind":"odd"}])",
                              R"([{"id":1,"op":"join","type":"city","visible":true,"join_data":{"a":[]}}])",
                              R"([[1,"a",""],null])"}) {
        EXPECT_FALSE(decodeFrame(frame)) << frame;
    }
}

TEST(Wire, LeavesOutAMessageWithANumberThatIsNoIntegerOfItsLetter) {
    for (const char* misfit :
         {R"([1,"a","i",2147483648])", R"([1,"a","i",-2147483649])", R"([1,"a","u",-1])", R"([1,"a","u",4294967296])",
          R"([1,"a","i",99999999999999999999])", R"([1,"a","i",1.5])", R"([1,"a","si","x",1e3])"}) {
        // Three packets go in and two come out. 1e3 is dropped although its value is whole, and
        // -2147483648 is kept as the lowest number an "i" can hold.
        const auto packets = decodeFrame(concat("[", misfit, R"(,[1,"b","i",-2147483648],{"close":1}])"));
        ASSERT_TRUE(packets) << misfit;
        ASSERT_EQ(packets->size(), 2) << misfit;
        EXPECT_EQ(std::get<RoomMessage>(packets->at(0)).message, Message::of("b", INT32_MIN));
    }
}

}  // namespace
}  // namespace quorvale::platform::wire
