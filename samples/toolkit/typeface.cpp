/*
 * Loads the fonts from fixed paths with FreeType and wraps them as cairo faces. Each thread loads
 * its own full set on its first call, then picks from it by enum value.
 */
#include "samples/toolkit/typeface.h"

#include <cairo-ft.h>

#include <array>
#include <stdexcept>
#include <string>

namespace samples {
namespace {

cairo_font_face_t* load(const char* path) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path, 0, &face) != 0) {
        throw std::runtime_error(std::string("cannot load the font ") + path);
    }
    // The cairo face uses the FreeType face without owning it, so neither face nor library is
    // closed here.
    return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}

}  // namespace

cairo_font_face_t* fontFace(Typeface typeface) {
    // A FreeType face must not be shared between threads.
    thread_local const std::array faces{
        load(FONT_ROUNDED),
        load(FONTS_SANS "/OpenSans-Bold.ttf"),
        load(FONTS_SANS "/OpenSans-ExtraBold.ttf"),
        load(FONTS_SANS "/OpenSans-ExtraBoldItalic.ttf"),
        load(FONTS_SANS "/OpenSans-CondBold.ttf"),
    };
    // The list above must keep the order of `Typeface`.
    return faces.at(static_cast<size_t>(typeface));
}

}  // namespace samples
