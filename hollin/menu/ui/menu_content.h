// The menus' way to their sprites, layout boxes and texts. What the data lack draws nothing, and
// has an empty box or an empty text.
#pragma once

#include <functional>
#include <string>

#include "hollin/gamesys/data/resource_handles.h"
#include "hollin/gfx/draw_op.h"
#include "hollin/platform/runtime/geometry.h"

class CGxPZxAni;
class CGxPZxBitmap;
class CGxPZxFrame;
class CGxPZxMgr;

/// A sprite package. Make one where it is used: a package may go when the menu state changes.
class MenuSprites {
public:
    MenuSprites(eResHandle handle);
    MenuSprites(CGxPZxMgr* package) : m_package(package) {}

    // Null when missing.
    CGxPZxFrame* frame(int number) const;
    CGxPZxBitmap* image(int number) const;
    CGxPZxAni* animation(int number) const;

    /// What the frame's pictures cover, from its origin.
    TGXRECT frameRect(int number) const;
    /// At (0, 0).
    TGXRECT imageRect(int number) const;

    /// At the menu centre.
    void draw(int frame, enumDrawOP op = DRAWOP_COPY, int param = 0) const;
    /// At a centre-relative point.
    void drawAt(int frame, int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0) const;
    void drawOnScreen(int frame, int x, int y, enumDrawOP op = DRAWOP_COPY, int param = 0) const;
    /// With its corner at a centre-relative point.
    void drawImage(int image, int x, int y) const;

private:
    friend class MenuLayout;

    void noteMissing(const std::string& item) const;

    CGxPZxMgr* m_package = nullptr;
    const char* m_name = "a sprite package";
};

/// A frame whose boxes lay a screen out. All its rectangles are centre-relative.
class MenuLayout {
public:
    MenuLayout(MenuSprites sprites, int frame) : m_sprites(sprites), m_frame(frame) {}

    TGXRECT box(int number) const;
    TGXRECT touch(int number) const;
    /// The frame itself, at the menu centre.
    void draw() const { m_sprites.draw(m_frame); }

    /// Registers a touch box as the next item of the mounted grid, or as a key.
    void addItemTouch(int number) const;
    void addKeyTouch(int key, int number) const;

private:
    TGXRECT boxOf(int list, int number) const;

    MenuSprites m_sprites;
    int m_frame = 0;
};

// Never null.
const char* menuString(eResHandle strings, int index);
const char* menuText(eResHandle table, int column, int row);
/// 0 when missing.
int menuValue(eResHandle table, int column, int row);

/// Has `observer` told of everything that is asked for above and missing; an empty one ends that.
void observeMissingContent(std::function<void(const std::string& what)> observer);
