// The groups in which the screens load and free resources.
#pragma once

#include <array>

#include "ksr/engine/resources/resource_mgr.h"
#include "ksr/game/shell/catalogue/boxes.h"
#include "ksr/game/shell/catalogue/resource_ids.h"

/// The ids from `First` to `Last`, and the end mark.
template <int First, int Last>
struct ResourcePack {
    // Takes in every number of the range, so an id added between First and Last joins the pack,
    // and reordering the ids can change what is loaded.
    constexpr ResourcePack() {
        for (int id = First; id <= Last; ++id) {
            ids[id - First] = id;
        }
        ids.back() = kEndOfPack;
    }
    // The length is lost here, so readers must stop at kEndOfPack. The pointer leads into this
    // object and is good only while the pack lives.
    constexpr operator const int*() const { return ids.data(); }

    // One place more than the ids need, for the end mark: First 5 and Last 7 give 7 - 5 + 2 = 4
    // places, for 5, 6, 7 and kEndOfPack.
    std::array<int, Last - First + 2> ids{};
};

template <int Box>
using BoxPack = ResourcePack<boxBackgroundImage(Box), boxSupportImage(Box)>;
// First and Last are the same id, so the array holds that one picture and the end mark.
template <int Box>
using CoverPack = ResourcePack<boxCoverImage(Box), boxCoverImage(Box)>;

// These packs hold untranslated ids; KSRResourceMgr puts in the twin or the language's picture
// when it loads or frees them.
inline constexpr ResourcePack<IMAGE_MAKER_LOGO, IMAGE_LOADER_BAR> PACK_STARTUP;
inline constexpr ResourcePack<STRINGS_MENU, SOUND_SPIKE_ROTATE_OUT> PACK_COMMON;
inline constexpr ResourcePack<IMAGE_MENU_BUTTON_DEFAULT, IMAGE_DRAWINGS_PARTICLES>
    PACK_COMMON_IMAGES;
inline constexpr ResourcePack<IMAGE_MENU_BACKGROUND, IMAGE_CANDY_SELECT_DEMO> PACK_MENU;
inline constexpr ResourcePack<MUSIC_MENU, MUSIC_GAME> PACK_MUSIC;
inline constexpr ResourcePack<IMAGE_HUD_BUTTONS, IMAGE_DRAWING_HIDDEN> PACK_GAME;
inline constexpr ResourcePack<IMAGE_STAR_DISAPPEAR, IMAGE_BOUNCER_02> PACK_GAME_NORMAL;

inline constexpr BoxPack<0> PACK_GAME_01;
inline constexpr BoxPack<1> PACK_GAME_02;
inline constexpr BoxPack<2> PACK_GAME_03;
inline constexpr BoxPack<3> PACK_GAME_04;
inline constexpr BoxPack<4> PACK_GAME_05;
inline constexpr BoxPack<5> PACK_GAME_06;
inline constexpr BoxPack<6> PACK_GAME_07;
inline constexpr BoxPack<7> PACK_GAME_08;
inline constexpr BoxPack<8> PACK_GAME_09;

inline constexpr CoverPack<0> PACK_GAME_COVER_01;
inline constexpr CoverPack<1> PACK_GAME_COVER_02;
inline constexpr CoverPack<2> PACK_GAME_COVER_03;
inline constexpr CoverPack<3> PACK_GAME_COVER_04;
inline constexpr CoverPack<4> PACK_GAME_COVER_05;
inline constexpr CoverPack<5> PACK_GAME_COVER_06;
inline constexpr CoverPack<6> PACK_GAME_COVER_07;
inline constexpr CoverPack<7> PACK_GAME_COVER_08;
inline constexpr CoverPack<8> PACK_GAME_COVER_09;

// Indexed by box from 0, while the pack names count from 1: kBoxPacks[3] is PACK_GAME_04. If
// kBoxCount grows, a place without a pack here is a null pointer, with no error from the compiler.
inline constexpr std::array<const int*, kBoxCount> kBoxPacks = {
    PACK_GAME_01, PACK_GAME_02, PACK_GAME_03, PACK_GAME_04, PACK_GAME_05,
    PACK_GAME_06, PACK_GAME_07, PACK_GAME_08, PACK_GAME_09};
inline constexpr std::array<const int*, kBoxCount> kCoverPacks = {
    PACK_GAME_COVER_01, PACK_GAME_COVER_02, PACK_GAME_COVER_03,
    PACK_GAME_COVER_04, PACK_GAME_COVER_05, PACK_GAME_COVER_06,
    PACK_GAME_COVER_07, PACK_GAME_COVER_08, PACK_GAME_COVER_09};
