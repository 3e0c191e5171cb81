// The pictures of the player's card, his belongings and his records.

#include "hollin/career/my_league/my_league_layout.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/input/touch_manager.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"

namespace {

using namespace MyLeagueArt;
using Toolkit = CScMenuUtility;

// Looks below this number are bare faces; those of the head wear follow.
constexpr int kFacesBeforeWear = 7;

// Same order as the `looks` values on the card, which pairs the two by index.
constexpr BaseColumn kLookColumns[] = {BASE_COLUMN_FACE, BASE_COLUMN_TYPE, BASE_COLUMN_HAIR,
                                       BASE_COLUMN_SKIN};

using MyLeagueSave::player;

// Wear of the technique kind takes the place of the face: its look is the item's id plus seven.
// Without such an item the created face is shown.
int wornLook(const MyLeaguePlayer& me) {
    const int head = me.wornItems[WEAR_TECHNIQUE];
    return head == kEmptySlot ? me.face : head + kFacesBeforeWear;
}

/// The portrait's kit items count from 1; 0 is the club's own.
int kitItem(const MyLeaguePlayer& me, eWearKind kind) {
    const int id = me.wornItems[kind];
    // Takes away the first id of the kind and adds 1, to keep 0 free for the club's kit. For kind
    // 2, whose ids start at 24, item 25 becomes 25 - 24 + 1 = 2.
    return id == kEmptySlot ? 0 : id - kWearPerKind * kind + 1;
}

}  // namespace

// Later drawing lies over earlier, so the panels come first and the portrait, chart and words
// follow.
void CScMenuMyLeague::DRAW_HANDLE_MYL_MYINFO() {
    const MyLeaguePlayer& me = player();
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_CARD);
    drawScreenPanels(layout);
    drawPortrait(layout.box(BOX_PORTRAIT), wornLook(me), kitItem(me, WEAR_STAMINA),
                 kitItem(me, WEAR_SPEED));
    // The kicking kind is the charm, which has no place in the portrait and shows as sparkles
    // instead. They are asked for on every draw and removed by EndProcess when the screen is left.
    if (me.wornItems[WEAR_KICKING] != kEmptySlot) {
        emitCharmAura(layout.box(BOX_PORTRAIT));
    }
    Toolkit::DrawBoundFrame(layout.box(CARD_BADGE), FRAME_POSITION_BADGE + me.position,
                            RES_PZX_MYL_MAIN);
    std::array<int, 4> abilities{};
    for (int place = 0; place < 4; ++place) {
        // The chart expects table order, so the abilities are fetched through
        // kAbilitiesInTableOrder and not by their own numbers.
        abilities[place] = me.GetAbility(kAbilitiesInTableOrder[place], true, false);
    }
    drawAbilityChart(layout.box(BOX_CHART), abilities);
    Toolkit::DrawWordCenter(me.name.str().c_str(), layout.box(CARD_NAME), kPixelWhite);
    const int looks[] = {me.face, me.playerType, me.hairColour, me.skinColour};
    for (int look = 0; look < 4; ++look) {
        Toolkit::DrawWordCenter(menuText(RES_XLS_BASE, kLookColumns[look], looks[look]),
                                layout.box(CARD_FIRST_LOOK + look), kPixelWhite);
    }
    for (int kind = 0; kind < WEAR_KIND_COUNT; ++kind) {
        // A kind with nothing worn leaves its box blank; the empty mark must not reach the item
        // table as a row.
        if (const int id = me.wornItems[kind]; id != kEmptySlot) {
            Toolkit::DrawMovingWord(menuText(RES_XLS_ITEM, ITEM_COLUMN_NAME, id),
                                    layout.box(CARD_FIRST_WEAR + kind), kPixelWhite);
        }
    }
    // The card offers nothing to touch, so no area of an earlier screen may stay active under it.
    CBBGTouchMgr::instance().ClearAllTouchRect();
}

void CScMenuMyLeague::DRAW_HANDLE_MYL_MYITEMNSKILL() {
    const MyLeaguePlayer& me = player();
    const MenuLayout layout(RES_PZX_MYL_MAIN, FRAME_BELONGINGS);
    const int ticks = CScProtocol::instance().m_selectionAnimation;
    drawScreenPanels(layout);
    CBBGTouchMgr& touch = CBBGTouchMgr::instance();
    // The list is built anew on every draw. touchBelonging takes a touched number as a place in
    // this list, so it has to start empty and without an offset.
    touch.ClearAllTouchRect();
    touch.m_keymap = nullptr;
    touch.m_itemOffset = 0;

    const auto drawItems = [&](int group, const auto& slots) {
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
            const TGXRECT place = layout.box(belongingBox(group, slot));
            if (slots[slot] != kEmptySlot) {
                // An item's id is also the number of its picture in the item art.
                Toolkit::DrawBoundFrame(place, slots[slot], RES_PZX_MYL_ITEM);
            }
        }
    };
    // `firstRow` is where the group's skills begin in the skill table: 0 for plus skills,
    // kSkillsOfEachSign for minus skills.
    const auto drawSkills = [&](int group, const auto& slots, int firstRow) {
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) {
            if (slots[slot] != kNoSkill) {
                Toolkit::DrawMovingWord(menuText(RES_XLS_SKILL_BASE, 0, slots[slot] + firstRow),
                                        layout.box(belongingBox(group, slot)), kPixelWhite);
            }
        }
    };
    drawItems(GROUP_TRAINING_EQUIPMENT, me.trainingEquipment);
    drawItems(GROUP_PERMANENT_ITEMS, me.permanentItems);
    drawSkills(GROUP_PLUS_SKILLS, me.plusSkills, 0);
    drawSkills(GROUP_MINUS_SKILLS, me.minusSkills, kSkillsOfEachSign);
    // Drawn after the contents so that the cursor lies on top of them.
    const TGXRECT selected = layout.box(belongingBox(m_belongings.group, m_belongings.slot));
    Toolkit::DrawBoundLeftUpFrame(
        Toolkit::instance().VibeButton(selected),
        blinkFrame(m_belongings.inSkills ? FRAME_SKILL_CURSOR : FRAME_ITEM_CURSOR, ticks),
        RES_PZX_MYL_MAIN);
    // Four pieces of equipment, six items and twice six skills make 22. Empty slots are added too,
    // because leaving one out would shift the number of every later entry.
    for (int entry = 0; entry < 22; ++entry) {
        touch.AddTouchRect(toScreen(layout.box(BELONGINGS_FIRST_SLOT + entry)));
    }

    // Indexed by BelongingGroup, since the tip kinds are 1, 2, 4 and 8 and not the group numbers.
    // Group 2 with slot 1 makes the key 4 * 65,536 + 1 = 262,145.
    constexpr int kTipKinds[] = {TIP_TRAINING_EQUIPMENT, TIP_PERMANENT_ITEM, TIP_PLUS_SKILL,
                                 TIP_MINUS_SKILL};
    // Set afresh on every draw because the tip is appended; otherwise it would grow each time. For
    // an empty slot only this prefix remains.
    m_tip = "!cFFFFFF";
    GET_ITEMNSKILL_TIP_STRING(m_tip, kTipKinds[m_belongings.group] * 65536 + m_belongings.slot);
    CScCommonUI::DrawBottomGradientText(m_tip.c_str());
}

// Draws either sheet: the table asks back for each year's label and figures. The team's label is
// the competition of that year, the player's is the nickname he had in it.
void CScMenuMyLeague::drawRecords(bool team) {
    const MyLeagueBlock& block = MyLeagueSave::career();
    m_records.drawSheet();
    m_records.drawYears(
        block.player.year,
        [&](int year) -> std::string {
            if (team) {
                return isInternationalCupYear(year) ? "International Cup" : "Torvane League";
            }
            return block.nicknames.of(year).str();
        },
        [team](int year, int column) {
            return team ? GetTeamInfo(year, column) : GetMyInfo(year, column);
        });
}
