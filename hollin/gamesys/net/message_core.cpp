/*
 * Runs one connection that sends framed requests and collects their answers, driven by network
 * callbacks. `Connect` leads through a delay, the network and the socket to `NET_CONNECTED`.
 * `Send` builds a frame and `SendPacket` writes it, then `Recv` gathers the answer and hands it to
 * `OnRecvDone`. Requests and answers share one buffer, so a handler must read all it needs from an
 * answer before it sends again. Failures that reach `Exception` close the connection before they
 * are reported.
 */
#include "hollin/gamesys/net/message_core.h"

#include <algorithm>
#include <cstring>

#include "hollin/platform/mc/network.h"

namespace {

constexpr uint32_t kConnectDelayMs = 1000;
constexpr uint32_t kConnectTimeOutMs = 25000;
constexpr uint32_t kAnswerTimeOutMs = 30000;

CGsNetCore& coreOf(void* parameter) {
    return *static_cast<CGsNetCore*>(parameter);
}

}  // namespace

CGsNetCore::CGsNetCore(EnumConnectType type, int bufferSize, bool flag)
    : m_buffer(std::max(bufferSize, kHeaderSize)), m_connectType(type), m_creationFlag(flag) {}

bool CGsNetCore::Connect(const char* host, uint16_t port) {
    // A text that was cut to fit could name another machine.
    const size_t length = strnlen(host, kHostSize);
    std::fill_n(m_host, kHostSize, '\0');
    if (length < kHostSize) {
        std::copy_n(host, length, m_host);
    }
    m_port = port;
    m_sessionValue = 0;
    NetConnect();
    // Says only that the attempt is under way; its outcome arrives through `OnConnectDone`,
    // `OnError` or `OnTimeOut`.
    return true;
}

void CGsNetCore::NetConnect() {
    Disconnect();
    m_timer.Set(
        kConnectDelayMs, [](void* core) { coreOf(core).DoConnect(); }, this);
}

bool CGsNetCore::DoConnect() {
    // One deadline covers both the network and the socket, and `SockConnectCB` cancels it.
    m_timer.Set(kConnectTimeOutMs, NetTimeOutCB, this);
    const int result = MC_netConnect(NetConnectCB, this);
    if (result < 0) {
        Exception(result);
    }
    return result >= 0;
}

void CGsNetCore::NetConnectCB(int result, void* core) {
    if (result != M_E_SUCCESS) {
        coreOf(core).Exception(result);
        return;
    }
    coreOf(core).m_state = NET_NETWORK_UP;
    coreOf(core).SockConnect();
}

void CGsNetCore::SockConnect() {
    if (m_state != NET_NETWORK_UP) {
        return;
    }
    int result = MC_netSocket(MC_AF_INET, MC_SOCKET_STREAM);
    if (result >= 0) {
        m_socket = result;
        result = MC_netSocketConnect(m_socket, MC_utilInetAddrInt(m_host), MC_utilHtons(m_port),
                                     SockConnectCB, this);
    }
    if (result < 0) {
        // An immediate failure takes the same way as one reported later.
        SockConnectCB(m_socket, result, this);
    }
}

void CGsNetCore::SockConnectCB(int /*socket*/, int result, void* core) {
    CGsNetCore& self = coreOf(core);
    if (result != M_E_SUCCESS) {
        self.Exception(result);
        return;
    }
    self.m_timer.Cancel();
    self.m_state = NET_CONNECTED;
    self.OnConnectDone();
}

void CGsNetCore::NetTimeOutCB(void* core) {
    coreOf(core).OnTimeOut();
}

// Leaves `m_handlingAnswer` set, since this can run inside `OnRecvDone`; `Recv` lowers the flag
// when the handler returns.
void CGsNetCore::Disconnect() {
    m_receivePending = false;
    m_answersDue = 0;
    m_timer.Cancel();
    if (m_socket != kNoSocket) {
        MC_netSocketClose(m_socket);
        m_socket = kNoSocket;
    }
    MC_netClose();
    m_buffer.Clear();
    m_state = NET_IDLE;
}

void CGsNetCore::Exception(int code) {
    m_lastResult = code;
    // Comes before the handlers, so that one of them can start a new connection without having it
    // torn down here. The handlers get no detailed code; that stays in `m_lastResult`.
    Disconnect();
    if (code == M_E_TIMEOUT) {
        OnTimeOut();
    } else {
        OnError(0, M_E_ERROR);
    }
}

bool CGsNetCore::Send(uint16_t id) {
    if (m_state != NET_CONNECTED) {
        return false;
    }
    beginFrame(id);
    SendBody(id);
    return sendFrame();
}

bool CGsNetCore::Send(uint16_t id, const void* body, int length) {
    if (m_state != NET_CONNECTED) {
        return false;
    }
    beginFrame(id);
    m_buffer.Set(body, length);
    return sendFrame();
}

void CGsNetCore::beginFrame(uint16_t id) {
    m_buffer.Clear();
    // Holds the place of the length, which `sendFrame` fills in once the body is there.
    m_buffer.SetU2(0);
    m_buffer.SetU2(id);
}

bool CGsNetCore::sendFrame() {
    if (m_buffer.overflowed()) {
        Exception(M_E_SHORTBUF);
        return false;
    }
    // The length counts the whole frame: a body of 300 bytes makes 304, sent as 48 and 1.
    m_buffer.data()[0] = static_cast<uint8_t>(m_buffer.used());
    m_buffer.data()[1] = static_cast<uint8_t>(m_buffer.used() >> 8);
    // False also covers a write that is still waiting and goes on through `SendCB`.
    return SendPacket() == SEND_DONE;
}

SendOutcome CGsNetCore::SendPacket() {
    if (m_state != NET_CONNECTED) {
        return SEND_FAILED;
    }
    // The read callback must not fill the buffer while it holds a request. `Recv` asks for it
    // again when it has to wait.
    if (m_receivePending) {
        m_receivePending = false;
        MC_netSetReadCB(m_socket, nullptr, nullptr);
    }
    do {
        m_lastResult = MC_netSocketWrite(m_socket, m_buffer.data(), m_buffer.used());
        // After a partial write the unsent bytes move to the front, where the next write, or the
        // next `SendCB`, picks them up.
        m_buffer.dropFront(m_lastResult);
    } while (m_lastResult > 0 && m_buffer.used() > 0);

    if (m_lastResult == M_E_WOULDBLOCK) {
        MC_netSetWriteCB(m_socket, SendCB, this);
        return SEND_WAITING;
    }
    m_buffer.Clear();
    if (m_lastResult < 1) {
        Exception(m_lastResult);
        return SEND_FAILED;
    }
    // Passes the size of the last write, which is less than the frame when it went out in pieces.
    OnSendDone(m_lastResult);
    // `OnSendDone` may have closed the connection.
    if (m_state != NET_CONNECTED) {
        return SEND_DONE;
    }
    m_timer.Set(kAnswerTimeOutMs, NetTimeOutCB, this);
    // A request sent from `OnRecvDone` cannot start a nested `Recv`. It is counted instead, and
    // the `Recv` already running reads its answer.
    if (m_handlingAnswer) {
        ++m_answersDue;
    } else {
        Recv();
    }
    return SEND_DONE;
}

void CGsNetCore::SendCB(int /*socket*/, int result, void* core) {
    if (result < 0) {
        coreOf(core).Exception(result);
    } else {
        coreOf(core).SendPacket();
    }
}

int CGsNetCore::Recv() {
    if (m_state != NET_CONNECTED || m_receivePending || m_handlingAnswer) {
        return M_E_ERROR;
    }
    for (;;) {
        if (const int result = readFrame(); result < 1) {
            return result;
        }
        // Cancelled before the handler runs, because a request sent there sets the timer for its
        // own answer.
        m_timer.Cancel();
        m_buffer.Rewind();
        m_handlingAnswer = true;
        OnRecvDone();
        m_handlingAnswer = false;
        m_buffer.Clear();
        if (m_answersDue == 0) {
            return M_E_SUCCESS;
        }
        // If the handler sent one request, the count goes from 1 back to 0 and the loop reads one
        // more frame.
        --m_answersDue;
    }
}

/// Goes on from what the buffer holds. Returns the frame's length, or the failing read's result.
int CGsNetCore::readFrame() {
    while (m_buffer.used() < kHeaderSize) {
        if (const int result = DoRecv(kHeaderSize - m_buffer.used()); result < 1) {
            return result;
        }
    }
    const int length = kHeaderSize + ReturnDataSize();
    // A length field smaller than the header, or larger than the buffer, ends the connection
    // before any of the body is read.
    if (length < kHeaderSize || length > m_buffer.capacity()) {
        Exception(M_E_ERROR);
        return M_E_ERROR;
    }
    while (m_buffer.used() < length) {
        // Asks for no more than the frame still lacks, so bytes of the next frame stay in the
        // socket.
        if (const int result = DoRecv(length - m_buffer.used()); result < 1) {
            return result;
        }
    }
    return length;
}

int CGsNetCore::DoRecv(int count) {
    std::vector<uint8_t> piece(static_cast<size_t>(count));
    const int result = MC_netSocketRead(m_socket, piece.data(), count);
    m_lastResult = result;
    if (result > 0) {
        m_buffer.Set(piece.data(), result);
    } else if (result == M_E_WOULDBLOCK) {
        m_receivePending = true;
        MC_netSetReadCB(m_socket, RecvCB, this);
    } else {
        Exception(result);
    }
    return result;
}

void CGsNetCore::RecvCB(int /*socket*/, int result, void* core) {
    CGsNetCore& self = coreOf(core);
    // Must fall first, since `Recv` refuses to run while a read is pending.
    self.m_receivePending = false;
    if (result < 0) {
        self.Exception(result);
    } else {
        self.Recv();
    }
}

int CGsNetCore::ReturnDataSize() const {
    // Negative when the field is smaller than the header, which `readFrame` checks for. The
    // temporary reader leaves the buffer's own read position alone.
    return ByteReader(m_buffer.data(), kHeaderSize).u16() - kHeaderSize;
}
