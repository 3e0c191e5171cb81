// A ".gui" screen layout, which then draws each page and is asked where its items are.
#include "hollin/gamesys/widgets/ui_pages.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/hollin/hollin_world.h"

FUZZ_TARGET(ui_pages) {
    fuzz::HollinWorld& world = fuzz::HollinWorld::get();
    CGsUIObj layout;
    if (!layout.Load(data, size, world.graphics.GetTopRows())) {
        return;
    }
    layout.DrawAll(0, 0, false, false);
    // The four pages are tried however many the layout holds, and DrawAll comes before the loop
    // because each pass ends by hiding its page.
    for (int page = 0; page < 4; ++page) {
        layout.setCurrentPage(page);
        layout.Draw(10, -5, CGsUIObj::kCurrentPage, false, true);
        // Starting at -1 and running to 7 whatever the page holds, this also asks for items that
        // the layout does not have.
        for (int index = -1; index < 8; ++index) {
            TGXRECT rect;
            layout.GetUIObjRect(page, index, &rect);
            layout.DrawTextInRect(&rect, page, index, "Text \xB0\xA1", 0xFFFF,
                                  GS_ALIGN_RIGHT | GS_ALIGN_MIDDLE, 0, 0);
        }
        layout.CheckInRect({40, 60}, page);
        layout.setVisible(page, false);
    }
}
