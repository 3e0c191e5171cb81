/*
 * Tests the socket functions against real connections on the local machine. The fixture owns a
 * listener, a client socket and, after `connect()`, the server's end of the connection, so most
 * tests play both sides in one thread. Time limits are shared by all sockets, so a test that
 * shortens them relies on the destructor to restore them.
 */
#include "hollin/platform/mc/network.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/hollin/platform/loopback_listener.h"
#include "tests/support/hollin/hollin_shell.h"

namespace {

using namespace std::chrono_literals;

// 32 MiB, so that a write cannot finish until the other end reads.
constexpr int kMoreThanTheKernelBuffers = 32 << 20;

void countSuccess(int /*socket*/, int result, void* counter) {
    *static_cast<int*>(counter) += result == 0;
}

// Asking for the descriptor's flags changes nothing and fails once the descriptor is closed.
bool isOpen(int descriptor) {
    return fcntl(descriptor, F_GETFD) >= 0;
}

class Network : public testing::Test {
protected:
    ~Network() override {
        MC_netSocketClose(client);
        close(peer);
        setSocketTimeLimits({});
    }

    void connect() {
        ASSERT_EQ(listener.connect(client, countSuccess, &callbacks), 0);
        peer = listener.acceptPeer();
    }

    // A backlog of 0 keeps the queue of waiting connections as short as possible, which the
    // expiring connect at the end depends on.
    LoopbackListener listener{0};
    const int client = MC_netSocket(MC_AF_INET, MC_SOCKET_STREAM);
    int peer = -1;
    int callbacks = 0;
    char text[8] = {};
};

TEST_F(Network, ComesUpOnlyWhenTheShellHasIt) {
    support::HollinShell shell;
    // Without captures the lambda converts to a plain function pointer; the counter travels
    // through the parameter.
    const MC_NetCallback callback = [](int result, void* counter) {
        countSuccess(0, result, counter);
    };
    EXPECT_EQ(MC_netConnect(callback, &callbacks), 0);
    shell.networkAvailable = false;
    EXPECT_EQ(MC_netConnect(callback, &callbacks), M_E_ERROR);
    EXPECT_EQ(callbacks, 1);
}

// The first connect, the read callback and the write callback count one each. The refused second
// connect and the null callback add nothing, which leaves 3.
TEST_F(Network, CallbacksRunAtOnceAndOnlyOnSuccess) {
    connect();
    EXPECT_EQ(listener.connect(client, countSuccess, &callbacks), M_E_ISCONN);
    MC_netSetReadCB(client, countSuccess, &callbacks);
    MC_netSetWriteCB(client, countSuccess, &callbacks);
    MC_netSetReadCB(client, nullptr, nullptr);
    EXPECT_EQ(callbacks, 3);
}

TEST_F(Network, TransfersArriveWholeThroughManyPieces) {
    connect();
    std::string sent(kMoreThanTheKernelBuffers, 'a');
    sent.back() = 'z';
    std::string received(sent.size(), '\0');
    // Reading needs its own thread: the write blocks when the buffers are full, and in a single
    // thread neither call could finish.
    std::thread reader([&] {
        EXPECT_EQ(MC_netSocketRead(peer, received.data(), kMoreThanTheKernelBuffers),
                  kMoreThanTheKernelBuffers);
    });
    EXPECT_EQ(MC_netSocketWrite(client, sent.data(), kMoreThanTheKernelBuffers),
              kMoreThanTheKernelBuffers);
    reader.join();
    EXPECT_TRUE(received == sent);
}

// The client is not connected here, yet a length of 0 or a null buffer gives M_E_INVALID:
// arguments are checked before the connection.
TEST_F(Network, MisuseGivesItsCodes) {
    EXPECT_EQ(MC_netSocketRead(client, text, 0), M_E_INVALID);
    EXPECT_EQ(MC_netSocketWrite(client, nullptr, 1), M_E_INVALID);
    EXPECT_EQ(MC_netSocketRead(client, text, 1), M_E_NOTCONN);
    for (const int result : {MC_netSocketRead(-1, text, 1), MC_netSocketWrite(-1, text, 1),
                             listener.connect(-1), MC_netSocketClose(-1)}) {
        EXPECT_EQ(result, M_E_BADFD);
    }
}

TEST_F(Network, CloseReleasesTheDescriptorEvenAfterARefusal) {
    // The port number stays known after the listener has closed, so the connect goes to a port
    // where nobody listens and is refused at once.
    listener.stop();
    EXPECT_EQ(listener.connect(client, countSuccess, &callbacks), M_E_ERROR);
    EXPECT_EQ(callbacks, 0);
    MC_netSocketClose(client);
    EXPECT_FALSE(isOpen(client));
}

TEST_F(Network, ClosedPeerIsAnErrorAndNoSignal) {
    connect();
    EXPECT_EQ(MC_netSocketClose(peer), 0);
    EXPECT_FALSE(isOpen(peer));
    EXPECT_EQ(MC_netSocketRead(client, text, 1), M_E_ERROR);
    const std::string block(kMoreThanTheKernelBuffers, 'a');
    // Writing to a connection already known to be broken raises SIGPIPE by default, which would
    // end the process. The second round makes sure that such a write happens and still returns an
    // error.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(MC_netSocketWrite(client, block.data(), kMoreThanTheKernelBuffers), M_E_ERROR);
    }
}

TEST_F(Network, SilenceExpires) {
    connect();
    setSocketTimeLimits({50, 50});
    EXPECT_EQ(MC_netSocketRead(client, text, 1), M_E_TIMEOUT);
    const std::string block(kMoreThanTheKernelBuffers, 'a');
    EXPECT_EQ(MC_netSocketWrite(client, block.data(), kMoreThanTheKernelBuffers), M_E_TIMEOUT);
}

// At one byte per 10 ms, 200 bytes take about two seconds. Each single wait is short, so only a
// limit on the whole read can expire here.
TEST_F(Network, DribblingDoesNotExtendTheLimit) {
    connect();
    setSocketTimeLimits({100, 100});
    std::atomic<bool> done = false;
    std::thread server([&] {
        while (!done) {
            MC_netSocketWrite(peer, "x", 1);
            std::this_thread::sleep_for(10ms);
        }
    });
    char many[200];
    EXPECT_EQ(MC_netSocketRead(client, many, sizeof many), M_E_TIMEOUT);
    // The server loops until it sees this, so joining first would hang.
    done = true;
    server.join();
}

// A listener whose backlog is full ignores further attempts.
TEST_F(Network, UnansweredConnectExpires) {
    ASSERT_EQ(listener.connect(client), 0);
    setSocketTimeLimits({50, 50});
    int result = 0;
    // How many connections the kernel queues beyond the backlog varies, so up to eight are tried
    // until one is no longer answered.
    for (int attempt = 0; attempt < 8 && result == 0; ++attempt) {
        const int another = MC_netSocket(MC_AF_INET, MC_SOCKET_STREAM);
        result = listener.connect(another);
        MC_netSocketClose(another);
    }
    EXPECT_EQ(result, M_E_TIMEOUT);
}

TEST(ByteOrder, Swaps) {
    // Only the low 16 bits count: 0x1F90 becomes 0x901F, which is 36895, or -28641 as a signed
    // 16-bit number.
    EXPECT_EQ(MC_utilHtons(0x71F90), -28641);
    EXPECT_EQ(MC_utilHtonl(0x12345678), 0x78563412);
}

}  // namespace
