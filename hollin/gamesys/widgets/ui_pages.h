// A screen layout from a ".gui" file: four unread bytes, a u16 count of pages, and for each page a
// u16 count of items and their records. Page n can be drawn with frame n of a sprite package.
#pragma once

#include <memory>
#include <vector>

#include "hollin/gamesys/text/align.h"
#include "hollin/gamesys/widgets/draw_items.h"
#include "hollin/gfx/package/package_manager.h"

class CGsUIObj {
public:
    static constexpr int kCurrentPage = -1;
    static constexpr int kNoItem = -1;

    /// Moves every item up by `offsetY`. A damaged file leaves no pages.
    bool Load(const uint8_t* data, size_t size, int offsetY);

    void Draw(int x, int y, int page, bool withFrame, bool frameFirst);
    void DrawAll(int x, int y, bool withFrame, bool frameFirst);
    void DrawUIObj(int x, int y, int page);
    void DrawUIPZF(int x, int y, int page) const;
    /// Answers in `out` where the text went; an empty rectangle when the item has none.
    void DrawTextInRect(TGXRECT* out, int page, int index, const char* text, uint32_t color,
                        EnumGsAlign align, int x, int y) const;

    /// The topmost item that holds the point.
    int CheckInRect(TGXPOINT point, int page) const;
    bool GetUIObjRect(int page, int index, TGXRECT* out) const;
    CGxPZxFrame* GetPZxFrame(int number) const;
    CGxPZxBitmap* GetPZxBitmap(int number) const;

    /// Null when there is no such item.
    CGsDrawDataBase* item(int page, int index) const;
    /// Both ignore a page that does not exist.
    void setCurrentPage(int page);
    void setVisible(int page, bool visible);

    CGxPZxMgr* m_package = nullptr;  ///< Not owned.

private:
    struct Page {
        std::vector<std::unique_ptr<CGsDrawDataBase>> items;
        bool visible = true;
    };

    int numberOf(int page) const { return page == kCurrentPage ? m_currentPage : page; }
    const Page* find(int page) const;

    std::vector<Page> m_pages;
    int m_currentPage = 0;
};
