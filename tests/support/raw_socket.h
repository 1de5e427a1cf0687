#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvale::test {

// A connection to a port of this machine that can say anything, well-formed or not, and answers nothing by itself.
// Every wait has a generous limit and throws at it.
class RawSocket {
public:
    enum class Opcode { kContinuation = 0, kText = 1, kBinary = 2, kClose = 8, kPing = 9, kPong = 10 };

    struct Frame {
        Opcode opcode;
        std::string payload;
    };

    explicit RawSocket(std::uint16_t port);
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;
    ~RawSocket();

    int descriptor() const { return descriptor_; }

    // False once the other side has hung up.
    bool write(std::string_view bytes);
    std::string readUntilClosed();

    // The whole answer, with its status line and header. `headers` are lines, each with its line break.
    std::string http(std::string_view method, std::string_view target, std::string_view body = "",
                     std::string_view headers = "");

    // `headers` as for http.
    void upgrade(std::string_view headers = "");
    static std::string encode(std::string_view payload, Opcode opcode = Opcode::kText);
    bool send(std::string_view payload, Opcode opcode = Opcode::kText) { return write(encode(payload, opcode)); }
    // Nothing once the other side has hung up.
    std::optional<Frame> receive();
    // Whether more has been taken from the system than received, which poll would not report.
    bool hasUnread() const { return !unread_.empty(); }

private:
    bool readMore();
    std::optional<std::string> take(std::size_t count);

    int descriptor_;
    std::string unread_;
};

}  // namespace quorvale::test
