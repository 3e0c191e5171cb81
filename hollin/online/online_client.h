// The client of the game's own server. It runs one job at a time as a queue of steps: each step
// sends one request, and the handler of each answer queues more steps or ends the job. A job
// first asks a gateway which game server to use, connects there and logs in.
//
// Outcomes reach the screens as the flags of `CScProtocol::m_online`, which the network wait box
// turns into its answer; the texts and records behind them are kept here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hollin/gamesys/net/message_core.h"
#include "hollin/gamesys/singleton.h"
#include "hollin/online/backup_archive.h"
#include "hollin/online/server_messages.h"
#include "hollin/platform/runtime/timer.h"

enum eNetworkJob : int {
    NETWORK_JOB_NONE = 0,
    NETWORK_JOB_RANKING_0 = 2,  ///< My-league popularity.
    NETWORK_JOB_RANKING_1 = 3,  ///< Season fame.
    NETWORK_JOB_RANKING_2 = 4,  ///< Cup points.
    NETWORK_JOB_GIFT = 5,
    NETWORK_JOB_BACKUP = 6,
    NETWORK_JOB_RESTORE = 7,
};

enum eNetworkStep : int {
    NETWORK_STEP_LOGIN = 0,
    NETWORK_STEP_DONE = 1,
    NETWORK_STEP_AFTER_LOGIN = 2,
    NETWORK_STEP_CAREER_UPLOAD = 3,
    NETWORK_STEP_SERVER_FILE = 4,
    NETWORK_STEP_NOTICES = 5,
    NETWORK_STEP_GIFTS = 6,
    NETWORK_STEP_RANKING_LIST = 7,  ///< And the next two; all ask for the current job's list.
    NETWORK_STEP_RANKING_LIST_1 = 8,
    NETWORK_STEP_RANKING_LIST_2 = 9,
    NETWORK_STEP_BACKUP_CHUNK = 11,
    NETWORK_STEP_BACKUP_VERIFY = 12,
    NETWORK_STEP_RESTORE_CHUNK = 13,
    NETWORK_STEP_RESTORE_FINISH = 14,
    NETWORK_STEP_GIFT_SEND = 15,
    NETWORK_STEP_GIFT_COMMIT = 16,
};

enum eNetworkResult : int {
    NETWORK_RESULT_FAILED = 0,
    NETWORK_RESULT_SUCCESS = 1,
};

enum eLoginPurpose : uint8_t {
    LOGIN_RANKINGS = 1,
    LOGIN_GIFT = 2,
    LOGIN_BACKUP = 3,
    LOGIN_RESTORE = 4,
};

/// What a job leaves for the screens, beside the flags that the wait box reads.
struct NetworkResults {
    static constexpr size_t kTextBytes = 99;  ///< A text field keeps no more.

    bool jobComplete = false;
    int32_t errorCode = 0;    ///< Reported to the server.
    uint32_t loginValue = 0;  ///< The sequence value to come.
    std::string errorText;
    std::string enteredRankingId;
    std::string enteredGroup;
    std::vector<ReceivedGift> gifts;  ///< Of the last answer, until shown.
    int32_t giftIndex = 0;
    int32_t giftAmount = 0;
    RankingLists rankings;  ///< Replaced only by a complete ranking answer.
};

class CScSatelite final : public CGsNetCore, public CGsSingleton<CScSatelite> {
public:
    static constexpr int kQueueSize = 100;
    static constexpr uint32_t kPingMs = 22000;
    static constexpr uint16_t kGatewayPort = 32046;
    // What a job may take of the server before it ends in an error.
    static constexpr int kMostDownloadChunks = kMostChunks;
    static constexpr int kMostFilePages = 255;
    static constexpr int kMostErrorReports = 1;

    CScSatelite();
    ~CScSatelite();

    /// Starts a job. `flag` has no effect.
    void MyConnect(int job, bool flag);
    void ConnectDisPatch(bool flag);
    void GoConnect();
    /// Takes the next step and carries it out.
    void NetSender();
    /// The step taken next.
    void PushFrontStage(int step);
    /// The step taken after those queued.
    void PushBackStage(int step);
    void SetNetResult(eNetworkResult result);
    void SetNetMessage(const char* text);
    void SET_ERROR_STRING(const char* text);
    void EnablePing(bool on);
    static void NetPingCB(void* self);
    /// Ends a job whose done flag the screen has seen.
    void NetComplete();
    /// Pays the received gifts and shows them.
    void GiftProcess();
    static void GetPhoneNumber(char* out);
    /// Closes the connection and stops the ping, as leaving the online screens does.
    void closeConnection();
    /// The application has lost the screen: a job that is running ends in an error.
    void suspend();
    /// Forgets the result area and the queue, as a fresh network screen does.
    void clearResults();

    /// The user has agreed to replace the backup that the server holds.
    void continueBackup();
    /// The gift that the next gift job sends.
    void prepareGift(const char* receiver, int amount);

    int job() const { return m_job; }
    void setJob(int job) { m_job = job; }
    int step() const { return m_step; }
    bool pinging() const { return m_pingOn; }
    NetworkResults& results() { return m_results; }
    Tag_NetWorkFileBuffer& fileBuffer() { return m_fileBuffer; }
    /// Where a job starts; a setting of the build, which a test may change.
    void setGateway(const std::string& host, uint16_t port);

protected:
    void SendBody(uint16_t id) override;
    void OnConnectDone() override;
    void OnSendDone(int result) override;
    void OnRecvDone() override;
    void OnError(int id, int code) override;
    void OnTimeOut() override;

private:
    enum Phase : uint8_t {
        PHASE_GATEWAY = 0,
        PHASE_GAME_SERVER = 1,
    };

    void clearQueue();
    void queueAfterLogin();
    /// False when the step ended the sending for this call.
    bool carryOut(int step);
    bool send(uint16_t id);
    /// Ends the job with the text of an error that the client found itself.
    void fail(const char* text);
    void failBadAnswer();
    void finishWithError();
    void showWaitBoxIfClosed();

    void sendLogin();
    void sendBackupChunk();
    void commitGift();

    bool handleAnswer(uint16_t id, ByteReader& body);
    bool onGateway(ByteReader& body);
    bool onLogin(ByteReader& body);
    bool onServerFilePage(ByteReader& body);
    bool onNotices(ByteReader& body);
    bool onGifts(ByteReader& body);
    bool onRankings(ByteReader& body);
    bool onBackupChunk();
    bool onBackupVerified(ByteReader& body);
    bool onRestoreFinished();
    bool onRestoreChunk(ByteReader& body);
    void onServerError(ByteReader& body);

    CGxTimer m_pingTimer;
    int32_t m_loginPurpose = 0;
    int32_t m_job = NETWORK_JOB_NONE;
    int32_t m_step = NETWORK_STEP_LOGIN;
    bool m_pingOn = false;
    int32_t m_lastResult = 0;
    std::array<int32_t, kQueueSize> m_queue{};
    int32_t m_readIndex = 0;
    int32_t m_writeIndex = -1;
    GiftRecord m_gift;
    bool m_giftPrepared = false;
    std::string m_serverHost;
    uint16_t m_serverPort = 0;
    uint8_t m_gatewayFlag = 0;
    Phase m_phase = PHASE_GATEWAY;

    std::string m_gatewayHost;
    uint16_t m_gatewayPort = kGatewayPort;
    uint16_t m_awaited = 0;  ///< The answer that the request sent asks for, or 0.
    int m_errorReports = 0;  ///< Of this job.
    int32_t m_restoreChunks = 0;
    LoginAnswer m_login;
    std::vector<uint8_t> m_serverFile;
    NetworkResults m_results;
    Tag_NetWorkFileBuffer m_fileBuffer;
};
