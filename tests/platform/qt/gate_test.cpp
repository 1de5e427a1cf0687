/*
 * Checks which addresses count as inside this machine or its network, and that the gate, a proxy
 * on Qt's event loop, carries traffic to the servers it was given and turns away others. The gate
 * test runs server, client and gate in one thread, so nothing moves except while waitUntil runs
 * the loop. Its second half relies on the counts left by the first: no refusals yet, and exactly
 * the sent bytes heard.
 */
#include "platform/qt/gate.h"

#include <gmock/gmock.h>

#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/qt/inside_addresses.h"
#include "platform/qt/real_device.h"
#include "platform/string_tools.h"

namespace quorvale::test {
namespace {

using platform::concat;

TEST(InsideAddresses, AreTheMachinesOwnAndEverySpecialUseRange) {
    for (const char* const address :
         {"0.1.2.3",        "10.0.0.1",        "100.64.0.1",   "127.0.0.1",    "169.254.169.254", "172.31.0.1",
          "192.0.0.8",      "192.0.2.7",       "192.31.196.1", "192.52.193.1", "192.88.99.1",     "192.168.0.1",
          "192.175.48.1",   "198.18.3.4",      "198.19.255.1", "198.51.100.9", "203.0.113.5",     "224.0.0.1",
          "240.0.0.1",      "255.255.255.255", "::",           "::1",          "::ffff:10.0.0.1", "::10.0.0.1",
          "64:ff9b::a00:1", "64:ff9b:1::1",    "100::1",       "2001::1",      "2001:db8::1",     "2002:a00:1::1",
          "3fff::1",        "5f00::1",         "fc00::1",      "fd00::2",      "fe80::1%1",       "fec0::1",
          "ff02::1"}) {
        EXPECT_TRUE(platform::liesInside(QHostAddress(address))) << address;
    }
    for (const char* const address : {"8.8.8.8", "1.1.1.1", "192.0.3.1", "198.20.0.1", "203.0.114.1", "::ffff:8.8.8.8",
                                      "2606:4700::1111", "2a00:1450::1"}) {
        EXPECT_FALSE(platform::liesInside(QHostAddress(address))) << address;
    }
    // The machine's own addresses count as inside even where they come from a public range, so
    // they are asked of the system here and not listed.
    for (const QHostAddress& own : QNetworkInterface::allAddresses())
        EXPECT_TRUE(platform::liesInside(own)) << own.toString().toStdString();
}

// The gate's own server by its name: every byte goes through, both ways, however many, and the end too.
TEST(Gate, PassesEveryByteToItsOwnServerAndBack) {
    sharedGraphics();  // Qt's application, whose loop the gate runs on.
    const std::string sent(1 << 20, 'u');
    const std::string answered(3 << 20, 'd');
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    std::string heard;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* const peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&, peer] {
            heard += peer->readAll().toStdString();
            // TCP hands over the megabyte in pieces of any size, so the answer waits for the last
            // of them. Closing after the write still sends what is buffered, and so the client
            // sees all 3 MiB and then the end.
            if (heard.size() < sent.size()) return;
            peer->write(answered.data(), static_cast<qint64>(answered.size()));
            peer->disconnectFromHost();
        });
    });
    const platform::Gate gate({concat("http://localhost:", server.serverPort())});

    QTcpSocket client;
    client.setProxy(gate.proxy());
    std::string received;
    bool ended = false;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { received += client.readAll().toStdString(); });
    QObject::connect(&client, &QTcpSocket::disconnected, [&] { ended = true; });
    client.connectToHost("localhost", server.serverPort());
    // The connection isn't up yet. The socket keeps the bytes and sends them once it is.
    client.write(sent.data(), static_cast<qint64>(sent.size()));
    waitUntil([&] { return ended; });
    // Compared inside EXPECT_TRUE so that a failure doesn't print megabytes of text.
    EXPECT_TRUE(heard == sent);
    EXPECT_TRUE(received == answered) << received.size();
    EXPECT_EQ(gate.refusals(), 0);

    // The same service under another name is no server of the gate's.
    QTcpSocket other;
    other.setProxy(gate.proxy());
    bool failed = false;
    QObject::connect(&other, &QTcpSocket::errorOccurred, [&] { failed = true; });
    other.connectToHost("127.0.0.1", server.serverPort());
    waitUntil([&] { return failed; });
    EXPECT_NE(other.state(), QAbstractSocket::ConnectedState);
    EXPECT_GT(gate.refusals(), 0);
    // An unchanged count shows that nothing of the second attempt got through to the server.
    EXPECT_EQ(heard.size(), sent.size());
}

}  // namespace
}  // namespace quorvale::test
