// The season's two shops: items kept for the career, bought with money, and items used at once,
// bought with G points.

#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/career/season/season_menu.h"
#include "hollin/career/season/stored_season.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

// Grid positions map to item rows by adding the shop's first row, so money entry 7 is row 87 and
// G-point entry 1 is row 91.
constexpr int kFirstMoneyItem = 80;
constexpr int kFirstGPointItem = 90;
constexpr uint16_t kFullCondition = 9999;

// Offsets from `kFirstMoneyItem` of the two items that act at the moment of purchase; for the
// others, buyMoneyItem only adds the item to the list.
enum MoneyItemEntry : int {
    MONEY_TRAINING_CAMP = 7,
    MONEY_POSTER_CAMPAIGN = 8,
};

// gPointRefusal and useGPointItem both switch on these offsets, so they must follow the order of
// the table rows from `kFirstGPointItem`. A new item with a lasting effect needs a case in both.
enum GPointItemEntry : int {
    G_PEP_TALK = 0,
    G_CLUB_DOCTOR = 1,
    G_GOLDEN_TROPHY = 2,
    G_SPA_DAY = 3,
    G_LOYALTY_PACT = 4,
    G_SUPPORTERS = 5,
    G_CASH_BOOST = 6,
};

using SeasonSave::season;
using SeasonSave::squadEntriesInUse;

// Uses its own purpose, so that closing a notice is not taken by keyShop for a yes to the buying
// question.
void notify(const char* text) {
    firstBox().show(Purpose::TEAM_SHOP_NOTICE, MSGBOX_OK, text);
}

void fillShop(ShopKind kind) {
    SeasonShopList& shop = CScProtocol::instance().m_seasonShop;
    if (kind == SHOP_KIND_MONEY) {
        shop = {};
    }
    shop.kind = kind;
    const int first = kind == SHOP_KIND_MONEY ? kFirstMoneyItem : kFirstGPointItem;
    for (int index = 0; index < kItemGridCells; ++index) {
        ShopEntry& entry = shop.entries[index];
        const int row = first + index;
        entry.id = row;
        entry.price = menuValue(
            RES_XLS_ITEM, kind == SHOP_KIND_MONEY ? ITEM_COLUMN_PRICE : ITEM_COLUMN_G_PRICE, row);
        // Only money prices get a text; for G points it stays empty and `price` alone holds the
        // cost.
        entry.priceText = kind == SHOP_KIND_MONEY ? CScMenuUtility::MakePriceWord(entry.price) : "";
        entry.description = menuText(RES_XLS_ITEM, ITEM_COLUMN_DESCRIPTION, row);
        entry.name = menuText(RES_XLS_ITEM, ITEM_COLUMN_NAME, row);
        // A row without a name is an empty cell, and keyShop ignores the select key on it.
        entry.present = !entry.name.empty();
    }
}

/// Why the G-point item of this entry cannot be bought now, or null.
const char* gPointRefusal(int index) {
    const SeasonBlock& block = season();
    const SeasonDirector& club = block.director;
    switch (index) {
        case G_PEP_TALK:
            return club.morale == kMaxMorale ? "!CMaximum morale." : nullptr;
        case G_CLUB_DOCTOR:
            return block.ailments.any() ? nullptr : "!CNo injury or illness exists.";
        case G_GOLDEN_TROPHY:
            return club.goldenTrophyMatches > 0 ? "!CGolden trophy already exists!" : nullptr;
        case G_SPA_DAY: {
            const auto first = block.conditions.begin();
            // Looks only at the entries in use. Without the created player the last slot is left
            // out, so its value cannot make a fully rested squad look tired.
            const bool full =
                std::all_of(first, first + squadEntriesInUse(),
                            [](uint16_t condition) { return condition == kFullCondition; });
            return full ? "!CMaximum condition." : nullptr;
        }
        case G_LOYALTY_PACT:
            return club.lossReductionHeld != 0 ? "!CItem has already been purchased." : nullptr;
        case G_SUPPORTERS:
            return club.supporterMatches > 0 ? "!CSupporters are already supporting your team."
                                             : nullptr;
        // The cash boost ends up here, as it can be bought again and again.
        default:
            return nullptr;
    }
}

// Applies the effect without checking price or need; keyShop must have asked gPointRefusal and
// buyGPointItem must have taken the points first.
void useGPointItem(int index) {
    constexpr int kPepTalkMorale = 50;
    constexpr int kGoldenTrophyMatches = 5;
    constexpr int kCashBoost = 10;
    SeasonBlock& block = season();
    SeasonDirector& club = block.director;
    switch (index) {
        case G_PEP_TALK:
            club.morale += kPepTalkMorale;
            return;
        case G_CLUB_DOCTOR:
            block.ailments = {};
            return;
        case G_GOLDEN_TROPHY:
            // Set rather than added to: the refusal lets the purchase through only when no trophy
            // matches remain, so no remaining matches are lost.
            club.goldenTrophyMatches = kGoldenTrophyMatches;
            return;
        case G_SPA_DAY:
            block.conditions.fill(kFullCondition);
            return;
        case G_LOYALTY_PACT:
            club.lossReductionHeld = 1;
            return;
        case G_SUPPORTERS:
            club.supporterMatches = kMatchdaysPerYear;
            return;
        case G_CASH_BOOST:
            // Goes into the same money that the other shop spends.
            club.money += kCashBoost;
            return;
        default:
            return;
    }
}

}  // namespace

// Both shops share one list in CScProtocol, so it is filled again on each entry. The kind stored
// there is what keyShop later goes by.
void CScMenuSeason::INIT_HANDLE_SEA_MONEYITEM() {
    CScCommonUI::instance().INIT_HANDLE_SEASON_SHOP();
    fillShop(SHOP_KIND_MONEY);
}

void CScMenuSeason::INIT_HANDLE_SEA_GPOINTITEAM() {
    CScCommonUI::instance().INIT_HANDLE_SEASON_SHOP();
    fillShop(SHOP_KIND_G_POINTS);
}

void CScMenuSeason::DRAW_HANDLE_SEA_MONEYITEM() {
    CScCommonUI::instance().DRAW_HANDLE_SEASON_SHOP();
}

void CScMenuSeason::DRAW_HANDLE_SEA_GPOINTITEAM() {
    CScCommonUI::instance().DRAW_HANDLE_SEASON_SHOP();
}

// Handles the keys of both shops. Select checks whether the item can be had and then opens a
// question; the purchase itself happens in a later call, when the box returns a yes.
void CScMenuSeason::keyShop() {
    CScCommonUI& common = CScCommonUI::instance();
    const SeasonShopList& shop = CScProtocol::instance().m_seasonShop;
    // Keeps the index inside the list whatever the grid reports, since the entry is read before
    // any key is looked at.
    const int index = std::clamp(common.m_mainGrid.item(), 0, kItemGridCells - 1);
    const ShopEntry& entry = shop.entries[index];
    const int key = CScMenuUtility::KeyMap(m_key);
    // While a box is open it takes every key. The cursor therefore cannot move between question
    // and answer, and `entry` is still the item that was asked about.
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(key);
        // The answer is empty until the box has been answered, and a closed notice comes back with
        // a different purpose.
        if (answer && answer->purpose == Purpose::TEAM_BUY_QUESTION && answer->yes()) {
            if (shop.kind == SHOP_KIND_MONEY) {
                buyMoneyItem(entry);
            } else {
                buyGPointItem(entry, index);
            }
        }
        return;
    }
    if (key == MC_KEY_BACK) {
        return leaveScreen();
    }
    if (key == MC_KEY_UP || key == MC_KEY_DOWN || key == MC_KEY_LEFT || key == MC_KEY_RIGHT) {
        common.m_mainGrid.KeyPressed(key);
        return;
    }
    if (key != MC_KEY_SELECT || !entry.present) {
        return;
    }
    if (shop.kind == SHOP_KIND_MONEY && season().director.items.holds(entry.id)) {
        return notify("!CItem already exists.");
    }
    // Refused before the question is put, so that points are not spent on an effect that is
    // already in force.
    if (shop.kind == SHOP_KIND_G_POINTS) {
        if (const char* refusal = gPointRefusal(index)) {
            return notify(refusal);
        }
    }
    firstBox().show(Purpose::TEAM_BUY_QUESTION, MSGBOX_YESNO, "!CWould you like to buy?");
}

void CScMenuSeason::buyMoneyItem(const ShopEntry& entry) {
    constexpr int kCampTeamwork = 50;
    constexpr int kPosterFame = 100;
    SeasonDirector& club = season().director;
    // Having exactly the price is enough: an item at 30 can be bought with 30.
    if (entry.price > club.money) {
        return notify("!CNot enough money.");
    }
    // The item is added before the money is taken, so a failed add costs nothing.
    if (!club.items.add(entry.id)) {
        return notify("!CItem already exists.");
    }
    club.money -= entry.price;
    const int index = entry.id - kFirstMoneyItem;
    if (index == MONEY_TRAINING_CAMP) {
        club.teamwork += kCampTeamwork;
    } else if (index == MONEY_POSTER_CAMPAIGN) {
        club.fame += kPosterFame;
    }
    // Saved once, after item, money and bonus have all changed, so that the stored season holds
    // the whole purchase.
    CScSaveMgr::instance().SaveSeason();
    firstBox().show(Purpose::TEAM_SHOP_NOTICE, MSGBOX_OK, "!C%s has been purchased.",
                    entry.name.c_str());
}

void CScMenuSeason::buyGPointItem(const ShopEntry& entry, int index) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    if (entry.price > saves.m_option.gPoints) {
        firstBox().show(Purpose::TEAM_SHOP_NOTICE, MSGBOX_OK, "!C!cFF0000Not enough G Points.");
        return;
    }
    saves.m_option.gPoints -= entry.price;
    useGPointItem(index);
    // The points belong to the options and the effect to the season, so a purchase has to write
    // both saves.
    saves.SaveOption();
    saves.SaveSeason();
    firstBox().show(Purpose::TEAM_SHOP_NOTICE, MSGBOX_OK, "!C%s purchased.", entry.name.c_str());
}
