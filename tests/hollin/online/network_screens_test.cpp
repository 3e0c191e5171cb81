/*
 * Drives the online menu screens and the options screen with key presses against the fixture's
 * server, then checks the box, menu state, balance and save files that each path leaves. A key
 * first waits for the open box to be drawn, then goes to the screen, which runs one event step. A
 * job needs the fixture's clock to advance before it connects, and a step with MC_KEY_NONE
 * afterwards lets the screen pick up the result. Menu states are static and the client and common
 * UI are singletons, so set-up writes them before use.
 */
#include "hollin/gamesys/shared/menu_states.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gamesys/text/korean.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/online/network_menu.h"
#include "hollin/platform/mc/key_codes.h"
#include "tests/hollin/online/online_fixture.h"

namespace {

using namespace MenuState;
using onlineserver::FaultKind;
using testing::HasSubstr;

class NetworkScreens : public OnlineTest {
protected:
    // RESERVED_STATE_ starts as NONE, so a state found there later was requested by the screen
    // under test.
    void enter(int state) {
        CSStatic::MENU_STATE_ = state;
        CSStatic::RESERVED_STATE_ = NONE;
        menu->InitProcess();
    }
    void press(int key) {
        settle();
        menu->OnKeyPress(key);
        menu->EventProcess();
    }
    void pressAll(std::initializer_list<int> keys) {
        for (const int key : keys) {
            press(key);
        }
    }
    /// Draws the open box until it takes keys, and lets the screen see its answer.
    void settle() {
        for (int draw = 0; draw < 4; ++draw) {
            firstBox().MessageBoxDraw();
        }
    }
    /// Lets a job run, then the screen take the wait box's answer.
    void runJob() {
        proceed();
        press(MC_KEY_NONE);
    }
    static int requests(const onlineserver::OnlineServer& server, uint16_t id) {
        const auto ids = server.requests();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }

    std::unique_ptr<CScNetWork> menu = std::make_unique<CScNetWork>();
};

TEST_F(NetworkScreens, AGiftIsCheckedAskedSentAndDebited) {
    struct Case {
        uint8_t firstGiftSent;
        int balance;
        int rightPresses;
        const char* number;
        const char* text;
    };
    // The rows fail one check after another: 999 is below the 1000G a first gift needs, then the
    // number is empty, then 500 cannot pay the 1000G that nine presses of right select. The last
    // row passes and must stay last, because the steps after the loop answer its question.
    const Case kCases[] = {
        {0, 999, 0, "0101", "!C최초 선물 보내기는!C!N1000G포인트 이상!C!N보유시 가능합니다."_ko},
        {1, 500, 0, "", "!C번호를 입력하세요"_ko},
        {1, 500, 9, "0101", "!CG포인트가 부족합니다."_ko},
        {0, 1000, 9, "0101",
         "!C0101 님께!C!N1000G포인트를 선물합니다.!C!N!cff0000(데이터 통화료 부과)!c000000!C!N!N"
         "선물 하시겠습니까?"_ko},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.text);
        option.firstGiftSent = test.firstGiftSent;
        option.gPoints = test.balance;
        // A row ends with its box still open, so the result is taken here before the next row
        // enters the screen.
        firstBox().GetResult();
        enter(NETWORK_GIVE_GPOINT);
        for (int i = 0; i < test.rightPresses; ++i) {
            press(MC_KEY_RIGHT);
        }
        pressAll({MC_KEY_DOWN, MC_KEY_SELECT});
        EXPECT_TRUE(menu->editingNumber());
        for (const char* digit = test.number; *digit; ++digit) {
            press(*digit);
        }
        // The 9 is typed and erased again: back deletes a digit while the number is being edited
        // instead of leaving the screen. Select then ends the editing, and down with select asks
        // to send.
        pressAll({'9', MC_KEY_BACK, MC_KEY_SELECT, MC_KEY_DOWN, MC_KEY_SELECT});
        EXPECT_EQ(menu->typedNumber(), test.number);
        EXPECT_TRUE(firstBox().isOpen());
        EXPECT_EQ(firstBox().text(), test.text);
    }
    EXPECT_EQ(firstBox().purpose(), Purpose::GIFT_QUESTION);
    press(MC_KEY_SELECT);
    runJob();
    EXPECT_EQ(firstBox().purpose(), Purpose::GIFT_SENT);
    EXPECT_EQ(option.gPoints, 0);
    ASSERT_EQ(server.giftSends().size(), 1u);
    EXPECT_EQ(server.giftSends()[0].receiver, "0101");
    EXPECT_EQ(server.giftSends()[0].amount, 1000u);
    press(MC_KEY_SELECT);
    EXPECT_FALSE(firstBox().isOpen());
}

TEST_F(NetworkScreens, TheRankingPagesChangeKindOnTheOpenConnection) {
    client.results().enteredRankingId = "Kestrel";
    client.results().enteredGroup = "HERO";
    enter(NETWORK_RANKING_CHECK);
    // The question is put up directly, so the test starts from its answer and uses the ID and
    // group set above instead of typing them.
    firstBox().show(Purpose::RANKING_QUESTION, MSGBOX_YESNO, "?");
    press(MC_KEY_SELECT);
    runJob();
    ASSERT_TRUE(client.results().jobComplete);
    EXPECT_FALSE(firstBox().isOpen());
    EXPECT_EQ(requests(server, 0x506), 1);

    // Each kind of ranking has three pages. From page 0, the third press (page == 2) enters the
    // second kind and sends 0x508, the sixth (page == 5) sends 0x50A, and the ninth finds no
    // further kind, so the sum stays at 2.
    for (int page = 0; page < 9; ++page) {
        menu->DrawProcess();
        press(MC_KEY_RIGHT);
        // Zero seconds pass: the next kind is requested on the connection already open, with no
        // connection delay to wait for.
        proceed(0);
        press(MC_KEY_NONE);
        const int kindRequests = requests(server, 0x508) + requests(server, 0x50A);
        EXPECT_EQ(kindRequests, page < 2 ? 0 : page < 5 ? 1 : 2) << page;
        EXPECT_FALSE(firstBox().isOpen()) << page;
    }
    EXPECT_EQ(client.job(), NETWORK_JOB_RANKING_2);

    // Lists that came empty draw nothing, and no draw reads past a list.
    pressAll({MC_KEY_LEFT, MC_KEY_LEFT, MC_KEY_LEFT});
    EXPECT_EQ(client.job(), NETWORK_JOB_RANKING_1);
    proceed();
    // The lists are emptied before the screen takes the answer, so both draws below work without a
    // single row.
    client.results().rankings = {};
    press(MC_KEY_NONE);
    EXPECT_FALSE(firstBox().isOpen());
    menu->DrawProcess();
    press(MC_KEY_LEFT);
    menu->DrawProcess();

    shell.passTime(22000);
    EXPECT_EQ(requests(server, 0x100), 1);
    press(MC_KEY_BACK);
    EXPECT_EQ(client.state(), NET_IDLE);
    // Three ping intervals pass without another ping, since going back has closed the connection.
    shell.passTime(66000);
    EXPECT_EQ(requests(server, 0x100), 1);
}

TEST_F(NetworkScreens, ARankingErrorIsShownAndLeadsBackToTheScores) {
    // The server gives no answer here, so code -1 comes from the client's side and not from a
    // result the server sent.
    server.scriptFault(0x506, {FaultKind::SILENCE});
    enter(NETWORK_RANKING_CHECK);
    firstBox().show(Purpose::RANKING_QUESTION, MSGBOX_YESNO, "?");
    press(MC_KEY_SELECT);
    runJob();
    EXPECT_EQ(firstBox().purpose(), Purpose::NET_MESSAGE);
    EXPECT_THAT(firstBox().text(), HasSubstr("[에러코드: -1]"_ko));
    press(MC_KEY_SELECT);
    EXPECT_FALSE(firstBox().isOpen());
    EXPECT_EQ(CSStatic::RESERVED_STATE_, NETWORK_RANKING);
}

class OptionsOnline : public OnlineTest {
protected:
    // The UI object outlives a single test, so the screen is initialised anew, after its menu
    // state is set.
    OptionsOnline() {
        CSStatic::MENU_STATE_ = MAIN_SETUP;
        ui.INIT_HANDLE_MAIN_SETUP();
    }

    /// One frame of the options screen with a key.
    void press(int key) {
        for (int draw = 0; draw < 4; ++draw) {
            firstBox().MessageBoxDraw();
        }
        ui.m_nKey = key;
        ui.EVENT_HANDLE_MAIN_SETUP();
    }
    void answerYes(int purpose) {
        firstBox().show(purpose, MSGBOX_YESNO, "?");
        press(MC_KEY_SELECT);
    }

    CScCommonUI& ui = CScCommonUI::instance();
};

TEST_F(OptionsOnline, RowFiveLeadsToEveryService) {
    struct Route {
        int firstChoice;
        int secondChoice;
        // A menu state when firstChoice is 0, a box purpose when it is 1; the checks below pick
        // the meaning by that choice.
        int purposeOrState;
    };
    const Route kRoutes[] = {
        {0, 0, NETWORK_RANKING},
        {0, 1, NETWORK_GIVE_GPOINT},
        {1, 0, Purpose::BACKUP_QUESTION},
        {1, 1, Purpose::RESTORE_QUESTION},
    };
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.purposeOrState);
        // Box, reserved state and return stack are cleared so that the checks see what this route
        // alone has left.
        firstBox().GetResult();
        CSStatic::RESERVED_STATE_ = NONE;
        CScProtocol::instance().GetStack()->clear();
        ui.INIT_HANDLE_MAIN_SETUP();
        for (int row = 0; row < 5; ++row) {
            press(MC_KEY_DOWN);
        }
        press(MC_KEY_SELECT);
        EXPECT_EQ(firstBox().kind(), MSGBOX_ITEM_CHOICE);
        for (const int choice : {route.firstChoice, route.secondChoice}) {
            if (choice == 1) {
                press(MC_KEY_RIGHT);
            }
            press(MC_KEY_SELECT);
        }
        if (route.firstChoice == 0) {
            EXPECT_EQ(CSStatic::RESERVED_STATE_, route.purposeOrState);
            EXPECT_EQ(CScProtocol::instance().GetStack()->pop(), MAIN_SETUP);
        } else {
            EXPECT_EQ(firstBox().purpose(), route.purposeOrState);
            EXPECT_TRUE(firstBox().isOpen());
        }
    }
}

TEST_F(OptionsOnline, EachFailureEndsInABoxThatAKeyDismisses) {
    struct Case {
        int question;
        uint16_t request;
        const char* text;
    };
    const Case kCases[] = {
        {Purpose::BACKUP_QUESTION, 0x510, "[에러코드: -1]"_ko},
        {Purpose::BACKUP_QUESTION, 0x512, "[에러코드: -1]"_ko},
        {Purpose::RESTORE_QUESTION, 0x516, "[에러코드: -1]"_ko},
        {Purpose::RESTORE_QUESTION, 0x500, "[에러코드: -1]"_ko},
    };
    // With no older backup on the server, the backup rows get past the login without the overwrite
    // question.
    server.setBackup({});
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.request);
        const auto before = saveFiles();
        server.scriptFault(test.request, {FaultKind::CLOSE});
        answerYes(test.question);
        proceed();
        press(MC_KEY_NONE);
        EXPECT_EQ(firstBox().purpose(), Purpose::NET_MESSAGE);
        EXPECT_THAT(firstBox().text(), HasSubstr(test.text));
        // The faulty request must be the last one: the job got as far as this step and sent
        // nothing after it.
        EXPECT_EQ(server.requests().back(), test.request);
        press(MC_KEY_SELECT);
        EXPECT_FALSE(firstBox().isOpen());
        auto after = saveFiles();
        // A login stores a new sequence number in the options, so that file may differ while the
        // other saves must not.
        after.erase(kOptionFile);
        auto kept = before;
        kept.erase(kOptionFile);
        EXPECT_EQ(after, kept);
        EXPECT_EQ(option.gPoints, 3000);
    }
}

TEST_F(OptionsOnline, ABackupAsksBeforeReplacingAndARestoreNeedsOne) {
    onlineserver::OnlineServer empty;
    client.setGateway("127.0.0.1", empty.port());
    answerYes(Purpose::RESTORE_QUESTION);
    proceed();
    press(MC_KEY_NONE);
    EXPECT_EQ(firstBox().text(), "!C복구할 백업 데이터가!C!N존재 하지않습니다."_ko);
    EXPECT_EQ(client.state(), NET_IDLE);
    press(MC_KEY_SELECT);
    EXPECT_FALSE(firstBox().isOpen());

    client.setGateway("127.0.0.1", server.port());
    server.setBackup({1, 2, 3});
    answerYes(Purpose::BACKUP_QUESTION);
    proceed();
    press(MC_KEY_NONE);
    EXPECT_EQ(firstBox().purpose(), Purpose::BACKUP_OVERWRITE);
    press(MC_KEY_SELECT);
    // No time has to pass after the yes: the backup continues at once, without a new connection
    // delay.
    press(MC_KEY_NONE);
    EXPECT_EQ(firstBox().purpose(), Purpose::BACKUP_DONE);
    EXPECT_GT(server.backup().size(), 3u);
    press(MC_KEY_SELECT);
    // Once the done box is dismissed the league save is gone from the device, which is why the
    // restore below can show that it brings the file back.
    EXPECT_FALSE(GsIsExistFile(kMyLeagueFile));
    EXPECT_TRUE(GsIsExistFile(kNoBackUpFile));

    answerYes(Purpose::RESTORE_QUESTION);
    proceed();
    press(MC_KEY_NONE);
    EXPECT_EQ(firstBox().purpose(), Purpose::RESTORE_DONE);
    EXPECT_TRUE(GsIsExistFile(kMyLeagueFile));
    EXPECT_EQ(option.gPoints, 3000);
}

}  // namespace
