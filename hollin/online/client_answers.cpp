// How the online client reads the server's answers. A body is read whole before anything is
// changed, so that a short or damaged one ends the job and leaves everything as it was.
#include <algorithm>
#include "hollin/gamesys/text/korean.h"

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/online/online_client.h"

namespace {

OnlineStatus& status() {
    return CScProtocol::instance().m_online;
}

bool isRankingAnswer(uint16_t id) {
    return id == MSG_RANKING_POPULARITY || id == MSG_RANKING_FAME || id == MSG_RANKING_CUP;
}

}  // namespace

// Checks one frame and hands its body on. The frame opens with a 16-bit value that is skipped,
// then the 16-bit id; the first byte of the body is the signed result.
void CScSatelite::OnRecvDone() {
    ByteReader frame(m_buffer.data(), static_cast<size_t>(m_buffer.used()));
    frame.u16();
    const uint16_t id = frame.u16();
    // A negative size is raised to 0, since the cast to an unsigned type would make it enormous.
    ByteReader body = frame.slice(static_cast<uint64_t>(std::max(ReturnDataSize(), 0)));
    const int result = body.s8();
    // A server error may come in place of whatever answer was awaited.
    const bool expected = id == m_awaited || id == MSG_SERVER_ERROR;
    if (!body.ok() || !expected) {
        failBadAnswer();
        return;
    }
    // Cleared before the handler runs, because handlers may start the next step through NetSender.
    m_awaited = 0;
    m_lastResult = result;
    // Results from 1 up, and the one extra success value, go on to the handlers. Any other, such
    // as -5, ends in OnError, and the rest of the body is not read.
    if (result < 1 && result != kResultAlsoSuccess) {
        OnError(id, result);
        return;
    }
    if (!handleAnswer(id, body)) {
        failBadAnswer();
    }
}

// The body stands just after the result byte. False makes the caller end the job with the
// damaged-answer text; true also covers handlers that have ended the job themselves.
bool CScSatelite::handleAnswer(uint16_t id, ByteReader& body) {
    switch (id) {
        case MSG_PING_ANSWER:
            return true;
        case MSG_VALUES:
            // The two values are not used; reading them only proves that the body is long enough.
            body.u32();
            body.u32();
            return body.ok();
        case MSG_SERVER_ERROR:
            onServerError(body);
            return true;
        case MSG_GATEWAY_ANSWER:
            return onGateway(body);
        case MSG_SERVER_FILE_PAGE:
            return onServerFilePage(body);
        case MSG_LOGIN_ANSWER:
            return onLogin(body);
        case MSG_NOTICES:
            return onNotices(body);
        case MSG_GIFTS:
            return onGifts(body);
        case MSG_BACKUP_CHUNK_ANSWER:
            return onBackupChunk();
        case MSG_BACKUP_VERIFY_ANSWER:
            return onBackupVerified(body);
        case MSG_RESTORE_FINISH_ANSWER:
            return onRestoreFinished();
        case MSG_RESTORE_CHUNK:
            return onRestoreChunk(body);
        case MSG_GIFT_SEND_ANSWER:
        case MSG_GIFT_COMMIT_ANSWER:
        case MSG_CAREER_UPLOAD_ANSWER:
            NetSender();
            return true;
        default:
            // An id with no case of its own is refused here, even if it was the one awaited.
            return isRankingAnswer(id) && onRankings(body);
    }
}

bool CScSatelite::onGateway(ByteReader& body) {
    const std::optional<GatewayAnswer> answer = readGatewayAnswer(body);
    // An answer that reads well is still refused outside the gateway phase, so a late one cannot
    // redirect a running connection.
    if (!answer || m_phase != PHASE_GATEWAY) {
        return false;
    }
    m_serverHost = answer->host;
    m_serverPort = answer->port;
    GoConnect();
    return true;
}

bool CScSatelite::onLogin(ByteReader& body) {
    const std::optional<LoginAnswer> answer = readLoginAnswer(body);
    if (!answer) {
        return false;
    }
    m_login = *answer;
    CScSaveMgr& saves = CScSaveMgr::instance();
    // A sequence of 0 leaves the stored number as it is, and an authentication of 0 does the same
    // below.
    if (answer->sequence != 0) {
        saves.m_option.serverSequence = answer->sequence;
        saves.SaveOption();
    }
    m_results.loginValue = answer->loginValue;
    if (answer->authentication != 0) {
        saves.m_noBackUp.backupAuthentication = answer->authentication;
        saves.SaveNoBackUp();
    }
    // Lowered before the next step is sent, so that only onNotices and onGifts of this login can
    // raise them again.
    status().noticesArrived = false;
    status().giftsArrived = false;
    NetSender();
    return true;
}

bool CScSatelite::onServerFilePage(ByteReader& body) {
    const std::optional<ServerFilePage> page = readServerFilePage(body);
    if (!page) {
        return false;
    }
    // A page that announces more is only counted, and its contents are dropped. The limit keeps a
    // server that always announces more from holding the client in this step.
    if (page->more) {
        if (m_fileBuffer.counter >= kMostFilePages) {
            return false;
        }
        ++m_fileBuffer.counter;
        PushFrontStage(NETWORK_STEP_SERVER_FILE);
        NetSender();
        return true;
    }
    // Only the last page holds the file. A name that could reach another file is not written,
    // and the server, told the old value, offers the file again.
    if (isServerFileName(page->name)) {
        m_fileBuffer.data.clear();
        // Append takes its length from pieceSize, so this must be set before the call.
        m_fileBuffer.pieceSize = static_cast<int32_t>(page->length);
        m_fileBuffer.Append(page->data.data());
        // The new value is stored only once the file is written; after a failed write the old
        // value stays, and the remaining steps still run.
        if (m_fileBuffer.MakeFile(page->name.c_str())) {
            CScSaveMgr& saves = CScSaveMgr::instance();
            saves.m_network.serverFileValue = page->value;
            saves.SaveNetWork();
        }
    }
    NetSender();
    return true;
}

bool CScSatelite::onNotices(ByteReader& body) {
    const std::optional<std::vector<std::string>> notices = readNotices(body);
    if (!notices) {
        return false;
    }
    Notices& kept = status().notices;
    kept.clear();
    for (const std::string& notice : *notices) {
        kept.add(notice);
    }
    // Raised after the list is complete. Unlike most handlers, this one and onGifts do not call
    // NetSender.
    status().noticesArrived = true;
    return true;
}

bool CScSatelite::onGifts(ByteReader& body) {
    std::optional<std::vector<ReceivedGift>> gifts = readGifts(body);
    if (!gifts) {
        return false;
    }
    // Replaces the earlier list; GiftProcess later takes the gifts out and pays them.
    m_results.gifts = std::move(*gifts);
    m_results.giftIndex = 0;
    status().giftsArrived = true;
    return true;
}

bool CScSatelite::onRankings(ByteReader& body) {
    std::optional<RankingLists> lists = readRankingLists(body);
    if (!lists) {
        return false;
    }
    m_results.rankings = std::move(*lists);
    NetSender();
    return true;
}

bool CScSatelite::onBackupChunk() {
    // Counts the chunks the server has answered. With three chunks, the first two answers queue
    // another chunk, and the third frees them all and queues the verification.
    ++m_fileBuffer.nextChunk;
    if (m_fileBuffer.nextChunk >= static_cast<int>(m_fileBuffer.chunks.size())) {
        m_fileBuffer.chunks.clear();
        PushBackStage(NETWORK_STEP_BACKUP_VERIFY);
    } else {
        PushBackStage(NETWORK_STEP_BACKUP_CHUNK);
    }
    NetSender();
    return true;
}

bool CScSatelite::onBackupVerified(ByteReader& body) {
    const uint32_t authentication = body.u32();
    if (!body.ok()) {
        return false;
    }
    CScSaveMgr& saves = CScSaveMgr::instance();
    // Kept in the no-backup block, which CompleteBackUp does not reset, so it outlives the local
    // saves.
    saves.m_noBackUp.backupAuthentication = authentication;
    saves.SaveNoBackUp();
    PushBackStage(NETWORK_STEP_DONE);
    NetSender();
    return true;
}

bool CScSatelite::onRestoreFinished() {
    // The order matters: the download must be on disk as the archive before it can be split.
    if (!m_fileBuffer.MakeFile(kBackupArchiveFile) || !m_fileBuffer.LoadDownLoadFile()) {
        fail("!C받은 데이터가 손상되었습니다.!C!N다시 시도해 주세요."_ko);
        // True although the job failed: on false, OnRecvDone would put the damaged-answer text
        // over this one.
        return true;
    }
    PushBackStage(NETWORK_STEP_DONE);
    NetSender();
    return true;
}

bool CScSatelite::onRestoreChunk(ByteReader& body) {
    std::optional<RestoreChunk> chunk = readRestoreChunk(body);
    // Counts every readable chunk, the last included, and bounds how much a restore can pile up in
    // memory.
    if (!chunk || ++m_restoreChunks > kMostDownloadChunks) {
        return false;
    }
    m_fileBuffer.pieceSize = static_cast<int32_t>(chunk->data.size());
    m_fileBuffer.Append(chunk->data.data());
    if (chunk->more) {
        PushFrontStage(NETWORK_STEP_RESTORE_CHUNK);
    }
    NetSender();
    return true;
}

// The server's own words become the error text. The job ends as an error even though the result
// byte was a success; with a failing result, OnError is called instead.
void CScSatelite::onServerError(ByteReader& body) {
    const std::string text = readText(body, kTextFieldBytes, NetworkResults::kTextBytes);
    m_results.errorText = text;
    finishWithError();
}
