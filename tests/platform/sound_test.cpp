/*
 * Follows sound from its sources to the output: recipes are synthesised into samples, the mixer
 * adds samples up into 16-bit output, speech goes through encoder and decoder, and music files are
 * checked before they are played. Synthesised tones also serve as input for the speech test, where
 * pitch and level are measured rather than compared sample by sample. The music files are put
 * together byte by byte, so that each differs from a good one in a known place.
 */
#include <gmock/gmock.h>

#include "platform/assets.h"
#include "platform/device/mixer.h"
#include "platform/device/music_format.h"
#include "platform/qt/voice_codec.h"
#include "platform/string_tools.h"

namespace quorvale::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Wraps the keys in a recipe with a single voice. They must be valid, because the result is opened
// without a check.
Samples voice(std::string_view keys) {
    return *synthesise(concat(R"({"voices": [{)", keys, "}]}"));
}

// A view and not a copy: the sound must outlive it and reach at least to the second where it ends.
std::span<const float> between(const Samples& sound, double from_second, double to_second) {
    return std::span(sound).subspan(from_second * kSampleRate, (to_second - from_second) * kSampleRate);
}

// Counts the passes from below zero to zero or above, one for each cycle of a plain wave: 308 of
// them in 0.7 s make 440 Hz. The sound mustn't be empty.
double pitchOf(std::span<const float> sound) {
    int rises = 0;
    for (std::size_t index = 1; index < sound.size(); ++index) rises += sound[index - 1] < 0 && sound[index] >= 0;
    return static_cast<double>(rises) * kSampleRate / sound.size();
}

TEST(Synthesiser, EveryRecipeIsAudibleWithoutClippingOrAClickAtItsEnd) {
    const auto paths = assetsStartingWith("sounds/");
    // With no recipes found, the loop would pass without testing anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string_view path : paths) {
        SCOPED_TRACE(path);
        const Result<Samples> sound = synthesise(*asset(path));
        ASSERT_TRUE(sound) << sound.error().text;
        const auto [lowest, highest] = std::ranges::minmax(*sound);
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.02), testing::Le(1)));
        // A sound that stopped far from zero would end in a click.
        EXPECT_NEAR(sound->back(), 0, 0.01);
    }
}

TEST(Synthesiser, GlidesFadesAndFilters) {
    for (const std::string_view wave : {"sine", "triangle", "square"}) {
        const Samples sound = voice(concat(R"("start": 1, "length": 2, "pitch": [200, 800], "wave": ")", wave, '"'));
        ASSERT_EQ(sound.size(), 3 * kSampleRate);
        EXPECT_EQ(soundLevel(between(sound, 0, 1)), 0);
        // Halfway through the glide, at 2 s, the pitch is 400: it rises by equal ratios, 200 to
        // 400 to 800, where equal steps would give 500.
        EXPECT_NEAR(pitchOf(between(sound, 1.9, 2.1)), 400, 10) << wave;
        EXPECT_GT(soundLevel(between(sound, 1, 1.1)), soundLevel(between(sound, 2.8, 2.9)) + 30);
    }
    const double unfiltered = soundLevel(voice(R"("pitch": 1000)"));
    EXPECT_LT(soundLevel(voice(R"("pitch": 1000, "lowpass": 200)")), unfiltered - 10);
    EXPECT_LT(soundLevel(voice(R"("pitch": 1000, "highpass": 8000)")), unfiltered - 10);
}

TEST(Synthesiser, RefusesASlipInARecipe) {
    // Among these, a misspelt key is refused and not passed over, and so is a glide from 0, from
    // which no ratio leads to 440.
    for (const char* recipe : {"", R"({"voices": []})", R"({"voices": [7]})", R"({"voices": [{"wave": "saw"}]})",
                               R"({"voices": [{"ptich": 440}]})", R"({"voices": [{"pitch": [0, 440]}]})",
                               R"({"voices": [{"start": 6, "length": 6}]})"}) {
        EXPECT_FALSE(synthesise(recipe)) << recipe;
    }
}

// Each call takes the mixer on by that many samples, so the order of calls in a test matters.
std::vector<std::int16_t> mixed(Mixer& mixer, std::size_t count, double volume = 1) {
    std::vector<std::int16_t> output(count);
    mixer.mix(output, volume);
    return output;
}

// The blip is started twice at once but counts once: 0.1 + 0.3 is 0.4, and 0.4 times 32767 is
// 13107. Then the loop alone gives -9830 and comes round to 9830.
TEST(Mixer, AddsSoundsAndLoopsUntilTheOwnerGoes) {
    Mixer mixer;
    Owner looping;
    const auto blip = std::make_shared<const Samples>(Samples{0.1f});
    mixer.play(blip);
    mixer.play(blip);
    mixer.loop(std::make_shared<const Samples>(Samples{0.3f, -0.3f}), looping);

    EXPECT_THAT(mixed(mixer, 3), ElementsAre(13107, -9830, 9830));
    // The loop moves on even when muted: this call uses up the -0.3, so the next one meets 0.3,
    // and ten times that is held at the highest value.
    EXPECT_THAT(mixed(mixer, 1, 0), ElementsAre(0));
    EXPECT_THAT(mixed(mixer, 1, 10), ElementsAre(INT16_MAX));
    EXPECT_FALSE(mixer.idle());

    looping.cancelAll();
    EXPECT_TRUE(mixer.idle());
    EXPECT_THAT(mixed(mixer, 2), ElementsAre(0, 0));
}

// Half a second of output must empty the mixer after a thousand packets, so speech beyond that is
// dropped and not played late.
TEST(Mixer, AFloodOfSpeechLeavesNoBacklog) {
    Mixer mixer;
    for (int packet = 0; packet < 1000; ++packet) mixer.far_voice.append(Samples(kVoicePacketSamples, 0.5f));
    EXPECT_GT(mixed(mixer, kSampleRate / 2).front(), 0);
    EXPECT_TRUE(mixer.idle());
}

TEST(Voice, AToneArrivesAndSilenceIsNotSent) {
    const Samples tone = voice(R"("pitch": 440, "length": 1, "decay": 0)");
    const Samples hiss = voice(R"("wave": "noise", "length": 3, "volume": 0.002)");
    VoiceEncoder encoder({.silence_level = 50, .silence_timeout_ms = 1000});
    EXPECT_THAT(encoder.encode(hiss), testing::IsEmpty());

    // A microphone's buffers don't line up with packets, and a network may damage one.
    VoiceDecoder decoder;
    Samples heard;
    // The encoder has to carry what is left of a buffer over to the next call. The tone's length
    // must be a multiple of 1000, since subspan doesn't shorten its last piece.
    for (std::size_t at = 0; at < tone.size(); at += 1000) {
        for (const std::string& packet : encoder.encode(std::span(tone).subspan(at, 1000))) {
            std::ranges::copy(decoder.decode(packet), std::back_inserter(heard));
        }
        // These come between good packets, so they must yield no samples and also leave the
        // decoder fit for the next one.
        for (const std::string& damaged : {""s, "\xFF\xFF\xFF"s, std::string(5000, 'x')}) {
            EXPECT_THAT(decoder.decode(damaged), testing::IsEmpty());
        }
    }
    ASSERT_EQ(heard.size(), tone.size());
    EXPECT_NEAR(pitchOf(between(heard, 0.2, 0.9)), 440, 5);
    EXPECT_NEAR(soundLevel(heard), soundLevel(tone), 3);

    // The same hiss sent nothing before the tone. After it, sending goes on for the timeout of
    // 1000 ms and then stops, although the hiss lasts three seconds.
    EXPECT_EQ(encoder.encode(hiss).size(), 1000 / kVoicePacketMs);
}

TEST(MusicFormat, PassesSoundFilesAndNoPlaylist) {
    const std::string tag = "ID3\4\0\0\0\0\0\3abc"s;
    // In the last of these the size \40 is octal for 32: 12 bytes of start and the 20 added below,
    // so the box spans the whole file.
    for (const std::string& start : {"\xFF\xFB\x90\x64"s, "OggS"s, "fLaC"s, "RIFF1234WAVE"s, "\0\0\0\40ftypM4A "s}) {
        const std::string file = start + std::string(20, 'x');
        EXPECT_EQ(plainAudioIn(file), file);
    }
    const std::string frames = "\xFF\xFB" + std::string(20, 'x');
    // Both tags are cut off, each with its 10 bytes of header and the 3 bytes that its size names.
    EXPECT_EQ(plainAudioIn(tag + tag + frames), frames);

    const std::string playlist = "#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n";
    // A tag in front must not hide a playlist, and a tag that claims more bytes than the file has
    // is refused.
    for (const std::string& file : {playlist, tag + playlist, "<?xml version='1.0'?><MPD/>"s, "ffconcat version 1.0"s,
                                    "ID3\4\0\0\x7F\x7F\x7F\x7F and no more"s, ""s}) {
        EXPECT_EQ(plainAudioIn(file), std::nullopt) << file;
    }
}

TEST(MusicFormat, BlanksThePicturesThatItCarriesAndRefusesWhatWouldGrowWithoutBound) {
    // The size, highest byte first, counts its own 4 bytes and the 4 of the type.
    const auto box = [](std::string_view type, const std::string& content) {
        const auto size = static_cast<std::uint32_t>(8 + content.size());
        std::string bytes{static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                          static_cast<char>(size)};
        return bytes.append(type).append(content);
    };
    // Here the size has three bytes and leaves out the 4 of the header.
    const auto block = [](unsigned type, const std::string& content) {
        const auto size = static_cast<std::uint32_t>(content.size());
        return std::string{static_cast<char>(type), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                           static_cast<char>(size)} +
               content;
    };
    // A page with one segment, whose length has to fit in a single byte. The serial tells apart
    // streams that share a file.
    const auto page = [](char serial, const std::string& content) {
        return "OggS\0\0"s + std::string(8, '\0') + serial + std::string(11, '\0') + '\1' +
               static_cast<char>(content.size()) + content;
    };
    const std::string picture = "\x89PNG and the rest";

    const std::string start = box("ftyp", "M4A \0\0\0\0M4A mp42isom"s);
    const std::string header = box("mvhd", std::string(100, '\0'));
    const std::string sound = box("mdat", std::string(100, 'x'));
    // A size of 1 says that the real one follows the type: 0x74 is 116, for 16 bytes of header and
    // 100 of sound.
    const std::string long_sound = "\0\0\0\1mdat\0\0\0\0\0\0\0\x74"s + std::string(100, 'x');  // Its size in 64 bits.
    const std::string compressed = box("cmov", box("dcom", "zlib") + box("cmvd", "\x40\0\0\0\x78\xDA"s));
    // The types of the two boxes are left open, so that one function builds both the file and what
    // should come out, where both are named free.
    const auto movie_with = [&](std::string_view cover, std::string_view tags) {
        const std::string items = box("ilst", box(cover, box("data", picture)));
        return start + box("moov", header + box("udta", box("meta", "\0\0\0\0"s + items + box(tags, "ID3")))) + sound;
    };
    // In 0x86 the top bit marks the last block and 6 a picture; 0x81 keeps that bit and makes the
    // block padding.
    const auto flac_with = [&](unsigned cover) {
        return "fLaC"s + block(0, std::string(34, '\0')) + block(cover, picture);
    };
    const std::string ogg = page(1, "\1vorbis" + std::string(30, 'x')) + page(1, "\3vorbis TITLE=Tune");

    // Each file stands beside the bytes expected from it. Blanking changes names and never
    // lengths, so nothing in the file moves.
    const std::pair<std::string, std::string> played[] = {
        {start + box("moov", header) + sound, start + box("moov", header) + sound},
        {start + long_sound + box("moov", header), start + long_sound + box("moov", header)},
        {movie_with("covr", "ID32"), movie_with("free", "free")},
        {flac_with(0x86), flac_with(0x81)},
        {ogg, ogg},
    };
    for (const auto& [file, bytes] : played) EXPECT_EQ(plainAudioIn(file), bytes) << file;

    // In the split comment, a page of another stream parts METADATA_BL from OCK_PICTURE, so the
    // name is found only by joining pages of the same serial. The header too large holds 5 << 20
    // bytes, which is 5 MiB.
    const std::pair<std::string_view, std::string> refused[] = {
        {"a compressed movie header", start + box("moov", compressed) + sound},
        {"one after a long box", start + long_sound + box("moov", compressed)},
        {"a movie header too large", start + box("moov", header + box("free", std::string(5 << 20, '\0'))) + sound},
        {"a picture in comments on two pages",
         page(1, "\3vorbis METADATA_BL") + page(2, "other") + page(1, "OCK_PICTURE=" + picture)},
        {"FLAC in Ogg", page(1,
                             "\x7F"
                             "FLAC")},
    };
    for (const auto& [what, file] : refused) EXPECT_EQ(plainAudioIn(file), std::nullopt) << what;
}

}  // namespace
}  // namespace quorvale::platform
