// The game's services beside the stand-in server, with a few saved blocks.
#pragma once

#include <gmock/gmock.h>

#include "desktop/server/online_server.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/files/whole_files.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/online/online_client.h"
#include "hollin/platform/mc/network.h"
#include "tests/support/files.h"
#include "tests/support/hollin/every_save_block.h"
#include "tests/support/hollin/hollin_services.h"

class OnlineTest : public testing::Test {
protected:
    using Bytes = std::vector<uint8_t>;

    OnlineTest() {
        client.setGateway("127.0.0.1", server.port());
        setSocketTimeLimits({2000, 300});
        support::resetEveryBlock(saves);
        option.gPoints = 3000;
        saves.SaveOption();
        saves.SaveMyLeague();
        saves.SaveNetWork();
        saves.SaveDramatic();
    }
    ~OnlineTest() override { setSocketTimeLimits({}); }

    /// Starts a job and lets it run as far as it goes without the user.
    void run(int job) {
        client.MyConnect(job, false);
        proceed();
    }
    /// Lets the connection delays pass.
    void proceed(int seconds = 2) {
        for (int second = 0; second < seconds; ++second) {
            shell.passTime(1000);
        }
    }

    /// Moves to another tab of the open screen and sends its request, as a touch of the tab does.
    void changeTab(int job, int step) {
        client.setJob(job);
        client.PushBackStage(step);
        online().done = false;
        client.NetSender();
    }

    /// The wait box's answer, once it has been drawn open.
    static int waitAnswer() {
        for (int draw = 0; draw < 4; ++draw) {
            firstBox().MessageBoxDraw();
        }
        const std::optional<BoxAnswer> answer = firstBox().feed(0);
        return answer ? answer->result : MSGBOX_RESULT_NONE;
    }

    std::map<std::string, Bytes> saveFiles() const {
        std::map<std::string, Bytes> files;
        for (const char* name : kBackupList) {
            if (GsIsExistFile(name)) {
                files[name] = support::readBytes(shell.privateFolder / name);
            }
        }
        return files;
    }

    static OnlineStatus& online() { return CScProtocol::instance().m_online; }

    struct Shell : support::HollinShell {
        Shell() { addSampleAssets(); }
    };
    Shell shell;
    support::HollinServices services{shell};
    onlineserver::OnlineServer server;
    CScSatelite& client = CScSatelite::instance();
    CScSaveMgr& saves = CScSaveMgr::instance();
    GameOption& option = saves.m_option;
};
