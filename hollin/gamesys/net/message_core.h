// A TCP client that sends one frame and waits for one in answer. A frame is, little-endian:
//
//   u16 length of the whole frame | u16 message id | body
//
// Every socket call blocks the shell's thread.
#pragma once

#include <cstdint>

#include "hollin/gamesys/net/message_buffer.h"
#include "hollin/platform/runtime/timer.h"

/// The kind of connection that other handsets are asked for. Here all are the same.
enum EnumConnectType : int {
    CONNECT_TYPE_DEFAULT = 0,
    CONNECT_TYPE_GAME_SERVER = 1,
};

enum NetState : int {
    NET_IDLE = 0,
    NET_NETWORK_UP = 1,
    NET_CONNECTED = 2,
};

enum SendOutcome : int {
    SEND_DONE = 0,
    SEND_FAILED = 1,
    SEND_WAITING = 3,  ///< The rest goes out when the socket is ready.
};

class CGsNetCore {
public:
    static constexpr int kHostSize = 16;

    CGsNetCore(EnumConnectType type, int bufferSize, bool flag);

    /// Closes any connection, and connects a second later. `host` is a dotted IPv4 address; no more
    /// than `kHostSize` bytes of it are read, and one that long fails to connect.
    bool Connect(const char* host, uint16_t port);
    void Disconnect();

    /// True when the frame went out. The answer has then been handled too, unless this is called
    /// from `OnRecvDone`: that answer is read once the handler has returned, so that an exchange of
    /// any length keeps a shallow stack. Sending overwrites the frame being handled.
    bool Send(uint16_t id);
    bool Send(uint16_t id, const void* body, int length);
    /// Handles one answer, and those to the requests that its handler sends. Returns 0, -1 when not
    /// connected or already receiving, or the code of the read that failed.
    int Recv();

    static int GetRecvPacketHeaderSize() { return kHeaderSize; }
    /// The length of the body of the frame in the buffer.
    int ReturnDataSize() const;

    NetState state() const { return m_state; }
    /// The handset's last result code, negative after a failure.
    int lastResult() const { return m_lastResult; }
    EnumConnectType connectType() const { return m_connectType; }
    bool creationFlag() const { return m_creationFlag; }

protected:
    ~CGsNetCore() { Disconnect(); }

    /// Appends the body of a request to `m_buffer`.
    virtual void SendBody(uint16_t id) = 0;
    virtual void OnConnectDone() = 0;
    virtual void OnSendDone(int result) = 0;
    /// `m_buffer` holds the whole answer, to be read from its first byte.
    virtual void OnRecvDone() = 0;
    /// The connection has been closed.
    virtual void OnError(int id, int code) = 0;
    /// When a socket call has expired the connection has been closed, since part of a frame may be
    /// lost.
    virtual void OnTimeOut() = 0;
    virtual void OnConnectError(int /*code*/) {}

    /// Closes the connection and tells the subclass.
    void Exception(int code);

    CGsNetBuffer m_buffer;
    int m_sessionValue = 0;  ///< The subclass's own; `Connect` clears it.

private:
    static constexpr int kHeaderSize = 4;
    static constexpr int kNoSocket = -1;

    void NetConnect();
    bool DoConnect();
    void SockConnect();

    void beginFrame(uint16_t id);
    bool sendFrame();
    SendOutcome SendPacket();

    int DoRecv(int count);
    int readFrame();

    static void NetTimeOutCB(void* core);
    static void NetConnectCB(int result, void* core);
    static void SockConnectCB(int socket, int result, void* core);
    static void RecvCB(int socket, int result, void* core);
    static void SendCB(int socket, int result, void* core);

    EnumConnectType m_connectType;
    bool m_creationFlag;
    NetState m_state = NET_IDLE;
    int m_lastResult = 0;
    char m_host[kHostSize] = {};
    uint16_t m_port = 0;
    int m_socket = kNoSocket;
    CGxTimer m_timer;
    bool m_receivePending = false;  ///< A read waits for the socket's callback.
    bool m_handlingAnswer = false;
    int m_answersDue = 0;  ///< To requests sent from `OnRecvDone`.
};
