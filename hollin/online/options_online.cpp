// The online services' boxes on the options screen: the way to the network screens, and the
// backup and restore of the saved game.
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/diagnostics.h"
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/menu/prematch/shared_screens/online_row.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/online/online_client.h"

namespace {

constexpr const char* kBackupWarning =
    "!C어플 내 모든 정보가 초기화!C!N됩니다. 이기능은 !cFF0000핸드폰!C!N교체, 재 "
    "다운로드!c000000 시에만!C!N사용 하시기 바랍니다!N!N!C데이터를 전송하시겠습니까?"_ko;
// Joined to a warning when its box is shown, so one charge text serves the backup and the restore
// question.
constexpr const char* kCharge = "!C!N(!cff0000소량의 통화료 부과!c000000)!N"_ko;
constexpr const char* kRestoreWarning =
    "!C현재 게임 데이터는 !cFF0000삭제!c000000!C!N되며, 서버로부터 받은!C!N 데이터로 "
    "갱신됩니다.!N!N!C데이터를 받으시겠습니까?"_ko;

CScSatelite& client() {
    return CScSatelite::instance();
}

// Acts on the answer of the wait box. For an error, an existing backup or a missing one it shows
// the next box and clears the flag behind the answer, so that the outcome is not reported again.
// The finished case leaves the ending of the job to NetComplete, and other results are ignored.
void onNetWait(int result) {
    OnlineStatus& online = CScProtocol::instance().m_online;
    switch (result) {
        case NET_WAIT_FINISHED:
            client().NetComplete();
            return;
        case NET_WAIT_ERROR:
            firstBox().show(Purpose::NET_MESSAGE, MSGBOX_OK, client().results().errorText.c_str());
            online.error = false;
            return;
        case NET_WAIT_BACKUP_EXISTS:
            firstBox().show(Purpose::BACKUP_OVERWRITE, MSGBOX_YESNO,
                            "!C이전 데이터가 존재합니다.!C!N백업하시겠습니까?"_ko);
            // The connection is not closed here, because a yes to this question goes on through
            // continueBackup; a no closes it in answerOnlineBox.
            online.backupExists = false;
            return;
        case NET_WAIT_NO_BACKUP:
            firstBox().show(Purpose::NET_MESSAGE, MSGBOX_OK,
                            "!C복구할 백업 데이터가!C!N존재 하지않습니다."_ko);
            online.noBackup = false;
            // Answering a NET_MESSAGE box does nothing further, so the connection has to be closed
            // here.
            client().closeConnection();
            return;
        default:
            return;
    }
}

// BACKUP_OR_RESTORE asks with the charge notice, BACKUP_ONLY without it. Either way the answer
// comes back as BACKUP_QUESTION.
void askBackup(bool withCharge) {
    const std::string text = std::string(kBackupWarning) + (withCharge ? kCharge : "");
    firstBox().show(Purpose::BACKUP_QUESTION, MSGBOX_YESNO, text.c_str());
}

}  // namespace

void openOnlineServices() {
    firstBox().show(Purpose::ONLINE_SERVICES, MSGBOX_ITEM_CHOICE,
                    "!COnline services!N!N!C< Left: rankings and gifts!N!CRight: saved game >");
}

// Handles the answer of one box and, where a choice leads on, opens the next, so a chain such as
// ONLINE_SERVICES, BACKUP_OR_RESTORE, BACKUP_QUESTION runs over several calls. True means that the
// purpose belongs to these services, even when the answer caused no action; false leaves the
// answer to the caller.
bool answerOnlineBox(const BoxAnswer& answer, bool sequenceComplete) {
    const int result = answer.result;
    switch (answer.purpose) {
        case Purpose::ONLINE_SERVICES:
            if (result == 0) {
                firstBox().show(Purpose::RANKINGS_OR_GIFT, MSGBOX_ITEM_CHOICE,
                                "!C< Left: rankings!N!CRight: give G points >");
            } else if (result == 1) {
                firstBox().show(Purpose::BACKUP_OR_RESTORE, MSGBOX_ITEM_CHOICE,
                                "!CThe saved game on the server!N!N!C< Left: back up!N!CRight: "
                                "restore >");
            }
            return true;
        case Purpose::RANKINGS_OR_GIFT:
            // Both values are tested first, since the conditional below would send a result such
            // as -1 to the gift screen.
            if (result == 0 || result == 1) {
                CScProtocol::instance().goForward(result == 0 ? MenuState::NETWORK_RANKING
                                                              : MenuState::NETWORK_GIVE_GPOINT);
            }
            return true;
        case Purpose::BACKUP_OR_RESTORE:
            if (result == 0) {
                askBackup(true);
            } else if (result == 1) {
                firstBox().show(Purpose::RESTORE_QUESTION, MSGBOX_YESNO,
                                (std::string(kRestoreWarning) + kCharge).c_str());
            }
            return true;
        case Purpose::BACKUP_ONLY:
            if (result == 0) {
                askBackup(false);
            }
            return true;
        case Purpose::BACKUP_QUESTION:
            // A yes starts the backup job at once when the sequence is complete; otherwise it
            // opens PAVLOD_UPLOAD and starts no job here.
            if (answer.yes() && sequenceComplete) {
                client().MyConnect(NETWORK_JOB_BACKUP, false);
            } else if (answer.yes()) {
                CScProtocol::instance().goForward(MenuState::PAVLOD_UPLOAD);
            }
            return true;
        case Purpose::RESTORE_QUESTION:
            if (answer.yes()) {
                client().MyConnect(NETWORK_JOB_RESTORE, false);
            }
            return true;
        case Purpose::NET_WAIT:
            onNetWait(result);
            return true;
        case Purpose::BACKUP_OVERWRITE:
            if (answer.yes()) {
                client().continueBackup();
            } else {
                client().closeConnection();
            }
            return true;
        case Purpose::BACKUP_DONE:
            Tag_NetWorkFileBuffer::CompleteBackUp();
            return true;
        case Purpose::RESTORE_DONE:
            GsExit(0);
            return true;
        case Purpose::NET_MESSAGE:
            return true;
        default:
            return false;
    }
}
