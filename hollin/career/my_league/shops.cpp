// The three shops of the hub: wear for money, lasting items for money, and consumables for G
// points.

#include <optional>

#include "hollin/career/hub/hub_rules.h"
#include "hollin/career/my_league/my_league_menu.h"
#include "hollin/career/my_league/stored_career.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/data/table_columns.h"
#include "hollin/gamesys/particles/particle_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/menu/prematch/common_ui.h"
#include "hollin/menu/ui/menu_content.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"
#include "hollin/platform/mc/key_codes.h"

namespace {

using namespace MenuState;

constexpr int kPermanentCount = 10;
constexpr int kConsumableCount = 9;
// A consumable's id is this plus its place in the grid: place 8 is item 78.
constexpr int kFirstConsumable = 70;

/// What the preview of each kind adds to an item's place in its kind.
constexpr int kPreviewBase[WEAR_KIND_COUNT] = {7, 11, 11, 0};

// The order is that of the cells on the screen. isTrainingEquipment goes by these places, so
// moving an id here means changing it as well.
constexpr int kPermanentGoods[kPermanentCount] = {48, 49, 59, 60, 61, 50, 51, 62, 63, 64};

/// The raised ability's code in the item table.
enum RaisedAbility : int {
    // These codes run in another order than the abilities arrays, so tablePlaceOf must translate
    // them before they serve as an index.
    RAISES_TECHNIQUE = 0,
    RAISES_STAMINA = 1,
    RAISES_SPEED = 2,
    RAISES_KICKING = 3,
    RAISES_ALL = 4,
    RAISES_MORALE = 5,
};

// The values are places in the consumables' grid and also offsets from kFirstConsumable.
// selectConsumable and buyConsumable both branch on them, so they must follow the item table's
// order.
enum Consumable : int {
    CONSUMABLE_KICKING = 0,
    CONSUMABLE_SPEED = 1,
    CONSUMABLE_TECHNIQUE = 2,
    CONSUMABLE_STAMINA = 3,
    CONSUMABLE_ALL = 4,
    CONSUMABLE_MORALE = 5,
    CONSUMABLE_CURE = 6,
    CONSUMABLE_SKILL_REMOVER = 7,
    CONSUMABLE_CONDITION = 8,
};

using MyLeagueSave::player;

/// In table order: kicking, speed, technique, stamina.
int tablePlaceOf(int code) {
    // Indexed by the code: 0, technique, gives place 2, and 3, kicking, gives place 0. Codes
    // outside 0 to 3 give -1, as they name no single ability.
    constexpr int kPlaces[] = {2, 3, 1, 0};
    return code >= 0 && code < 4 ? kPlaces[code] : -1;
}

/// The unlock condition of an item: whether it is met, or nothing for a condition that none sets.
std::optional<bool> unlocked(int condition) {
    constexpr eUnlockFlag kFlags[] = {UNLOCK_TITLE_IN_FOURTH_YEAR, UNLOCK_TITLE_IN_THIRD_YEAR,
                                      UNLOCK_TITLE_IN_FIRST_YEAR, UNLOCK_INTERNATIONAL_CUP};
    // Zero or less means that the item has no condition and is open from the start.
    if (condition <= 0) {
        return true;
    }
    // Conditions 1 to 4 have a flag. From 5 on the answer is left open and the caller decides.
    if (condition > static_cast<int>(std::size(kFlags))) {
        return std::nullopt;
    }
    // Conditions count from 1 and the flags from 0, so condition 1 reads the first flag. The
    // unlocks are kept with the options, not in the career's block.
    return CScSaveMgr::instance().m_option.unlocks[kFlags[condition - 1]] != 0;
}

// Fills all that the item table gives for one id. It leaves available and lockText alone; only the
// wear shop sets those afterwards.
template <class Goods>
void fillGoods(Goods& goods, int id) {
    goods.id = id;
    goods.name = menuText(RES_XLS_ITEM, ITEM_COLUMN_NAME, id);
    goods.description = menuText(RES_XLS_ITEM, ITEM_COLUMN_DESCRIPTION, id);
    goods.price = menuValue(RES_XLS_ITEM, ITEM_COLUMN_PRICE, id);
    goods.priceText = CScMenuUtility::MakePriceWord(goods.price);
    goods.popularity = menuValue(RES_XLS_ITEM, ITEM_COLUMN_POPULARITY, id);
    // The entries of m_goods are used again by each shop and each kind of wear, so raises of the
    // previous item must be wiped before the new one is set.
    goods.raises = {};
    goods.moraleRaise = 0;
    // The code says what is raised and the raise by how much. Code 1 with a raise of 5 gives {0,
    // 0, 0, 5}, as stamina is last in table order; code 4 gives {5, 5, 5, 5}; code 5 leaves the
    // abilities at 0 and raises morale.
    const int code = menuValue(RES_XLS_ITEM, ITEM_COLUMN_RAISED_ABILITY, id);
    const int raise = menuValue(RES_XLS_ITEM, ITEM_COLUMN_RAISE, id);
    if (code == RAISES_ALL) {
        goods.raises.fill(raise);
    } else if (code == RAISES_MORALE) {
        goods.moraleRaise = raise;
    } else if (const int place = tablePlaceOf(code); place >= 0) {
        goods.raises[place] = raise;
    }
}

// The text stands where show takes its format, so it must hold no percent sign. Texts from the
// tables go through "%s" instead.
void tell(int purpose, const char* text) {
    firstBox().show(purpose, MSGBOX_OK, text);
}

// These places hold ids 48, 49, 50 and 51 in kPermanentGoods. They decide which of the player's
// two lists a purchase goes into.
bool isTrainingEquipment(int position) {
    return position == 0 || position == 1 || position == 5 || position == 6;
}

}  // namespace

// The kind is set before the goods are filled, because the filling reads it. The previews come
// from what is worn, so the portrait opens with the player's present clothes.
void CScMenuMyLeague::INIT_HANDLE_MYL_SHOP_WEAR() {
    m_mainGrid.MountKey(kWearPerKind, 1, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS);
    openModeScreen(MYL_SHOP_WEAR);
    m_wear.kind = 0;
    m_wear.firstVisible = 0;
    Set_HANDLE_MYL_SHOP_WEAR();
    wearPreviewFromWorn();
    m_touchGrid.MountKey(20, 1, KEYPAD_NONE, 0);
}

void CScMenuMyLeague::Set_HANDLE_MYL_SHOP_WEAR() {
    const int kind = m_wear.kind;
    for (int index = 0; index < kWearPerKind; ++index) {
        Goods& goods = m_goods[index];
        // The item table holds the wear kind after kind, kWearPerKind ids to each, so kind 1
        // starts at id kWearPerKind.
        const int id = kWearPerKind * kind + index;
        SetEmpty_HANDLE_MYL_SHOP_WEAR(id);
        fillGoods(goods, id);
        const std::optional<bool> open = unlocked(menuValue(RES_XLS_ITEM, ITEM_COLUMN_UNLOCK, id));
        // A condition without a known flag leaves available as it stood before this line.
        goods.available = open.value_or(goods.available);
        // The text is needed only for locked goods; selectWear shows it in place of the buying
        // question.
        goods.lockText = goods.available ? "" : menuText(RES_XLS_ITEM, ITEM_COLUMN_LOCKED_TEXT, id);
    }
}

// Sets the previews of all kinds to what is worn, dropping whatever was being tried on.
void CScMenuMyLeague::wearPreviewFromWorn() {
    const MyLeaguePlayer& me = player();
    for (int kind = 0; kind < WEAR_KIND_COUNT; ++kind) {
        const int worn = me.wornItems[kind];
        // Takes the id back to its place within the kind, then adds the kind's base. In kind 1 an
        // id of kWearPerKind + 3 is place 3 and gives 3 + 11 = 14, which the screen draws as kit
        // item 4.
        m_wear.preview[kind] =
            worn == kEmptySlot ? -1 : worn - kWearPerKind * kind + kPreviewBase[kind];
    }
    // The technique preview is the portrait's look, which cannot be left empty, so without such an
    // item the player's own face is used.
    if (m_wear.preview[WEAR_TECHNIQUE] < 0) {
        m_wear.preview[WEAR_TECHNIQUE] = me.face;
    }
}

std::array<int, 4> CScMenuMyLeague::wearRaises() const {
    // Kinds 0 to 3 raise technique, stamina, speed and kicking.
    constexpr int kPlaceOfKind[WEAR_KIND_COUNT] = {2, 3, 1, 0};
    // Filled in table order, so that the screen can add it place by place to the abilities.
    std::array<int, 4> raises{};
    const MyLeaguePlayer& me = player();
    for (int kind = 0; kind < WEAR_KIND_COUNT; ++kind) {
        // The kind on display counts the item under the cursor, and the other kinds what is worn.
        // m_goods holds only the displayed kind, so the others must come from the player.
        const int id = kind == m_wear.kind ? m_goods[m_mainGrid.item()].id : me.wornItems[kind];
        if (id >= 0) {
            raises[kPlaceOfKind[kind]] += menuValue(RES_XLS_ITEM, ITEM_COLUMN_RAISE, id);
        }
    }
    return raises;
}

// Handles one key, then in each case brings the window and the preview into line with the cursor.
void CScMenuMyLeague::EVENT_HANDLE_MYL_SHOP_WEAR() {
    const int oldKind = m_wear.kind;
    // An open box takes the key, so the grid does not move behind a question.
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(m_key);
        // Notices are answered here too, so the purpose is checked: only a yes to the buying
        // question buys.
        if (answer && answer->purpose == Purpose::BUY_QUESTION && answer->yes()) {
            buyWear();
        }
    } else if (m_key == '1' || m_key == '3') {
        // Key 1 steps back by adding one less than the count, which keeps the sum from going
        // negative: with four kinds, 0 becomes (0 + 3) % 4 = 3. Key 3 steps forward, and 3 becomes
        // 0.
        m_wear.kind = (m_wear.kind + (m_key == '1' ? WEAR_KIND_COUNT - 1 : 1)) % WEAR_KIND_COUNT;
        m_wear.firstVisible = 0;
        m_mainGrid.moveToItem(0);
        // m_goods still holds the old kind here and must be filled again before anything reads it.
        Set_HANDLE_MYL_SHOP_WEAR();
    } else if (m_key == MC_KEY_LEFT || m_key == MC_KEY_RIGHT) {
        CScCommonUI::SetDirection(m_key);
        m_mainGrid.KeyPressed(m_key);
        CScProtocol::instance().m_selectionAnimation = 0;
    } else if (m_key == MC_KEY_SELECT) {
        selectWear(m_mainGrid.item());
    } else if (m_key == MC_KEY_BACK) {
        leaveScreen();
    }
    // Runs after the key, so that the window is worked out from the cursor's new place.
    m_wear.firstVisible = windowFollowing(m_mainGrid.item(), m_wear.firstVisible, kVisibleWear);
    followWearCursor(oldKind);
}

// The order of the checks matters: an owned item is put on at once and saved, whatever its lock or
// popularity, and only goods not yet owned go through the conditions for buying.
void CScMenuMyLeague::selectWear(int index) {
    MyLeaguePlayer& me = player();
    const Goods& goods = m_goods[index];
    const int kind = m_wear.kind;
    if (me.wearOwned[kind][index] != 0) {
        me.wornItems[kind] = goods.id;
        CScSaveMgr::instance().SaveMyLeague();
        return tell(Purpose::ITEM_NOTICE, "!CEquipped item.");
    }
    if (!goods.available) {
        return firstBox().show(Purpose::ITEM_LOCKED, MSGBOX_OK, "!C%s", goods.lockText.c_str());
    }
    if (goods.popularity > me.popularity) {
        return firstBox().show(Purpose::ITEM_NOTICE, MSGBOX_OK, "!C%d popularity required to buy.",
                               goods.popularity);
    }
    if (me.wornItems[kind] == goods.id) {
        return tell(Purpose::ITEM_WORN_ALREADY, "!CItem exists.");
    }
    // Nothing is bought yet. The answer reaches the event handler with a later key, and a yes
    // there calls buyWear.
    firstBox().show(Purpose::BUY_QUESTION, MSGBOX_YESNO, "!CWould you like to buy?");
}

void CScMenuMyLeague::buyWear() {
    MyLeaguePlayer& me = player();
    const int index = m_mainGrid.item();
    const Goods& goods = m_goods[index];
    // The question is asked without looking at the money, so the price is checked here. Money
    // equal to the price is enough and leaves 0.
    if (me.money < goods.price) {
        return tell(Purpose::NOT_ENOUGH_MONEY, "!CNot enough money.");
    }
    me.money -= goods.price;
    // A purchase also puts the item on, replacing what was worn in that kind. The replaced item
    // keeps its owned mark and can be chosen again.
    me.wornItems[m_wear.kind] = goods.id;
    ++me.wearPurchases;
    me.wearOwned[m_wear.kind][index] = 1;
    // Saved once the money, the worn item and the ownership have all changed, so the stored career
    // never has one without the others.
    CScSaveMgr::instance().SaveMyLeague();
    firstBox().show(Purpose::ITEM_PURCHASED, MSGBOX_OK, "!C%s purchased.", goods.name.c_str());
}

void CScMenuMyLeague::followWearCursor(int oldKind) {
    if (m_wear.kind != oldKind) {
        wearPreviewFromWorn();
        // The base alone stands for the first item of the new kind, where the cursor has just been
        // put. The other kinds go back to what is worn.
        m_wear.preview[m_wear.kind] = kPreviewBase[m_wear.kind];
        // The aura belongs to the kicking items, and its emitters would otherwise stay on after
        // the kind has changed.
        if (oldKind == WEAR_KICKING) {
            CGsParticleMgr::instance().DeleteAllEmitter();
        }
    } else if (m_mainGrid.m_moved || m_mainGrid.item() != m_mainGrid.m_previousItem) {
        // Within a kind the preview changes only on a move, so after opening the shop the portrait
        // keeps the worn item until the cursor leaves its cell.
        m_wear.preview[m_wear.kind] = m_mainGrid.item() + kPreviewBase[m_wear.kind];
    }
    // Cleared once the move has been dealt with; otherwise each later key would count as another
    // move.
    m_mainGrid.m_moved = false;
}

void CScMenuMyLeague::INIT_HANDLE_MYL_SHOP_NONVOLATILE() {
    // Five columns by two rows match the ten entries of kPermanentGoods.
    m_mainGrid.MountKey(5, 2, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS | KEYMAP_WRAP_ROWS);
    openModeScreen(MYL_SHOP_NONVOLATILE);
    Set_HANDLE_MYL_SHOP_NONVOLATILE();
}

void CScMenuMyLeague::Set_HANDLE_MYL_SHOP_NONVOLATILE() {
    for (int position = 0; position < kPermanentCount; ++position) {
        fillGoods(m_goods[position], kPermanentGoods[position]);
    }
}

void CScMenuMyLeague::EVENT_HANDLE_MYL_SHOP_NONVOLATILE() {
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(m_key);
        if (answer && answer->purpose == Purpose::BUY_QUESTION && answer->yes()) {
            buyPermanent(m_mainGrid.item());
        }
    } else if (m_key == MC_KEY_SELECT) {
        selectPermanent(m_mainGrid.item());
    } else {
        keyShopGrid();
    }
}

void CScMenuMyLeague::selectPermanent(int position) {
    const MyLeaguePlayer& me = player();
    const Goods& goods = m_goods[position];
    // An item may lie in either list, so both are searched. A held item is refused, unlike in the
    // wear shop, where choosing it puts it on.
    if (me.trainingEquipment.holds(goods.id) || me.permanentItems.holds(goods.id)) {
        return tell(Purpose::ITEM_HELD_ALREADY, "!CItem already exists.");
    }
    if (goods.popularity > me.popularity) {
        return firstBox().show(Purpose::ITEM_NOTICE, MSGBOX_OK,
                               "!C%d popularity is required in order to purchase.",
                               goods.popularity);
    }
    firstBox().show(Purpose::BUY_QUESTION, MSGBOX_YESNO, "!CWould you like to buy?");
}

void CScMenuMyLeague::buyPermanent(int position) {
    MyLeaguePlayer& me = player();
    const Goods& goods = m_goods[position];
    if (goods.price > me.money) {
        return tell(Purpose::NOT_ENOUGH_MONEY, "!CNot enough money.");
    }
    // Storing comes before paying: when the list has no free slot, add fails and the player leaves
    // with the money untouched.
    const bool stored = isTrainingEquipment(position) ? me.trainingEquipment.add(goods.id)
                                                      : me.permanentItems.add(goods.id);
    if (!stored) {
        return tell(Purpose::NO_FREE_SLOT, "Not enough slots.");
    }
    me.money -= goods.price;
    ++me.permanentPurchases;
    CScSaveMgr::instance().SaveMyLeague();
    firstBox().show(Purpose::ITEM_PURCHASED, MSGBOX_OK, "!CYou have purchased %s.",
                    goods.name.c_str());
}

// The keys common to the two grid shops. Both call it only when no box is open and the key is not
// the selecting one.
void CScMenuMyLeague::keyShopGrid() {
    if (m_key == MC_KEY_BACK) {
        leaveScreen();
    } else if (m_key == MC_KEY_LEFT || m_key == MC_KEY_RIGHT || m_key == MC_KEY_UP ||
               m_key == MC_KEY_DOWN) {
        CScCommonUI::SetDirection(m_key);
        CScProtocol::instance().m_selectionAnimation = 0;
        m_mainGrid.KeyPressed(m_key);
    }
}

void CScMenuMyLeague::INIT_HANDLE_MYL_SHOP_VOLATILE() {
    m_mainGrid.MountKey(5, 2, KEYPAD_DIRECTIONS, KEYMAP_WRAP_COLUMNS | KEYMAP_WRAP_ROWS);
    openModeScreen(MYL_SHOP_VOLATILE);
    Set_HANDLE_MYL_SHOP_VOLATILE();
}

void CScMenuMyLeague::Set_HANDLE_MYL_SHOP_VOLATILE() {
    for (int position = 0; position < kConsumableCount; ++position) {
        Goods& goods = m_goods[position];
        fillGoods(goods, kFirstConsumable + position);
        // fillGoods has set the price in money, so the price and its text are replaced by those in
        // G points. A price of 12 reads "12G".
        goods.price = menuValue(RES_XLS_ITEM, ITEM_COLUMN_G_PRICE, goods.id);
        goods.priceText = std::to_string(goods.price) + "G";
    }
    // Clears the tenth cell, where the lasting items' shop leaves its last item.
    m_goods[kConsumableCount] = {};
}

void CScMenuMyLeague::EVENT_HANDLE_MYL_SHOP_VOLATILE() {
    const int position = m_mainGrid.item();
    if (firstBox().isOpen()) {
        const std::optional<BoxAnswer> answer = firstBox().feed(m_key);
        if (answer && answer->purpose == Purpose::BUY_QUESTION && answer->yes()) {
            buyConsumable(position);
        }
    } else if (m_key == MC_KEY_SELECT && position < kConsumableCount) {
        // The tenth cell of the grid is empty.
        selectConsumable(position);
    } else if (m_key != MC_KEY_SELECT) {
        // The selecting key on the empty cell, place 9, fits neither branch above and does
        // nothing.
        keyShopGrid();
    }
}

// Refuses an item that would have no effect, and otherwise asks before buying. The G points are
// checked only after a yes, in buyConsumable.
void CScMenuMyLeague::selectConsumable(int position) {
    const MyLeaguePlayer& me = player();
    const auto atMost = [&me](eAbilityType ability) {
        return me.abilities[ability] >= kMaxAbility;
    };
    const char* refusal = nullptr;
    switch (position) {
        case CONSUMABLE_KICKING:
            refusal = atMost(ABILITY_KICKING) ? "!CMaximum kicking ability." : nullptr;
            break;
        case CONSUMABLE_SPEED:
            refusal = atMost(ABILITY_SPEED) ? "!CMaximum speed ability." : nullptr;
            break;
        case CONSUMABLE_TECHNIQUE:
            refusal = atMost(ABILITY_TECHNIQUE) ? "!CMaximum technique ability." : nullptr;
            break;
        case CONSUMABLE_STAMINA:
            refusal = atMost(ABILITY_STAMINA) ? "!CMaximum stamina ability." : nullptr;
            break;
        case CONSUMABLE_ALL:
            // Refused only when all four are at the maximum; one ability below it is enough to
            // allow the purchase.
            refusal = atMost(ABILITY_KICKING) && atMost(ABILITY_SPEED) &&
                              atMost(ABILITY_TECHNIQUE) && atMost(ABILITY_STAMINA)
                          ? "!CAll abilities are at a maximum level."
                          : nullptr;
            break;
        case CONSUMABLE_MORALE:
            refusal = me.morale >= kMaxMorale ? "!CMaximum morale." : nullptr;
            break;
        case CONSUMABLE_CURE:
            refusal = !me.ailments.any() ? "!CYou don't haven an illness." : nullptr;
            break;
        case CONSUMABLE_SKILL_REMOVER:
            // An empty first slot is taken to mean that there are no minus skills at all.
            refusal = me.minusSkills[0] == kEmptySlot ? "!CYou don't have minus skills." : nullptr;
            break;
        default:
            // The event handler lets through only places 0 to 8, so what is left here is place 8,
            // the condition item.
            refusal = MyLeagueSave::career().conditions[kStoredSquadEntry] >= kFullCondition
                          ? "!CMaximum condition."
                          : nullptr;
            break;
    }
    if (refusal != nullptr) {
        // The purpose is not the buying question, so the answer to this box leads to no purchase.
        return tell(Purpose::ITEM_PURCHASED, refusal);
    }
    firstBox().show(Purpose::BUY_QUESTION, MSGBOX_YESNO, "!CWould you like to buy items?");
}

void CScMenuMyLeague::buyConsumable(int position) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    // The whole block is needed, as the condition is kept beside the player and not in it.
    MyLeagueBlock& block = saves.m_myLeague;
    MyLeaguePlayer& me = block.player;
    const Goods& goods = m_goods[position];
    if (saves.m_option.gPoints < goods.price) {
        return tell(Purpose::NOT_ENOUGH_MONEY, "!C!cFF0000Not enough G Points.");
    }
    const char* name = goods.name.c_str();
    if (position == CONSUMABLE_CURE) {
        me.ailments = {};
        firstBox().show(Purpose::ITEM_PURCHASED, MSGBOX_OK,
                        "!C%s purchased.!C!NYou have recovered from illness and injury.", name);
    } else if (position == CONSUMABLE_SKILL_REMOVER) {
        me.minusSkills.clear();
        // So that the skills which watch last year's counts are not earned again at once.
        me.trainingsLastYear = me.activitiesLastYear = 100;
        me.minusSkillsBlocked = 1;
        me.matchesWithoutGoal = 0;
        me.skillLossesInARow = 0;
        firstBox().show(Purpose::ITEM_PURCHASED, MSGBOX_OK,
                        "!C%s purchased.!C!NMinus skills have been deleted.", name);
    } else if (position == CONSUMABLE_CONDITION) {
        block.conditions[kStoredSquadEntry] = kFullCondition;
        firstBox().show(Purpose::ITEM_PURCHASED, MSGBOX_OK,
                        "!C%s purchased.!C!NCondition has been restored.", name);
    } else {
        // The amounts raised are left in the shared results before the MSGBOX_ITEM_RESULT box is
        // shown, as that call passes no figures of its own.
        AbilityResult& result = CScProtocol::instance().m_results.item;
        result = {};
        for (int place = 0; place < 4; ++place) {
            // The raises are in table order, so kAbilitiesInTableOrder finds the ability that each
            // belongs to.
            me.abilities[kAbilitiesInTableOrder[place]] += goods.raises[place];
            result.abilities[place] = goods.raises[place];
        }
        me.morale += goods.moraleRaise;
        result.morale = goods.moraleRaise;
        firstBox().show(Purpose::ITEM_PURCHASED, MSGBOX_ITEM_RESULT);
    }
    ++me.consumablePurchases;
    saves.m_option.gPoints -= goods.price;
    saves.SaveMyLeague();
    // Two saves are needed: the item's effect is in the career's block and the G points are in the
    // options. Without this one the points spent would be back after a restart.
    saves.SaveOption();
}
