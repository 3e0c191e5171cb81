/*
 * Answers the online client's requests over TCP from state held in memory. A worker thread accepts
 * a peer, cuts its stream into frames, records each request, builds the reply and sends it, bent
 * by any fault scripted for that id. A frame is a 16-bit length that counts its own four-byte
 * header, a 16-bit message id and a body, all little-endian; a reply normally bears the request's
 * id plus one and opens its body with a result code. Callers on other threads share the state
 * under one mutex, which is held while a reply is built but not during socket traffic.
 */
#include "desktop/server/online_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

namespace onlineserver {

namespace {

// The longest that a wait goes on before the stop flag is looked at again.
constexpr int kPollMs = 20;
constexpr int kHeaderBytes = 4;
constexpr int kChunkBytes = 1000;
constexpr int kPageBytes = 300;
constexpr uint16_t kOversizedLength = 60000;
constexpr int kRankingKinds = 3;
constexpr size_t kListedRows = 10;

// Ids of the requests that this server answers.
enum : uint16_t {
    PING = 0x100,
    ERROR_REPORT = 0x104,
    SERVER_ERROR = 0x105,
    GATEWAY = 0x106,
    SERVER_FILE = 0x200,
    LOGIN = 0x500,
    NOTICES = 0x502,
    GIFTS = 0x504,
    RANKING_POPULARITY = 0x506,
    RANKING_CUP = 0x50A,
    GIFT_SEND = 0x50C,
    GIFT_COMMIT = 0x50E,
    BACKUP_CHUNK = 0x510,
    BACKUP_VERIFY = 0x512,
    RESTORE_FINISH = 0x514,
    RESTORE_CHUNK = 0x516,
    CAREER_UPLOAD = 0x518,
};

// Builds a reply body, little-endian: u16(0x1234) appends 34 12. The constructor takes the result
// code because that has to be the first byte; -3 is sent as 0xFD.
class Writer {
public:
    explicit Writer(int8_t result) { u8(static_cast<uint8_t>(result)); }
    void u8(uint32_t value) { bytes.push_back(static_cast<uint8_t>(value)); }
    void u16(uint32_t value) {
        u8(value);
        u8(value >> 8);
    }
    void u32(uint32_t value) {
        u16(value);
        u16(value >> 16);
    }
    // Longer text is cut and shorter text zero-filled, so text that fills the width has no
    // terminator.
    void text(const std::string& text, size_t width) {
        const size_t length = std::min(text.size(), width);
        bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
        bytes.insert(bytes.end(), width - length, 0);
    }
    void raw(const uint8_t* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }

    std::vector<uint8_t> bytes;
};

/// Reads a request's fields; past its end every value is zero.
class Reader {
public:
    // Keeps a reference, so the body must outlive the reader.
    explicit Reader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    uint32_t u8() { return m_at < m_bytes.size() ? m_bytes[m_at++] : (m_at++, 0); }
    uint32_t u32() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= u8() << (8 * i);
        }
        return value;
    }
    // Consumes all `width` bytes, so that the next field starts in the right place. The text grows
    // only while its size equals the index, which ends at the first zero: "AB", 0, "C" gives "AB".
    std::string text(size_t width) {
        std::string text;
        for (size_t i = 0; i < width; ++i) {
            if (const char c = static_cast<char>(u8()); c != '\0' && text.size() == i) {
                text += c;
            }
        }
        return text;
    }
    void skip(size_t count) { m_at += count; }
    std::vector<uint8_t> bytes(size_t count) {
        std::vector<uint8_t> out;
        for (size_t i = 0; i < count; ++i) {
            out.push_back(static_cast<uint8_t>(u8()));
        }
        return out;
    }

private:
    const std::vector<uint8_t>& m_bytes;
    size_t m_at = 0;
};

// Waits in slices so that a stop is noticed without any traffic. A hang-up also counts as ready;
// the caller learns of it from the call that follows.
bool waitFor(int socket, short events, const std::atomic<bool>& stop) {
    while (!stop) {
        pollfd entry{socket, events, 0};
        const int ready = poll(&entry, 1, kPollMs);
        if (ready > 0) {
            return true;
        }
        if (ready < 0) {
            return false;
        }
    }
    return false;
}

}  // namespace

// A stream may deliver a frame in pieces, hence the loop. A count of zero succeeds without
// touching the socket, which a request with no body relies on.
bool readExact(int socket, uint8_t* out, size_t count, const std::atomic<bool>& stop) {
    for (size_t done = 0; done < count;) {
        if (!waitFor(socket, POLLIN, stop)) {
            return false;
        }
        const ssize_t got = recv(socket, out + done, count - done, 0);
        if (got <= 0) {
            return false;
        }
        done += static_cast<size_t>(got);
    }
    return true;
}

namespace {

// MSG_NOSIGNAL turns a peer that has gone into an error here instead of a SIGPIPE, which by
// default ends the process. A short send counts as failure, and the connection is then dropped.
bool writeAll(int socket, const std::vector<uint8_t>& bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(bytes.size());
}

/// Players of our own invention, so that a list is never the user's alone.
const RankingEntry kRegulars[] = {
    {5200, "Brambleton", "OWL"}, {4100, "Quillmoor", "FOX"}, {3300, "Dovecote", "OWL"},
    {2500, "Tarnwick", "ELM"},   {1800, "Saltmarsh", "FOX"}, {900, "Fennick", "ELM"},
};

}  // namespace

struct OnlineServer::Answer {
    uint16_t id = 0;
    std::vector<uint8_t> body;
};

int listenOnLoopback(uint16_t port, uint16_t& chosenPort) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        return -1;
    }
    const int on = 1;
    // Lets a restarted server take its port again while connections of the last run are still in
    // TIME_WAIT.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // `getsockname` writes the bound address back, which tells the port that the system picked
    // when 0 was asked for. On failure `chosenPort` is left as it was.
    if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        close(listener);
        return -1;
    }
    chosenPort = ntohs(address.sin_port);
    return listener;
}

// The state is filled in without the lock because the worker starts last. A backup file that is
// missing or empty leaves `m_hasBackup` false.
OnlineServer::OnlineServer(uint16_t port, std::filesystem::path backupFile)
    : m_backupFile(std::move(backupFile)) {
    if (!m_backupFile.empty()) {
        std::ifstream in(m_backupFile, std::ios::binary);
        m_backup.assign(std::istreambuf_iterator<char>(in), {});
        m_hasBackup = !m_backup.empty();
    }
    for (int kind = 0; kind < kRankingKinds; ++kind) {
        for (const RankingEntry& entry : kRegulars) {
            // Each kind gets its own scores by division: 5200 becomes 5200, 2600 and 1733.
            m_rankings[kind][entry.id] = {entry.score / static_cast<uint32_t>(kind + 1), entry.id,
                                          entry.tag};
        }
    }
    m_listener = listenOnLoopback(port, m_port);
    if (m_listener >= 0) {
        m_thread = std::thread([this] { run(); });
    }
}

// The order matters: the flag ends the worker's waits, the join lets it leave, and only then is
// the listener closed, since `run` polls it until the end.
OnlineServer::~OnlineServer() {
    m_stop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_listener >= 0) {
        close(m_listener);
    }
}

void OnlineServer::scriptFault(uint16_t requestId, Fault fault) {
    std::lock_guard lock(m_mutex);
    m_faults[requestId] = fault;
}

void OnlineServer::setNotices(std::vector<std::string> notices) {
    std::lock_guard lock(m_mutex);
    m_notices = std::move(notices);
}

void OnlineServer::setGifts(std::vector<PendingGift> gifts) {
    std::lock_guard lock(m_mutex);
    m_gifts = std::move(gifts);
}

void OnlineServer::setBackup(std::vector<uint8_t> archive) {
    std::lock_guard lock(m_mutex);
    storeBackup(archive);
}

// With `pages` above zero the next login announces the file; serving its last page sets the count
// back to zero.
void OnlineServer::setServerFile(std::string name, std::vector<uint8_t> data, int pages) {
    std::lock_guard lock(m_mutex);
    m_serverFileName = std::move(name);
    m_serverFile = std::move(data);
    m_serverFilePages = pages;
}

std::vector<uint8_t> OnlineServer::backup() const {
    std::lock_guard lock(m_mutex);
    return m_backup;
}

std::vector<uint16_t> OnlineServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<ReceivedGiftSend> OnlineServer::giftSends() const {
    std::lock_guard lock(m_mutex);
    return m_giftSends;
}

std::vector<uint8_t> OnlineServer::lastBody(uint16_t id) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_bodies.find(id);
    return found == m_bodies.end() ? std::vector<uint8_t>() : found->second;
}

int OnlineServer::connections() const {
    std::lock_guard lock(m_mutex);
    return m_connections;
}

// The caller holds `m_mutex`, which is not recursive, so locking here as well would deadlock.
void OnlineServer::storeBackup(const std::vector<uint8_t>& archive) {
    m_backup = archive;
    m_hasBackup = true;
    if (!m_backupFile.empty()) {
        std::ofstream out(m_backupFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()),
                  static_cast<std::streamsize>(archive.size()));
    }
}

// `serve` runs on this same thread, so a second client waits in the listen backlog until the first
// is done.
void OnlineServer::run() {
    while (waitFor(m_listener, POLLIN, m_stop)) {
        const int peer = accept(m_listener, nullptr, nullptr);
        if (peer < 0) {
            continue;
        }
        const int on = 1;
        // Without this, Nagle's algorithm may hold a small reply back until earlier data is
        // acknowledged.
        setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        {
            std::lock_guard lock(m_mutex);
            ++m_connections;
        }
        serve(peer);
        close(peer);
    }
}

void OnlineServer::serve(int peer) {
    for (;;) {
        uint8_t header[kHeaderBytes] = {};
        if (!readExact(peer, header, kHeaderBytes, m_stop)) {
            return;
        }
        const int length = header[0] | header[1] << 8;
        const auto id = static_cast<uint16_t>(header[2] | header[3] << 8);
        // The length includes the header, so 10 means a body of 6 bytes. A length below 4 gives an
        // empty body rather than a huge unsigned size.
        std::vector<uint8_t> body(static_cast<size_t>(std::max(length - kHeaderBytes, 0)));
        if (!readExact(peer, body.data(), body.size(), m_stop) || !answer(peer, id, body)) {
            return;
        }
    }
}

// Returns whether the connection goes on. The request is carried out before a fault is applied, so
// a faulted one still has its effect: GIFTS met by CLOSE empties the list although nothing was
// sent.
bool OnlineServer::answer(int peer, uint16_t id, const std::vector<uint8_t>& body) {
    Answer reply;
    std::optional<Fault> fault;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(id);
        m_bodies[id] = body;
        if (m_logRequests) {
            std::fprintf(stderr, "online server: request 0x%03X, %zu bytes\n", id, body.size());
        }
        if (const auto found = m_faults.find(id); found != m_faults.end()) {
            fault = found->second;
            // These two kinds stay scripted, since they hold for every page or chunk and
            // `answerTo` looks them up again. The others are spent here; `fault` is a copy and
            // outlives the erase.
            if (fault->kind != FaultKind::ENDLESS_MORE && fault->kind != FaultKind::DAMAGED) {
                m_faults.erase(found);
            }
        }
        reply = answerTo(id, body);
    }
    if (fault) {
        switch (fault->kind) {
            case FaultKind::ERROR_RESULT:
                reply.body = {static_cast<uint8_t>(fault->result)};
                break;
            case FaultKind::WRONG_ID:
                // This gives the reply id of the next request: LOGIN's 0x501 becomes 0x503, which
                // belongs to NOTICES.
                reply.id = static_cast<uint16_t>(reply.id + 2);
                break;
            case FaultKind::SHORT_FRAME:
                // A body that is the result code alone, as for PING, loses even that and leaves a
                // bare header.
                reply.body.resize(reply.body.size() > 1 ? 1 : 0);
                break;
            case FaultKind::OVERSIZED:
                // Five bytes go out: length 60000 as 60 EA, the id and one body byte. The
                // connection stays open, so a client that goes by the length is left waiting for
                // the rest.
                return writeAll(
                    peer, {kOversizedLength & 0xFF, kOversizedLength >> 8,
                           static_cast<uint8_t>(reply.id), static_cast<uint8_t>(reply.id >> 8), 1});
            case FaultKind::CLOSE:
                return false;
            case FaultKind::SILENCE:
                // Wait for the client to give up.
                while (waitFor(peer, POLLIN, m_stop)) {
                    // What the client still sends is thrown away, so that its closing, seen as a
                    // `recv` of zero, can be noticed.
                    uint8_t byte = 0;
                    if (recv(peer, &byte, 1, 0) <= 0) {
                        return false;
                    }
                }
                return false;
            case FaultKind::ENDLESS_MORE:
            case FaultKind::DAMAGED:
                break;
        }
    }
    // For RESTORE_CHUNK, 4 header bytes and a body of 1 + 1 + 4 + 1000 make 1010, sent as F2 03.
    const size_t length = kHeaderBytes + reply.body.size();
    std::vector<uint8_t> frame = {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                                  static_cast<uint8_t>(reply.id),
                                  static_cast<uint8_t>(reply.id >> 8)};
    frame.insert(frame.end(), reply.body.begin(), reply.body.end());
    return writeAll(peer, frame);
}

// Runs with `m_mutex` held by `answer`. It starts from success, result 1; a case that refuses
// replaces the whole writer, so a negative result goes out with no fields after it.
OnlineServer::Answer OnlineServer::answerTo(uint16_t id, const std::vector<uint8_t>& body) {
    Reader in(body);
    Writer out(1);
    Answer reply{static_cast<uint16_t>(id + 1), {}};
    // `count` comes first so that `operator[]` does not add a fault for an id that has none.
    const bool endless = m_faults.count(id) && m_faults[id].kind == FaultKind::ENDLESS_MORE;
    switch (id) {
        case GATEWAY:
            // Names this same listener, so a client that follows the address comes back here.
            out.text("127.0.0.1", 16);
            out.u16(m_port);
            break;
        case ERROR_REPORT:
            reply.id = SERVER_ERROR;
            out.text("!CThe server is resting.!C!NPlease try again later.", 200);
            break;
        case LOGIN: {
            // Fields are read in wire order, so each skip matters to all that follow: purpose is
            // at 56, authentication at 68, the id at 72, the group at 84 and the scores at 100.
            in.skip(56);
            const uint32_t purpose = in.u8();
            in.skip(11);
            const uint32_t authentication = in.u32();
            m_loginId = in.text(12);
            const std::string group = in.text(12);
            in.skip(4);
            // Braces fix the order of the three reads from left to right, which function arguments
            // would not.
            const uint32_t scores[kRankingKinds] = {in.u32(), in.u32(), in.u32()};
            // Only purpose 1 enters scores, and an empty id is not entered. `m_loginId` is set for
            // any purpose, and ranking requests use it to find the player's own row.
            for (int kind = 0; purpose == 1 && kind < kRankingKinds && !m_loginId.empty(); ++kind) {
                m_rankings[kind][m_loginId] = {scores[kind], m_loginId, group.substr(0, 4)};
            }
            out.u8(!m_notices.empty());
            out.u8(!m_gifts.empty());
            out.u8(m_serverFilePages > 0);
            // The first login after the start sends 1001 and 1008, then 0x4B1D03E9 if its
            // authentication was 0, else 0.
            out.u32(++m_sequence);
            out.u32(m_sequence + 7);
            out.u32(authentication == 0 ? 0x4B1D0000u + m_sequence : 0);
            // All ones stands for no backup, which keeps it apart from a backup of size 0.
            out.u32(m_hasBackup ? static_cast<uint32_t>(m_backup.size()) : 0xFFFFFFFFu);
            out.u8(1);
            break;
        }
        case SERVER_FILE: {
            const uint32_t page = in.u8();
            // With `m_serverFilePages` at 2, page 1 says that more follow and page 2 does not,
            // which ends the offer. Whatever the page, the data is the file's first 300 bytes at
            // most, zero-filled to 300.
            const bool more = endless || static_cast<int>(page) < m_serverFilePages;
            const size_t size = std::min<size_t>(m_serverFile.size(), kPageBytes);
            out.u32(static_cast<uint32_t>(size));
            out.u32(page * 10);
            out.text(m_serverFileName, 20);
            std::vector<uint8_t> data(kPageBytes, 0);
            std::copy_n(m_serverFile.begin(), size, data.begin());
            out.raw(data.data(), data.size());
            out.u8(more);
            if (!more) {
                m_serverFilePages = 0;
            }
            break;
        }
        case NOTICES:
            out.u8(static_cast<uint32_t>(m_notices.size()));
            for (const std::string& notice : m_notices) {
                out.text(notice, 200);
            }
            m_notices.clear();
            break;
        case GIFTS:
            out.u8(static_cast<uint32_t>(m_gifts.size()));
            for (const PendingGift& gift : m_gifts) {
                out.u8(0);
                out.u8(gift.kind);
                out.u32(gift.value);
                out.text(gift.sender, 12);
            }
            m_gifts.clear();
            break;
        case GIFT_SEND: {
            ReceivedGiftSend gift;
            gift.receiver = in.text(12);
            gift.amount = in.u32();
            m_giftSends.push_back(gift);
            break;
        }
        // The request's body is not read, so this confirms the latest send. With nothing sent it
        // still answers success.
        case GIFT_COMMIT:
            if (!m_giftSends.empty()) {
                m_giftSends.back().committed = true;
            }
            break;
        case BACKUP_CHUNK: {
            const uint32_t index = in.u8();
            const uint32_t size = std::min<uint32_t>(in.u32(), kChunkBytes);
            // Index 0 starts the upload afresh. Later chunks are joined in the order they arrive,
            // whatever their index.
            if (index == 0) {
                m_upload.clear();
            }
            const std::vector<uint8_t> chunk = in.bytes(size);
            m_upload.insert(m_upload.end(), chunk.begin(), chunk.end());
            break;
        }
        case BACKUP_VERIFY:
            // The stored backup is replaced only when the announced total equals what arrived, so
            // a broken upload leaves the old one in place. `m_upload` is kept, so a repeated
            // request succeeds again.
            if (in.u32() != m_upload.size() || m_upload.empty()) {
                out = Writer(-3);
                break;
            }
            storeBackup(m_upload);
            out.u32(0x4B1D0000u + ++m_sequence);
            break;
        case RESTORE_CHUNK: {
            // For a backup of 2500 bytes, index 2 gives first 2000, size 500 and no more to
            // follow; index 3 gives size 0, and capping the start below keeps the iterator within
            // the backup. The data field is 1000 bytes long in each case.
            const size_t first = in.u8() * size_t{kChunkBytes};
            std::vector<uint8_t> data(kChunkBytes, 0);
            const size_t size = first < m_backup.size()
                                    ? std::min<size_t>(m_backup.size() - first, kChunkBytes)
                                    : 0;
            std::copy_n(
                m_backup.begin() + static_cast<std::ptrdiff_t>(std::min(first, m_backup.size())),
                size, data.begin());
            if (m_faults.count(id) && m_faults[id].kind == FaultKind::DAMAGED && size > 0) {
                // Changes a byte in the middle of the real data and leaves the size alone, so the
                // damage shows only in the content.
                data[size / 2] ^= 0x5A;
            }
            out.u8(endless || first + size < m_backup.size());
            out.u32(static_cast<uint32_t>(size));
            out.raw(data.data(), data.size());
            break;
        }
        case RESTORE_FINISH:
            if (in.u8() != 1) {
                out = Writer(-4);
            }
            break;
        // PING and CAREER_UPLOAD pass through here and get the result code alone. The ranking ids
        // 0x506, 0x508 and 0x50A map to tables 0, 1 and 2.
        default:
            if (id >= RANKING_POPULARITY && id <= RANKING_CUP && id % 2 == 0) {
                const auto& rows = m_rankings[(id - RANKING_POPULARITY) / 2];
                std::vector<RankingEntry> sorted;
                for (const auto& [name, entry] : rows) {
                    sorted.push_back(entry);
                }
                // The map yields rows ordered by id, and a stable sort keeps that order among
                // equal scores, so ties rank the same on each request.
                std::stable_sort(
                    sorted.begin(), sorted.end(),
                    [](const RankingEntry& a, const RankingEntry& b) { return a.score > b.score; });
                const auto own =
                    std::find_if(sorted.begin(), sorted.end(),
                                 [&](const RankingEntry& e) { return e.id == m_loginId; });
                const std::string ownTag = own == sorted.end() ? "" : own->tag;
                // Three lists go out in one reply: all players with tags, all without, and those
                // who share the player's tag. Ranks count within a list: against the regulars
                // alone, in table 0, a player tagged OWL with 4000 points is third in the first
                // list and second in the last.
                for (int list = 0; list < 3; ++list) {
                    std::vector<std::pair<uint32_t, RankingEntry>> listed;
                    for (size_t i = 0; i < sorted.size(); ++i) {
                        if (list != 2 || sorted[i].tag == ownTag) {
                            listed.emplace_back(static_cast<uint32_t>(listed.size() + 1),
                                                sorted[i]);
                        }
                    }
                    std::vector<std::pair<uint32_t, RankingEntry>> sent(
                        listed.begin(), listed.begin() + static_cast<std::ptrdiff_t>(
                                                             std::min(listed.size(), kListedRows)));
                    // The player's row is added after the top ten even if it is among them, so a
                    // list holds up to 11 rows.
                    for (const auto& row : listed) {
                        if (row.second.id == m_loginId) {
                            sent.push_back(row);
                        }
                    }
                    out.u8(static_cast<uint32_t>(sent.size()));
                    for (const auto& [rank, entry] : sent) {
                        out.u32(rank);
                        out.u32(entry.score);
                        out.text(entry.id, 12);
                        if (list != 1) {
                            out.text(entry.tag, 4);
                        }
                    }
                }
            } else if (id != PING && id != CAREER_UPLOAD) {
                // An unhandled id still gets result 1, but under this fixed id instead of its own
                // plus one.
                reply.id = static_cast<uint16_t>(0x7FF0);
            }
            break;
    }
    reply.body = std::move(out.bytes);
    return reply;
}

}  // namespace onlineserver
