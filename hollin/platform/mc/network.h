// TCP over the handset interface. It is asynchronous in form only: each call blocks, up to its time
// limit, and runs its callback before it returns. A call that fails runs no callback.
#pragma once

#include <cstdint>

#include "hollin/platform/mc/error_codes.h"

constexpr int MC_AF_INET = 2;
constexpr int MC_SOCKET_STREAM = 1;

using MC_NetCallback = void (*)(int result, void* parameter);
using MC_SocketCallback = void (*)(int socket, int result, void* parameter);

/// How long one whole call may block, in real time, before it gives `M_E_TIMEOUT`.
struct SocketTimeLimits {
    int connectMs = 25000;
    int transferMs = 30000;
};
void setSocketTimeLimits(SocketTimeLimits limits);

/// Brings the network up, which succeeds when the shell says that it is available.
int MC_netConnect(MC_NetCallback callback, void* parameter);
inline void MC_netClose() {}

/// Always an IPv4 stream socket.
int MC_netSocket(int domain, int type);
/// `address` and `port` are in network byte order.
int MC_netSocketConnect(int socket, int32_t address, int port, MC_SocketCallback callback,
                        void* parameter);
/// These two return `size` once all of it has been moved, and otherwise an error code.
int MC_netSocketWrite(int socket, const void* buffer, int size);
int MC_netSocketRead(int socket, void* buffer, int size);
/// Releases the descriptor even when there was no connection to shut down, which gives an error.
int MC_netSocketClose(int socket);

/// A socket always counts as ready, so the callback, if any, runs at once.
int MC_netSetReadCB(int socket, MC_SocketCallback callback, void* parameter);
int MC_netSetWriteCB(int socket, MC_SocketCallback callback, void* parameter);

constexpr int16_t MC_utilHtons(int value) {
    return static_cast<int16_t>(__builtin_bswap16(static_cast<uint16_t>(value)));
}

constexpr int32_t MC_utilHtonl(int32_t value) {
    return static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(value)));
}

/// Dotted text as an address in network byte order, or -1.
int32_t MC_utilInetAddrInt(const char* text);

// Services of other handsets, with the answers that they give here.
inline int MC_getMachineName() {
    return 1;
}
inline int MC_getUDID() {
    return 1;
}
inline int MC_getHarewareProfile() {
    return 1;
}
inline int MC_getMyFacebookData() {
    return 1;
}
inline int MC_getFriends() {
    return 0;
}
inline int MC_utilIsIPhone() {
    return 0;
}
