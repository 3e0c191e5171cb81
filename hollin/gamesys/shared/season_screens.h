// What the season's screens keep outside their sub-menu.
#pragma once

#include <array>
#include <string>

/// The shops and the team's own items are shown as two rows of five.
inline constexpr int kItemGridColumns = 5;
inline constexpr int kItemGridRows = 2;
inline constexpr int kItemGridCells = kItemGridColumns * kItemGridRows;

struct ListedItem {
    static constexpr int kNone = -1;

    int id = kNone;  ///< A row of the item table, and the frame of its picture.
    std::string name;
    std::string description;
};

struct ShopEntry : ListedItem {
    int price = 0;          ///< G points, or thousands of the team's money.
    std::string priceText;  ///< Of the money shop.
    bool present = false;
};

enum ShopKind : int {
    SHOP_KIND_MONEY = 0,
    SHOP_KIND_G_POINTS = 1,
};

struct SeasonShopList {
    ShopKind kind = SHOP_KIND_MONEY;
    std::array<ShopEntry, kItemGridCells> entries;
};
