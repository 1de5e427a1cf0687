/*
 * Lets programs call each other by name through datagram sockets in a shared folder. Whoever holds
 * the lock on a name's ".lock" file owns the name: `reserve` takes the lock, and `claim` hands it
 * to a `Claim`, which binds the ".socket" file beside it. `call` sends one JSON message with a
 * method and its arguments, which the claim's notifier reads and posts to the receiver. Nothing is
 * sent back.
 */
#include "platform/qt/qt_channels.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "platform/device/files.h"
#include "platform/json.h"
#include "platform/log.h"

namespace quorvale::platform {
namespace {

// `recv` cuts off what is longer, and the rest no longer parses as JSON, so such a call is
// ignored.
constexpr std::size_t kMostCallBytes = 64 << 10;

// A socket's path may have only about 100 bytes, so it goes by way of the open folder, however deep that lies.
struct Address : sockaddr_un {
    // The other fields start as zeros, so copying one byte less than the room leaves the path
    // terminated.
    Address(const Descriptor& folder, std::string_view name) : sockaddr_un{.sun_family = AF_UNIX} {
        concat("/proc/self/fd/", folder.get(), '/', percentEncode(name), ".socket").copy(sun_path, sizeof sun_path - 1);
    }

    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(this); }
};

// Non-blocking, so that neither a full receiver nor an empty socket can halt the thread.
Descriptor openDatagramSocket() {
    return Descriptor(::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

}  // namespace

class QtChannels::Claim : private Owner {
public:
    Claim(Clock& clock, Descriptor lock, const Address& address, Callback<const ChannelCall&> receiver)
        : clock_(clock), lock_(std::move(lock)), receiver_(std::move(receiver)) {
        ::unlink(address.sun_path);
        // Binding fails where a file exists, hence the unlink of what an ended program left. The
        // lock is taken before this, so that a running owner's socket isn't removed.
        if (::bind(socket_.get(), address.get(), sizeof address) != 0) {
            logWarning("other programs can't call this one: ", std::strerror(errno));
            return;
        }
        QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { receive(); });
        notifier_.setSocket(socket_.get());
        // `setSocket` leaves the notifier disabled.
        notifier_.setEnabled(true);
    }

private:
    void receive() {
        std::string bytes(kMostCallBytes, '\0');
        // A failed read gives -1, which becomes an empty text and so no call.
        bytes.resize(std::max<ssize_t>(::recv(socket_.get(), bytes.data(), bytes.size(), 0), 0));
        const Json sent = parseJson(bytes).value_or(Json());
        if (const auto method = textField(sent, "method")) {
            clock_.post(*this, [this, call = ChannelCall{*method, textsField(sent, "arguments")}] { receiver_(call); });
        }
    }

    Clock& clock_;
    // Held as long as the claim lives; closing it, even by the end of the process, frees the name.
    Descriptor lock_;
    Callback<const ChannelCall&> receiver_;
    Descriptor socket_ = openDatagramSocket();
    // Declared after the socket, so it stops watching before the descriptor is closed.
    QSocketNotifier notifier_{QSocketNotifier::Read};
};

QtChannels::QtChannels(Clock& clock, std::filesystem::path folder) : clock_(clock), folder_(std::move(folder)) {}

QtChannels::~QtChannels() = default;

bool QtChannels::reserve(std::string_view name) {
    const Descriptor folder = openPrivateFolder(folder_);
    const std::string lock_name = concat(percentEncode(name), ".lock");
    // The file may stay behind, since it is the lock on it that counts, not its existence.
    Descriptor lock(::openat(folder.get(), lock_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // A folder that can't be written is no sign of another copy.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    reserved_.emplace(name, std::move(lock));
    return true;
}

bool QtChannels::claim(std::string_view name, Callback<const ChannelCall&> receiver) {
    // A lock belongs to one opening of the file, so reserving a name twice fails even within this
    // program. An earlier reservation is therefore used here, not taken again.
    if (!reserved_.contains(name) && !reserve(name)) return false;
    const auto reserved = reserved_.find(name);
    // Moved out before the entry is erased, so the lock doesn't lapse in between.
    Descriptor lock = std::move(reserved->second);
    reserved_.erase(reserved);
    // The socket's address goes by way of this descriptor, which must stay open until it is bound.
    const Descriptor folder = openPrivateFolder(folder_);
    claims_.push_back(std::make_unique<Claim>(clock_, std::move(lock), Address(folder, name), std::move(receiver)));
    // The name is owned even if the socket could not be bound, which was only logged.
    return true;
}

void QtChannels::call(std::string_view name, const ChannelCall& call) {
    // Must stay open until the message is sent, because the address leads through it. If nobody
    // listens there, the call is lost without a report.
    const Descriptor folder = openPrivateFolder(folder_);
    const Address address(folder, name);
    const std::string bytes = writeJson({{"method", call.method}, {"arguments", call.arguments}});
    ::sendto(openDatagramSocket().get(), bytes.data(), bytes.size(), MSG_NOSIGNAL, address.get(), sizeof address);
}

}  // namespace quorvale::platform
