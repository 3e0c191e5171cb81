// A stand-in for the football game's server, gateway and game server in one: enough of it for
// the online client to run against. It listens on the loopback interface only, serves one
// connection at a time on a thread of its own, and can be told to misbehave.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace onlineserver {

enum class FaultKind {
    ERROR_RESULT,  ///< Answers with `result` as its result code.
    WRONG_ID,      ///< Answers with the id of another message.
    SHORT_FRAME,   ///< Answers with the result code alone.
    OVERSIZED,     ///< Announces a frame longer than any client buffer.
    CLOSE,         ///< Closes the connection instead of answering.
    SILENCE,       ///< Never answers.
    ENDLESS_MORE,  ///< Every page or chunk says that more follow.
    DAMAGED,       ///< The backup sent back has one byte changed.
};

struct Fault {
    FaultKind kind = FaultKind::ERROR_RESULT;
    int8_t result = -1;
};

struct RankingEntry {
    uint32_t score = 0;
    std::string id;
    std::string tag;
};

struct ReceivedGiftSend {
    std::string receiver;
    uint32_t amount = 0;
    bool committed = false;
};

struct PendingGift {
    uint8_t kind = 0;  ///< 0 G points, 1 an ace player.
    uint32_t value = 0;
    std::string sender;
};

/// A socket listening on the loopback interface at `port` (0: any free one), or -1 when none can
/// be had; `chosenPort` is then the port it listens on.
int listenOnLoopback(uint16_t port, uint16_t& chosenPort);

/// Reads exactly `count` bytes, waiting as long as it takes; false when the peer closes or fails,
/// or once `stop` is set.
bool readExact(int socket, uint8_t* out, size_t count, const std::atomic<bool>& stop);

class OnlineServer {
public:
    /// Port 0 takes a free one. With a backup file, the backup outlives the server.
    explicit OnlineServer(uint16_t port = 0, std::filesystem::path backupFile = {});
    ~OnlineServer();
    OnlineServer(const OnlineServer&) = delete;
    OnlineServer& operator=(const OnlineServer&) = delete;

    /// False when the port could not be had.
    bool listening() const { return m_listener >= 0; }
    uint16_t port() const { return m_port; }

    /// Tells each request on stderr, for watching a game play against the server.
    void logRequests(bool on) { m_logRequests = on; }

    /// The next request of this id, and only that one, meets the fault.
    void scriptFault(uint16_t requestId, Fault fault);

    // What the server holds; the setters are for tests, before the client runs.
    void setNotices(std::vector<std::string> notices);
    void setGifts(std::vector<PendingGift> gifts);
    void setBackup(std::vector<uint8_t> archive);
    void setServerFile(std::string name, std::vector<uint8_t> data, int pages);
    std::vector<uint8_t> backup() const;
    std::vector<uint16_t> requests() const;
    std::vector<ReceivedGiftSend> giftSends() const;
    /// The last body of a request of this id.
    std::vector<uint8_t> lastBody(uint16_t id) const;
    int connections() const;

private:
    struct Answer;
    void run();
    void serve(int peer);
    bool answer(int peer, uint16_t id, const std::vector<uint8_t>& body);
    Answer answerTo(uint16_t id, const std::vector<uint8_t>& body);
    void storeBackup(const std::vector<uint8_t>& archive);

    std::filesystem::path m_backupFile;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_logRequests{false};
    mutable std::mutex m_mutex;
    std::map<uint16_t, Fault> m_faults;
    std::vector<std::string> m_notices;
    std::vector<PendingGift> m_gifts;
    std::vector<uint8_t> m_backup;
    bool m_hasBackup = false;
    std::vector<uint8_t> m_upload;
    std::string m_serverFileName;
    std::vector<uint8_t> m_serverFile;
    int m_serverFilePages = 0;
    std::map<std::string, RankingEntry> m_rankings[3];
    std::vector<uint16_t> m_requests;
    std::map<uint16_t, std::vector<uint8_t>> m_bodies;
    std::vector<ReceivedGiftSend> m_giftSends;
    uint32_t m_sequence = 1000;
    std::string m_loginId;
    int m_connections = 0;
    std::thread m_thread;
};

}  // namespace onlineserver
