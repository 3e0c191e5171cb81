/*
 * Runs whole client jobs (ranking, gift, backup, restore) against the fixture's server and
 * compares the requests sent, their exact bytes, the stored options and the save files. A job logs
 * in with 0x106 and 0x500, then sends its own requests; it stops early when the user must read
 * notices or decide about a backup, and the test then plays the user's part. Later tests script a
 * fault at a chosen request and require an error, a closed connection and kept saves. Client,
 * status and saves are shared objects, so loops reset the status and balance between runs.
 */
#include "hollin/online/online_client.h"
#include "hollin/gamesys/text/korean.h"

#include "hollin/gamesys/files/save_container.h"
#include "tests/hollin/online/online_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using onlineserver::Fault;
using onlineserver::FaultKind;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

Bytes field(const std::string& text, size_t width) {
    Bytes bytes(text.begin(), text.end());
    // Zero-pads a short text to the field width; a longer one would be cut, since resize works
    // both ways.
    bytes.resize(width, 0);
    return bytes;
}

class OnlineClient : public OnlineTest {
protected:
    void enterRanking() {
        client.results().enteredRankingId = "Kestrel";
        client.results().enteredGroup = "HERON";
    }
    static int count(const std::vector<uint16_t>& ids, uint16_t id) {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(OnlineClient, RankingsAreRegisteredShownOnEveryTabAndKeptAliveByThePing) {
    enterRanking();
    saves.m_myLeague.player.popularity = 4500;
    saves.SaveMyLeague();
    run(NETWORK_JOB_RANKING_0);
    ASSERT_TRUE(online().done);
    EXPECT_FALSE(online().error) << client.results().errorText;
    EXPECT_EQ(waitAnswer(), NET_WAIT_FINISHED);
    // The order is part of the protocol: 0x106 and the login 0x500 come first, then 0x518
    // registers the entry, and 0x506 fetches the list that must already contain it.
    EXPECT_THAT(server.requests(), ElementsAre(0x106, 0x500, 0x518, 0x506));
    Bytes gateway = {0x0B, 0x43, 0, 0};
    // The body is 17 bytes long: the four above, then 13 zeros.
    gateway.resize(4 + 12 + 1, 0);
    EXPECT_EQ(server.lastBody(0x106), gateway);
    const auto& overall = client.results().rankings.lists[0];
    ASSERT_FALSE(overall.empty());
    // The user's own row is kept at the end of a list whatever its rank, and its score is the
    // popularity saved above.
    EXPECT_EQ(overall.back().id, "Kestrel");
    EXPECT_EQ(overall.back().score, 4500u);
    EXPECT_EQ(overall.front().rank, 1u);
    EXPECT_EQ(saves.m_network.rankingId.str(), "Kestrel");
    EXPECT_EQ(option.serverSequence, 1001u);

    changeTab(NETWORK_JOB_RANKING_1, NETWORK_STEP_RANKING_LIST_1);
    changeTab(NETWORK_JOB_RANKING_2, NETWORK_STEP_RANKING_LIST_2);
    EXPECT_TRUE(online().done);
    EXPECT_FALSE(online().error);
    EXPECT_THAT(server.requests(), ElementsAre(0x106, 0x500, 0x518, 0x506, 0x508, 0x50A));
    for (const uint16_t request : {0x506, 0x508, 0x50A}) {
        EXPECT_EQ(server.lastBody(request), Bytes{}) << request;
    }
    // Six requests but two connections: changing tabs reuses the open one instead of connecting
    // again.
    EXPECT_EQ(server.connections(), 2);

    // One millisecond short of the interval nothing is sent. The next millisecond brings the first
    // ping and another 22000 the second, so the timer restarts after a ping.
    shell.passTime(21999);
    EXPECT_EQ(count(server.requests(), 0x100), 0);
    shell.passTime(1);
    shell.passTime(22000);
    EXPECT_EQ(count(server.requests(), 0x100), 2);
    EXPECT_EQ(server.lastBody(0x100), Bytes{});
    EXPECT_FALSE(online().error);
    client.closeConnection();
    shell.passTime(66000);
    EXPECT_EQ(count(server.requests(), 0x100), 2);
}

TEST_F(OnlineClient, NoticesAndGiftsArriveAndEachGiftIsPaidOnce) {
    enterRanking();
    option.gPoints = 99000;
    // The second notice is longer than a notice may be: 250 characters arrive and 200 are kept.
    server.setNotices({"!CWelcome to the new season", std::string(250, 'n')});
    // A gift is a kind, a value and the sender's number: kind 0 adds value points, kind 1 gives
    // the ace with that index.
    server.setGifts({
        {0, 500, "01012345678"},
        {1, 2, "019"},
        {1, 4, "019"},            // no such ace
        {1, 2, "01055556666"},    // already owned by then
        {0, 0xFFFFFFF0u, "010"},  // far past the balance's limit
    });
    run(NETWORK_JOB_RANKING_0);
    ASSERT_TRUE(online().noticesArrived);
    // The job is paused, not finished: it waits until the notices have been read, and the gifts
    // are not requested before that.
    EXPECT_FALSE(online().done);
    EXPECT_EQ(waitAnswer(), NET_WAIT_NOTICES);
    EXPECT_EQ(server.lastBody(0x502), Bytes{0});
    EXPECT_EQ(online().notices.count(), 2);
    EXPECT_EQ(std::string(online().notices.text(1)), std::string(200, 'n'));

    // Clearing the flag and calling NetSender is how the job resumes after the notices.
    online().noticesArrived = false;
    client.NetSender();
    ASSERT_TRUE(online().giftsArrived);
    EXPECT_EQ(server.lastBody(0x504), Bytes{});
    client.GiftProcess();
    // The sum must be limited before it can wrap: in 32 bits 99500 + 0xFFFFFFF0 would give 99484
    // and look like an ordinary balance.
    EXPECT_EQ(option.gPoints, kMaxGPoints);
    EXPECT_EQ(option.acesOwned[2], 1);
    EXPECT_EQ(firstBox().purpose(), Purpose::GIFTS_RECEIVED);
    // A sender appears by the last four digits, so 01012345678 becomes 5678, while the shorter 019
    // stays whole. Ace index 2 is shown as number 3, counted from one.
    EXPECT_THAT(firstBox().text(), HasSubstr("[5678]님 : !c000000500GPOINT"_ko));
    EXPECT_THAT(firstBox().text(), HasSubstr("[019]님 : !c0000003번 에이스 선수"_ko));
    EXPECT_THAT(firstBox().text(), testing::Not(HasSubstr("[6666]")));
    // Loading the file over the options in memory shows that the payment was also saved, so a
    // restart could not lose it.
    EXPECT_EQ(CGsEncryptFile().Load(&saves.m_option, kOptionFile, sizeof option), CONTAINER_DONE);
    EXPECT_EQ(option.gPoints, kMaxGPoints);

    // A balance of 100 leaves plenty of room below the limit, so a gift paid a second time would
    // show.
    option.gPoints = 100;
    firstBox().GetResult();
    client.GiftProcess();  // nothing is left to pay: the job goes on
    EXPECT_EQ(option.gPoints, 100);
    EXPECT_TRUE(online().done);
    EXPECT_FALSE(online().error);
}

TEST_F(OnlineClient, AGiftIsDebitedOnceAndNotAtAllWhenRefused) {
    client.prepareGift("01099887766", 1200);
    run(NETWORK_JOB_GIFT);
    ASSERT_TRUE(online().done);
    ASSERT_FALSE(online().error) << client.results().errorText;
    Bytes record = field("01099887766", 12);
    // Three little-endian numbers follow the receiver: the amount 0x04B0 = 1200, the sequence
    // 0x03E9 = 1001 from the login, and 0x03F0 = 1008, which becomes the stored sequence once the
    // gift is through.
    record.insert(record.end(), {0xB0, 0x04, 0, 0, 0xE9, 0x03, 0, 0, 0xF0, 0x03, 0, 0});
    EXPECT_EQ(server.lastBody(0x50C), record);
    EXPECT_EQ(server.lastBody(0x50E), Bytes{});
    // 3000 - 1200 = 1800; the later jobs in this test must leave exactly this balance.
    EXPECT_EQ(option.gPoints, 1800);
    EXPECT_EQ(option.firstGiftSent, 1);
    EXPECT_EQ(option.serverSequence, 1008u);
    client.NetComplete();
    EXPECT_EQ(firstBox().purpose(), Purpose::GIFT_SENT);
    EXPECT_THAT(firstBox().text(), HasSubstr("01099887766 님께!C!N1200 G포인트"_ko));
    ASSERT_EQ(server.giftSends().size(), 1u);
    EXPECT_TRUE(server.giftSends()[0].committed);

    // Nothing is prepared any more, so a second job cannot send the gift again.
    run(NETWORK_JOB_GIFT);
    EXPECT_TRUE(online().error);
    EXPECT_EQ(option.gPoints, 1800);

    server.scriptFault(0x50C, {FaultKind::ERROR_RESULT, -5});
    client.prepareGift("01099887766", 1000);
    run(NETWORK_JOB_GIFT);
    EXPECT_TRUE(online().error);
    EXPECT_EQ(client.results().errorText,
              "!C일 한도 30000G포인트를!C!N초과하여 선물하실 수 없습니다."_ko);
    EXPECT_EQ(client.state(), NET_IDLE);
    EXPECT_EQ(option.gPoints, 1800);
    // Two sends and not three: the job with nothing prepared never reached the server's gift list,
    // while the refused one is recorded there without being committed.
    EXPECT_EQ(server.giftSends().size(), 2u);
    EXPECT_FALSE(server.giftSends()[1].committed);
}

TEST_F(OnlineClient, EachResultCodeOfTheServerHasItsText) {
    // Code -23 is negative and still counts as a success. Codes -9 and -8 are errors although
    // their text is empty, so an empty text must not be read as success.
    const std::pair<int8_t, std::string> kCodes[] = {
        {-23, ""},  // a success
        {-20, "!C이미등록된 유저입니다."_ko},
        {-19, "!C등록되지 않은 유저입니다."_ko},
        {-11, "!C펌웨어 업그레이드 이후!C!N사용하세요"_ko},
        {-10, std::string("!CKVT임직원은 사용이!C!N불가함을 양해바랍니다.!C!N문의처 "_ko) +
                  HOLLIN_SUPPORT_ADDRESS},
        {-9, ""},
        {-8, ""},
        {-1, "!C에러가 발생했습니다.!C!N[에러코드: -1]!C!N다시 시도해 주세요."_ko},
    };
    for (const auto& [code, text] : kCodes) {
        // An int8_t would be printed as a character, hence the cast.
        SCOPED_TRACE(static_cast<int>(code));
        // The balance is set again for every code, so 2600 (3000 - 400) can come only from this
        // row's own debit.
        option.gPoints = 3000;
        client.prepareGift("01099887766", 400);
        server.scriptFault(0x50C, {FaultKind::ERROR_RESULT, code});
        run(NETWORK_JOB_GIFT);
        EXPECT_TRUE(online().done);
        EXPECT_EQ(online().error, code != -23);
        EXPECT_EQ(client.results().errorText, text);
        EXPECT_EQ(option.gPoints, code == -23 ? 2600 : 3000);
        if (code != -23) {
            EXPECT_EQ(client.state(), NET_IDLE);
        }
        client.closeConnection();
        // The status is a shared object; without the reset a flag from this code could satisfy the
        // checks of the next.
        online() = {};
    }
}

TEST_F(OnlineClient, BackupThenRestoreBringsEveryFileBack) {
    saves.SaveSeason();
    saves.SaveCup();
    const uint8_t names[] = {2, 0, 'O', 'k'};
    ASSERT_TRUE(CGsFile::Save(names, kEditedNamesFile, sizeof names));
    const auto before = saveFiles();
    // The fixture saves some of the listed files and the lines above add the rest, so the round
    // trip covers the complete list.
    ASSERT_EQ(before.size(), std::size(kBackupList));
    run(NETWORK_JOB_BACKUP);
    ASSERT_TRUE(online().done);
    ASSERT_FALSE(online().error) << client.results().errorText;
    const Bytes archive = server.backup();
    ASSERT_FALSE(archive.empty());
    EXPECT_EQ(archive[0], before.size());
    // The size goes out as four little-endian bytes. Two are filled in here, which is enough for
    // an archive below 65536 bytes.
    Bytes verify = {static_cast<uint8_t>(archive.size()), static_cast<uint8_t>(archive.size() >> 8),
                    0, 0};
    EXPECT_EQ(server.lastBody(0x512), verify);
    // Index, size, then the archive's last bytes, zero-padded to a thousand.
    const size_t lastSize = archive.size() - (archive.size() - 1) / 1000 * 1000;
    Bytes chunk = {static_cast<uint8_t>((archive.size() - 1) / 1000),
                   static_cast<uint8_t>(lastSize), static_cast<uint8_t>(lastSize >> 8), 0, 0};
    chunk.insert(chunk.end(), archive.end() - static_cast<std::ptrdiff_t>(lastSize), archive.end());
    chunk.resize(1005, 0);
    EXPECT_EQ(server.lastBody(0x510), chunk);
    EXPECT_EQ(saves.m_noBackUp.backupAuthentication, 0x4B1D0000u + 1002);

    client.NetComplete();
    EXPECT_EQ(firstBox().purpose(), Purpose::BACKUP_DONE);
    // Finishing the backup removes the backed-up files and resets the balance, so what is found
    // after the restore must have come from the archive.
    Tag_NetWorkFileBuffer::CompleteBackUp();
    EXPECT_EQ(saveFiles().size(), 1u);
    EXPECT_NE(option.gPoints, 3000);

    run(NETWORK_JOB_RESTORE);
    ASSERT_TRUE(online().done);
    ASSERT_FALSE(online().error) << client.results().errorText;
    EXPECT_EQ(server.lastBody(0x514), Bytes{1});
    EXPECT_EQ(server.lastBody(0x516), Bytes{static_cast<uint8_t>((archive.size() - 1) / 1000)});
    auto after = saveFiles();
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        // The option file is left out because the restore's login changes the sequence number
        // stored in it.
        if (name != kOptionFile) {
            EXPECT_EQ(after[name], bytes) << name;
        }
    }
    EXPECT_EQ(option.gPoints, 3000);
    // The archived options date from before this login, yet its sequence 1003 is what remains:
    // restoring the file must not bring back an older number.
    EXPECT_EQ(option.serverSequence, 1003u);
    client.NetComplete();
    EXPECT_EQ(firstBox().purpose(), Purpose::RESTORE_DONE);
}

TEST_F(OnlineClient, ABackupTooLargeForTheServerEndsInAnErrorAndKeepsTheFiles) {
    // At 1000 bytes a chunk, these names alone would need 25 chunks.
    const Bytes names(25000, 'x');
    CGsFile::Save(names.data(), kEditedNamesFile, static_cast<uint32_t>(names.size()));
    const auto before = saveFiles();
    run(NETWORK_JOB_BACKUP);
    EXPECT_TRUE(online().error);
    EXPECT_EQ(client.results().errorText, "!C백업할 데이터가!C!N너무 큽니다."_ko);
    // The job stops right after the login, so the size is checked before the first chunk leaves
    // and the server never holds half a backup.
    EXPECT_THAT(server.requests(), ElementsAre(0x106, 0x500));
    EXPECT_EQ(saveFiles().size(), before.size());
    EXPECT_EQ(saveFiles()[kEditedNamesFile], names);
}

TEST_F(OnlineClient, AFailedSaveCheckIsReportedAtTheNextLoginOnly) {
    option.serverSequence = 0x0102;
    option.failedCheck = CHECKED_CUP;
    run(NETWORK_JOB_RESTORE);
    const auto sequenceSent = [&] {
        const Bytes login = server.lastBody(0x500);
        // Bytes 64 to 67 of the login record hold the sequence number.
        return Bytes(login.begin() + 64, login.begin() + 68);
    };
    // As a little-endian signed number this is -203: the failed cup check takes the place of the
    // stored sequence 0x0102. The mark is cleared once reported, so the next login sends a real
    // sequence again.
    EXPECT_EQ(sequenceSent(), (Bytes{0x35, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(option.failedCheck, CHECKED_NONE);
    run(NETWORK_JOB_RESTORE);
    EXPECT_EQ(sequenceSent(), (Bytes{0xE9, 0x03, 0, 0}));  // what the first login issued
}

TEST_F(OnlineClient, AnOlderBackupIsReplacedOnlyWhenTheUserAgrees) {
    server.setBackup({1, 2, 3});
    run(NETWORK_JOB_BACKUP);
    EXPECT_TRUE(online().backupExists);
    EXPECT_EQ(waitAnswer(), NET_WAIT_BACKUP_EXISTS);
    // Nothing beyond the login is sent before the user agrees, so the older backup is still whole
    // if the answer is no.
    EXPECT_THAT(server.requests(), ElementsAre(0x106, 0x500));
    // The job goes on from where it paused, and no time has to pass for it to finish.
    client.continueBackup();
    EXPECT_TRUE(online().done);
    EXPECT_FALSE(online().error);
    EXPECT_GT(server.backup().size(), 3u);

    onlineserver::OnlineServer empty;
    client.setGateway("127.0.0.1", empty.port());
    run(NETWORK_JOB_RESTORE);
    EXPECT_TRUE(online().noBackup);
    EXPECT_EQ(waitAnswer(), NET_WAIT_NO_BACKUP);
    EXPECT_THAT(empty.requests(), ElementsAre(0x106, 0x500));
}

TEST_F(OnlineClient, AServerErrorReportIsSentOnceAJob) {
    server.scriptFault(0x500, {FaultKind::ERROR_RESULT, 0});
    run(NETWORK_JOB_RESTORE);
    EXPECT_TRUE(online().error);
    // Result 0 at the login makes the client ask for the error's text with 0x104, and that text is
    // what the user sees.
    EXPECT_THAT(server.requests(), ElementsAre(0x106, 0x500, 0x104));
    EXPECT_EQ(server.lastBody(0x104), (Bytes{0x0B, 0x43, 0, 0, 0, 0, 0, 0}));
    EXPECT_THAT(client.results().errorText, HasSubstr("The server is resting."));

    server.scriptFault(0x500, {FaultKind::ERROR_RESULT, -30});
    server.scriptFault(0x104, {FaultKind::ERROR_RESULT, -40});
    run(NETWORK_JOB_RESTORE);
    EXPECT_TRUE(online().error);
    // The requests of both jobs are counted together, so 2 means one report each: a failing report
    // is not reported in turn, and its own code, -40, replaces the -30 that led to it.
    EXPECT_EQ(count(server.requests(), 0x104), 2);
    EXPECT_EQ(client.results().errorText,
              "!C에러가 발생했습니다.!C!N[에러코드: -40]!C!N다시 시도해 주세요."_ko);
}

TEST_F(OnlineClient, EveryFaultAtEveryStepEndsInAnErrorWithTheSavesKept) {
    struct Job {
        int job;
        std::vector<uint16_t> requests;
    };
    // Each job is listed with the requests it sends when all goes well, so a fault can be placed
    // at every step.
    const Job kJobs[] = {
        {NETWORK_JOB_RANKING_0, {0x106, 0x500, 0x518, 0x506}},
        {NETWORK_JOB_GIFT, {0x106, 0x500, 0x50C, 0x50E}},
        {NETWORK_JOB_BACKUP, {0x106, 0x500, 0x510, 0x512}},
        {NETWORK_JOB_RESTORE, {0x106, 0x500, 0x516, 0x514}},
    };
    const std::pair<const char*, Fault> kFaults[] = {
        {"error result", {FaultKind::ERROR_RESULT, -1}},
        {"error result 0", {FaultKind::ERROR_RESULT, 0}},
        {"wrong id", {FaultKind::WRONG_ID}},
        {"short frame", {FaultKind::SHORT_FRAME}},
        {"oversized frame", {FaultKind::OVERSIZED}},
        {"close", {FaultKind::CLOSE}},
        {"silence", {FaultKind::SILENCE}},
    };
    // A backup of the files as they are, for the restores to fetch.
    run(NETWORK_JOB_BACKUP);
    ASSERT_FALSE(online().error);
    const Bytes archive = server.backup();
    saves.m_noBackUp.backupAuthentication = 0;

    for (const Job& job : kJobs) {
        for (const uint16_t request : job.requests) {
            for (const auto& [name, fault] : kFaults) {
                SCOPED_TRACE(testing::Message() << "job " << job.job << ", request 0x" << std::hex
                                                << request << ", " << name);
                // A backup job must find no older backup or it would stop to ask; the other jobs
                // get the archive, which the restores need to reach 0x516 and 0x514.
                server.setBackup(job.job == NETWORK_JOB_BACKUP ? Bytes{} : archive);
                auto before = saveFiles();
                option.gPoints = 3000;
                client.prepareGift("01011112222", 500);
                server.scriptFault(request, fault);
                run(job.job);
                EXPECT_TRUE(online().done);
                EXPECT_TRUE(online().error);
                EXPECT_EQ(waitAnswer(), NET_WAIT_ERROR);
                EXPECT_EQ(client.state(), NET_IDLE);
                EXPECT_FALSE(client.pinging());
                auto after = saveFiles();
                for (const char* kept : {kMyLeagueFile, kSeasonFile, kCupFile, kDramaticFile}) {
                    EXPECT_EQ(after[kept], before[kept]) << kept;
                }
                // The points are taken before the closing request 0x50E. A fault there leaves 3000
                // - 500 = 2500, while one at an earlier step leaves the balance whole.
                const bool debited = job.job == NETWORK_JOB_GIFT && request == 0x50E;
                EXPECT_EQ(option.gPoints, debited ? 2500 : 3000);
                online() = {};
            }
        }
    }
}

TEST_F(OnlineClient, FaultsAtTheRankingsOptionalStepsTabsAndPingEndInAnError) {
    const std::pair<const char*, Fault> kFaults[] = {
        {"error result", {FaultKind::ERROR_RESULT, -2}},
        {"wrong id", {FaultKind::WRONG_ID}},
        {"short frame", {FaultKind::SHORT_FRAME}},
        {"close", {FaultKind::CLOSE}},
    };
    enterRanking();
    for (const uint16_t request : {0x200, 0x502, 0x504}) {
        for (const auto& [name, fault] : kFaults) {
            SCOPED_TRACE(testing::Message() << "request 0x" << std::hex << request << ", " << name);
            // The three requests under test are optional: they are sent when the server has a
            // file, notices or gifts to offer, so all three are set up for every run.
            server.setServerFile("event.txt", {'h', 'i'}, 1);
            server.setNotices({"!CA notice"});
            server.setGifts({{0, 700, "01012345678"}});
            const auto before = saveFiles();
            server.scriptFault(request, fault);
            run(NETWORK_JOB_RANKING_0);
            // The user reads the notices before the job goes on.
            if (online().noticesArrived && !online().done) {
                online().noticesArrived = false;
                client.NetSender();
                proceed();
            }
            EXPECT_TRUE(online().done);
            EXPECT_TRUE(online().error);
            EXPECT_FALSE(online().giftsArrived);
            EXPECT_EQ(client.state(), NET_IDLE);
            EXPECT_FALSE(client.pinging());
            EXPECT_EQ(option.gPoints, 3000);
            const auto after = saveFiles();
            for (const char* kept : {kMyLeagueFile, kCupFile, kDramaticFile}) {
                EXPECT_EQ(after.count(kept) ? after.at(kept) : Bytes{},
                          before.count(kept) ? before.at(kept) : Bytes{})
                    << kept;
            }
            // A file offered with number 1 is remembered as 10. When 0x200 itself fails nothing is
            // remembered, so the file can be fetched at a later login.
            EXPECT_EQ(saves.m_network.serverFileValue, request == 0x200 ? 0u : 10u);
            saves.m_network.serverFileValue = 0;
            CGsFile::Delete("event.txt");
            online() = {};
        }
    }

    // On the open connection of a finished ranking job: a tab's request, then the ping.
    for (const uint16_t request : {0x508, 0x100}) {
        SCOPED_TRACE(testing::Message() << "request 0x" << std::hex << request);
        // Without a file, notices or gifts the ranking job runs to its end in one go and leaves
        // the connection open.
        server.setServerFile("", {}, 0);
        server.setNotices({});
        server.setGifts({});
        run(NETWORK_JOB_RANKING_0);
        ASSERT_TRUE(online().done);
        ASSERT_FALSE(online().error) << client.results().errorText;
        server.scriptFault(request, {FaultKind::CLOSE});
        if (request == 0x508) {
            changeTab(NETWORK_JOB_RANKING_1, NETWORK_STEP_RANKING_LIST_1);
        }
        // For 0x100 this wait is what sends the faulty ping. For 0x508 the connection is already
        // lost, and the error has to stand.
        shell.passTime(22000);
        proceed();
        EXPECT_TRUE(online().done);
        EXPECT_TRUE(online().error);
        EXPECT_EQ(client.state(), NET_IDLE);
        EXPECT_FALSE(client.pinging());
        online() = {};
    }
}

TEST_F(OnlineClient, AServerThatNeverStopsOrSendsDamageEndsTheJob) {
    run(NETWORK_JOB_BACKUP);
    auto before = saveFiles();
    before.erase(kOptionFile);
    const std::pair<const char*, Fault> kRestoreFaults[] = {
        {"endless chunks", {FaultKind::ENDLESS_MORE}},
        {"damaged archive", {FaultKind::DAMAGED}},
    };
    for (const auto& [name, fault] : kRestoreFaults) {
        SCOPED_TRACE(name);
        onlineserver::OnlineServer faulty;
        faulty.setBackup(server.backup());
        faulty.scriptFault(0x516, fault);
        client.setGateway("127.0.0.1", faulty.port());
        run(NETWORK_JOB_RESTORE);
        EXPECT_TRUE(online().error);
        // A server that keeps announcing more chunks is cut off by the client's own limit, not by
        // a timeout.
        EXPECT_LE(count(faulty.requests(), 0x516), 21);
        auto after = saveFiles();
        after.erase(kOptionFile);
        EXPECT_EQ(after, before);
    }

    onlineserver::OnlineServer pages;
    pages.setServerFile("event.txt", {'h', 'i'}, 1);
    pages.scriptFault(0x200, {FaultKind::ENDLESS_MORE});
    client.setGateway("127.0.0.1", pages.port());
    run(NETWORK_JOB_RANKING_0);
    EXPECT_TRUE(online().error);
    // The pages of a server file have a limit too, and nothing collected up to it may be written
    // to disk.
    EXPECT_EQ(count(pages.requests(), 0x200), 255);
    EXPECT_FALSE(GsIsExistFile("event.txt"));

    // No server is expected on port 1, so here the connection itself fails.
    client.setGateway("127.0.0.1", 1);
    run(NETWORK_JOB_RANKING_0);
    EXPECT_TRUE(online().error);
    EXPECT_EQ(waitAnswer(), NET_WAIT_ERROR);
}

TEST_F(OnlineClient, LosingTheScreenEndsARunningJobInAnError) {
    client.MyConnect(NETWORK_JOB_RESTORE, false);
    // The job is still in its connection delay. Letting the time pass afterwards must not wake it,
    // which the empty request list shows.
    client.suspend();
    EXPECT_TRUE(online().done);
    EXPECT_TRUE(online().error);
    proceed();
    EXPECT_TRUE(server.requests().empty());

    // A finished ranking job keeps its connection for the ping, and loses it without an error.
    run(NETWORK_JOB_RANKING_0);
    ASSERT_TRUE(online().done);
    ASSERT_TRUE(client.pinging());
    client.suspend();
    EXPECT_FALSE(online().error);
    EXPECT_FALSE(client.pinging());
    EXPECT_EQ(client.state(), NET_IDLE);
}

TEST_F(OnlineClient, AServerFileIsWrittenOnlyUnderAPlainNewName) {
    const std::pair<std::string, bool> kNames[] = {
        {"event.txt", true}, {"../event.txt", false}, {kOptionFile, false}};
    for (const auto& [name, written] : kNames) {
        SCOPED_TRACE(name);
        const Bytes option = support::readBytes(shell.privateFolder / kOptionFile);
        server.setServerFile(name, {'h', 'i'}, 2);
        run(NETWORK_JOB_RANKING_0);
        EXPECT_TRUE(online().done);
        EXPECT_FALSE(online().error);
        EXPECT_EQ(server.lastBody(0x200), Bytes{2});
        // The option file exists in any case, so its presence proves nothing; the name is compared
        // as well to count only the new file.
        EXPECT_EQ(GsIsExistFile(name.c_str()) && name == "event.txt", written);
        // Number 2 is stored as 20 when the file was written. A refused name leaves 0 but does not
        // fail the job.
        EXPECT_EQ(saves.m_network.serverFileValue, written ? 20u : 0u);
        saves.m_network.serverFileValue = 0;
        CGsFile::Delete("event.txt");
    }
    EXPECT_EQ(support::readBytes(shell.privateFolder / "event.txt").size(), 0u);
}

}  // namespace
