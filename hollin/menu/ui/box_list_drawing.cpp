// Draws the message boxes that list the super shots, and the one that upgrades a player.
#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/layout/choice_box_layout.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

// Paints the list of skills, for learning or for equipping, and the upgrade order of one player.
// Both read the saves and CScProtocol afresh at each draw, so whatever the key handlers change
// shows the next time. drawSkillList lays out the panels, has drawSkill paint each icon with its
// state and drawSkillFigures fill in the numbers for the skill under the cursor. drawPlayerUpgrade
// does the same for the abilities, where the cursor can also stand on the button below them. Both
// finish by registering touch areas that match the cursor's choices.
const MyLeaguePlayer& createdPlayer() {
    return CScSaveMgr::instance().m_myLeague.player;
}

int gPoints() {
    return CScSaveMgr::instance().m_option.gPoints;
}

void drawSkillFigures(const MenuLayout& layout, int skill) {
    using namespace SkillArt;
    const auto figure = [skill](int column) {
        return std::to_string(menuValue(RES_XLS_SPECIAL_SKILL, column, skill));
    };
    const auto show = [&layout](const std::string& text, int box) {
        CScMenuUtility::DrawBoldWordCenter(text.c_str(), layout.box(box), kPixelWhite);
    };
    show(figure(SUPER_SHOT_COLUMN_POPULARITY), BOX_POPULARITY);
    show(figure(SUPER_SHOT_COLUMN_SHOWN_VALUE), BOX_POWER);
    show(figure(SUPER_SHOT_COLUMN_G_COST) + 'G', BOX_COST);
    // Trainings done over trainings needed, such as 2/5. A learned skill shows a word instead of
    // the count.
    const std::string progress = std::to_string(createdPlayer().superShotTrainings[skill]) + '/' +
                                 figure(SUPER_SHOT_COLUMN_TRAININGS);
    show(createdPlayer().superShotsLearned[skill] ? "Completed" : progress, BOX_PROGRESS);
}

}  // namespace

void CScPopUpMgr::drawSkillList() {
    using namespace SkillArt;
    const bool learning = m_kind == MSGBOX_ACE_SKILL;
    const MenuLayout layout(RES_PZX_MYL_MAIN, learning ? FRAME_LEARN : FRAME_EQUIP);
    CScMenuUtility::DrawMyBox(layout.box(BOX_SKILL_PANEL), BOX_STYLE_DIALOG);
    layout.draw();
    CScMenuUtility::DrawMyBox(layout.box(BOX_SKILL_PAPER), BOX_STYLE_PAPER);
    for (int skill = 0; skill < kSuperShotCount; ++skill) {
        drawSkill(layout.box(BOX_FIRST_SKILL + skill), skill);
    }

    const char* name = menuText(RES_XLS_SPECIAL_SKILL, SUPER_SHOT_COLUMN_NAME, cursor());
    if (learning) {
        CScMenuUtility::DrawWordCenter(name, layout.box(BOX_SKILL_NAME), kPixelYellow);
        CScMenuUtility::DrawWordCenter(gPoints(), layout.box(BOX_SKILL_BALANCE), kPixelYellow, "G");
    } else {
        CScMenuUtility::DrawBoldWordCenter(name, layout.box(BOX_SKILL_NAME), kPixelWhite);
    }
    drawSkillFigures(layout, cursor());

    offerChoices(layout, kSuperShotCount);
    // The button acts as the select key on the skill under the cursor, so touching it doesn't move
    // the cursor.
    layout.addKeyTouch(MC_KEY_SELECT, TOUCH_SKILL_BUTTON);
}

void CScPopUpMgr::drawSkill(TGXRECT place, int skill) const {
    using namespace SkillArt;
    const auto& learned = createdPlayer().superShotsLearned;
    const bool equipping = m_kind == MSGBOX_SKILL_EQUIP;
    const bool selected = skill == cursor();
    // The icon keeps still while a message lies over the list.
    if (selected && !secondBox().isOpen()) {
        place = CScMenuUtility::instance().shaken(place);
    }
    const auto draw = [place](int frame) {
        CScMenuUtility::DrawBoundLeftUpFrame(place, frame, RES_PZX_MYL_MAIN);
    };

    // The marks below are painted over this icon, so it has to come first.
    draw(FRAME_FIRST_SKILL + skill);
    if (learned[skill]) {
        draw(FRAME_LEARNED);
    } else if (equipping || (skill > 0 && !learned[skill - 1])) {
        // When equipping, each skill not yet learned is locked. When learning, it is locked only
        // if the one before is missing: with just skill 0 learned, skill 1 is open and skill 2
        // locked. The first skill has none before it, hence the test for 0.
        draw(FRAME_LOCKED);
    }
    if (selected) {
        draw(blinkFrame(FRAME_SKILL_POINTER, m_openCounter));
    } else if (equipping && skill == createdPlayer().currentSuperShot) {
        draw(FRAME_EQUIPPED);
    }
}

// Appends to out and doesn't clear it. A current 40 with an increment of 10 puts 40 before the
// arrow and 50 after it, the latter in red; without an increment the colour stays. The second
// number stops at kMaxAbility.
void CScPopUpMgr::PLAYER_UP_STRING_MAKER(std::string& out, int row) {
    const Tag_Sea_PlayerUp& order = CScProtocol::instance().m_playerUp;
    out += CScMenuUtility::itoa2(order.current[row]) + "->";
    out += order.increments[row] != 0 ? "!cFF0000" : "";
    out += CScMenuUtility::itoa2(std::min(order.current[row] + order.increments[row], kMaxAbility));
}

void CScPopUpMgr::drawPlayerUpgrade() {
    using namespace UpgradeArt;
    constexpr int kRows = Tag_Sea_PlayerUp::kAbilityCount;
    const MenuSprites sprites(RES_PZX_MYL_MAIN);
    const MenuLayout layout(sprites, FRAME_UPGRADE);
    CScMenuUtility::DrawMyBox(layout.box(BOX_UPGRADE_PANEL), BOX_STYLE_DIALOG);
    CScMenuUtility::DrawMyBox(layout.box(BOX_UPGRADE_PAPER), BOX_STYLE_PAPER);
    layout.draw();
    for (int row = 0; row < kRows; ++row) {
        std::string text;
        PLAYER_UP_STRING_MAKER(text, row);
        CScMenuUtility::DrawBoldWordCenterBBF(text.c_str(), layout.box(BOX_FIRST_ROW + row),
                                              kPixelWhite);
    }
    CScMenuUtility::DrawBoldWordRight(CScProtocol::instance().m_playerUp.GetPrice(),
                                      layout.box(BOX_PRICE), kPixelWhite);
    CScMenuUtility::DrawBoldWordRight(gPoints(), layout.box(BOX_UPGRADE_BALANCE), kPixelYellow);
    offerChoices(layout, kRows);
    // Added after the rows, so the button is the choice numbered kRows.
    layout.addItemTouch(TOUCH_UPGRADE_BUTTON);

    // The cursor may equal kRows, so the layout needs one more box after the rows, for the button.
    const TGXRECT focus = layout.box(BOX_FIRST_ROW + cursor());
    TGXRECT button = layout.box(BOX_UPGRADE_BUTTON);
    if (cursor() < kRows) {
        sprites.drawAt(blinkFrame(FRAME_ROW_ARROWS, m_openCounter), focus.x, focus.y);
        // Arrow areas come in pairs per row: row 1 uses TOUCH_FIRST_ARROW + 2 and + 3. Only the
        // row under the cursor gets them, because keyPlayerUpgrade changes that row.
        layout.addKeyTouch(MC_KEY_LEFT, TOUCH_FIRST_ARROW + 2 * cursor());
        layout.addKeyTouch(MC_KEY_RIGHT, TOUCH_FIRST_ARROW + 2 * cursor() + 1);
    } else {
        button = CScMenuUtility::instance().shaken(button);
    }
    CScMenuUtility::DrawBoundEdgeFrame(button, FRAME_UPGRADE_BUTTON, sprites);
    sprites.drawAt(blinkFrame(FRAME_ROW_POINTER, m_openCounter), focus.x, focus.y);
}
