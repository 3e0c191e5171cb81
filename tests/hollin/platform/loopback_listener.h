#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "hollin/platform/mc/network.h"

/// A listening socket on a free local port. Connections complete without being accepted, so one
/// thread can play both ends.
class LoopbackListener {
public:
    explicit LoopbackListener(int backlog = 4) {
        m_address.sin_family = AF_INET;
        m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto* address = reinterpret_cast<sockaddr*>(&m_address);
        socklen_t size = sizeof m_address;
        bind(m_socket, address, size);
        listen(m_socket, backlog);
        getsockname(m_socket, address, &size);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    ~LoopbackListener() { stop(); }

    uint16_t port() const { return ntohs(m_address.sin_port); }

    void stop() {
        close(m_socket);
        m_socket = -1;
    }

    int connect(int client, MC_SocketCallback callback = nullptr, void* parameter = nullptr) const {
        return MC_netSocketConnect(client, MC_utilInetAddrInt("127.0.0.1"), MC_utilHtons(port()),
                                   callback, parameter);
    }

    /// The server's end of the oldest connection, for the caller to close.
    int acceptPeer() const { return accept(m_socket, nullptr, nullptr); }

private:
    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in m_address{};
};
