/*
 * Implements a small application that exercises the platform layer and reports what it sees. The
 * runtime creates the heap, then the frame; the frame's start hands it the screen and arms a timer
 * whose tick paints the picture. Lifecycle, pointer and ordinary key events are reported as they
 * come, while key codes from `ORDER_USE_SERVICES` upwards run files, assets, sockets, text entry
 * or allocation. Reports go to the shell and to a private file, in order.
 */
#include "tests/hollin/platform/test_card.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "hollin/platform/jni/java_bridge.h"
#include "hollin/platform/mc/files.h"
#include "hollin/platform/mc/key_codes.h"
#include "hollin/platform/mc/media.h"
#include "hollin/platform/runtime/clet.h"
#include "hollin/platform/runtime/resources.h"
#include "hollin/platform/runtime/timer.h"
#include "tests/hollin/platform/loopback_listener.h"

bool g_testCardRefusesToStart = false;

namespace {

constexpr int kTickMs = 66;

// Appends each number after a space, so `report("down", 3, 4)` sends "down 3 4". The line break is
// added after the call to the shell, so it reaches the file only. Opening and closing the file for
// each report keeps no descriptor between events.
template <class... Numbers>
void report(std::string text, Numbers... numbers) {
    ((text += " " + std::to_string(numbers)), ...);
    openWebPage(text.c_str());
    text += '\n';
    const int fd = MC_fsOpen(kReportFile, MC_FILE_OPEN_APPEND, MC_DIR_PRIVATE);
    MC_fsWrite(fd, text.data(), static_cast<int>(text.size()));
    MC_fsClose(fd);
}

// Asks for seven bytes of a four-byte file to show the count of a short read. The zeroed array
// keeps `text` terminated even if all seven came. The last number is what opening an absent file
// returns.
void useFiles() {
    const int stored = replaceFile("note.dat", "kept", 4);
    const int fd = MC_fsOpen("note.dat", MC_FILE_OPEN_READ, MC_DIR_PRIVATE);
    char text[8] = {};
    const int shortRead = MC_fsRead(fd, text, 7);
    MC_fsClose(fd);
    report("file " + std::string(text), stored, shortRead,
           MC_fsOpen("absent.dat", MC_FILE_OPEN_READ, MC_DIR_PRIVATE));
}

void useAssets() {
    int length = 0;
    // Frees the block at the end of the function; a failed load gives null and length 0, which
    // makes an empty text.
    const KnlBuffer asset(GcxLoadResData("greeting.txt", &length));
    const std::string text(asset.get(), asset.get() + length);
    report("asset " + text, MC_knlGetResourceID("absent.txt", &length),
           MC_knlGetResourceID("../test.script", &length));
}

void useSocket() {
    LoopbackListener listener;
    const int client = MC_netSocket(MC_AF_INET, MC_SOCKET_STREAM);
    // The connection completes in the listener's queue, so the same thread can accept it next
    // without blocking.
    listener.connect(client);
    const int peer = listener.acceptPeer();
    char text[5] = {};
    MC_netSocketWrite(peer, "pong", 4);
    // The four bytes sent before the close are still delivered. The first read gets "pong", and
    // the second then meets the end of the stream and yields the reported code.
    MC_netSocketClose(peer);
    MC_netSocketRead(client, text, 4);
    const int afterClose = MC_netSocketRead(client, text, 4);
    MC_netSocketClose(client);
    report("socket " + std::string(text), MC_netConnect(nullptr, nullptr), afterClose);
}

/// Calls through volatile pointers, so that the optimiser assumes nothing of the results.
void tryNew() {
    constexpr size_t kSize = 200;
    void* (*volatile allocate)(size_t) = operator new;
    void (*volatile release)(void*) = operator delete;
    // Dirties a block and gives it back, so that the next one of this size may be the same memory.
    // The report counts zero bytes in the new block: 200 means that it came cleared.
    release(std::memset(allocate(kSize), 0xAB, kSize));
    auto* block = static_cast<char*>(allocate(kSize));
    // The standard `operator new` would throw for such a size; the comparison yields 1 only if the
    // one in use returns null instead.
    report("new", std::count(block, block + kSize, 0), allocate(SIZE_MAX / 2) == nullptr);
    release(block);
}

std::string typedName() {
    // The text "none" remains if the shell has none to give.
    char name[12] = "none";
    getTextFromKeyboard(name, sizeof name);
    return name;
}

class TestCard : public CGcxFrame {
public:
    ~TestCard() override { report("freed"); }

    void EvAppStart() override {
        report("start");
        screen.frameBuffer = MC_grpGetScreenFrameBuffer();
        MC_grpInitContext(&screen.context);
        // The callback gets the card as its parameter. The timer is armed once and `draw` does not
        // arm it again, so there is a single tick per start. As a member, the timer is destroyed
        // together with the card it points to.
        m_tick.Set(
            kTickMs, [](void* card) { static_cast<TestCard*>(card)->draw(); }, this);
    }
    void EvAppStop() override { report("stop"); }
    void EvAppSuspend() override { report("suspend"); }
    void EvAppResume() override { report("resume"); }
    void EvPointerPress(GxPointerPos* at) override { report("down", at->x, at->y); }
    void EvPointerMove(GxPointerPos* at) override { report("move", at->x, at->y); }
    void EvPointerRelease(GxPointerPos* at) override { report("up", at->x, at->y); }

    int PreEventProc(int type, intptr_t key, intptr_t p2) override {
        const bool isKey = type == GX_EVENT_KEY_PRESS || type == GX_EVENT_KEY_RELEASE;
        if (isKey && key < ORDER_USE_SERVICES) {
            // Adding the second parameter makes a stray value visible: -16 with 77 would read 61.
            // Orders are left out, as they have effects of their own.
            report(type == GX_EVENT_KEY_PRESS ? "press" : "release", key + p2);
        }
        return 0;
    }

    void EvKeyPress(int key) override {
        // Tested first because statuses have no upper bound: 1005 asks for status 5.
        if (key >= ORDER_UI_STATUS) {
            changeUIStatus(key - ORDER_UI_STATUS);
        } else if (key == ORDER_USE_SERVICES) {
            useFiles();
            useAssets();
            useSocket();
            MC_androidPlaySound(7, 80, 1);
        } else if (key == ORDER_REPORT_NAME) {
            report("name " + typedName());
        } else if (key == ORDER_REPORT_PAD) {
            report("pad", getDpadBackPositionX(), getDpadBackPositionY(), getDpadBallPositionX(),
                   getDpadBallPositionY());
        } else if (key == ORDER_TRY_NEW) {
            tryNew();
        } else {
            handleNameEntry(key);
        }
    }

private:
    /// The volume-up key opens a name entry; the select key ends it and starts play.
    void handleNameEntry(int key) {
        if (key == MC_KEY_VOLUME_UP) {
            m_typing = true;
            // The status goes out before any text is read; the name itself is fetched when the
            // select key comes. A select key with no entry open does nothing.
            changeUIStatus(UI_STATUS_MY_LEAGUE_NAME_ENTRY);
        } else if (key == MC_KEY_SELECT && m_typing) {
            report("name " + typedName());
            m_typing = false;
            changeUIStatus(UI_STATUS_MATCH_CONTROLS);
        }
    }

    void draw() {
        // Two forms are mixed: 0xFF0000 and 0xFFFFFF are RGB, while 0x07E0 and 0x001F are 16-bit
        // pixels as they stand.
        constexpr int32_t kQuarters[] = {0xFF0000, 0x07E0, 0x001F, 0xFFFFFF};
        const int w = screen.frameBuffer->width / 2;
        const int h = screen.frameBuffer->height / 2;
        for (int i = 0; i < 4; ++i) {
            MC_grpSetContext(&screen.context, MC_GRP_CONTEXT_FOREGROUND, kQuarters[i]);
            // The remainder picks the column and the quotient the row. On 480 x 320, i = 2 fills
            // 240 x 160 at (0, 160), the lower left quarter.
            MC_grpFillRect(screen.frameBuffer, i % 2 * w, i / 2 * h, w, h, &screen.context);
        }
        MC_grpFlushLcd(0, screen.frameBuffer, 0, 0, 0, 0);
        report("tick");
    }

    CGxTimer m_tick;
    bool m_typing = false;
};

}  // namespace

void GxCreateGlobalHeap() {
    report("heap");
}

// The caller owns the frame and deletes it at the end, which shows as "freed". Null means that the
// application cannot start.
CGcxFrame* GxCreateFrameT1() {
    return g_testCardRefusesToStart ? nullptr : new TestCard;
}
