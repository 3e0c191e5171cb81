// The server's answers to one online job. The first byte chooses the job; the rest is a list of
// answers, each `u8 kind | u16 length | length bytes of body`, that a server on the loopback
// interface gives, in turn, to the client's requests after the gateway's. A kind of 0 answers the
// request, 1 sends the server's error message, 2 closes the connection. Once the answers run out
// the server closes the connection too. The job is driven to its end as the screens drive it, and
// every text that it keeps is drawn.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/online/online_client.h"
#include "hollin/platform/mc/network.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/hollin/hollin_world.h"
#include "tests/support/hollin/every_save_block.h"
#include "tests/support/hollin/hollin_services.h"

namespace {

constexpr int kJobs[] = {
    NETWORK_JOB_RANKING_0, NETWORK_JOB_RANKING_1, NETWORK_JOB_RANKING_2,
    NETWORK_JOB_GIFT,      NETWORK_JOB_BACKUP,    NETWORK_JOB_RESTORE,
};
constexpr int kMostSeconds = 60;

// `answersOf` reduces the input's byte modulo 3, so a scripted kind is one of these three: a byte
// of 5 becomes ANSWER_CLOSE.
enum AnswerKind : uint8_t {
    ANSWER_REPLY = 0,
    ANSWER_SERVER_ERROR = 1,
    ANSWER_CLOSE = 2,
};

// Holds the body alone. The four header bytes are added by `serve`, since the id depends on the
// request being answered.
struct Answer {
    uint8_t kind = ANSWER_REPLY;
    std::vector<uint8_t> body;
};

/// Serves one connection at a time, from a thread of its own, with the answers it is given.
class ScriptedServer {
public:
    // The address is zeroed, so its port is 0 and the system picks a free one. `getsockname` then
    // reads back which, and the port is kept for the client and for the gateway's answer.
    ScriptedServer() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 ||
            bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_listener, 4) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::perror("the scripted server cannot listen");
            std::abort();
        }
        m_port = ntohs(address.sin_port);
        // The thread starts last, once the listener and the port are set. It is detached and its
        // loop has no end, so the server object must live as long as the process; the static
        // `OnlineWorld` sees to that.
        std::thread([this] { run(); }).detach();
    }

    uint16_t port() const { return m_port; }

    // Replaces the whole queue, so answers that an earlier input left over can't reach the next
    // one. The lock is needed because the server's thread takes answers from the same queue.
    void script(std::deque<Answer> answers) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers = std::move(answers);
    }

private:
    void run() {
        for (;;) {
            // A second client waits in the listen queue until `serve` returns, so two connections
            // never take answers at the same time.
            const int peer = accept(m_listener, nullptr, nullptr);
            if (peer >= 0) {
                serve(peer);
                close(peer);
            }
        }
    }

    // A stream may hand over a message in pieces, so this reads on until `count` bytes are in. It
    // returns false if the peer closes or an error or a timeout comes first; a count of 0 succeeds
    // without reading.
    static bool readAll(int peer, uint8_t* bytes, size_t count) {
        while (count > 0) {
            const ssize_t got = recv(peer, bytes, count, 0);
            if (got <= 0) {
                return false;
            }
            bytes += got;
            count -= static_cast<size_t>(got);
        }
        return true;
    }

    void serve(int peer) {
        for (;;) {
            uint8_t header[4];
            if (!readAll(peer, header, sizeof header)) {
                return;
            }
            // Both header fields are stored low byte first, and the length includes the header's
            // own 4 bytes. A length of 10 leaves 6 bytes to read. One below 4 is raised to 4, so
            // the subtraction can't wrap round and the body is empty.
            const size_t length = header[0] | header[1] << 8;
            const uint16_t id = static_cast<uint16_t>(header[2] | header[3] << 8);
            std::vector<uint8_t> request(std::max<size_t>(length, 4) - 4);
            if (!readAll(peer, request.data(), request.size())) {
                return;
            }
            // The request's body is read and dropped, which leaves the stream at the next header.
            // Only the id decides the answer.
            std::optional<Answer> answer = next(id);
            if (!answer || answer->kind == ANSWER_CLOSE) {
                return;
            }
            // A reply carries the id that follows its request's, so request 20 is answered with
            // 21. An error carries the same id whatever was asked.
            const uint16_t answerId =
                answer->kind == ANSWER_SERVER_ERROR ? uint16_t{MSG_SERVER_ERROR} : uint16_t(id + 1);
            // The first two bytes hold the place of the length, which is known only once the body
            // is in. A body of 300 bytes makes a frame of 304, written as 48 and 1.
            std::vector<uint8_t> frame = {0, 0, static_cast<uint8_t>(answerId),
                                          static_cast<uint8_t>(answerId >> 8)};
            frame.insert(frame.end(), answer->body.begin(), answer->body.end());
            frame[0] = static_cast<uint8_t>(frame.size());
            frame[1] = static_cast<uint8_t>(frame.size() >> 8);
            // The client may have closed by now. MSG_NOSIGNAL makes that a failed send, where a
            // SIGPIPE would by default end the whole process.
            if (send(peer, frame.data(), frame.size(), MSG_NOSIGNAL) !=
                static_cast<ssize_t>(frame.size())) {
                return;
            }
        }
    }

    /// The gateway always names this server, so that the job reaches the answers under test.
    std::optional<Answer> next(uint16_t id) {
        // Answered before the queue is touched, so a gateway request uses up no scripted answer.
        // The body is 19 bytes: a 1, the host padded with zeros to 16, and the port with its low
        // byte first.
        if (id == MSG_GATEWAY_REQ) {
            Answer gateway;
            gateway.body = {1};
            const char host[16] = "127.0.0.1";
            gateway.body.insert(gateway.body.end(), host, host + sizeof host);
            gateway.body.push_back(static_cast<uint8_t>(m_port));
            gateway.body.push_back(static_cast<uint8_t>(m_port >> 8));
            return gateway;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_answers.empty()) {
            return std::nullopt;
        }
        // Taken out under the lock, so each scripted answer is given once, and in the order of the
        // input.
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer;
    }

    int m_listener = -1;
    uint16_t m_port = 0;
    std::mutex m_mutex;
    std::deque<Answer> m_answers;
};

struct OnlineWorld {
    OnlineWorld() {
        // Members are built before this body runs and in the order of their declaration, so the
        // server already has its port here.
        client.setGateway("127.0.0.1", server.port());
        setSocketTimeLimits({2000, 300});
    }
    support::HollinServices services{fuzz::HollinWorld::get().shell};
    ScriptedServer server;
    CScSatelite& client = CScSatelite::instance();
};

OnlineWorld& onlineWorld() {
    static OnlineWorld world;
    return world;
}

std::deque<Answer> answersOf(const uint8_t* data, size_t size) {
    std::deque<Answer> answers;
    size_t at = 0;
    // The loop needs a full 3-byte header, which also keeps `size - at - 3` from wrapping below
    // zero. A length beyond the input is cut to what is left: `0 5 0 7 7` gives one reply with a
    // body of 2 bytes. One or two bytes at the end are ignored.
    while (at + 3 <= size) {
        Answer answer;
        answer.kind = data[at] % 3;
        const size_t length = std::min<size_t>(data[at + 1] | data[at + 2] << 8, size - at - 3);
        answer.body.assign(data + at + 3, data + at + 3 + length);
        answers.push_back(std::move(answer));
        at += 3 + length;
    }
    return answers;
}

// The folder is emptied and the blocks reset before they are saved, so that no input starts from
// what an earlier one left, in memory or on disk.
void freshSaves(CScSaveMgr& saves) {
    const std::filesystem::path& home = fuzz::HollinWorld::get().shell.privateFolder;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    support::resetEveryBlock(saves);
    saves.SaveOption();
    saves.SaveMyLeague();
    saves.SaveNetWork();
    saves.SaveDramatic();
}

void drawText(const std::string& text) {
    CGsGraphics& graphics = fuzz::HollinWorld::get().graphics;
    fuzz::consume(graphics.DrawTextBBF(text.c_str(), 4, 20, 120));
}

// Goes through the results, the online status and the message box, as server text can end up in
// each of them.
void drawKeptTexts(CScSatelite& client) {
    const NetworkResults& results = client.results();
    drawText(results.errorText);
    const OnlineStatus& online = CScProtocol::instance().m_online;
    drawText(online.waitText);
    for (int i = 0; i < online.notices.count(); ++i) {
        drawText(online.notices.text(i));
    }
    for (const ReceivedGift& gift : results.gifts) {
        drawText(gift.sender);
    }
    for (const std::vector<RankingRow>& rows : results.rankings.lists) {
        for (const RankingRow& row : rows) {
            drawText(row.id);
            drawText(row.tag);
        }
    }
    if (firstBox().isOpen()) {
        for (int draw = 0; draw < 4; ++draw) {
            firstBox().MessageBoxDraw();
        }
    }
}

/// Answers what the job asks of the user as the network screen would, until the job ends.
void driveToEnd(CScSatelite& client) {
    OnlineStatus& online = CScProtocol::instance().m_online;
    // The limit counts passes, and only the last branch moves the clock on. It ends a job that
    // never sets `done`.
    for (int second = 0; second < kMostSeconds && !online.done; ++second) {
        drawKeptTexts(client);
        if (online.noticesArrived) {
            // The flag is cleared before the call, so that one set again during the call is seen
            // on the next pass.
            online.noticesArrived = false;
            client.NetSender();
        } else if (online.giftsArrived) {
            online.giftsArrived = false;
            client.GiftProcess();
            firstBox().GetResult();
            client.GiftProcess();
        } else if (online.backupExists) {
            client.continueBackup();
        } else {
            fuzz::HollinWorld::get().shell.passTime(1000);
        }
    }
    // The loop draws at the start of a pass, so what the last pass brought in is drawn here.
    drawKeptTexts(client);
}

}  // namespace

FUZZ_TARGET(server_answers) {
    if (size < 1) {
        return;
    }
    OnlineWorld& world = onlineWorld();
    CScSatelite& client = world.client;
    freshSaves(CScSaveMgr::instance());
    // The connection left from the last input is closed first, before the results and the status
    // that it could still write to are cleared.
    client.closeConnection();
    client.clearResults();
    CScProtocol::instance().m_online = OnlineStatus();
    firstBox().GetResult();
    client.results().enteredRankingId = "Wren";
    client.results().enteredGroup = "MOSS";
    client.prepareGift("01099887766", 300);
    // The script must be in place before `MyConnect`, or the first request could find an empty
    // queue and lose its connection.
    world.server.script(answersOf(data + 1, size - 1));

    client.MyConnect(kJobs[data[0] % std::size(kJobs)], false);
    driveToEnd(client);
    client.closeConnection();
}
