// The shapes and texts of a ".gui" page. A record is its kind, an RGB565 colour, and then what the
// kind's `Load` reads.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hollin/gamesys/draw/graphics.h"
#include "hollin/platform/runtime/byte_reader.h"

class CGsDrawDataBase {
public:
    static constexpr uint8_t kFlashStart = 1;
    static constexpr uint8_t kHighlighted = 32;
    static constexpr uint8_t kHidden = 64;

    /// The item that stands next in the file; null, failing the reader, for a damaged one.
    static std::unique_ptr<CGsDrawDataBase> read(ByteReader& file);

    virtual ~CGsDrawDataBase() = default;
    /// An `emphasis` other than 0 replaces the item's main colour.
    void Draw(CGsGraphics& graphics, int x, int y, uint32_t emphasis);
    /// True when this is all that is to be seen of the item for now.
    virtual bool AnimateDraw(CGsGraphics& /*graphics*/, int /*x*/, int /*y*/) { return true; }
    virtual void Load(ByteReader& file);
    /// Moves the item up.
    virtual void SetOffsetY(int dy) = 0;
    virtual bool IsInRect(TGXPOINT /*point*/) const { return false; }
    /// Null for polygons and texts.
    virtual const TGXRECT* rect() const { return nullptr; }

    /// 0, `kHidden`, or a flash that doubles with each draw from `kFlashStart` to `kHighlighted`.
    uint8_t m_state = 0;

protected:
    virtual void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) = 0;

    uint8_t m_kind = 0;
    Pixel16 m_color = 0xFFFF;
};

class CGsDrawRect : public CGsDrawDataBase {
public:
    void Load(ByteReader& file) override;
    void SetOffsetY(int dy) override;
    bool IsInRect(TGXPOINT point) const override;
    const TGXRECT* rect() const override { return &m_rect; }

protected:
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;

    TGXRECT m_rect;
};

/// An outline with an inside, whose colour ends the record.
template <class Outline>
class Filled : public Outline {
public:
    void Load(ByteReader& file) override {
        Outline::Load(file);
        m_fill = file.u16();
    }

protected:
    uint32_t inside(uint32_t emphasis) const { return emphasis != 0 ? emphasis : m_fill; }

    Pixel16 m_fill = 0;
};

class CGsDrawFillRect : public Filled<CGsDrawRect> {
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;
};

class CGsDrawRoundRect : public CGsDrawRect {
public:
    void Load(ByteReader& file) override;

protected:
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;

    uint8_t m_corner = 0;
};

class CGsDrawFillRoundRect : public Filled<CGsDrawRoundRect> {
public:
    void Load(ByteReader& file) override;
    bool AnimateDraw(CGsGraphics& graphics, int x, int y) override;

private:
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;

    bool m_shaded = false;
};

class CGsDrawEllipse : public CGsDrawRect {
protected:
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;
};

class CGsDrawFillEllipse : public Filled<CGsDrawEllipse> {
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;
};

class CGsDrawPolygon : public CGsDrawDataBase {
public:
    void Load(ByteReader& file) override;
    void SetOffsetY(int dy) override;

protected:
    using Shape = void (CGsGraphics::*)(const int32_t*, const int32_t*, int, uint32_t);

    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;
    void paintAs(Shape shape, CGsGraphics& graphics, int x, int y, uint32_t color) const;

private:
    std::vector<TGXPOINT> m_points;
};

class CGsDrawFillPolygon : public Filled<CGsDrawPolygon> {
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;
};

class CGsDrawText : public CGsDrawDataBase {
public:
    void Load(ByteReader& file) override;
    void SetOffsetY(int dy) override;

private:
    /// The emphasis is an outline.
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;

    TGXPOINT m_position;
    std::string m_text;
};

class CGsDrawUserDef : public CGsDrawRect {
public:
    using Function = void (*)(int x, int y, int w, int h, uint32_t color, uint32_t emphasis,
                              int parameter);

    void Load(ByteReader& file) override;

    static inline std::array<Function, 16> m_aDrawFunc{};

private:
    void paint(CGsGraphics& graphics, int x, int y, uint32_t emphasis) override;

    uint8_t m_function = 0;
    uint8_t m_parameter = 0;
};
