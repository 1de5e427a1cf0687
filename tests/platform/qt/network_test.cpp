/*
 * Runs the real network, socket and web view code against small servers on this machine. The
 * fixture's `site` answers from the `answers` map and logs all it receives in `requests`, while
 * Service and plain QTcpServers stand for neighbours that must not be reached and count their
 * callers. Everything shares one thread and its event loop, so a test starts something, then lets
 * waitUntil run the loop until the effect shows. Checks that nothing was reached come after a sign
 * that the attempts were really made.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <QFileInfo>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QWindow>
#include <fstream>
#include <sstream>

#include "platform/qt/real_device.h"
#include "platform/string_tools.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

using platform::concat;
using platform::Result;
using Kind = platform::Error::Kind;

// No Content-Length is sent unless `header` brings one, so the end of the body is marked by
// closing the connection. `header` may hold several lines if they are parted by \r\n.
std::string answer(int status, std::string_view body, std::string_view header = "Content-Type: text/plain") {
    return concat("HTTP/1.1 ", status, " X\r\nConnection: close\r\n", header, "\r\n\r\n", body);
}

// The processes that this one started, and theirs.
std::vector<std::filesystem::path> descendants() {
    std::map<std::string, std::string> parents;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream status(entry.path() / "status");
        // A process may end between the listing and this read. Its file then gives no lines and it
        // stays out of the map.
        for (std::string line; std::getline(status, line);) {
            // find_first_not_of takes its argument as a set of characters, not as a prefix: in
            // "PPid:\t12" the first character outside the set is the 1, which leaves "12".
            if (line.starts_with("PPid:"))
                parents[entry.path().filename()] = line.substr(line.find_first_not_of("PPid:\t"));
        }
    }
    std::vector<std::filesystem::path> found;
    for (const auto& [process, parent] : parents) {
        // Climbs from parent to parent. If this process is 100, and 200 is its child and 300 the
        // child of 200, then 300 goes by way of 200 to 100 and is found. The climb ends without a
        // find at a parent that isn't in the map, such as 0. This process itself is not included,
        // since the climb starts at the parent.
        for (std::string above = parent; parents.contains(above); above = parents[above]) {
            if (above == std::to_string(getpid())) {
                found.push_back(std::filesystem::path("/proc") / process);
                break;
            }
        }
    }
    return found;
}

// An address of this machine other than loopback, if it has one.
std::optional<QHostAddress> ownAddress() {
    // Only IPv4 is looked for. Without such an address the callers leave out the cases that need
    // one.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (!address.isLoopback() && address.protocol() == QHostAddress::IPv4Protocol) return address;
    }
    return std::nullopt;
}

// Another service of the player's machine, which counts who reaches it.
struct Service {
    explicit Service(const QHostAddress& address = QHostAddress::LocalHost) {
        server.listen(address);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so all are taken until null
            // comes back. The count rises on connecting alone, before any byte is read, and abort
            // then drops the caller without an answer.
            while (QTcpSocket* const caller = server.nextPendingConnection()) {
                ++reached;
                caller->abort();
                caller->deleteLater();
            }
        });
    }

    // Host and port.
    std::string where() const {
        const QHostAddress address = server.serverAddress();
        // An IPv6 address needs brackets in a URL, to part its colons from the one before the
        // port, as in [::1]:4321.
        const QString host =
            address.protocol() == QHostAddress::IPv6Protocol ? '[' + address.toString() + ']' : address.toString();
        return concat(host.toStdString(), ':', server.serverPort());
    }
    std::string url(std::string_view scheme = "http") const { return concat(scheme, "://", where()); }

    QTcpServer server;
    int reached = 0;
};

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    // Searching on from the next character also counts matches that overlap: "aa" is found twice
    // in "aaa".
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A file that can't be opened, such as that of a process that has ended, gives an empty string and
// no error.
std::string readWhole(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// Gives each test a fresh site and device. Tests fill `answers` before they fetch, and may read
// `requests` for what arrived, headers and bodies included.
class RealNetwork : public testing::Test {
protected:
    RealNetwork() {
        site.listen(QHostAddress::LocalHost);
        QObject::connect(&site, &QTcpServer::newConnection, [this] {
            QTcpSocket* const caller = site.nextPendingConnection();
            QObject::connect(caller, &QTcpSocket::readyRead, [this, caller] { serve(*caller); });
        });
    }

    // A path without an answer is left waiting. An answer serves its path with any query too.
    void serve(QTcpSocket& caller) {
        const std::string bytes = caller.readAll().toStdString();
        requests += bytes;
        for (const auto& [path, response] : answers) {
            // The space before the path and the " HTTP/" or "?" after it make the match exact:
            // "/own" answers "GET /own HTTP/1.1" and "GET /own?3 HTTP/1.1", but not "/owner". A
            // key may hold its own query, as "/me?token=secret" does.
            if (!platform::contains(bytes, concat(' ', path, " HTTP/")) &&
                !platform::contains(bytes, concat(' ', path, '?'))) {
                continue;
            }
            caller.write(QByteArray::fromStdString(response));
            caller.disconnectFromHost();
        }
    }

    std::string url(std::string_view path) const { return concat("http://127.0.0.1:", site.serverPort(), path); }

    Result<std::string> fetch(const platform::WebRequest& request) {
        std::optional<Result<std::string>> result;
        device->network.fetch(request, device, [&](const Result<std::string>& reply) { result = reply; });
        // A reply must come later from the event loop, not from within the call, so that callers
        // can finish their own work first. The callback writes to a local variable, and so this
        // method waits for it before returning.
        EXPECT_FALSE(result) << "answered inside the call";
        waitUntil([&] { return result.has_value(); });
        return *result;
    }

    // Members are destroyed from last to first. The site goes before the maps and text that its
    // handlers use, and the device goes before the folder that it keeps its data in.
    const TemporaryFolder folder;
    RealDevice device{folder.path()};
    std::map<std::string, std::string> answers;
    std::string requests;
    QTcpServer site;
};

TEST_F(RealNetwork, FollowsARedirectPostsAndUsesNoProxyForLoopback) {
    // A proxy on port 1, where nothing is expected to listen: if requests to loopback went through
    // it, the fetches below would fail. The setting holds for the whole process, so the guard puts
    // the system's configuration back for later tests.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
    const QScopeGuard restore([] { QNetworkProxyFactory::setUseSystemConfiguration(true); });
    const std::string large(300'000, 'x');
    answers = {{"/moved", answer(302, "elsewhere", "Location: /large")}, {"/large", answer(200, large)}};

    // The limit equals the size of the body, 300,000 bytes, and must let it through. The next test
    // shows that one byte over the limit, 1001 against 1000, is refused.
    const Result<std::string> moved = fetch({.url = url("/moved"), .max_bytes = large.size()});
    ASSERT_TRUE(moved);
    EXPECT_TRUE(*moved == large);

    // The second field is the body, and giving one makes the request a POST. No answer is set for
    // /form, so the test looks at what the site received and ignores the reply.
    device->network.fetch({url("/form"), "a=b"}, device, [](const auto&) {});
    waitUntil([&] { return requests.ends_with("\r\n\r\na=b"); });
    EXPECT_THAT(requests, testing::HasSubstr("POST /form"));
}

TEST_F(RealNetwork, RefusesWhatIsTooLargeBrokenOrNotOnTheWeb) {
    const std::string file = concat("file://", folder.write("private", "secret").string());
    // "/cut" promises 8 bytes and closes after 4, which must not pass for a whole answer.
    // "/circle" leads to itself, so the fetch has to stop following at some point.
    answers = {{"/large", answer(200, std::string(1001, 'x'))},
               {"/cut", answer(200, "half", "Content-Length: 8")},
               {"/local", answer(302, "", "Location: " + file)},
               {"/circle", answer(302, "", "Location: /circle")},
               {"/me?token=secret", answer(401, "Who?")},
               {"/gone", answer(404, "No such page.")},
               {"/fault", answer(500, "<html>", "Content-Type: text/html")}};
    const std::tuple<std::string, Kind, std::string> cases[] = {
        {file, Kind::kFailed, "not a web address"},
        {"data:,secret", Kind::kFailed, "not a web address"},
        {url("/large"), Kind::kFailed, "too large"},
        {url("/cut"), Kind::kUnreachable, "can't be reached"},
        {url("/local"), Kind::kUnreachable, "can't be reached"},
        {url("/circle"), Kind::kUnreachable, "can't be reached"},
        {"http://127.0.0.1:1/?token=secret", Kind::kUnreachable, "can't be reached"},
        {url("/me?token=secret"), Kind::kBadToken, "Who?"},
        {url("/gone"), Kind::kNotFound, "No such page."},
        {url("/fault"), Kind::kFailed, "answered 500"},
    };
    for (const auto& [address, kind, text] : cases) {
        SCOPED_TRACE(address);
        const Result<std::string> result = fetch({.url = address, .max_bytes = 1000});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind, kind);
        // The word "secret" stands in a token, in a data address and in the private file, and none
        // of the error texts may repeat it.
        EXPECT_THAT(result.error().text, testing::AllOf(testing::HasSubstr(text), Not(testing::HasSubstr("secret"))));
    }
}

TEST_F(RealNetwork, WhatAServerNamesReachesThisMachineAndItsNetworkOnlyAtTheWorldsOwnServer) {
    // Another service on the player's machine.
    QTcpServer service;
    service.listen(QHostAddress::LocalHost);
    int reached = 0;
    QObject::connect(&service, &QTcpServer::newConnection, [&] { ++reached; });
    const std::string port = std::to_string(service.serverPort());
    // A world's own server may be named by an IPv6 address too.
    const Service six(QHostAddress::LocalHostIPv6);
    // The site and `six` are the world's own servers, told apart from `service` by their port, as
    // the site and `service` both listen on 127.0.0.1.
    device.qt.setOwnServers({url(""), six.url()});
    answers = {{"/own", answer(200, "picture")},
               {"/moved", answer(302, "", "Location: /own")},
               {"/away", answer(302, "", concat("Location: http://127.0.0.1:", port, "/x"))},
               {"/kept", answer(307, "", concat("Location: http://127.0.0.1:", port, "/x"))},
               {"/named", answer(302, "", concat("Location: http://localhost:", port, "/x"))}};

    EXPECT_EQ(*fetch({.url = url("/own"), .named_by_server = true}), "picture");
    EXPECT_EQ(*fetch({.url = url("/moved"), .named_by_server = true}), "picture");
    // One port is spelled in many ways here: by name, by other loopback addresses, by the
    // unspecified address and by IPv6, plain and mapped. The private and link-local addresses need
    // no listener, because the refusal is known by its text.
    std::vector<std::string> refused = {
        url("/away"),
        url("/kept"),
        url("/named"),
        concat("http://127.0.0.1:", port, "/x"),
        concat("http://localhost:", port, "/x"),
        concat("http://127.1.2.3:", port, "/x"),
        concat("http://0.0.0.0:", port, "/x"),
        concat("http://[::1]:", port, "/x"),
        concat("http://[::ffff:127.0.0.1]:", port, "/x"),
        "http://10.1.2.3/x",
        "http://172.20.0.1/x",
        "http://192.168.1.1/x",
        "http://169.254.169.254/latest",
        "http://[fe80::1]/x",
        "http://[fd00::1]/x",
    };
    // The machine's own address, named or redirected to.
    const std::optional<QHostAddress> own_address = ownAddress();
    // Built in place because a Service holds a QTcpServer, which can be neither copied nor moved.
    const std::optional<Service> own = own_address ? std::optional<Service>(std::in_place, *own_address) : std::nullopt;
    if (own) {
        answers["/mine"] = answer(302, "", concat("Location: ", own->url(), "/x"));
        refused.insert(refused.end(), {own->url() + "/x", url("/mine")});
    }
    // The refusal must hold each time, including when an earlier round has already looked up the
    // name or used the connection.
    for (int round = 0; round < 20; ++round) {
        for (const std::string& address : refused) {
            SCOPED_TRACE(address);
            const Result<std::string> result = fetch({.url = address, .named_by_server = true});
            ASSERT_FALSE(result);
            EXPECT_THAT(result.error().text, testing::HasSubstr("this machine or its network"));
        }
    }
    EXPECT_EQ(reached, 0);
    if (own) EXPECT_EQ(own->reached, 0);
    // The fetch fails in any case, so the proof that it was let through is the count on the next
    // line.
    EXPECT_FALSE(fetch({.url = six.url() + "/x", .named_by_server = true}));  // It hangs up at once.
    EXPECT_GT(six.reached, 0);
    // The game's own requests are its own.
    device->network.fetch({.url = concat("http://127.0.0.1:", port, "/x")}, device, [](const auto&) {});
    // The request just above goes to an address refused earlier, but without named_by_server, and
    // must get through. It also shows that `service` was listening all along, so the zero above
    // means something.
    waitUntil([&] { return reached == 1; });
}

TEST_F(RealNetwork, GivesUpOnAnAnswerThatNeverComes) {
    std::optional<Kind> failure;
    device->network.fetch({url("/never")}, device, [&](const auto& result) { failure = result.error().kind; });
    // The request must be on its way before the clock moves, or the minute would pass with nothing
    // to give up on. The clock is the test's own, so no real minute goes by, and the failure has
    // to be reported by the time advance returns.
    waitUntil([&] { return !requests.empty(); });
    device.clock.advance(1min);
    EXPECT_EQ(failure, Kind::kUnreachable);
}

TEST_F(RealNetwork, ASocketKeepsEarlyFramesAndReportsItsLossAfterTheLastOne) {
    QWebSocketServer echo("", QWebSocketServer::NonSecureMode);
    echo.listen(QHostAddress::LocalHost);
    QObject::connect(&echo, &QWebSocketServer::newConnection, [&] {
        QWebSocket* const peer = echo.nextPendingConnection();
        // The server now owns the peer and deletes it along with itself.
        peer->setParent(&echo);
        QObject::connect(peer, &QWebSocket::textMessageReceived, [peer](const QString& text) {
            peer->sendTextMessage(text);
            // The echo goes out before the close, so the client has to deliver "bye" before it
            // reports the loss.
            if (text == "bye") peer->close();
        });
    });

    const auto events_at = [&](int port) {
        std::vector<std::string> events;
        std::unique_ptr<platform::Socket> socket;
        // The callback destroys the socket that is calling it, which openSocket's result has to
        // bear. "lost" is added in the same callback, so the list is complete once waitUntil sees
        // the empty pointer.
        socket = device->network.openSocket(concat("ws://127.0.0.1:", port),
                                            {.received = [&](const std::string& frame) { events.push_back(frame); },
                                             .lost =
                                                 [&] {
                                                     socket.reset();
                                                     events.push_back("lost");
                                                 }});
        // Both frames are sent before the event loop has run, and so before the handshake is done.
        // They must be kept and then sent in order.
        socket->send("héllo");
        socket->send("bye");
        waitUntil([&] { return !socket; });
        return events;
    };
    EXPECT_THAT(events_at(echo.serverPort()), testing::ElementsAre("héllo", "bye", "lost"));
    // With nothing listening on port 1, the loss is the one event, and the frames sent early are
    // dropped without a sound.
    EXPECT_THAT(events_at(1), testing::ElementsAre("lost"));
}

TEST_F(RealNetwork, TheWebViewLoadsAWebPageAndNothingElse) {
    // The web view runs as a program of its own beside the test's. Where that wasn't built, there
    // is nothing to test.
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/quorvale-webview")) GTEST_SKIP();
    const QWindow window;
    const platform::Rect viewport{250, 100, 300, 200};
    EXPECT_FALSE(device->desktop.openWebView("file:///etc/passwd", viewport, {}));

    // The script goes on to fetch /ran only when alert returns, so its arrival shows both that
    // scripts run and that a dialog doesn't hold up the page.
    answers = {{"/page", answer(200, "<script>alert(1); fetch('/ran')</script>", "Content-Type: text/html")}};
    bool loaded = false;
    const auto view = device->desktop.openWebView(url("/page"), viewport, {device, [&] { loaded = true; }});
    ASSERT_TRUE(view);
    waitUntil([&] { return loaded && platform::contains(requests, "GET /ran"); });

    // The page ran in the engine's sandbox, even where this program runs as root.
    std::vector<std::filesystem::path> pages = descendants();
    // Mode 2 in the status file means that a seccomp filter is in force. The processes left are
    // those the engine has confined, and the program's helpers without a filter are dropped.
    std::erase_if(pages, [](const std::filesystem::path& process) {
        return !platform::contains(readWhole(process / "status"), "Seccomp:\t2");
    });
    // With an empty list the loop below would pass without having checked anything.
    ASSERT_FALSE(pages.empty());
    for (const std::filesystem::path& process : pages) {
        // The first number after "Uid:" is the real user, so "Uid:\t0\t" would mean root. The user
        // namespace must also differ from the test's own.
        EXPECT_THAT(readWhole(process / "status"), Not(testing::ContainsRegex("Uid:\t0\t")));
        EXPECT_NE(std::filesystem::read_symlink(process / "ns/user"),
                  std::filesystem::read_symlink("/proc/self/ns/user"));
        EXPECT_THAT(readWhole(process / "cmdline"), Not(testing::HasSubstr("no-sandbox")));
    }
}

TEST_F(RealNetwork, TheWebViewsPageReachesNoOtherServiceOfThisMachine) {
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/quorvale-webview")) GTEST_SKIP();
    QTcpServer service;
    service.listen(QHostAddress::LocalHost);
    int reached = 0;
    QObject::connect(&service, &QTcpServer::newConnection, [&] { ++reached; });
    const std::string other = concat("127.0.0.1:", service.serverPort());
    // The last step tries to leave the page and half a second later fetches /ran from it. That
    // request therefore also shows that the page was not replaced.
    const std::string script = concat(
        "fetch('http://", other, "/read').catch(() => {});", "fetch('http://localhost:", service.serverPort(),
        "/read', {mode: 'no-cors'}).catch(() => {});", "new WebSocket('ws://", other, "/'); new Image().src = 'http://",
        other, "/picture';", "document.body.appendChild(document.createElement('iframe')).src = 'http://", other,
        "/frame';", "location = 'http://", other, "/away'; setTimeout(() => fetch('/ran'), 500);");
    answers = {{"/page", answer(200, concat("<body><script>", script, "</script>"), "Content-Type: text/html")}};

    const QWindow window;
    const auto view = device->desktop.openWebView(url("/page"), {250, 100, 300, 200}, {});
    ASSERT_TRUE(view);
    waitUntil([&] { return platform::contains(requests, "GET /ran"); });
    // Connections begun late get another half second to show up before the count is read.
    const QDeadlineTimer settle(500ms);
    waitUntil([&] { return settle.hasExpired(); });
    EXPECT_EQ(reached, 0);
}

TEST_F(RealNetwork, NoRoadOfTheWebViewsPageLeadsToThisMachineOrItsNetwork) {
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/quorvale-webview")) GTEST_SKIP();
    const Service loopback;
    const std::optional<QHostAddress> own_address = ownAddress();
    const std::optional<Service> own = own_address ? std::optional<Service>(std::in_place, *own_address) : std::nullopt;
    // Appends its own /x to `to`, and a second header that forbids caching, so that a repeated
    // request asks the site again. A 307 keeps the method and body of a POST, while browsers
    // follow a 302 after a POST with a GET, so both kinds are tried.
    const auto move = [](int status, const std::string& to) {
        return answer(status, "", concat("Location: ", to, "/x\r\nCache-Control: no-store"));
    };
    answers = {{"/302", move(302, loopback.url())}, {"/307", move(307, loopback.url())}, {"/ran", answer(200, "")}};
    // Each road, tried 20 times at each of these addresses: through the page's own server and redirected, or named.
    std::vector<std::string> targets = {"'/302'", "'/307'"};
    // The entries of these lists are JavaScript literals with their quotes, since they are joined
    // by commas and pasted into arrays in the script.
    std::vector<std::string> sockets = {concat('\'', loopback.url("ws"), '\'')};
    std::vector<std::string> relays = {concat("'turn:", loopback.where(), "?transport=tcp'")};
    if (own) {
        answers["/moved-own"] = move(302, own->url());
        targets.insert(targets.end(), {"'/moved-own'", concat('\'', own->url(), "/x'")});
        sockets.push_back(concat('\'', own->url("ws"), '\''));
        relays.push_back(concat("'turn:", own->where(), "?transport=tcp'"));
    }
    // In each of 20 rounds every target goes down every road at once, with the round as its query
    // to keep the addresses apart. With two targets and ten roads that makes 400 tries, or 800
    // with the machine's own address. `settled` gives a try at most 5 seconds, so a blocked one
    // that reports nothing can't stall the rest. /ran is fetched after all tries, relays and
    // sockets included, have settled.
    const std::string script =
        concat(R"(
const targets = [)",
               platform::join(targets, ","), R"(], sockets = [)", platform::join(sockets, ","), R"(];
const relays = [)",
               platform::join(relays, ","), R"(];
const worker = URL.createObjectURL(new Blob(
    ['onmessage = e => fetch(e.data, {method: "POST", body: "x"}).catch(() => {}).then(() => postMessage(0))']));
let frames = 0;
const added = (tag, set) => { const node = document.createElement(tag); set(node); document.body.append(node); return node; };
const settled = promise => Promise.race([promise, new Promise(done => setTimeout(done, 5000))]);
const roads = [
    url => fetch(url).catch(() => {}),
    url => fetch(url, {method: 'POST', body: 'x', mode: 'no-cors'}).catch(() => {}),
    url => new Promise(done => added('img', img => { img.onload = img.onerror = done; img.src = url; })),
    url => new Promise(done => added('script', script => { script.onload = script.onerror = done; script.src = url; })),
    url => new Promise(done => added('link', link => {
        link.rel = 'stylesheet'; link.onload = link.onerror = done; link.href = url; })),
    url => new Promise(done => added('iframe', frame => { frame.onload = done; frame.src = url; })),
    url => new Promise(done => {
        const name = 'frame' + frames++;
        const frame = added('iframe', frame => { frame.name = name; });
        frame.onload = done;
        added('form', form => {
            form.method = 'post'; form.action = url; form.target = name;
            form.append(Object.assign(document.createElement('input'), {name: 'a', value: 'b'}));
        }).submit();
    }),
    url => { navigator.sendBeacon(url, 'x'); },
    url => new Promise(done => { const events = new EventSource(url); events.onerror = () => { events.close(); done(); }; }),
    url => new Promise(done => { const work = new Worker(worker); work.onmessage = work.onerror = done; work.postMessage(url); }),
];
const relayed = relay => settled(new Promise(done => {
    const peer = new RTCPeerConnection({iceServers: [{urls: relay, username: 'u', credential: 'p'}]});
    peer.onicegatheringstatechange = () => { if (peer.iceGatheringState === 'complete') done(); };
    peer.createDataChannel('d');
    peer.createOffer().then(offer => peer.setLocalDescription(offer));
}));
const socket = url => settled(new Promise(done => { const socket = new WebSocket(url); socket.onclose = done; }));
(async () => {
    const others = [];
    for (let round = 0; round < 20; ++round) {
        others.push(...relays.map(relayed), ...sockets.map(socket));
        await Promise.all(targets.flatMap(target => roads.map(road => settled(road(target + '?' + round)))));
    }
    await Promise.all(others);
    fetch('/ran');
})();
)");
    answers["/page"] = answer(200, concat("<body><script>", script, "</script>"), "Content-Type: text/html");

    const QWindow window;
    const auto view = device->desktop.openWebView(url("/page"), {250, 100, 300, 200}, {});
    ASSERT_TRUE(view);
    waitUntil([&] { return platform::contains(requests, "GET /ran"); });
    const QDeadlineTimer settle(1s);
    waitUntil([&] { return settle.hasExpired(); });
    EXPECT_EQ(loopback.reached, 0);
    if (own) EXPECT_EQ(own->reached, 0) << own->url();
    // Every road was taken.
    for (const char* const path : {"GET /302?", "POST /302?", "GET /307?", "POST /307?"}) {
        // Counting at the site proves that the page did ask, at least once a round for both
        // methods. Without this, a script that failed early would leave the neighbours' counts at
        // zero as well.
        EXPECT_GE(occurrences(requests, path), 20) << path;
    }
}

}  // namespace
}  // namespace quorvale::test
