// Handset text, images, polygons and copies. This platform has none of them: the game draws these
// things itself, and the calls give fixed answers.
#pragma once

#include <cstdint>

#include "hollin/platform/mc/graphics.h"

struct _MC_GrpImage;

inline int MC_grpGetFont(int /*face*/, int /*size*/, int /*style*/) {
    return 0;
}
inline int MC_grpGetFontHeight(int /*font*/) {
    return 0;
}
inline int MC_grpGetFontAscent(int /*font*/) {
    return 0;
}
inline int MC_grpGetStringWidth(int /*font*/, const char* /*text*/, int /*length*/) {
    return 0;
}
inline void MC_grpDrawString(_MC_GrpFrameBuffer*, int /*x*/, int /*y*/, const char* /*text*/,
                             int /*length*/, const _MC_GrpContext*) {}
inline void MC_grpDrawUnicodeString(_MC_GrpFrameBuffer*, int /*x*/, int /*y*/,
                                    const char16_t* /*text*/, int /*length*/,
                                    const _MC_GrpContext*) {}

/// Reports success, yet leaves `image` as it was.
inline int MC_grpCreateImage(_MC_GrpImage** /*image*/, const void* /*data*/) {
    return 1;
}
inline void MC_grpDestroyImage(_MC_GrpImage*) {}
inline _MC_GrpFrameBuffer* MC_grpGetImageFrameBuffer(_MC_GrpImage*) {
    return nullptr;
}
inline int MC_grpGetImageProperty(_MC_GrpImage*, int /*property*/) {
    return 0;
}
inline int MC_grpDecodeNextImage(_MC_GrpImage*) {
    return 0;
}
inline int MC_grpEncodeImage(const _MC_GrpFrameBuffer*, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                             int* /*length*/) {
    return 0;
}
inline void MC_grpDrawImage(_MC_GrpFrameBuffer*, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                            _MC_GrpImage*, int /*sourceX*/, int /*sourceY*/,
                            const _MC_GrpContext*) {}
inline void MC_grpDrawImageRegion(_MC_GrpFrameBuffer*, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                                  _MC_GrpImage*, int /*sourceX*/, int /*sourceY*/,
                                  int /*transform*/, const _MC_GrpContext*) {}

inline void MC_grpDrawPolygon(_MC_GrpFrameBuffer*, const int* /*xs*/, const int* /*ys*/,
                              int /*count*/, const _MC_GrpContext*) {}
inline void MC_grpFillPolygon(_MC_GrpFrameBuffer*, const int* /*xs*/, const int* /*ys*/,
                              int /*count*/, const _MC_GrpContext*) {}

inline void MC_grpCopyArea(_MC_GrpFrameBuffer*, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                           int /*sourceX*/, int /*sourceY*/, const _MC_GrpContext*) {}
inline void MC_grpCopyFrameBuffer(_MC_GrpFrameBuffer*, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                                  const _MC_GrpFrameBuffer* /*source*/, int /*sourceX*/,
                                  int /*sourceY*/, const _MC_GrpContext*) {}
inline void MC_grpGetRGBPixels(const _MC_GrpFrameBuffer*, int /*x*/, int /*y*/, int /*w*/,
                               int /*h*/, uint32_t* /*pixels*/, int /*stride*/) {}
inline void MC_grpSetRGBPixels(_MC_GrpFrameBuffer*, int /*x*/, int /*y*/, int /*w*/, int /*h*/,
                               const uint32_t* /*pixels*/, int /*stride*/, const _MC_GrpContext*) {}

inline int MC_grpPostEvent(int /*program*/, int /*type*/, intptr_t /*p1*/, intptr_t /*p2*/) {
    return 0;
}
