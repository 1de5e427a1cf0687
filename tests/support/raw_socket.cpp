/*
 * Speaks HTTP and WebSocket over a blocking loopback socket. All input goes through one buffer:
 * readMore appends what the system has, and take cuts whole pieces off the front, so bytes that
 * arrive behind a header or a frame wait there for the next call. upgrade has to come before
 * receive, which expects a frame at the front of that buffer.
 */
#include "support/raw_socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "platform/string_tools.h"

namespace quorvale::test {
namespace {

using platform::concat;

constexpr timeval kPatience{.tv_sec = 60};
constexpr std::string_view kEndOfHeader = "\r\n\r\n";

// RFC 6455, section 5.2.
constexpr int kFinalBit = 0x80;
constexpr int kOpcodeBits = 0x0F;
constexpr int kMaskBit = 0x80;
constexpr int kMaskBytes = 4;
constexpr std::size_t kTwoByteLength = 126;
constexpr std::size_t kEightByteLength = 127;

int lengthBytesAfter(std::size_t mark) {
    if (mark < kTwoByteLength) return 0;
    return mark == kTwoByteLength ? 2 : 8;
}

}  // namespace

RawSocket::RawSocket(std::uint16_t port) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(descriptor_);
        throw std::runtime_error(concat("nobody listens on port ", port));
    }
}

RawSocket::~RawSocket() {
    close(descriptor_);
}

bool RawSocket::write(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL makes a closed connection an error here, where SIGPIPE would end the whole
        // test. The system may accept only part of the bytes, hence the loop.
        const ssize_t count = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // On a blocking socket EAGAIN means that kPatience ran out.
        if (count < 0 && errno == EAGAIN) throw std::runtime_error("the other side neither reads nor hangs up");
        if (count < 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

std::string RawSocket::readUntilClosed() {
    while (readMore()) continue;
    return *take(unread_.size());
}

std::string RawSocket::http(std::string_view method, std::string_view target, std::string_view body,
                            std::string_view headers) {
    write(concat(method, ' ', target, " HTTP/1.1\r\nHost: localhost\r\n", headers, "Content-Length: ", body.size(),
                 kEndOfHeader, body));
    // Returns only when the other side closes; a connection kept open and silent ends in
    // readMore's exception after 60 seconds.
    return readUntilClosed();
}

void RawSocket::upgrade(std::string_view headers) {
    write(concat("GET /ws HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n", headers,
                 "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==", kEndOfHeader));
    while (!platform::contains(unread_, kEndOfHeader) && readMore()) continue;
    if (!unread_.starts_with("HTTP/1.1 101")) throw std::runtime_error("the upgrade was refused: " + unread_);
    // Only the header goes; frames that came in along with it stay for receive.
    take(unread_.find(kEndOfHeader) + kEndOfHeader.size());
}

std::string RawSocket::encode(std::string_view payload, Opcode opcode) {
    const std::size_t size = payload.size();
    // A size of 125 is its own mark; 300 gives 126 and the two bytes 1 and 44; 70000 gives 127 and
    // eight bytes, highest first.
    const std::size_t mark = size > UINT16_MAX ? kEightByteLength : std::min(size, kTwoByteLength);
    std::string frame{static_cast<char>(kFinalBit | static_cast<int>(opcode)), static_cast<char>(kMaskBit | mark)};
    for (int byte = lengthBytesAfter(mark) - 1; byte >= 0; --byte) frame += static_cast<char>(size >> (8 * byte));
    // A mask of zeros leaves the payload as it is.
    return frame.append(kMaskBytes, '\0').append(payload);
}

std::optional<RawSocket::Frame> RawSocket::receive() {
    const auto head = take(2);
    if (!head) return std::nullopt;
    // The byte is used whole, since a server's frames carry no mask bit.
    const std::size_t mark = static_cast<unsigned char>(head->back());
    const auto length = take(lengthBytesAfter(mark));
    if (!length) return std::nullopt;
    std::size_t size = length->empty() ? mark : 0;
    for (const unsigned char byte : *length) size = size << 8 | byte;
    auto payload = take(size);
    if (!payload) return std::nullopt;
    // The final bit is dropped, so a fragmented message comes out as separate frames.
    return Frame{static_cast<Opcode>(head->front() & kOpcodeBits), std::move(*payload)};
}

bool RawSocket::readMore() {
    char bytes[16 * 1024];
    const ssize_t count = recv(descriptor_, bytes, sizeof bytes, 0);
    if (count < 0 && errno == EAGAIN) throw std::runtime_error("the other side neither answers nor hangs up");
    if (count <= 0) return false;
    unread_.append(bytes, count);
    return true;
}

// A count of 0 succeeds without reading, which receive needs for short frames. If the other side
// hangs up too early, what did arrive stays in unread_.
std::optional<std::string> RawSocket::take(std::size_t count) {
    while (unread_.size() < count) {
        if (!readMore()) return std::nullopt;
    }
    std::string taken = unread_.substr(0, count);
    unread_.erase(0, count);
    return taken;
}

}  // namespace quorvale::test
