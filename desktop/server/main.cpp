// Runs the stand-in of the game's server beside the football game, until it is stopped.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "desktop/server/online_server.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

}  // namespace

int main(int argc, char** argv) {
    uint16_t port = 32046;
    const char* backup = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--port") == 0) {
            port = static_cast<uint16_t>(std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--backup") == 0) {
            backup = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--backup FILE]\n", argv[0]);
            return 2;
        }
    }
    onlineserver::OnlineServer server(port, backup ? backup : "");
    if (!server.listening()) {
        std::fprintf(stderr, "online server: port %u on 127.0.0.1 is taken; stop what holds it\n",
                     port);
        return 1;
    }
    server.logRequests(true);
    // A new player has something to find on the first visit, and enough to give a gift.
    server.setNotices({"!CWelcome to the rankings!N!NPlay a season to climb the fame list."});
    server.setGifts({{0, 1500, "01055501234"}});
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    std::signal(SIGINT, [](int) { g_stop = 1; });
    while (!g_stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}
