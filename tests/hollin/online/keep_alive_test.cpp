// The keep-alive ping beside a job that is waiting for an answer. A request's answer is read in
// the call that sends the request, and the ping's timer fires only between such calls, so a ping
// that comes due while an answer is on its way goes out after that answer has been handled.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "desktop/standin/standin.h"
#include "tests/hollin/online/online_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr uint16_t kGatewayAnswer = 0x107;
constexpr size_t kGatewayPortAt = 4 + 1 + 16;  ///< Frame header, result, game server's address.
constexpr int kPollMs = 20;

/// Stands between the client and the stand-in server and passes each frame on whole, either way,
/// noting its id as it arrives: ">500" from the client, "<501" from the server. It points the
/// gateway's answer at itself, so that both of a job's connections pass through it.
///
/// It can play a slow server: before it passes on the next answer after a request of a held id,
/// it moves the frame clock on. The client's thread is then blocked in its read of that answer,
/// and looks at the clock again only once the answer has reached it.
class Relay {
public:
    explicit Relay(uint16_t serverPort) : m_serverPort(serverPort) {
        m_listener = onlineserver::listenOnLoopback(0, m_port);
        if (m_listener >= 0) {
            m_thread = std::thread([this] { run(); });
        }
    }
    ~Relay() {
        m_stop = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        if (m_listener >= 0) {
            close(m_listener);
        }
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    uint16_t port() const { return m_port; }

    /// Every answer to a request of this id reaches the client `milliseconds` of frame time late.
    void holdAnswer(uint16_t requestId, int milliseconds) {
        std::lock_guard lock(m_mutex);
        m_holds[requestId] = milliseconds;
    }

    std::vector<std::string> passed() const {
        std::lock_guard lock(m_mutex);
        return m_passed;
    }

private:
    using Frame = std::vector<uint8_t>;

    static sockaddr_in loopback(uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }

    static uint16_t idOf(const Frame& frame) {
        return static_cast<uint16_t>(frame[2] | frame[3] << 8);
    }

    /// Waits for one of the sockets; the index of the ready one, or -1 when stopped or failed.
    int waitFor(std::vector<pollfd> sockets) const {
        while (!m_stop) {
            const int ready = poll(sockets.data(), sockets.size(), kPollMs);
            if (ready < 0) {
                return -1;
            }
            for (size_t i = 0; ready > 0 && i < sockets.size(); ++i) {
                if (sockets[i].revents != 0) {
                    return static_cast<int>(i);
                }
            }
        }
        return -1;
    }

    bool readExact(int socket, uint8_t* out, size_t count) const {
        return onlineserver::readExact(socket, out, count, m_stop);
    }

    bool readFrame(int socket, Frame& frame) const {
        frame.assign(4, 0);
        if (!readExact(socket, frame.data(), 4)) {
            return false;
        }
        const size_t length = frame[0] | frame[1] << 8;
        if (length < 4) {
            return false;
        }
        frame.resize(length);
        return readExact(socket, frame.data() + 4, length - 4);
    }

    static bool writeAll(int socket, const Frame& frame) {
        return send(socket, frame.data(), frame.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(frame.size());
    }

    void note(char from, uint16_t id) {
        char text[8] = {};
        std::snprintf(text, sizeof text, "%c%X", from, id);
        std::lock_guard lock(m_mutex);
        m_passed.emplace_back(text);
    }

    void run() {
        while (waitFor({{m_listener, POLLIN, 0}}) == 0) {
            const int client = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                continue;
            }
            const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in address = loopback(m_serverPort);
            if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                const int on = 1;
                setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                pass(client, server);
            }
            close(server);
            close(client);
        }
    }

    /// Until either side closes.
    void pass(int client, int server) {
        int holdMs = 0;
        Frame frame;
        for (;;) {
            const int from = waitFor({{client, POLLIN, 0}, {server, POLLIN, 0}});
            if (from < 0 || !readFrame(from == 0 ? client : server, frame)) {
                return;
            }
            const uint16_t id = idOf(frame);
            if (from == 0) {
                note('>', id);
                std::lock_guard lock(m_mutex);
                const auto held = m_holds.find(id);
                holdMs = held == m_holds.end() ? 0 : held->second;
            } else {
                if (id == kGatewayAnswer && frame.size() >= kGatewayPortAt + 2) {
                    frame[kGatewayPortAt] = static_cast<uint8_t>(m_port);
                    frame[kGatewayPortAt + 1] = static_cast<uint8_t>(m_port >> 8);
                }
                standin::advance(int64_t{holdMs} * 1000);
                holdMs = 0;
                note('<', id);
            }
            if (!writeAll(from == 0 ? server : client, frame)) {
                return;
            }
        }
    }

    uint16_t m_serverPort = 0;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::map<uint16_t, int> m_holds;
    std::vector<std::string> m_passed;
    std::thread m_thread;
};

class KeepAlive : public OnlineTest {
protected:
    static constexpr int kPingMs = static_cast<int>(CScSatelite::kPingMs);

    KeepAlive() {
        client.setGateway("127.0.0.1", relay.port());
        client.results().enteredRankingId = "Kestrel";
        client.results().enteredGroup = "HERON";
    }

    /// What passed since the last call.
    std::vector<std::string> passedSince() {
        std::vector<std::string> all = relay.passed();
        std::vector<std::string> recent(all.begin() + static_cast<std::ptrdiff_t>(m_seen),
                                        all.end());
        m_seen = all.size();
        return recent;
    }
    void expectStillRunning() {
        EXPECT_FALSE(online().error) << client.results().errorText;
        EXPECT_EQ(client.state(), NET_CONNECTED);
    }

    Relay relay{server.port()};
    size_t m_seen = 0;
};

TEST_F(KeepAlive, APingDueWhileARequestWaitsGoesOutAfterItsAnswerAndTheJobGoesOn) {
    // The login request turns the ping on; the server then takes a whole ping's time to answer it.
    relay.holdAnswer(0x500, kPingMs);
    run(NETWORK_JOB_RANKING_0);
    ASSERT_TRUE(online().done);
    expectStillRunning();
    EXPECT_THAT(passedSince(),
                ElementsAre(">106", "<107", ">500", "<501", ">518", "<519", ">506", "<507"));
    EXPECT_EQ(client.results().rankings.lists[0].back().id, "Kestrel");
    shell.passTime(0);
    EXPECT_THAT(passedSince(), ElementsAre(">100", "<101"));
    expectStillRunning();

    // A tab's request whose answer comes as the ping falls due again.
    relay.holdAnswer(0x508, kPingMs);
    changeTab(NETWORK_JOB_RANKING_1, NETWORK_STEP_RANKING_LIST_1);
    EXPECT_TRUE(online().done);
    expectStillRunning();
    EXPECT_THAT(passedSince(), ElementsAre(">508", "<509"));
    EXPECT_EQ(client.results().rankings.lists[0].front().score, 5200u / 2);
    shell.passTime(0);
    EXPECT_THAT(passedSince(), ElementsAre(">100", "<101"));
    expectStillRunning();

    changeTab(NETWORK_JOB_RANKING_2, NETWORK_STEP_RANKING_LIST_2);
    EXPECT_TRUE(online().done);
    expectStillRunning();
    EXPECT_THAT(passedSince(), ElementsAre(">50A", "<50B"));
    EXPECT_EQ(client.results().rankings.lists[0].front().score, 5200u / 3);
    EXPECT_TRUE(client.pinging());
}

TEST_F(KeepAlive, APingWhileTheJobWaitsForTheUserLeavesTheJobToGoOn) {
    server.setNotices({"!CA notice"});
    server.setGifts({{0, 700, "01012345678"}});
    run(NETWORK_JOB_RANKING_0);
    ASSERT_TRUE(online().noticesArrived);
    EXPECT_FALSE(online().done);
    passedSince();

    // The user reads the notices, then the gifts, a ping's time each.
    shell.passTime(kPingMs);
    EXPECT_THAT(passedSince(), ElementsAre(">100", "<101"));
    expectStillRunning();
    EXPECT_FALSE(online().done);
    online().noticesArrived = false;
    client.NetSender();
    ASSERT_TRUE(online().giftsArrived);
    client.GiftProcess();
    EXPECT_EQ(option.gPoints, 3700);
    shell.passTime(kPingMs);
    EXPECT_THAT(passedSince(), ElementsAre(">504", "<505", ">100", "<101"));
    expectStillRunning();
    firstBox().GetResult();
    online().giftsArrived = false;
    client.NetSender();
    EXPECT_TRUE(online().done);
    expectStillRunning();
    EXPECT_THAT(passedSince(), ElementsAre(">506", "<507"));
    EXPECT_EQ(option.gPoints, 3700);
}

TEST_F(KeepAlive, ABackupOrRestoreIsNeverPingedThoughItsChunksTakeLong) {
    // Room for several chunks.
    Bytes names(4500);
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = static_cast<uint8_t>(i * 7);
    }
    ASSERT_TRUE(CGsFile::Save(names.data(), kEditedNamesFile, static_cast<uint32_t>(names.size())));
    saves.SaveSeason();
    saves.SaveCup();
    const auto before = saveFiles();
    relay.holdAnswer(0x510, kPingMs);
    relay.holdAnswer(0x516, kPingMs);

    run(NETWORK_JOB_BACKUP);
    ASSERT_TRUE(online().done);
    ASSERT_FALSE(online().error) << client.results().errorText;
    const std::vector<std::string> backup = passedSince();
    EXPECT_GE(std::count(backup.begin(), backup.end(), ">510"), 5);
    EXPECT_THAT(backup, IsSupersetOf({">512", "<513"}));
    EXPECT_THAT(backup, Not(Contains(">100")));
    EXPECT_FALSE(client.pinging());

    // A second backup waits with its connection open while the user is asked to replace the first.
    run(NETWORK_JOB_BACKUP);
    ASSERT_TRUE(online().backupExists);
    shell.passTime(kPingMs);
    shell.passTime(kPingMs);
    EXPECT_EQ(client.state(), NET_CONNECTED);
    client.continueBackup();
    ASSERT_TRUE(online().done);
    ASSERT_FALSE(online().error) << client.results().errorText;
    EXPECT_THAT(passedSince(), Not(Contains(">100")));
    client.NetComplete();
    Tag_NetWorkFileBuffer::CompleteBackUp();

    run(NETWORK_JOB_RESTORE);
    ASSERT_TRUE(online().done);
    ASSERT_FALSE(online().error) << client.results().errorText;
    const std::vector<std::string> restore = passedSince();
    EXPECT_GE(std::count(restore.begin(), restore.end(), ">516"), 5);
    EXPECT_THAT(restore, IsSupersetOf({">514", "<515"}));
    EXPECT_THAT(restore, Not(Contains(">100")));
    EXPECT_FALSE(client.pinging());
    auto after = saveFiles();
    after.erase(kOptionFile);
    auto expected = before;
    expected.erase(kOptionFile);
    EXPECT_EQ(after, expected);
    shell.passTime(kPingMs);
    EXPECT_THAT(passedSince(), ElementsAre());
}

}  // namespace
