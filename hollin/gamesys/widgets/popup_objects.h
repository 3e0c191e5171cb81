// What a popup is made of.
#pragma once

#include <memory>
#include <string>

#include "hollin/gamesys/input/keymap.h"
#include "hollin/gfx/frame/animation.h"
#include "hollin/gfx/image/pzx_bitmap.h"

enum EnumGsUIPopupObjType : uint8_t {
    POPUP_OBJ_PLANE = 0,
    POPUP_OBJ_PLANE_ALIAS = 1,
    POPUP_OBJ_TEXT_PLANE = 2,
    POPUP_OBJ_BUTTON = 3,
    POPUP_OBJ_TEXT = 4,
    POPUP_OBJ_COUNT = 5,
    POPUP_OBJ_EDIT = 6,
    POPUP_OBJ_IMAGE = 7,
    POPUP_OBJ_FRAME = 8,
    POPUP_OBJ_ANI = 9,
};

enum PopupStyle : uint8_t {
    POPUP_STYLE_ROUNDED = 1,
    POPUP_STYLE_RAISED = 2,
    POPUP_STYLE_BEVEL = 4,
    POPUP_STYLE_BORDER = 8,
};

class CGsUIPopupObj {
public:
    /// As a text's width or height: whatever it needs.
    static constexpr int kUnbounded = -1;
    /// What `KeyPressed` answers for a key that it has used.
    static constexpr int kConsumed = 0;

    virtual ~CGsUIPopupObj() = default;
    /// (x, y) is the popup's origin; `corner` is the size of a rounded plane's corners.
    virtual void Draw(int x, int y, int corner) = 0;
    virtual int KeyPressed(int key) { return key; }

    EnumGsUIPopupObjType m_kind = POPUP_OBJ_PLANE;
    uint8_t m_style = POPUP_STYLE_RAISED;
    TGXRECT m_rect;
    uint32_t m_lineColor = 0;
    uint32_t m_fillColor = 0;

protected:
    void drawPlane(int x, int y, int corner, uint32_t fill, bool mayBeRaised) const;
};

class CGsUIPopupPlaneObj : public CGsUIPopupObj {
public:
    void Draw(int x, int y, int corner) override { drawPlane(x, y, corner, m_fillColor, true); }
};

class CGsUIPopupTextPlaneObj : public CGsUIPopupObj {
public:
    void Draw(int x, int y, int corner) override { drawPlane(x, y, corner, m_fillColor, false); }
};

class CGsUIPopupButton : public CGsUIPopupObj {
public:
    void Draw(int x, int y, int corner) override;
    void DrawSelect(int x, int y) const;
};

/// Markup text, which scrolls when it is taller than its box.
class CGsUIPopupText : public CGsUIPopupObj {
public:
    CGsUIPopupText(const char* text, int width, int height);
    void Draw(int x, int y, int corner) override;
    int KeyPressed(int key) override;

private:
    std::string m_text;
    int m_lines = 0;
    int m_visibleLines = 0;
    std::unique_ptr<CGsKeymap> m_scroller;  ///< Its row is the top line shown.
};

/// A number from 1 to a maximum, which the keys step round.
class CGsUIPopupCount : public CGsUIPopupObj {
public:
    CGsUIPopupCount(int value, int maximum);
    void Draw(int x, int y, int corner) override;
    int KeyPressed(int key) override;
    int value() const { return m_value; }

private:
    int m_value;
    int m_maximum;
};

class CGsUIPopupEdit : public CGsUIPopupObj {
public:
    /// The format is the program's own, with one conversion for an int.
    CGsUIPopupEdit(const char* format, int value)
        : m_value(value), m_format(format ? format : "") {}
    void Draw(int x, int y, int corner) override;

    int m_value;

private:
    std::string m_format;
};

/// Shows a sprite that stays its owner's.
template <class Sprite>
class PopupSprite : public CGsUIPopupObj {
public:
    explicit PopupSprite(Sprite* sprite) : m_sprite(sprite) {}

    void Draw(int x, int y, int /*corner*/) override {
        if (m_sprite != nullptr) {
            m_sprite->Draw(x + m_rect.x, y + m_rect.y);
        }
    }

protected:
    Sprite* m_sprite;
};

using CGsUIPopupImage = PopupSprite<CGxPZxBitmap>;
using CGsUIPopupFrame = PopupSprite<CGxPZxFrame>;

class CGsUIPopupAni : public PopupSprite<CGxPZxAni> {
public:
    using PopupSprite::PopupSprite;
    void Draw(int x, int y, int corner) override;
};
