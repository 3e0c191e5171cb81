/*
 * Carries out an online job as a queue of steps. MyConnect resets the state and connects to the
 * gateway, GoConnect changes over to the game server, and OnConnectDone sends the gateway request
 * or starts the queue with the login. From there NetSender takes the steps in order, and carryOut
 * turns each into a request, whose body SendBody writes, or into further steps. A step that has
 * sent ends the loop, and the next call of NetSender goes on with the queue. Progress and the wait
 * text are shared with the screens through the online status in CScProtocol.
 */
#include "hollin/online/online_client.h"
#include "hollin/gamesys/text/korean.h"

#include <algorithm>
#include <cstring>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/mc/kernel.h"

#ifndef HOLLIN_GATEWAY_ADDRESS
#define HOLLIN_GATEWAY_ADDRESS "127.0.0.1"
#endif

namespace {

constexpr int kMessageBufferBytes = 2048;
constexpr int kFrontRoom = 10;  ///< Places freed before the queue when a step goes in front.
constexpr int kLoginConsistencyBase = 200;
constexpr const char* kConnectingText =
    "!c000000접속중 입니다. 연결 중에 게임을 종료하지 마세요."_ko;
constexpr const char* kUploadingText = "!C데이터를 업로드 중입니다."_ko;
constexpr const char* kVerifyingText = "!C데이터 인증중."_ko;
constexpr const char* kQueueFullText = "!C에러가 발생했습니다.!C!N다시 시도해 주세요."_ko;

OnlineStatus& status() {
    return CScProtocol::instance().m_online;
}

bool isRankingJob(int job) {
    return job >= NETWORK_JOB_RANKING_0 && job <= NETWORK_JOB_RANKING_2;
}

uint16_t rankingRequestOf(int job) {
    switch (job) {
        case NETWORK_JOB_RANKING_1:
            return MSG_RANKING_FAME_REQ;
        case NETWORK_JOB_RANKING_2:
            return MSG_RANKING_CUP_REQ;
        default:
            return MSG_RANKING_POPULARITY_REQ;
    }
}

uint8_t loginPurposeOf(int job) {
    switch (job) {
        case NETWORK_JOB_GIFT:
            return LOGIN_GIFT;
        case NETWORK_JOB_BACKUP:
            return LOGIN_BACKUP;
        case NETWORK_JOB_RESTORE:
            return LOGIN_RESTORE;
        default:
            return LOGIN_RANKINGS;
    }
}

/// Whether a job has a step; the others end the sending.
bool jobKnowsStep(int job, int step) {
    switch (step) {
        case NETWORK_STEP_LOGIN:
        case NETWORK_STEP_DONE:
        case NETWORK_STEP_AFTER_LOGIN:
            return true;
        case NETWORK_STEP_BACKUP_CHUNK:
        case NETWORK_STEP_BACKUP_VERIFY:
            return job == NETWORK_JOB_BACKUP;
        case NETWORK_STEP_RESTORE_CHUNK:
        case NETWORK_STEP_RESTORE_FINISH:
            return job == NETWORK_JOB_RESTORE;
        case NETWORK_STEP_GIFT_SEND:
        case NETWORK_STEP_GIFT_COMMIT:
            return job == NETWORK_JOB_GIFT;
        default:
            // Relies on the order of the step numbers: the server file, notices, gifts and lists
            // that queueAfterLogin queues for a ranking job must all lie between these two.
            return isRankingJob(job) && step >= NETWORK_STEP_CAREER_UPLOAD &&
                   step <= NETWORK_STEP_RANKING_LIST_2;
    }
}

std::string cut(const char* text) {
    // A null text counts as an empty one.
    const std::string whole = text ? text : "";
    return fieldText(reinterpret_cast<const uint8_t*>(whole.data()), whole.size(),
                     NetworkResults::kTextBytes);
}

}  // namespace

CScSatelite::CScSatelite()
    : CGsNetCore(CONNECT_TYPE_GAME_SERVER, kMessageBufferBytes, false),
      m_gatewayHost(HOLLIN_GATEWAY_ADDRESS) {}

CScSatelite::~CScSatelite() {
    // The timer holds a pointer to this object, so it must not fire once the object is gone.
    m_pingTimer.Cancel();
}

void CScSatelite::setGateway(const std::string& host, uint16_t port) {
    m_gatewayHost = host;
    m_gatewayPort = port;
}

void CScSatelite::clearResults() {
    status() = OnlineStatus{};
    m_results = NetworkResults{};
    m_fileBuffer = Tag_NetWorkFileBuffer{};
    m_gift = GiftRecord{};
    m_giftPrepared = false;
    clearQueue();
}

void CScSatelite::prepareGift(const char* receiver, int amount) {
    m_gift = GiftRecord{};
    // The length stops at the size of the field, so a longer number is cut and one that fills the
    // field has no ending zero.
    const size_t length = receiver ? strnlen(receiver, sizeof m_gift.receiver) : 0;
    std::copy_n(receiver, length, m_gift.receiver);
    // A negative amount becomes 0 in the record; cast directly, -1 would turn into 4294967295.
    m_gift.amount = static_cast<uint32_t>(std::max(amount, 0));
    m_results.giftAmount = amount;
    m_giftPrepared = true;
}

void CScSatelite::MyConnect(int job, bool flag) {
    if (firstBox().isOpen()) {
        firstBox().GetResult();
    }
    firstBox().show(Purpose::NET_WAIT, MSGBOX_NET_WAIT);
    OnlineStatus& online = status();
    // A ranking job keeps the results, because the typed ranking ID and group are in them and the
    // login still has to send them. Other jobs start from empty ones.
    if (isRankingJob(job)) {
        m_results.jobComplete = false;
        online.done = false;
        online.error = false;
        online.noticesArrived = false;
    } else {
        // The gift that the screen has just prepared is part of the job, not of an old result.
        const GiftRecord gift = m_gift;
        const bool prepared = m_giftPrepared;
        const int amount = m_results.giftAmount;
        online = OnlineStatus{};
        m_results = NetworkResults{};
        m_fileBuffer = Tag_NetWorkFileBuffer{};
        if (job == NETWORK_JOB_GIFT) {
            m_gift = gift;
            m_giftPrepared = prepared;
            m_results.giftAmount = amount;
        }
    }
    // Has to follow the reset above, which would wipe the wait text along with the rest of the
    // status.
    SetNetMessage(kConnectingText);
    m_job = job;
    m_step = NETWORK_STEP_LOGIN;
    m_errorReports = 0;
    m_restoreChunks = 0;
    ConnectDisPatch(flag);
}

void CScSatelite::ConnectDisPatch(bool /*flag*/) {
    m_gatewayFlag = 0;
    // Set before connecting, as OnConnectDone decides by the phase what to send first.
    m_phase = PHASE_GATEWAY;
    m_awaited = 0;
    Connect(m_gatewayHost.c_str(), m_gatewayPort);
}

// The second half of connecting; the server's host and port must be known by now. With the phase
// changed, the next OnConnectDone starts the queue instead of asking the gateway again.
void CScSatelite::GoConnect() {
    m_phase = PHASE_GAME_SERVER;
    Disconnect();
    m_pingOn = false;
    m_pingTimer.Cancel();
    Connect(m_serverHost.c_str(), m_serverPort);
}

void CScSatelite::closeConnection() {
    Disconnect();
    m_awaited = 0;
    m_pingOn = false;
    m_pingTimer.Cancel();
}

void CScSatelite::OnConnectDone() {
    if (m_phase == PHASE_GATEWAY) {
        send(MSG_GATEWAY_REQ);
        return;
    }
    // Both indices at 0 make a queue of exactly one step, the login, and drop whatever an earlier
    // job left behind.
    m_queue[0] = NETWORK_STEP_LOGIN;
    m_readIndex = 0;
    m_writeIndex = 0;
    NetSender();
}

void CScSatelite::OnSendDone(int /*result*/) {}

// The queue is empty when the read index is above the write index. With -1 the first PushBackStage
// lands at place 0.
void CScSatelite::clearQueue() {
    m_readIndex = 0;
    m_writeIndex = -1;
}

// Puts a step before all those waiting. Once steps have been read, the place before the read index
// is free and is simply used. At read index 0 the waiting steps first move up by ten: steps at 0
// to 2 go to 10 to 12, and the new one is stored at 9, where reading goes on.
void CScSatelite::PushFrontStage(int step) {
    if (m_readIndex == 0) {
        // The last step would land at the write index plus ten, which must still be inside the
        // array.
        if (m_writeIndex + kFrontRoom >= kQueueSize) {
            fail(kQueueFullText);
            return;
        }
        // The old and new places overlap when more than ten steps wait, so the move has to start
        // from the last one.
        std::move_backward(m_queue.begin(), m_queue.begin() + m_writeIndex + 1,
                           m_queue.begin() + m_writeIndex + 1 + kFrontRoom);
        std::fill_n(m_queue.begin(), kFrontRoom, 0);
        m_readIndex += kFrontRoom;
        m_writeIndex += kFrontRoom;
    }
    m_queue[static_cast<size_t>(--m_readIndex)] = step;
}

// The indices do not wrap round, so places already read are not used again by this method. The
// limit therefore counts what was queued since the last clearing, not just what still waits.
void CScSatelite::PushBackStage(int step) {
    if (m_writeIndex + 1 >= kQueueSize) {
        fail(kQueueFullText);
        return;
    }
    m_queue[static_cast<size_t>(++m_writeIndex)] = step;
}

void CScSatelite::SetNetResult(eNetworkResult result) {
    // Any result but success lowers done. The queue is emptied in either case, so leftover steps
    // cannot run in the next request.
    status().done = result == NETWORK_RESULT_SUCCESS;
    clearQueue();
}

void CScSatelite::SetNetMessage(const char* text) {
    status().waitText = cut(text);
}

void CScSatelite::SET_ERROR_STRING(const char* text) {
    m_results.errorText = cut(text);
}

void CScSatelite::EnablePing(bool on) {
    m_pingOn = on;
    if (on) {
        m_pingTimer.Set(kPingMs, NetPingCB, this);
    } else {
        m_pingTimer.Cancel();
    }
}

void CScSatelite::NetPingCB(void* self) {
    CScSatelite& client = *static_cast<CScSatelite*>(self);
    // Set again before the ping is sent: if the send fails and the error handling cancels the
    // timer, setting it afterwards would start it anew.
    client.m_pingTimer.Set(kPingMs, NetPingCB, self);
    client.send(MSG_PING);
}

// Writes the whole field of kNumberBytes whatever the length of the number, so the caller's buffer
// must be at least that large.
void CScSatelite::GetPhoneNumber(char* out) {
    char number[kNumberBytes] = {};
    readHandsetNumber(number);
    std::copy_n(number, kNumberBytes, out);
}

void CScSatelite::showWaitBoxIfClosed() {
    // The box may have given way to the notices or gifts in the middle of a job. While the job is
    // not done it comes back with its text.
    if (!firstBox().isOpen() && !status().done) {
        firstBox().show(Purpose::NET_WAIT, MSGBOX_NET_WAIT);
        SetNetMessage(kConnectingText);
    }
}

void CScSatelite::NetSender() {
    showWaitBoxIfClosed();
    for (;;) {
        // The steps have run out, so the connection closes, and a job not yet done counts as
        // failed. A normal end does not come here: for the done step carryOut returns false, and
        // the loop stops with the connection still open for the ranking lists.
        if (m_readIndex > m_writeIndex) {
            closeConnection();
            clearQueue();
            if (!status().done) {
                fail(kQueueFullText);
            }
            return;
        }
        m_step = m_queue[static_cast<size_t>(m_readIndex++)];
        if (!carryOut(m_step)) {
            return;
        }
    }
}

bool CScSatelite::send(uint16_t id) {
    // An answer has the number of its request plus one. The error report is the exception and
    // waits for MSG_SERVER_ERROR.
    m_awaited = id == MSG_ERROR_REPORT ? uint16_t{MSG_SERVER_ERROR} : static_cast<uint16_t>(id + 1);
    if (Send(id)) {
        return true;
    }
    // A send that fails on an open connection has reported its error already.
    if (!status().done) {
        OnError(0, M_E_ERROR);
    }
    return false;
}

// Returns true only when NetSender should take the next step at once. False means that a request
// is out, or that the job has ended or stopped.
bool CScSatelite::carryOut(int step) {
    if (!jobKnowsStep(m_job, step)) {
        fail(kQueueFullText);
        return false;
    }
    switch (step) {
        case NETWORK_STEP_LOGIN:
            m_loginPurpose = loginPurposeOf(m_job);
            // Queued before the login is sent, so that the next call of NetSender finds it.
            PushBackStage(NETWORK_STEP_AFTER_LOGIN);
            send(MSG_LOGIN_REQ);
            return false;
        case NETWORK_STEP_DONE:
            SetNetResult(NETWORK_RESULT_SUCCESS);
            return false;
        case NETWORK_STEP_AFTER_LOGIN:
            queueAfterLogin();
            // With a backup found or missing, nothing has been queued. Going on would let
            // NetSender meet an empty queue and fail the job instead of leaving the status for the
            // screen.
            return !status().done && !status().backupExists && !status().noBackup;
        case NETWORK_STEP_CAREER_UPLOAD:
            send(MSG_CAREER_UPLOAD_REQ);
            return false;
        case NETWORK_STEP_SERVER_FILE:
            send(MSG_SERVER_FILE_REQ);
            return false;
        case NETWORK_STEP_NOTICES:
            send(MSG_NOTICES_REQ);
            return false;
        case NETWORK_STEP_GIFTS:
            send(MSG_GIFTS_REQ);
            return false;
        case NETWORK_STEP_BACKUP_CHUNK:
            sendBackupChunk();
            return false;
        case NETWORK_STEP_BACKUP_VERIFY:
            SetNetMessage(kVerifyingText);
            send(MSG_BACKUP_VERIFY_REQ);
            return false;
        case NETWORK_STEP_RESTORE_CHUNK:
            send(MSG_RESTORE_CHUNK_REQ);
            return false;
        case NETWORK_STEP_RESTORE_FINISH:
            send(MSG_RESTORE_FINISH_REQ);
            return false;
        case NETWORK_STEP_GIFT_SEND:
            if (!m_giftPrepared) {
                fail(kQueueFullText);
                return false;
            }
            // Filled in only now, since the login value comes with this connection. The sequence
            // must be the old one, which commitGift later replaces with that login value.
            m_gift.sequence = CScSaveMgr::instance().m_option.serverSequence;
            m_gift.loginValue = m_results.loginValue;
            PushBackStage(NETWORK_STEP_GIFT_COMMIT);
            send(MSG_GIFT_SEND_REQ);
            return false;
        case NETWORK_STEP_GIFT_COMMIT:
            // The points are taken off and saved before the request leaves, so a connection lost
            // from here on does not bring them back.
            commitGift();
            PushBackStage(NETWORK_STEP_DONE);
            send(MSG_GIFT_COMMIT_REQ);
            return false;
        default:
            // Serves each of the ranking list steps; which list is asked for depends on the job
            // alone.
            PushBackStage(NETWORK_STEP_DONE);
            send(rankingRequestOf(m_job));
            return false;
    }
}

void CScSatelite::queueAfterLogin() {
    OnlineStatus& online = status();
    switch (m_job) {
        case NETWORK_JOB_GIFT:
            PushBackStage(NETWORK_STEP_GIFT_SEND);
            return;
        case NETWORK_JOB_BACKUP:
            // An existing backup is not overwritten unasked: the step only raises the flag and
            // queues no upload.
            if (m_login.backupSize > 0) {
                online.backupExists = true;
                return;
            }
            if (!m_fileBuffer.MakeUploadFile()) {
                fail(m_fileBuffer.failure.c_str());
                return;
            }
            PushBackStage(NETWORK_STEP_BACKUP_CHUNK);
            return;
        case NETWORK_JOB_RESTORE:
            if (m_login.backupSize <= 0) {
                online.noBackup = true;
                return;
            }
            m_fileBuffer.expectedSize = m_login.backupSize;
            PushBackStage(NETWORK_STEP_RESTORE_CHUNK);
            // Already waits behind the first chunk, so a step for a further chunk must go in with
            // PushFrontStage to run before it.
            PushBackStage(NETWORK_STEP_RESTORE_FINISH);
            return;
        default:
            // The login answer decides which extra steps come first, and the list is always last.
            // With only notices and gifts flagged, the order is notices, gifts, list.
            if (m_login.serverFile) {
                m_serverFile.clear();
                m_fileBuffer.counter = 1;
                PushBackStage(NETWORK_STEP_SERVER_FILE);
            }
            if (m_login.careerWanted) {
                PushBackStage(NETWORK_STEP_CAREER_UPLOAD);
            }
            if (m_login.notices) {
                PushBackStage(NETWORK_STEP_NOTICES);
            }
            if (m_login.gifts) {
                PushBackStage(NETWORK_STEP_GIFTS);
            }
            PushBackStage(NETWORK_STEP_RANKING_LIST);
            return;
    }
}

void CScSatelite::sendBackupChunk() {
    const auto index = static_cast<size_t>(m_fileBuffer.nextChunk);
    // SendBody takes the chunk by this index without a check of its own, so the range is tested
    // here. A negative index becomes a huge one in the cast and is caught too.
    if (index >= m_fileBuffer.chunks.size()) {
        fail(kQueueFullText);
        return;
    }
    SetNetMessage(kUploadingText);
    send(MSG_BACKUP_CHUNK_REQ);
}

void CScSatelite::commitGift() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    // The next login sends this value as its sequence, so it is saved together with the new
    // balance.
    saves.m_option.serverSequence = m_results.loginValue;
    saves.m_option.gPoints -= m_results.giftAmount;
    saves.m_option.firstGiftSent = 1;
    saves.SaveOption();
    saves.SaveNetWork();
}

void CScSatelite::sendLogin() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    // League and season are read first because loginRecord builds the record from the saves.
    saves.LoadMyLeague();
    saves.LoadSeason();
    LoginInput input;
    input.purpose = static_cast<uint8_t>(m_loginPurpose);
    GetPhoneNumber(input.handsetNumber);
    char model[kNumberBytes * 2] = {};
    // The size given is one less than the zeroed buffer, so the model name still ends with a zero.
    MC_knlGetSystemProperty("PHONEMODEL", model, sizeof model - 1);
    input.phoneModel = model;
    input.sequence = static_cast<int32_t>(saves.m_option.serverSequence);
    if (saves.m_option.failedCheck != CHECKED_NONE) {
        // A failed check travels in place of the sequence, as a negative number: a failedCheck of
        // 3 goes out as -203. It is then cleared and saved, so that one login reports it and later
        // ones send the sequence again.
        input.sequence = -(kLoginConsistencyBase + saves.m_option.failedCheck);
        saves.m_option.failedCheck = CHECKED_NONE;
        saves.SaveOption();
    }
    input.rankingId = m_results.enteredRankingId;
    input.groupName = m_results.enteredGroup;
    const std::vector<uint8_t> record = loginRecord(input, saves);
    m_buffer.Set(record.data(), static_cast<int>(record.size()));

    // Only a login for the rankings starts the pings, as its connection stays open after the lists
    // have come. The typed names are saved after the record is built; the record gets them through
    // the input.
    if (m_loginPurpose == LOGIN_RANKINGS) {
        // Only what the user has typed replaces the names that the server knows.
        if (!input.rankingId.empty()) {
            saves.m_network.rankingId.set(input.rankingId);
        }
        if (!input.groupName.empty()) {
            saves.m_network.groupName.set(input.groupName);
        }
        saves.SaveNetWork();
        EnablePing(true);
    }
}

// Short bodies are gathered in the writer and stored by the last line. Cases with a finished
// record fill the buffer themselves and return, since going on would add to it.
void CScSatelite::SendBody(uint16_t id) {
    FieldWriter out;
    switch (id) {
        case MSG_ERROR_REPORT:
            out.u32(kGameId);
            out.u32(static_cast<uint32_t>(m_results.errorCode));
            break;
        case MSG_GATEWAY_REQ: {
            char number[kNumberBytes] = {};
            GetPhoneNumber(number);
            out.u32(kGameId);
            out.text(number, kNumberBytes);
            out.u8(m_gatewayFlag);
            break;
        }
        case MSG_SERVER_FILE_REQ:
            out.u8(static_cast<uint32_t>(m_fileBuffer.counter));
            break;
        case MSG_LOGIN_REQ:
            sendLogin();
            return;
        case MSG_NOTICES_REQ:
            out.u8(0);
            break;
        case MSG_GIFT_SEND_REQ: {
            const std::vector<uint8_t> record = giftRecord(m_gift);
            m_buffer.Set(record.data(), static_cast<int>(record.size()));
            return;
        }
        case MSG_BACKUP_CHUNK_REQ: {
            // The index is not moved on here, so sending again repeats the same chunk.
            const std::vector<uint8_t>& chunk =
                m_fileBuffer.chunks[static_cast<size_t>(m_fileBuffer.nextChunk)];
            out.u8(static_cast<uint32_t>(m_fileBuffer.nextChunk));
            out.u32(static_cast<uint32_t>(chunk.size()));
            m_buffer.Set(out.bytes().data(), static_cast<int>(out.bytes().size()));
            m_buffer.Set(chunk.data(), static_cast<int>(chunk.size()));
            // Brings the data part up to kChunkBytes, so that the message has one length even for
            // a short last chunk. A chunk 24 bytes short gets 24 more; none may be longer than
            // kChunkBytes.
            m_buffer.Set(nullptr, kChunkBytes - static_cast<int>(chunk.size()));
            return;
        }
        case MSG_BACKUP_VERIFY_REQ:
            out.u32(static_cast<uint32_t>(m_fileBuffer.archiveSize));
            break;
        case MSG_RESTORE_FINISH_REQ:
            // Complete means that exactly the size named at login has arrived; more counts as
            // incomplete just as less does.
            out.u8(m_fileBuffer.received == m_fileBuffer.expectedSize ? kRestoreComplete
                                                                      : kRestoreIncomplete);
            break;
        case MSG_RESTORE_CHUNK_REQ:
            // The counter moves on as the body is written, so each body asks for the chunk after
            // the one before.
            out.u8(static_cast<uint32_t>(m_fileBuffer.counter++));
            break;
        case MSG_CAREER_UPLOAD_REQ: {
            CScSaveMgr& saves = CScSaveMgr::instance();
            saves.LoadMyLeague();
            saves.LoadSeason();
            const std::vector<uint8_t> summary = careerSummary(saves);
            m_buffer.Set(summary.data(), static_cast<int>(summary.size()));
            return;
        }
        // Requests without fields, such as the ping, the ranking lists and the gift commit, go out
        // with an empty body.
        default:
            break;
    }
    m_buffer.Set(out.bytes().data(), static_cast<int>(out.bytes().size()));
}
