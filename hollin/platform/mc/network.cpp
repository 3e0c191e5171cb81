/*
 * Runs blocking TCP calls under time limits by never letting the kernel do the waiting.
 * Connecting, reading and writing each try the operation without blocking, and if it cannot
 * proceed on a blocking socket they sleep in `poll` until it is ready or the deadline passes. The
 * helpers hand back a cause, and the public calls turn it into a handset code through a table for
 * that call. Success goes on to the callback where the call takes one.
 */
#include "hollin/platform/mc/network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/jni/log.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// The steps below return 0, an errno, or one of these two.
constexpr int kExpired = -1;
// Both markers are negative and so cannot collide with an errno, which is positive.
constexpr int kClosedByPeer = -2;

// One row of a table that `failure` searches. A cause without a row becomes `M_E_ERROR`.
struct ErrorRule {
    int cause;
    MC_Error code;
};

constexpr ErrorRule kCreateErrors[] = {
    {ENFILE, M_E_NORESOURCE},  {EMFILE, M_E_NORESOURCE},      {ENOMEM, M_E_NORESOURCE},
    {ENOBUFS, M_E_NORESOURCE}, {EPROTONOSUPPORT, M_E_NOTSUP}, {EAFNOSUPPORT, M_E_NOTSUP},
    {EPROTOTYPE, M_E_NOTSUP},
};
// `EINPROGRESS` is the answer for a socket that the caller made non-blocking, since a blocking one
// is waited for instead.
constexpr ErrorRule kConnectErrors[] = {
    {EBADF, M_E_BADFD},      {EAFNOSUPPORT, M_E_INVALID},
    {EISCONN, M_E_ISCONN},   {EINPROGRESS, M_E_INPROGRESS},
    {kExpired, M_E_TIMEOUT},
};
constexpr ErrorRule kWriteErrors[] = {
    {EBADF, M_E_BADFD},      {EAGAIN, M_E_WOULDBLOCK}, {EMSGSIZE, M_E_INVALID},
    {ENOTCONN, M_E_NOTCONN}, {kExpired, M_E_TIMEOUT},
};
// `kClosedByPeer` has no row, so a peer that closes before all the bytes have come gives
// `M_E_ERROR`.
constexpr ErrorRule kReadErrors[] = {
    {EBADF, M_E_BADFD},     {EAGAIN, M_E_WOULDBLOCK}, {ENOMEM, M_E_INVALID},
    {ENOBUFS, M_E_INVALID}, {ENOTCONN, M_E_NOTCONN},  {kExpired, M_E_TIMEOUT},
};
constexpr ErrorRule kCloseErrors[] = {{EBADF, M_E_BADFD}};

// Shared by all sockets. Each call turns the limit into a deadline once, so a change does not
// affect a wait already under way.
SocketTimeLimits s_limits;

const char* describe(int cause) {
    // The two markers must be caught before `strerror`, which only knows errno values.
    if (cause == kExpired) {
        return "the time limit has passed";
    }
    return cause == kClosedByPeer ? "the peer has closed the connection" : std::strerror(cause);
}

/// Logs a failure and returns its handset code.
template <size_t Count>
int failure(const char* call, int cause, const ErrorRule (&rules)[Count]) {
    NATIVE_LOG("%s failed: %s", call, describe(cause));
    for (const ErrorRule& rule : rules) {
        if (rule.cause == cause) {
            return rule.code;
        }
    }
    return M_E_ERROR;
}

int invalidBuffer(const char* call) {
    NATIVE_LOG("%s failed: no buffer, or nothing to move", call);
    return M_E_INVALID;
}

// If `fcntl` fails it gives -1, which has every bit set, so the socket counts as non-blocking and
// the caller returns its error instead of waiting.
bool isBlocking(int socket) {
    return (fcntl(socket, F_GETFL) & O_NONBLOCK) == 0;
}

// Returns 0 when the socket is worth another try. The time left is worked out afresh on each pass,
// so signals that interrupt `poll` cannot stretch the limit.
int waitUntilReady(int socket, short event, Clock::time_point deadline) {
    for (;;) {
        // Rounding up makes 0.4 ms a wait of 1 ms. Rounding down would report the limit as passed
        // too early.
        const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return kExpired;
        }
        pollfd watched{socket, event, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left));
        // `poll` also wakes for an error or a hang-up, so this does not promise success. The
        // caller's next attempt finds out which it was.
        if (ready > 0) {
            return 0;
        }
        if (ready < 0 && errno != EINTR) {
            return errno;
        }
    }
}

int awaitConnection(int socket, const sockaddr* peer, socklen_t peerSize) {
    if (const int cause =
            waitUntilReady(socket, POLLOUT, Clock::now() + milliseconds(s_limits.connectMs))) {
        return cause;
    }
    // A second attempt reports how the first one ended.
    return connect(socket, peer, peerSize) == 0 || errno == EISCONN ? 0 : errno;
}

// Makes the socket non-blocking for the attempt, because a blocking `connect` would wait for as
// long as the kernel likes. A socket that was non-blocking already gets `EINPROGRESS` back at
// once.
int connectWithinLimit(int socket, const sockaddr_in& address) {
    const auto* peer = reinterpret_cast<const sockaddr*>(&address);
    const int flags = fcntl(socket, F_GETFL);
    if (flags < 0 || fcntl(socket, F_SETFL, flags | O_NONBLOCK) < 0) {
        return errno;
    }
    // The errno is saved here because the `fcntl` below may overwrite it.
    int cause = connect(socket, peer, sizeof address) == 0 ? 0 : errno;
    if (cause == EINPROGRESS && (flags & O_NONBLOCK) == 0) {
        cause = awaitConnection(socket, peer, sizeof address);
    }
    // Restored after success and failure alike: `isBlocking` later reads this flag to decide
    // whether a transfer may wait.
    fcntl(socket, F_SETFL, flags);
    return cause;
}

/// Calls `step(done)`, a send or receive that never waits, until `size` bytes have moved. The
/// limit covers them all, so that a peer cannot hold the game by dribbling.
template <class Step>
int transferWithinLimit(int socket, short event, size_t size, Step step) {
    const auto deadline = Clock::now() + milliseconds(s_limits.transferMs);
    // If 1000 bytes move as 600 and then 400, `done` goes 0, 600, 1000. A failure after the 600
    // returns its cause alone, without saying how many had moved.
    for (size_t done = 0; done < size;) {
        const ssize_t moved = step(done);
        if (moved > 0) {
            done += static_cast<size_t>(moved);
            continue;
        }
        // At least one byte is still wanted here, so a receive of 0 can only mean that the peer
        // has finished sending.
        int cause = moved == 0 ? kClosedByPeer : errno;
        // An interrupted step also goes through the wait, which checks the deadline. `EAGAIN` on a
        // non-blocking socket is returned to the caller instead.
        if (cause == EINTR || (cause == EAGAIN && isBlocking(socket))) {
            cause = waitUntilReady(socket, event, deadline);
        }
        // After a successful wait the cause is 0 and the loop tries the step again.
        if (cause != 0) {
            return cause;
        }
    }
    return 0;
}

int reportReady(int socket, MC_SocketCallback callback, void* parameter) {
    if (callback) {
        callback(socket, M_E_SUCCESS, parameter);
    }
    return M_E_SUCCESS;
}

}  // namespace

void setSocketTimeLimits(SocketTimeLimits limits) {
    s_limits = limits;
}

int MC_netConnect(MC_NetCallback callback, void* parameter) {
    if (isNetAvailable() != 1) {
        NATIVE_LOG("MC_netConnect failed: no network");
        return M_E_ERROR;
    }
    if (callback) {
        callback(M_E_SUCCESS, parameter);
    }
    return M_E_SUCCESS;
}

int MC_netSocket(int /*domain*/, int /*type*/) {
    // `SOCK_CLOEXEC` keeps the descriptor from leaking into a program started with `exec`.
    const int created = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return created >= 0 ? created : failure("MC_netSocket", errno, kCreateErrors);
}

int MC_netSocketConnect(int socket, int32_t address, int port, MC_SocketCallback callback,
                        void* parameter) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = static_cast<in_addr_t>(address);
    // The port is already swapped, so it is stored as it is. Port 443 leaves `MC_utilHtons` as
    // -17663, and the cast turns that back into 0xBB01.
    peer.sin_port = static_cast<in_port_t>(port);
    if (const int cause = connectWithinLimit(socket, peer)) {
        return failure("MC_netSocketConnect", cause, kConnectErrors);
    }
    NATIVE_LOG("MC_netSocketConnect: connected");
    return reportReady(socket, callback, parameter);
}

int MC_netSocketWrite(int socket, const void* buffer, int size) {
    if (!buffer || size < 1) {
        return invalidBuffer("MC_netSocketWrite");
    }
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    const auto total = static_cast<size_t>(size);
    const int cause = transferWithinLimit(socket, POLLOUT, total, [=](size_t done) {
        // `MSG_DONTWAIT` leaves the waiting to the deadline even on a blocking socket. Without
        // `MSG_NOSIGNAL`, writing to a closed connection would raise `SIGPIPE`, which by default
        // ends the process.
        return send(socket, bytes + done, total - done, MSG_DONTWAIT | MSG_NOSIGNAL);
    });
    return cause == 0 ? size : failure("MC_netSocketWrite", cause, kWriteErrors);
}

int MC_netSocketRead(int socket, void* buffer, int size) {
    if (!buffer || size < 1) {
        return invalidBuffer("MC_netSocketRead");
    }
    auto* bytes = static_cast<uint8_t*>(buffer);
    const auto total = static_cast<size_t>(size);
    const int cause = transferWithinLimit(socket, POLLIN, total, [=](size_t done) {
        return recv(socket, bytes + done, total - done, MSG_DONTWAIT);
    });
    return cause == 0 ? size : failure("MC_netSocketRead", cause, kReadErrors);
}

int MC_netSocketClose(int socket) {
    // A socket that was never connected gives `ENOTCONN`. It is still closed below, and the call
    // returns `M_E_ERROR`.
    const int cause = shutdown(socket, SHUT_RDWR) == 0 ? 0 : errno;
    // A number that is no socket may by now be somebody's open file.
    if (cause != EBADF && cause != ENOTSOCK) {
        close(socket);
    }
    return cause == 0 ? M_E_SUCCESS : failure("MC_netSocketClose", cause, kCloseErrors);
}

int MC_netSetReadCB(int socket, MC_SocketCallback callback, void* parameter) {
    return reportReady(socket, callback, parameter);
}

int MC_netSetWriteCB(int socket, MC_SocketCallback callback, void* parameter) {
    return reportReady(socket, callback, parameter);
}

int32_t MC_utilInetAddrInt(const char* text) {
    return static_cast<int32_t>(inet_addr(text));
}
