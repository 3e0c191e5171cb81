// The handset's OpenGL ES 1 surface: a window, or one off screen.
#pragma once

#include <string>

#include "desktop/native/picture.h"

struct SDL_Window;

namespace desktop {

/// Its context is current on the thread that made it. Failures throw `std::runtime_error`.
class Surface {
public:
    enum class Kind { kOffScreen, kWindow };

    struct Size {
        int width = 0;
        int height = 0;
    };

    Surface(int width, int height, Kind kind = Kind::kOffScreen);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// The room that the desktop has for a window's content, less what its frame takes.
    static Size displaySize();

    void setTitle(const std::string& title);
    /// Loses every texture, buffer and setting, as a handset does behind a paused application.
    void replaceContext();
    void present();
    /// What has been drawn since the last `present` of a window, or so far off screen.
    Picture capture() const;

private:
    void createContext();

    Size m_size;
    Kind m_kind;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace desktop
