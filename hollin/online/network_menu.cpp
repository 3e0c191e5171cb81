/*
 * Drives the three online screens, choosing the init, draw and event handler by the current menu
 * state. The key kept since the last frame goes to the second message box if that is open, else to
 * the first, and only with both closed to the screen itself. Answers from the boxes start jobs on
 * the shared client, resume its queue of steps or reserve the next menu state. Progress and errors
 * come back through the online status in CScProtocol and the client's results, from which the
 * ranking lists are copied for drawing.
 */
#include "hollin/online/network_menu.h"

#include <algorithm>
#include <utility>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/gamesys/text/text_entry.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/online/online_client.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MenuState;

/// A box whose wait or message takes the keys before the screen's purposes are considered.
constexpr int kKeyedBeforeTheScreen = 9999;
constexpr int kRankingKinds = 3;
constexpr int kPagesPerKind = 3;
// G points the user must hold, not give, before a first gift is allowed.
constexpr int kFirstGiftMinimum = 1000;

CScSatelite& client() {
    return CScSatelite::instance();
}

OnlineStatus& status() {
    return CScProtocol::instance().m_online;
}

/// The typed text, no longer than a field of the server.
std::string typedEntry() {
    const std::string text = CGsAutomata::instance().GetText();
    return fieldText(reinterpret_cast<const uint8_t*>(text.data()), text.size(), kNumberBytes);
}

bool isDigit(int key) {
    return key >= '0' && key <= '9';
}

}  // namespace

CScNetWork::CScNetWork() {
    client().clearResults();
}

// The client is shared and not owned by this menu, so the connection and its ping timer have to be
// stopped here.
CScNetWork::~CScNetWork() {
    client().closeConnection();
}

void CScNetWork::InitProcess() {
    switch (CSStatic::MENU_STATE_) {
        case NETWORK_GIVE_GPOINT:
            return INIT_HANDLE_NETWORK_GIVE_GPOINT();
        case NETWORK_RANKING:
            return INIT_HANDLE_NETWORK_RANKING();
        case NETWORK_RANKING_CHECK:
            return INIT_HANDLE_NETWORK_RANKING_CHECK();
        default:
            return;
    }
}

void CScNetWork::DrawProcess() {
    switch (CSStatic::MENU_STATE_) {
        case NETWORK_GIVE_GPOINT:
            return DRAW_HANDLE_NETWORK_GIVE_GPOINT();
        case NETWORK_RANKING:
            return DRAW_HANDLE_NETWORK_RANKING();
        case NETWORK_RANKING_CHECK:
            return DRAW_HANDLE_NETWORK_RANKING_CHECK();
        default:
            return;
    }
}

void CScNetWork::EventProcess() {
    // Taking the key also clears it, so one press acts in one pass only. The rest still runs
    // without a key, since an open box is fed in every pass.
    const int key = std::exchange(m_nLastKey, MC_KEY_NONE);
    CScPopUpMgr& box = firstBox();
    // A refusal of the typed ranking ID opens on the second layer, over the entry box.
    if (secondBox().isOpen()) {
        secondBox().feed(CScMenuUtility::KeyMap(key));
    } else if (box.isOpen()) {
        const int purpose = box.purpose();
        // These boxes get the key already mapped; the others, such as the ID and group entries,
        // get it as it was pressed.
        const bool keyedFirst = purpose == Purpose::NET_WAIT || purpose == kKeyedBeforeTheScreen ||
                                purpose == Purpose::NET_MESSAGE;
        if (const std::optional<BoxAnswer> answer =
                box.feed(keyedFirst ? CScMenuUtility::KeyMap(key) : key)) {
            // The wait box answers with a NET_WAIT code, which must not be read as one of the
            // button results that onAnswer expects.
            if (answer->purpose == Purpose::NET_WAIT) {
                onNetWait(answer->result);
            } else {
                onAnswer(*answer);
            }
        }
    } else {
        switch (CSStatic::MENU_STATE_) {
            case NETWORK_GIVE_GPOINT:
                EVENT_HANDLE_NETWORK_GIVE_GPOINT(key);
                break;
            case NETWORK_RANKING:
                EVENT_HANDLE_NETWORK_RANKING(key);
                break;
            case NETWORK_RANKING_CHECK:
                EVENT_HANDLE_NETWORK_RANKING_CHECK(key);
                break;
            default:
                break;
        }
    }
    CScProtocol::instance().advanceAnimations();
}

void CScNetWork::onNetWait(int result) {
    switch (result) {
        case NET_WAIT_FINISHED:
            // Copied before NetComplete, so that drawing has its own lists whatever becomes of the
            // client's results, which a gift, backup or restore job resets.
            m_lists = client().results().rankings;
            client().NetComplete();
            return;
        case NET_WAIT_ERROR:
            firstBox().show(Purpose::NET_MESSAGE, MSGBOX_OK, client().results().errorText.c_str());
            // Cleared once the message is up. EVENT_HANDLE_NETWORK_RANKING_CHECK tests done and
            // error in each pass and would otherwise raise the same message again.
            status().error = false;
            return;
        case NET_WAIT_NOTICES:
            firstBox().show(Purpose::NOTICES, MSGBOX_NOTICE);
            return;
        case NET_WAIT_GIFTS:
            client().GiftProcess();
            return;
        default:
            return;
    }
}

void CScNetWork::onAnswer(const BoxAnswer& answer) {
    NetworkResults& results = client().results();
    switch (answer.purpose) {
        // The ID leads to the group, the group to the question, and only a yes there connects.
        // Both texts wait in the client's results, which MyConnect leaves alone for a ranking job,
        // until sendLogin puts them into the login.
        case Purpose::RANKING_ID_ENTRY:
            if (answer.result == MSGBOX_RESULT_CLOSED) {
                results.enteredRankingId = typedEntry();
                firstBox().show(Purpose::GROUP_ENTRY, MSGBOX_INPUT_GROUP);
            }
            return;
        case Purpose::GROUP_ENTRY:
            if (answer.result == MSGBOX_RESULT_CLOSED) {
                results.enteredGroup = typedEntry();
                CSStatic::RESERVE_STATE_(NETWORK_RANKING_CHECK);
                firstBox().show(Purpose::RANKING_QUESTION, MSGBOX_YESNO,
                                "!C랭킹을 등록 하시겠습니까?!C!N(소정의 통화료 발생)"_ko);
            }
            return;
        case Purpose::RANKING_QUESTION:
            if (answer.yes()) {
                client().MyConnect(NETWORK_JOB_RANKING_0, false);
            } else {
                CSStatic::RESERVE_STATE_(NETWORK_RANKING);
            }
            return;
        case Purpose::NET_MESSAGE:
            // On the lists screen a message ends the visit and leads back to the scores; on the
            // other screens it just closes.
            if (CSStatic::MENU_STATE_ == NETWORK_RANKING_CHECK) {
                client().closeConnection();
                CSStatic::RESERVE_STATE_(NETWORK_RANKING);
            }
            return;
        case Purpose::NOTICES:
            // The queue of steps has stood still while the notices were open. NetSender now takes
            // the next one, such as the gifts or the ranking list.
            status().noticesArrived = false;
            client().NetSender();
            return;
        case Purpose::GIFTS_RECEIVED:
            // Every gift has been paid and shown at once, so none remains.
            status().giftsArrived = false;
            client().NetSender();
            return;
        case Purpose::GIFT_QUESTION:
            if (CSStatic::MENU_STATE_ == NETWORK_GIVE_GPOINT && answer.yes()) {
                sendGift();
            }
            return;
        default:
            return;
    }
}

void CScNetWork::leave() {
    client().closeConnection();
    CScProtocol::instance().goBack();
}

void CScNetWork::INIT_HANDLE_NETWORK_RANKING() {
    CScProtocol& protocol = CScProtocol::instance();
    protocol.restartAnimations();
    protocol.showSoftKeys(true, true);
    protocol.m_nSoftKeyScreen = NETWORK_RANKING;
    CScSaveMgr::instance().LoadMyLeague();
    CScSaveMgr::instance().LoadSeason();
}

void CScNetWork::EVENT_HANDLE_NETWORK_RANKING(int key) {
    key = CScMenuUtility::KeyMap(key);
    if (key == MC_KEY_BACK) {
        leave();
    } else if (key == MC_KEY_SELECT) {
        firstBox().show(Purpose::RANKING_ID_ENTRY, MSGBOX_INPUT_ID);
    }
}

void CScNetWork::INIT_HANDLE_NETWORK_RANKING_CHECK() {
    m_keymapA.MountKey(kRankingKinds * kPagesPerKind, 1, KEYPAD_DIRECTIONS, 0);
    CScProtocol& protocol = CScProtocol::instance();
    protocol.restartAnimations();
    protocol.showSoftKeys(true, false);
    protocol.m_nSoftKeyScreen = NETWORK_RANKING_CHECK;
}

void CScNetWork::EVENT_HANDLE_NETWORK_RANKING_CHECK(int key) {
    // A ping that fails has no wait box to tell of it.
    if (status().done && status().error) {
        onNetWait(NET_WAIT_ERROR);
        return;
    }
    key = CScMenuUtility::KeyMap(key);
    if (key == MC_KEY_BACK) {
        leave();
        return;
    }
    if (key != MC_KEY_LEFT && key != MC_KEY_RIGHT) {
        return;
    }
    // Nine positions in a row hold three pages of each kind, so dividing by three gives the kind:
    // position 5 is the third page of kind 1. Moving from 2 to 3 changes the kind from 0 to 1 and
    // asks the server for a list, while moving from 3 to 4 sends nothing.
    const int kind = m_keymapA.item() / kPagesPerKind;
    m_keymapA.KeyPressed(key);
    const int newKind = m_keymapA.item() / kPagesPerKind;
    if (newKind != kind) {
        // The job is set before NetSender runs because carryOut picks the ranking request by the
        // job, not by the step. Lowering done below lets the wait box open again.
        client().setJob(NETWORK_JOB_RANKING_0 + newKind);
        client().PushBackStage(NETWORK_STEP_RANKING_LIST + newKind);
        status().done = false;
        client().NetSender();
    }
}

void CScNetWork::INIT_HANDLE_NETWORK_GIVE_GPOINT() {
    // A hundred positions stand for 100 to 10000 G points, since amount() adds one before
    // multiplying: position 0 is 100 and position 24 is 2500.
    m_keymapA.MountKey(kAmountSteps, 1, KEYPAD_DIRECTIONS, 0);
    m_keymapB.MountKey(1, 3, KEYPAD_DIRECTIONS, 0);
    CScProtocol& protocol = CScProtocol::instance();
    protocol.restartAnimations();
    protocol.showSoftKeys(true, true);
    protocol.m_nSoftKeyScreen = NETWORK_GIVE_GPOINT;
    CGsAutomata& entry = CGsAutomata::instance();
    entry.DeleteTextAll();
    entry.SetMaxLength(static_cast<int>(kLongestNumber));
    entry.SetCurrentMode(GS_KEY_MODE_DIGITS, false, true);
    // The text entry is set up and then switched off, because editNumber changes m_number itself
    // and only hands over the result.
    entry.SetEnabled(false);
    m_number.clear();
    m_editing = false;
}

// Back removes the last digit and does nothing on an empty number, so select is the only key that
// ends the editing. Digits beyond the eleventh are dropped.
void CScNetWork::editNumber(int key) {
    if (key == MC_KEY_BACK) {
        if (!m_number.empty()) {
            m_number.pop_back();
        }
    } else if (key == MC_KEY_SELECT) {
        m_editing = false;
    } else if (isDigit(key) && m_number.size() < kLongestNumber) {
        m_number += static_cast<char>(key);
    }
    CGsAutomata::instance().SetText(m_number.c_str());
}

void CScNetWork::EVENT_HANDLE_NETWORK_GIVE_GPOINT(int key) {
    // Comes before KeyMap so that editNumber gets the digit keys as pressed, and returns so that
    // back cannot leave the screen during editing.
    if (m_editing) {
        editNumber(key);
        return;
    }
    key = CScMenuUtility::KeyMap(key);
    const int row = m_keymapB.item();
    if (key == MC_KEY_BACK) {
        leave();
    } else if (key == MC_KEY_UP || key == MC_KEY_DOWN) {
        m_keymapB.KeyPressed(key);
        CScProtocol::instance().m_selectionAnimation = 0;
    } else if ((key == MC_KEY_LEFT || key == MC_KEY_RIGHT) && row == GIFT_ROW_AMOUNT) {
        m_keymapA.KeyPressed(key);
    } else if (key == MC_KEY_SELECT && row == GIFT_ROW_AMOUNT) {
        m_keymapB.KeyPressed(MC_KEY_DOWN);
    } else if (key == MC_KEY_SELECT && row == GIFT_ROW_NUMBER) {
        m_editing = true;
    } else if (key == MC_KEY_SELECT && row == GIFT_ROW_SEND) {
        askForGift();
    }
}

// The first check that fails gives the message. Before a first gift the balance must be 1000 even
// for a gift of 100; later only the amount has to be covered, so 2500 is refused at a balance of
// 2400 and allowed at 2500.
void CScNetWork::askForGift() {
    const GameOption& option = CScSaveMgr::instance().m_option;
    if (option.firstGiftSent == 0 && option.gPoints < kFirstGiftMinimum) {
        firstBox().show(Purpose::GIFT_REFUSED, MSGBOX_OK,
                        "!C최초 선물 보내기는!C!N1000G포인트 이상!C!N보유시 가능합니다."_ko);
    } else if (m_number.empty()) {
        firstBox().show(Purpose::GIFT_REFUSED, MSGBOX_OK, "!C번호를 입력하세요"_ko);
    } else if (amount() > option.gPoints) {
        firstBox().show(Purpose::GIFT_REFUSED, MSGBOX_OK, "!CG포인트가 부족합니다."_ko);
    } else {
        std::string question =
            "!C%s 님께!C!N%dG포인트를 선물합니다.!C!N!cff0000(데이터 통화료 부과)!c000000!C!N!N"
            "선물 하시겠습니까?"_ko;
        // The amount is written in here, which leaves only the %s for the box to fill with the
        // number.
        const size_t at = question.find("%d");
        question.replace(at, 2, std::to_string(amount()));
        firstBox().show(Purpose::GIFT_QUESTION, MSGBOX_YESNO, question.c_str(), m_number.c_str());
    }
}

void CScNetWork::sendGift() {
    char own[kNumberBytes] = {};
    CScSatelite::GetPhoneNumber(own);
    if (m_number == fieldText(reinterpret_cast<const uint8_t*>(own), kNumberBytes, kNumberBytes)) {
        firstBox().show(Purpose::NET_MESSAGE, MSGBOX_OK,
                        "!C자기 자신에게!C!N선물을 보낼수없습니다."_ko);
        return;
    }
    // Must come before MyConnect, which wipes the old results for this job but carries a prepared
    // gift across.
    client().prepareGift(m_number.c_str(), amount());
    client().MyConnect(NETWORK_JOB_GIFT, false);
}
