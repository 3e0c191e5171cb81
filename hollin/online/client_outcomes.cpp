// How a job of the online client ends: in an error text, or in the box that tells its success.
#include <algorithm>
#include <cstdio>
#include <utility>
#include "hollin/gamesys/text/korean.h"

#include "hollin/career/saves/career_values.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/online/online_client.h"

#ifndef HOLLIN_SUPPORT_ADDRESS
// A build can define its own; it has to be something that can be added to a std::string.
#define HOLLIN_SUPPORT_ADDRESS "help@example.invalid"
#endif

namespace {

constexpr int kTimeOutId = 0x999;
// Codes from here up to -1 get their text on the spot, without a report to the server.
constexpr int kLowestErrorCode = -23;
// Counted in bytes without the closing zero. It bounds each formatted piece and the list of gifts
// built from them.
constexpr size_t kLongestGiftText = 500;
constexpr size_t kShownSenderDigits = 4;

constexpr const char* kDamagedAnswerText =
    "!C서버의 응답이 올바르지 않습니다.!C!N다시 시도해 주세요."_ko;

OnlineStatus& status() {
    return CScProtocol::instance().m_online;
}

/// The text of an error code that the server or the connection gave, if it has one.
std::string errorTextOf(int code) {
    // Three codes give an empty text on purpose. Codes with no case of their own show their
    // number, so a new code needs a case only if it deserves its own words.
    switch (code) {
        case -20:
            return "!C이미등록된 유저입니다."_ko;
        case -19:
            return "!C등록되지 않은 유저입니다."_ko;
        case -11:
            return "!C펌웨어 업그레이드 이후!C!N사용하세요"_ko;
        case -10:
            return std::string("!CKVT임직원은 사용이!C!N불가함을 양해바랍니다.!C!N문의처 "_ko) +
                   HOLLIN_SUPPORT_ADDRESS;
        case -5:
            return "!C일 한도 30000G포인트를!C!N초과하여 선물하실 수 없습니다."_ko;
        case -9:
        case -8:
        case 1:
            return "";
        default:
            return "!C에러가 발생했습니다.!C!N[에러코드: "_ko + std::to_string(code) +
                   "]!C!N다시 시도해 주세요."_ko;
    }
}

template <class... Values>
std::string formatted(const char* format, Values... values) {
    // One byte more than the limit, for the closing zero. A longer result is cut by snprintf, so
    // it can never overrun the array.
    char text[kLongestGiftText + 1] = {};
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

/// Appends whole pieces only, so that the text is never cut inside a character or a mark.
void appendIfRoom(std::string& text, const std::string& piece) {
    // Each piece is judged alone: at 480 bytes a piece of 30 is dropped, yet a later one of 20
    // still fits.
    if (text.size() + piece.size() <= kLongestGiftText) {
        text += piece;
    }
}

// Only the last four digits are shown: "1234567" becomes "4567". A shorter number is returned
// whole, since the subtraction would wrap below zero.
std::string shownSender(const std::string& number) {
    return number.size() < kShownSenderDigits ? number
                                              : number.substr(number.size() - kShownSenderDigits);
}

}  // namespace

void CScSatelite::OnTimeOut() {
    OnError(kTimeOutId, M_E_ERROR);
}

void CScSatelite::OnError(int /*id*/, int code) {
    m_results.errorText.clear();
    clearQueue();
    // Known codes end the job here, with the text set before the flags that announce it are
    // raised.
    if (code >= kLowestErrorCode && code <= -1) {
        SET_ERROR_STRING(errorTextOf(code).c_str());
        finishWithError();
        return;
    }
    // Other codes are reported, once a job; the server answers the report with its own text.
    m_results.errorCode = code;
    // Without a connection, or once the reports are used up, the code is explained locally; this
    // also stops a report that fails from leading to another without end.
    if (m_errorReports >= kMostErrorReports || state() != NET_CONNECTED) {
        SET_ERROR_STRING(errorTextOf(code).c_str());
        finishWithError();
        return;
    }
    ++m_errorReports;
    // The job is left open: it ends when the answer to the report arrives, or by another call of
    // OnError, for instance from OnTimeOut.
    send(MSG_ERROR_REPORT);
}

// Empties the queue so that no later step is sent. The error text is left alone, so callers set it
// before or have it stored already.
void CScSatelite::finishWithError() {
    clearQueue();
    status().error = true;
    status().done = true;
    closeConnection();
}

void CScSatelite::fail(const char* text) {
    SET_ERROR_STRING(text);
    finishWithError();
}

void CScSatelite::failBadAnswer() {
    fail(kDamagedAnswerText);
}

void CScSatelite::suspend() {
    // Taken before the connection is closed. Only a job still under way is turned into an error; a
    // finished one keeps its outcome.
    const bool running = m_job != NETWORK_JOB_NONE && !status().done;
    closeConnection();
    if (running) {
        SET_ERROR_STRING(errorTextOf(M_E_ERROR).c_str());
        finishWithError();
    }
}

void CScSatelite::continueBackup() {
    status().backupExists = false;
    // MakeUploadFile has already worded its failure, so that text is passed on as it is.
    if (!m_fileBuffer.MakeUploadFile()) {
        fail(m_fileBuffer.failure.c_str());
        return;
    }
    PushBackStage(NETWORK_STEP_BACKUP_CHUNK);
    NetSender();
}

void CScSatelite::NetComplete() {
    // Set for every kind of job; the ranking page draws its rows only after this.
    m_results.jobComplete = true;
    switch (m_job) {
        case NETWORK_JOB_GIFT: {
            closeConnection();
            // The text is built before the gift record is reset below. The temporary string behind
            // c_str() lives until the whole call has returned, so the pointer stays valid.
            const std::string text = formatted(
                "%s 님께!C!N%d G포인트를 선물하였습니다.!C!N!N(상대방은 랭킹등록 시 선물된 "_ko
                "G포인트를 확인할 수 있습니다)!N"_ko,
                fieldText(reinterpret_cast<const uint8_t*>(m_gift.receiver), kNumberBytes,
                          kNumberBytes)
                    .c_str(),
                m_results.giftAmount);
            firstBox().show(Purpose::GIFT_SENT, MSGBOX_OK, text.c_str());
            m_gift = GiftRecord{};
            m_giftPrepared = false;
            return;
        }
        case NETWORK_JOB_BACKUP:
            closeConnection();
            firstBox().show(Purpose::BACKUP_DONE, MSGBOX_OK,
                            "!C백업을 성공적으로 완료했습니다!!C!N어플을 종료합니다."_ko);
            return;
        case NETWORK_JOB_RESTORE:
            closeConnection();
            firstBox().show(Purpose::RESTORE_DONE, MSGBOX_OK,
                            "!C복구를 성공적으로 완료했습니다!!C!N어플을 종료합니다."_ko);
            return;
        default:
            return;
    }
}

void CScSatelite::GiftProcess() {
    CScSaveMgr& saves = CScSaveMgr::instance();
    GameOption& option = saves.m_option;
    std::string text;
    bool appended = false;
    // Each gift is paid once: the list is emptied as it is shown.
    const std::vector<ReceivedGift> gifts = std::exchange(m_results.gifts, {});
    // Points past the last gift, which marks the whole list as dealt with.
    m_results.giftIndex = static_cast<int32_t>(gifts.size());
    for (const ReceivedGift& gift : gifts) {
        const std::string sender = shownSender(gift.sender);
        if (gift.kind == GIFT_KIND_G_POINTS) {
            // Held at 0 or more, because the comparison below is unsigned and a negative room
            // would count as a huge one. With room for 300, a gift of 500 adds 300.
            const int room = std::max(kMaxGPoints - option.gPoints, 0);
            const int paid = static_cast<int>(std::min<uint32_t>(gift.value, room));
            option.gPoints += paid;
            appendIfRoom(text, formatted("!cFF0000!C[%s]님 : !c000000%uGPOINT!N"_ko, sender.c_str(),
                                         gift.value));
            appended = true;
        } else if (gift.kind == GIFT_KIND_ACE && gift.value < option.acesOwned.size() &&
                   option.acesOwned[gift.value] == 0) {
            // Reached only for an index inside the table and a player not owned yet; any other
            // gift of this kind adds no line. The text counts from 1, hence the + 1 there.
            option.acesOwned[gift.value] = 1;
            appendIfRoom(text, formatted("!cFF0000!C[%s]님 : !c000000%u번 에이스 선수!N"_ko,
                                         sender.c_str(), gift.value + 1));
            appended = true;
        }
    }
    if (appended) {
        // Added without the room test, so the closing line and its colour reset are present even
        // when some gifts were left out.
        text += "!N!C!c0000FF를 선물 받았습니다.!cFFFFFF"_ko;
        firstBox().show(Purpose::GIFTS_RECEIVED, MSGBOX_OK, text.c_str());
        saves.SaveOption();
        return;
    }
    // Nothing could be paid, so no box is opened and the job moves straight on to its next step.
    status().giftsArrived = false;
    NetSender();
}
