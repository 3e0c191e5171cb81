#include "desktop/native/surface.h"

#include <GLES/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

/// What a window manager's title bar and borders take around a window, with room to spare on
/// common desktops. The usable bounds leave out panels, not the frame of the window itself.
constexpr Surface::Size kWindowFrame{16, 48};

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void startVideo(Surface::Kind kind) {
    if (kind == Surface::Kind::kOffScreen) {
        // The software renderer gives the same pixels on every machine.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("LP_NUM_THREADS", "2", 0);
    }
    // The virtual machine handles the signals, and GLX cannot give ES 1 with every driver.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("cannot open the display");
    }
    // With no display to reach, SDL falls back to a driver whose windows nobody sees.
    if (kind == Surface::Kind::kWindow && std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("cannot open the display; check DISPLAY, or use --script");
    }
}

}  // namespace

Surface::Surface(int width, int height, Kind kind) : m_size{width, height}, m_kind(kind) {
    startVideo(kind);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    m_window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL);
    if (m_window == nullptr) {
        fail("cannot open a window");
    }
    createContext();
}

Surface::~Surface() {
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

Surface::Size Surface::displaySize() {
    startVideo(Kind::kWindow);
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) {
        fail("cannot measure the display");
    }
    return {std::max(0, bounds.w - kWindowFrame.width),
            std::max(0, bounds.h - kWindowFrame.height)};
}

void Surface::setTitle(const std::string& title) {
    SDL_SetWindowTitle(m_window, title.c_str());
}

void Surface::replaceContext() {
    SDL_GL_DeleteContext(m_context);
    createContext();
}

void Surface::present() {
    if (m_kind == Kind::kWindow) {
        SDL_GL_SwapWindow(m_window);
    } else {
        glFlush();
    }
}

Picture Surface::capture() const {
    const size_t width = m_size.width;
    std::vector<uint8_t> bottomUp(4 * width * m_size.height);
    glReadPixels(0, 0, m_size.width, m_size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    Picture picture{m_size.width, m_size.height, std::vector<uint8_t>(3 * width * m_size.height)};
    auto out = picture.rgb.begin();
    for (int row = m_size.height - 1; row >= 0; --row) {
        for (size_t column = 0; column < width; ++column) {
            out = std::copy_n(&bottomUp[4 * (row * width + column)], 3, out);
        }
    }
    return picture;
}

void Surface::createContext() {
    m_context = SDL_GL_CreateContext(m_window);
    if (m_context == nullptr) {
        fail("cannot create an OpenGL ES 1 context");
    }
    // The shell paces the frames itself.
    SDL_GL_SetSwapInterval(0);
}

}  // namespace desktop
