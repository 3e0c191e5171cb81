#include "hollin/gamesys/draw/rectangles.h"

#include <algorithm>
#include <iterator>

bool GsIntersectRect(const TGXRECT& a, const TGXRECT& b, TGXRECT* out) {
    const bool touch = a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
    if (out == nullptr || !touch) {
        return false;
    }
    int columns[] = {a.x, a.x + a.w, b.x, b.x + b.w};
    int rows[] = {a.y, a.y + a.h, b.y, b.y + b.h};
    std::sort(std::begin(columns), std::end(columns));
    std::sort(std::begin(rows), std::end(rows));
    *out = makeRect(columns[1], rows[1], columns[2] - columns[1], rows[2] - rows[1]);
    return true;
}

TGXRECT GsUnionRect(TGXRECT a, TGXRECT b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return makeRect(left, top, std::max(a.x + a.w, b.x + b.w) - left,
                    std::max(a.y + a.h, b.y + b.h) - top);
}

void GsUnionRect(TGXRECT* out, const TGXRECT* a, const TGXRECT* b) {
    *out = GsUnionRect(*a, *b);
}

void GsUnionRect(int& x, int& y, int& w, int& h, const TGXRECT* clip) {
    const int right = std::min(x + w, clip->x + clip->w);
    const int bottom = std::min(y + h, clip->y + clip->h);
    x = std::max<int>(x, clip->x);
    y = std::max<int>(y, clip->y);
    w = right - x;
    h = bottom - y;
}
