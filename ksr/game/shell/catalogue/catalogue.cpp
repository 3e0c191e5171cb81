/*
 * Builds the table that describes each resource by its id: file, type, pixel format, quads and
 * high-resolution twin. `addPair` is the core: it fills a picture's row, derives the twin's row
 * from it and links the two. The single pictures come from a list, while those of boxes and
 * drawings have computed names and ids. Exceptions are patched in after the pairs exist, because
 * `twinOf` follows the link that `addPair` sets. The table is built at the first request and
 * shared from then on.
 */
#include "ksr/game/shell/catalogue/catalogue.h"

#include <string_view>
#include <utility>

#include "ksr/game/shell/catalogue/boxes.h"

namespace {

// The first format takes 32 bits a pixel and the others 16. 565 has no alpha, 5551 has one bit of
// it and 4444 has four.
constexpr Texture2DPixelFormat k8888 = PIXEL_FORMAT_RGBA8888;
constexpr Texture2DPixelFormat k565 = PIXEL_FORMAT_RGB565;
constexpr Texture2DPixelFormat k4444 = PIXEL_FORMAT_RGBA4444;
constexpr Texture2DPixelFormat k5551 = PIXEL_FORMAT_RGBA5551;

/// Two rows: a picture and its high-resolution twin, whose name has "_hd" before the extension.
struct PicturePair {
    int id;
    // A view, not a copy. The text must last until `addPair` has stored it in the row.
    std::string_view file;
    // Goes to the twin as well, unless `kTwinQuadCounts` names another number for it.
    int quadCount;
    Texture2DPixelFormat format;
    // The id of the twin's row. It must not be in use by another resource, since `addPair`
    // overwrites that row.
    int twin;
    Texture2DPixelFormat twinFormat;
};

// Rows are placed by id, so the order of this list has no effect. The names must match the files
// exactly: the German pictures, for one, have "gr" in theirs.
constexpr PicturePair kPictures[] = {
    {IMAGE_MAKER_LOGO, "morvanta.png", 0, k8888, 3, k8888},
    {IMAGE_LOADER_BAR, "loaderbar_full.png", 0, k8888, 4, k8888},
    {IMAGE_LAUNCH_SCREEN, "Default.png", 0, k565, 5, k8888},

    {IMAGE_MENU_BUTTON_DEFAULT, "menu_button_default.png", 2, k8888, 14, k8888},
    {FONT_BIG, "big_font.png", 207, k4444, 15, k4444},
    {FONT_SMALL, "small_font.png", 207, k4444, 16, k4444},
    {IMAGE_MENU_LOADING, "menu_loading.png", 4, k8888, 17, k8888},
    {IMAGE_DRAWING_CANVAS, "drawing_canvas.png", 1, k8888, 18, k8888},
    {IMAGE_DRAWINGS_BIGPAGE_MARKERS, "menu_drawings_bigpage_markers.png", 7, k8888, 19, k8888},
    {IMAGE_MENU_BUTTON_SHORT, "menu_button_short.png", 2, k8888, 20, k8888},
    {IMAGE_DRAWINGS_PARTICLES, "drawings_particles.png", 3, k8888, 21, k8888},

    {IMAGE_MENU_BACKGROUND, "menu_bgr.jpeg", 2, k565, 68, k565},
    {IMAGE_MENU_BUTTON_VANTLE, "menu_button_vantle.png", 2, k8888, 69, k8888},
    {IMAGE_MENU_POPUP, "menu_popup.png", 6, k4444, 70, k4444},
    {IMAGE_MENU_BUTTON_VANTLE_ICON, "menu_button_vantle_icon.png", 1, k8888, 71, k8888},
    {IMAGE_MENU_LOGO, "menu_logo.png", 7, k8888, 72, k8888},
    {IMAGE_MENU_LEVEL_SELECTION, "menu_level_selection.png", 6, k8888, 73, k8888},
    {IMAGE_MENU_PACK_SELECTION, "menu_pack_selection.png", 22, k8888, 74, k8888},
    {IMAGE_MENU_EXTRA_BUTTONS, "menu_extra_buttons.png", 6, k8888, 75, k8888},
    {IMAGE_MENU_EXTRA_BUTTONS_EN, "menu_extra_buttons_en.png", 1, k4444, 76, k8888},
    {IMAGE_MENU_SHADOW, "menu_shadow.png", 1, k8888, 77, k8888},
    {IMAGE_CANDY_SELECT_DEMO, "candy_select_fx_demo.png", 2, k8888, 78, k8888},

    {IMAGE_HUD_BUTTONS, "hud_buttons.png", 2, k4444, 92, k8888},
    {IMAGE_CANDY_01, "obj_candy_01.png", 10, k8888, 95, k8888},
    {IMAGE_SPIDER, "obj_spider.png", 13, k4444, 96, k8888},
    {IMAGE_CONFETTI, "confetti_particles.png", 27, k4444, 97, k8888},
    {IMAGE_MENU_PAUSE, "menu_pause.png", 1, k8888, 93, k8888},
    {IMAGE_MENU_RESULT, "menu_result.png", 17, k4444, 94, k8888},
    {FONT_NUMBERS_BIG, "font_numbers_big.png", 10, k4444, 98, k8888},
    {IMAGE_MENU_RESULT_EN, "menu_result_en.png", 1, k4444, 100, k8888},
    {IMAGE_HUD_BUTTONS_EN, "hud_buttons_en.png", 2, k4444, 99, k8888},
    {IMAGE_CANDY_02, "obj_candy_02.png", 10, k8888, 101, k8888},
    {IMAGE_CANDY_03, "obj_candy_03.png", 10, k8888, 102, k8888},
    {IMAGE_CANDY_FX, "obj_candy_fx.png", 16, k8888, 103, k8888},
    {IMAGE_DRAWING_HIDDEN, "drawing_hidden.png", 3, k8888, 104, k8888},

    {IMAGE_STAR_DISAPPEAR, "obj_star_disappear.png", 13, k4444, 155, k4444},
    {IMAGE_BUBBLE_FLIGHT, "obj_bubble_flight.png", 13, k4444, 137, k8888},
    {IMAGE_BUBBLE_POP, "obj_bubble_pop.png", 12, k4444, 138, k8888},
    {IMAGE_HOOK_AUTO, "obj_hook_auto.png", 3, k4444, 147, k8888},
    {IMAGE_SPIKES_04, "obj_spikes_04.png", 1, k4444, 154, k8888},
    {IMAGE_BUBBLE_ATTACHED, "obj_bubble_attached.png", 4, k4444, 136, k8888},
    {IMAGE_HOOK_01, "obj_hook_01.png", 2, k4444, 145, k8888},
    {IMAGE_HOOK_02, "obj_hook_02.png", 2, k4444, 146, k8888},
    {IMAGE_STAR_IDLE, "obj_star_idle.png", 59, k8888, 156, k8888},
    {IMAGE_HUD_STAR, "hud_star.png", 11, k4444, 135, k8888},
    {IMAGE_SPIKES_03, "obj_spikes_03.png", 1, k4444, 153, k8888},
    {IMAGE_SPIKES_02, "obj_spikes_02.png", 1, k4444, 152, k8888},
    {IMAGE_SPIKES_01, "obj_spikes_01.png", 1, k4444, 151, k8888},
    {IMAGE_CHAR_ANIMATIONS, "char_animations.png", 113, k4444, 133, k8888},
    {IMAGE_CHAR_ANIMATIONS_IDLE, "char_animations_idle.png", 60, k4444, 134, k8888},
    {IMAGE_HOOK_REGULATED, "obj_hook_regulated.png", 4, k4444, 149, k8888},
    {IMAGE_ELECTRODES, "obj_electrodes.png", 5, k8888, 139, k8888},
    {IMAGE_ROTATABLE_SPIKES_01, "obj_rotatable_spikes_01.png", 3, k8888, 140, k8888},
    {IMAGE_ROTATABLE_SPIKES_02, "obj_rotatable_spikes_02.png", 1, k8888, 141, k8888},
    {IMAGE_ROTATABLE_SPIKES_03, "obj_rotatable_spikes_03.png", 1, k8888, 142, k8888},
    {IMAGE_ROTATABLE_SPIKES_04, "obj_rotatable_spikes_04.png", 1, k8888, 143, k8888},
    {IMAGE_ROTATABLE_SPIKES_BUTTON, "obj_rotatable_spikes_button.png", 4, k8888, 144, k8888},
    {IMAGE_HOOK_MOVABLE, "obj_hook_movable.png", 5, k8888, 148, k8888},
    {IMAGE_PUMP, "obj_pump.png", 9, k4444, 150, k8888},
    {IMAGE_TUTORIAL_SIGNS, "tutorial_signs.png", 10, k4444, 157, k8888},
    {IMAGE_HAT, "obj_hat.png", 5, k8888, 158, k8888},
    {IMAGE_BOUNCER_01, "obj_bouncer_01.png", 5, k8888, 159, k8888},
    {IMAGE_BOUNCER_02, "obj_bouncer_02.png", 6, k8888, 160, k8888},

    {IMAGE_MENU_EXTRA_BUTTONS_RU, "menu_extra_buttons_ru.png", 1, k4444, 227, k8888},
    {IMAGE_MENU_EXTRA_BUTTONS_DE, "menu_extra_buttons_gr.png", 1, k4444, 226, k8888},
    {IMAGE_MENU_EXTRA_BUTTONS_FR, "menu_extra_buttons_fr.png", 1, k4444, 225, k8888},
    {IMAGE_MENU_RESULT_RU, "menu_result_ru.png", 1, k4444, 232, k8888},
    {IMAGE_MENU_RESULT_DE, "menu_result_gr.png", 1, k4444, 231, k8888},
    {IMAGE_MENU_RESULT_FR, "menu_result_fr.png", 1, k4444, 230, k8888},
    {IMAGE_HUD_BUTTONS_RU, "hud_buttons_ru.png", 2, k4444, 229, k8888},
    {IMAGE_HUD_BUTTONS_DE, "hud_buttons_gr.png", 2, k4444, 228, k8888},

    {IMAGE_DRAWINGS_THUMB_PAGE, "menu_drawings_thumb_page.png", 1, k8888, 278, k8888},
    {IMAGE_DRAWING_CANVAS_LOCKED, "drawing_canvas_locked.png", 1, k8888, 279, k8888},
    {IMAGE_DRAWING_FACEBOOK, "drawing_facebook.png", 1, k8888, 280, k8888},
    {IMAGE_DRAWINGS_MENU_MARKERS, "drawings_menu_markers.png", 26, k8888, 281, k8888},
    {IMAGE_DRAWINGS_BACKGROUND, "menu_drawings_bgr.png", 2, k8888, 295, k8888},
    {IMAGE_ARTIST, "glumph_artist.png", 1, k8888, 296, k8888},
};

// Sounds and music share one type and have no twin, so an id and a file are enough.
constexpr std::pair<int, const char*> kSounds[] = {
    {SOUND_TAP, "tap.ogg"},
    {SOUND_BUBBLE_BREAK, "bubble_break.ogg"},
    {SOUND_BUBBLE, "bubble.ogg"},
    {SOUND_CANDY_BREAK, "candy_break.ogg"},
    {SOUND_MONSTER_CHEWING, "monster_chewing.ogg"},
    {SOUND_MONSTER_CLOSE, "monster_close.ogg"},
    {SOUND_MONSTER_OPEN, "monster_open.ogg"},
    {SOUND_MONSTER_SAD, "monster_sad.ogg"},
    {SOUND_ROPE_BLEAK_1, "rope_bleak_1.ogg"},
    {SOUND_ROPE_BLEAK_2, "rope_bleak_2.ogg"},
    {SOUND_ROPE_BLEAK_3, "rope_bleak_3.ogg"},
    {SOUND_ROPE_BLEAK_4, "rope_bleak_4.ogg"},
    {SOUND_ROPE_GET, "rope_get.ogg"},
    {SOUND_SCRAPE, "scrape.ogg"},
    {SOUND_STAR_1, "star_1.ogg"},
    {SOUND_STAR_2, "star_2.ogg"},
    {SOUND_STAR_3, "star_3.ogg"},
    {SOUND_ELECTRIC, "electric.ogg"},
    {SOUND_PUMP_1, "pump_1.ogg"},
    {SOUND_PUMP_2, "pump_2.ogg"},
    {SOUND_PUMP_3, "pump_3.ogg"},
    {SOUND_PUMP_4, "pump_4.ogg"},
    {SOUND_SPIDER_ACTIVATE, "spider_activate.ogg"},
    {SOUND_SPIDER_FALL, "spider_fall.ogg"},
    {SOUND_SPIDER_WIN, "spider_win.ogg"},
    {SOUND_WHEEL, "wheel.ogg"},
    {SOUND_WIN, "win.ogg"},
    {SOUND_GRAVITY_OFF, "gravity_off.ogg"},
    {SOUND_GRAVITY_ON, "gravity_on.ogg"},
    {SOUND_CANDY_LINK, "candy_link.ogg"},
    {SOUND_TELEPORT, "teleport.ogg"},
    {SOUND_BOUNCER, "bouncer.ogg"},
    {SOUND_SPIKE_ROTATE_IN, "spike_rotate_in.ogg"},
    {SOUND_SPIKE_ROTATE_OUT, "spike_rotate_out.ogg"},
    {MUSIC_MENU, "menu_music.ogg"},
    {MUSIC_GAME, "game_music.ogg"},
};

// Listed here because `addPair` does not set a type. Both rows of each pair become fonts.
constexpr int kFonts[] = {FONT_BIG, FONT_SMALL, FONT_NUMBERS_BIG};
/// Their twins are smoothed like all others.
constexpr int kUnsmoothed[] = {IMAGE_LOADER_BAR, FONT_SMALL,           IMAGE_MENU_BACKGROUND,
                               IMAGE_CONFETTI,   IMAGE_STAR_DISAPPEAR, IMAGE_STAR_IDLE,
                               IMAGE_HUD_STAR};
/// The twins that are not cut like their plain picture, by that picture.
constexpr std::pair<int, int> kTwinQuadCounts[] = {
    {IMAGE_BUBBLE_FLIGHT, 14},
    {IMAGE_HOOK_AUTO, 2},
    {IMAGE_ROTATABLE_SPIKES_01, 1},
    {IMAGE_BOUNCER_02, 5},
};

// By box, from 0. The seventh has 4 quads because its earth marker is quad 3, and the fifth has
// the screen quad alone. If `kBoxCount` grows without a new number here, the added box silently
// gets 0.
constexpr int kBackgroundQuadCounts[kBoxCount] = {2, 3, 3, 3, 1, 3, 4, 2, 3};
constexpr int kCoverQuadCount = 2;

// How many rows after a numbered picture its twin comes.
constexpr int kBoxTwinDistance = 27;
// These distances tie the code to the numbering of the ids. An id inserted between a picture and
// its twin would send the twin's data to the wrong row.
constexpr int kDrawingTwinDistance = 13;
constexpr int kThumbTwinDistance = 19;

// The float literal matters: 5 / 3 in whole numbers would be 1 instead of about 1.67.
constexpr float kBackgroundScaleY = 5.0f / 3;
constexpr float kCoverScaleY = 1.65f;

/// Files are numbered from 01.
std::string numberedFile(const char* prefix, int index, const char* suffix) {
    // Index 0 gives "1", padded to "01", and index 9 gives "10" with no padding. The index must
    // stay below 99: with three digits the unsigned subtraction wraps round and the string
    // constructor throws.
    const std::string number = std::to_string(index + 1);
    return prefix + std::string(2 - number.size(), '0') + number + suffix;
}

// Valid only after `addPair` has linked the row, and no longer once the link is set to
// `kNoResource`.
CatalogueRow& twinOf(Catalogue& rows, int id) {
    return rows[rows[id].twin];
}

// The plain row is filled first, because the twin starts as a copy of it and then changes only
// where it differs.
void addPair(Catalogue& rows, const PicturePair& pair) {
    CatalogueRow& plain = rows[pair.id];
    plain.file = pair.file;
    plain.quadCount = pair.quadCount;
    plain.format = pair.format;

    // The assignment yields the row on its left, so `twin` refers to the row in the table and not
    // to a copy.
    CatalogueRow& twin = rows[pair.twin] = plain;
    // Inserted at the last dot: "hud_star.png" becomes "hud_star_hd.png". A name without a dot
    // would make `insert` throw.
    twin.file.insert(twin.file.rfind('.'), "_hd");
    twin.format = pair.twinFormat;
    twin.highResolution = true;
    // Linked last. Done before the copy, it would leave the twin's row naming itself as its own
    // twin.
    plain.twin = pair.twin;
}

// Adds three pairs for a box. For box 0 the plain files are "bgr_01.jpeg", "char_support_01.png"
// and "bgr_01_cover.jpeg", and each twin's id is 27 higher.
void addBoxPictures(Catalogue& rows, int box) {
    const auto add = [&](int id, const char* prefix, const char* suffix, int quadCount) {
        // Kept in a variable because the pair holds just a view of the name, which must stay alive
        // during the call.
        const std::string file = numberedFile(prefix, box, suffix);
        addPair(rows, {id, file, quadCount, k8888, id + kBoxTwinDistance, k8888});
    };
    add(boxBackgroundImage(box), "bgr_", ".jpeg", kBackgroundQuadCounts[box]);
    add(boxSupportImage(box), "char_support_", ".png", 1);
    add(boxCoverImage(box), "bgr_", "_cover.jpeg", kCoverQuadCount);

    // Background and cover twins get a vertical scale of their own, while the support's twin keeps
    // the default. Both are set through the link, so this has to come before the cover's link is
    // cut below.
    twinOf(rows, boxBackgroundImage(box)).highResolutionScaleY = kBackgroundScaleY;
    twinOf(rows, boxCoverImage(box)).highResolutionScaleY = kCoverScaleY;
    // Every screen shows the standard covers; the others only keep their rows.
    rows[boxCoverImage(box)].twin = kNoResource;
}

// Each drawing has a full picture and a thumbnail under the same number, with one quad each. Their
// twins lie at different distances, so the distance is passed in.
void addDrawing(Catalogue& rows, int drawing) {
    const auto add = [&](int id, const char* prefix, int twinDistance) {
        const std::string file = numberedFile(prefix, drawing, ".png");
        addPair(rows, {id, file, 1, k5551, id + twinDistance, k5551});
    };
    add(IMAGE_DRAWING_01 + drawing, "drawing_", kDrawingTwinDistance);
    add(IMAGE_DRAWINGS_THUMB_01 + drawing, "drawings_thumb_", kThumbTwinDistance);
}

// The pairs must all exist before the loops that follow, which correct single values in finished
// rows.
void addSinglePictures(Catalogue& rows) {
    for (const PicturePair& pair : kPictures) {
        addPair(rows, pair);
    }
    for (const int id : kFonts) {
        rows[id].type = twinOf(rows, id).type = RESOURCE_FONT;
    }
    for (const int id : kUnsmoothed) {
        // Changes the plain row alone. The twin was copied from it earlier and so keeps the
        // default.
        rows[id].smooth = false;
    }
    // Replaces the count copied from the plain picture: the bubble's flight has 13 quads in the
    // plain file but 14 in the twin.
    for (const auto& [id, quadCount] : kTwinQuadCounts) {
        twinOf(rows, id).quadCount = quadCount;
    }
    // This file does not follow the "_hd" pattern, so the derived name "Default_hd.png" is
    // replaced.
    twinOf(rows, IMAGE_LAUNCH_SCREEN).file = "Default@2x.png";
    twinOf(rows, IMAGE_MENU_BACKGROUND).highResolutionScaleY = kBackgroundScaleY;
}

// The parts fill separate rows, so an id that two of them shared would keep the data of the later
// one.
Catalogue makeCatalogue() {
    Catalogue rows;
    addSinglePictures(rows);
    for (int box = 0; box < kBoxCount; ++box) {
        addBoxPictures(rows, box);
    }
    for (int drawing = 0; drawing < kDrawingCount; ++drawing) {
        addDrawing(rows, drawing);
    }
    for (const auto& [id, file] : kSounds) {
        // Replaces the whole row. What is not named here, such as the twin, takes its default.
        rows[id] = {file, RESOURCE_SOUND};
    }
    rows[STRINGS_MENU] = {"menu_strings.xml", RESOURCE_STRINGS};
    return rows;
}

}  // namespace

// The local static is built once, at the first call, even if several threads ask together. That
// also makes it usable while other globals are still being initialised. Callers get a reference to
// the one table, which they cannot change.
const Catalogue& resourceCatalogue() {
    static const Catalogue rows = makeCatalogue();
    return rows;
}
