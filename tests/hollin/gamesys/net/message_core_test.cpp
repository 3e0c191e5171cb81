/*
 * Drives the client end of a framed network protocol over a real loopback connection, with the
 * test itself playing the server. Connecting waits on the shell's clock, so a test passes a second
 * before it accepts the peer. It then mostly writes the peer's answers ahead and calls Send, which
 * outside a handler deals with the answer before it returns. Client turns callbacks into a list of
 * events and a copy of the last answer. A frame starts with four bytes, its whole length and then
 * its id, both low byte first.
 */
#include "hollin/gamesys/net/message_core.h"

#include <gmock/gmock.h>
#include <netinet/tcp.h>

#include <functional>
#include <thread>

#include "tests/hollin/platform/loopback_listener.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

constexpr int kCapacity = 128;

class Client : public CGsNetCore {
public:
    Client() : CGsNetCore(CONNECT_TYPE_GAME_SERVER, kCapacity, false) {}

    using CGsNetCore::m_buffer;
    std::vector<std::string> events;
    Bytes answer;
    int bodySize = 0;
    std::function<void()> afterAnswer = [] {};

private:
    void SendBody(uint16_t) override { m_buffer.Set(nullptr, bodySize); }
    void OnConnectDone() override { events.push_back("connected"); }
    void OnSendDone(int) override {}
    void OnRecvDone() override {
        answer.resize(static_cast<size_t>(ReturnDataSize() + GetRecvPacketHeaderSize()));
        m_buffer.Get(answer.data(), static_cast<int>(answer.size()));
        afterAnswer();
    }
    void OnError(int id, int code) override {
        events.push_back("error " + std::to_string(id) + " " + std::to_string(code));
    }
    void OnTimeOut() override { events.push_back("time-out"); }
};

auto openDescriptors() {
    // The listing holds a descriptor of its own, which is in every count and so drops out when two
    // are compared.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class MessageCore : public testing::Test {
protected:
    ~MessageCore() override {
        closePeer();
        // The limits outlive the fixture, so the defaults go back in for the next test.
        setSocketTimeLimits({});
    }

    void connect() {
        client.Connect("127.0.0.1", listener.port());
        shell.passTime(1000);
        ASSERT_THAT(client.events, ElementsAre("connected"));
        client.events.clear();
        closePeer();
        peer = listener.acceptPeer();
        const int on = 1;
        // Without this the kernel may hold small writes back and join them, and the byte-by-byte
        // answer might no longer arrive in pieces.
        setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    // Setting -1 keeps a later call from closing a descriptor number that has since been reused.
    void closePeer() { close(std::exchange(peer, -1)); }
    void peerWrites(const Bytes& bytes) const {
        // Without MSG_NOSIGNAL a write to a closed connection could end the process by SIGPIPE.
        send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    Bytes peerReads(size_t count) const {
        Bytes bytes(count);
        recv(peer, bytes.data(), count, MSG_WAITALL);
        return bytes;
    }

    support::HollinShell shell;
    LoopbackListener listener;
    Client client;
    int peer = -1;
};

TEST_F(MessageCore, ConnectsAfterASecondAndFramesItsRequests) {
    client.Connect("127.0.0.1", listener.port());
    shell.passTime(999);
    EXPECT_FALSE(client.Send(1));
    EXPECT_EQ(client.Recv(), -1);
    // A second Connect replaces the waiting one: connect expects a single event.
    connect();

    // Two answers are sent at once; the first Send must take just its four bytes and leave the
    // other five for the next.
    peerWrites({4, 0, 1, 5, 5, 0, 2, 5, 9});
    client.bodySize = 112;
    EXPECT_TRUE(client.Send(0x500));
    EXPECT_THAT(client.answer, ElementsAre(4, 0, 1, 5));
    EXPECT_THAT(peerReads(4), ElementsAre(0x74, 0, 0, 5));
    EXPECT_EQ(peerReads(112), Bytes(112));

    // Data passed here takes the place of SendBody: bodySize is still 112, yet only two bytes
    // follow the header.
    EXPECT_TRUE(client.Send(0x102, "hi", 2));
    EXPECT_THAT(client.answer, ElementsAre(5, 0, 2, 5, 9));
    EXPECT_THAT(peerReads(6), ElementsAre(6, 0, 2, 1, 'h', 'i'));
    shell.passTime(60000);
    EXPECT_THAT(client.events, ElementsAre());
}

TEST_F(MessageCore, ReassemblesADribbledAnswerThatFillsTheBuffer) {
    connect();
    Bytes frame(kCapacity, 7);
    frame[0] = kCapacity;
    frame[1] = 0;
    std::thread server([&] {
        for (const uint8_t byte : frame) {
            peerWrites({byte});
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    client.Send(1);
    server.join();
    EXPECT_EQ(client.answer, frame);
}

TEST_F(MessageCore, EachFaultOfThePeerEndsInItsErrorAndLeaksNothing) {
    struct Fault {
        const char* name;
        Bytes written;
        bool closes;
        const char* event;
    };
    const Fault faults[] = {
        {"length under the header", {3, 0, 1, 0}, false, "error 0 -1"},
        {"length over the capacity", {kCapacity + 1, 0, 1, 0}, false, "error 0 -1"},
        {"close at once", {}, true, "error 0 -1"},
        {"close within the body", {9, 0, 1, 0, 1}, true, "error 0 -1"},
        {"silence", {}, false, "time-out"},
        {"silence within the body", {9, 0, 1, 0, 1}, false, "time-out"},
    };
    setSocketTimeLimits({25000, 200});
    const auto before = openDescriptors();
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        connect();
        peerWrites(fault.written);
        if (fault.closes) {
            closePeer();
        }
        client.Send(1);
        shell.passTime(60000);
        EXPECT_THAT(std::exchange(client.events, {}), ElementsAre(fault.event));
        EXPECT_EQ(client.state(), NET_IDLE);
        EXPECT_THAT(client.answer, ElementsAre());
        // The peer's own socket is closed first, so a surplus in the count points to one the
        // client left open.
        closePeer();
        EXPECT_EQ(openDescriptors(), before);
    }
}

TEST_F(MessageCore, FailedConnectsEndInAnError) {
    const auto before = openDescriptors();
    const auto expectFailure = [&](const char* host) {
        client.Connect(host, listener.port());
        shell.passTime(1000);
        shell.passTime(60000);
        EXPECT_THAT(std::exchange(client.events, {}), ElementsAre("error 0 -1")) << host;
        EXPECT_EQ(client.lastResult(), -1);
    };
    expectFailure("127.000.000.00123");  // Its first fifteen characters would reach the listener.
    shell.networkAvailable = false;
    expectFailure("127.0.0.1");
    shell.networkAvailable = true;
    EXPECT_EQ(openDescriptors(), before);
    listener.stop();
    expectFailure("127.0.0.1");
    EXPECT_EQ(openDescriptors(), before - 1);
}

TEST_F(MessageCore, ARequestTooLongForTheBufferIsNotSent) {
    connect();
    // 125 bytes and the header make 129, one over the capacity; the peer then sees the connection
    // close without a byte.
    client.bodySize = kCapacity - 3;
    EXPECT_FALSE(client.Send(1));
    EXPECT_THAT(client.events, ElementsAre("error 0 -1"));
    uint8_t byte = 0;
    EXPECT_EQ(recv(peer, &byte, 1, 0), 0);
}

TEST_F(MessageCore, ALongExchangeNeverNests) {
    connect();
    int answers = 0;
    int depth = 0;
    client.afterAnswer = [&] {
        // A Send from inside the handler returns before its answer is handled, so depth stays 1
        // and 2000 answers do not pile up on the stack.
        ASSERT_EQ(++depth, 1);
        if (++answers < 2000) {
            peerWrites({4, 0, 2, 0});
            EXPECT_TRUE(client.Send(1));
        }
        EXPECT_THAT(peerReads(4), ElementsAre(4, 0, 1, 0));
        --depth;
    };
    peerWrites({4, 0, 2, 0});
    EXPECT_TRUE(client.Send(1));
    EXPECT_EQ(answers, 2000);
}

TEST_F(MessageCore, AHandlerMaySendItsLastWordAndMoveToAnotherServer) {
    connect();
    client.afterAnswer = [&] {
        client.Send(3);
        // Both requests must reach the old peer although Connect lets go of it right after the
        // second.
        client.Connect("127.0.0.1", listener.port());
    };
    peerWrites({4, 0, 2, 0});
    client.Send(1);
    EXPECT_THAT(peerReads(8), ElementsAre(4, 0, 1, 0, 4, 0, 3, 0));
    shell.passTime(1000);
    EXPECT_THAT(client.events, ElementsAre("connected"));
}

TEST(MessageBuffer, ReadsNothingPastTheFrame) {
    CGsNetBuffer buffer(16);
    buffer.SetU4(0x04030201);
    buffer.Set("abc", 3);
    buffer.Rewind();
    EXPECT_EQ(buffer.U4(), 0x04030201u);
    // A null target skips a byte, leaving two; asking for three then gives zeros and not the two
    // that remain, and the reader counts as failed.
    buffer.Get(nullptr, 1);
    Bytes out(3, 0xEE);
    buffer.Get(out.data(), 3);
    EXPECT_EQ(out, Bytes(3));
    EXPECT_FALSE(buffer.reader().ok());
}

}  // namespace
