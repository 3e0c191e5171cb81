/*
 * Gathers from three tables what each layer can wear: numbered looks, each with a dye, and a list
 * of further dyes. readWardrobe first gives each layer its look 0 and its dyes. addHeads then
 * replaces the looks of the head and collects the hair styles that they refer to, and addAces
 * appends the looks of single players to the other layers.
 */
#include "samples/hollin/footballers/wardrobe.h"

#include <sstream>
#include <stdexcept>

#include "samples/hollin/footballers/hair.h"
#include "samples/hollin/sprites/theme.h"
#include "samples/hollin/tables/table_builder.h"
#include "samples/hollin/teams/kit_colours.h"

namespace samples {
namespace {

// Figure draws the boots in the trim of the socks' layer.
constexpr Color kPlainBoots = rgb(0x24242C);

Color colourAt(const Csv& csv, size_t row, const std::string& column, Color otherwise = {}) {
    const std::string& name = csv.text(row, column);
    return name.empty() ? otherwise : theme::colourNamed(name);
}

std::vector<Dye> dyesOfSet(const Csv& csv, const std::string& set) {
    std::vector<Dye> dyes;
    for (size_t row = 0; row < csv.rowCount(); ++row) {
        if (csv.text(row, "set") == set) {
            dyes.push_back({colourAt(csv, row, "main"), colourAt(csv, row, "trim")});
        }
    }
    // naturalLayer takes the first dye for the look, and at least one more must be left for its
    // list.
    if (dyes.size() < 2) {
        throw std::runtime_error("dyes.csv needs at least two rows of the set " + set);
    }
    return dyes;
}

LayerWardrobe naturalLayer(const std::vector<Dye>& dyes) {
    return {{{0, dyes.front()}}, {dyes.begin() + 1, dyes.end()}};
}

template <class TrimOf>
LayerWardrobe kitLayer(TrimOf trimOf, const std::vector<Dye>& shopDyes) {
    LayerWardrobe layer;
    for (const KitColour& kit : kKitColours) {
        // The kit colours come first, so the shop's dyes are numbered after them.
        layer.dyes.push_back({kit.colour, trimOf(kit.colour)});
    }
    layer.dyes.insert(layer.dyes.end(), shopDyes.begin(), shopDyes.end());
    layer.looks = {{0, layer.dyes.front()}};
    return layer;
}

std::vector<Blob> readHairStyle(const Csv& heads, size_t row) {
    std::vector<Blob> style;
    std::istringstream names(heads.text(row, "pieces"));
    // Blanks part the names, and an empty cell leaves him bald.
    for (std::string name; names >> name;) {
        const std::vector<Blob> piece = hairPiece(name);
        if (piece.empty()) {
            heads.fail(row, "\"" + name + "\" is not one of the pieces in hair.cpp");
        }
        style.insert(style.end(), piece.begin(), piece.end());
    }
    return style;
}

void addHeads(const Csv& heads, Wardrobe& wardrobe) {
    std::vector<Look>& looks = wardrobe.layers[IMAGE_HEAD].looks;
    // Copied before the looks are cleared; it serves the heads whose "hair" cell is empty.
    const Color ownHair = looks.front().dye.main;
    looks.clear();
    for (size_t row = 0; row < heads.rowCount(); ++row) {
        const Dye dye = {colourAt(heads, row, "hair", ownHair), colourAt(heads, row, "gear")};
        // The row is also the index of the style that the next line appends.
        looks.push_back({heads.number(row, "look"), dye, row});
        wardrobe.hairStyles.push_back(readHairStyle(heads, row));
    }
}

void addAces(const Csv& aces, Wardrobe& wardrobe) {
    for (size_t row = 0; row < aces.rowCount(); ++row) {
        // The looks of one ace have the same number in each of these layers.
        const auto add = [&](eImageKind kind, const char* main, Color trim) {
            wardrobe.layers[kind].looks.push_back(
                {aces.number(row, "look"), {colourAt(aces, row, main), trim}});
        };
        const Color trim = colourAt(aces, row, "trim");
        add(IMAGE_ARMS, "skin", trim);
        add(IMAGE_LEGS, "skin", trim);
        add(IMAGE_SHIRT, "kit", trim);
        add(IMAGE_SHORTS, "trim", trim);
        // The trim of this layer is the boots, so an ace's are gold.
        add(IMAGE_SOCKS, "kit", theme::kGold);
        add(IMAGE_SPECIAL_EFFECT, "sparks", theme::kChalk);
    }
}

}  // namespace

Wardrobe readWardrobe(const Folders& folders) {
    const Csv dyes = readCsv(folders, "footballers/dyes.csv");
    const Dye sparks = {theme::kGold, theme::kChalk};
    Wardrobe wardrobe;
    auto& layers = wardrobe.layers;
    layers[IMAGE_HEAD] = naturalLayer(dyesOfSet(dyes, "hair"));
    layers[IMAGE_ARMS] = layers[IMAGE_LEGS] = naturalLayer(dyesOfSet(dyes, "skin"));
    layers[IMAGE_SHIRT] = layers[IMAGE_SHORTS] = kitLayer(trimFor, dyesOfSet(dyes, "kit"));
    layers[IMAGE_SOCKS] = kitLayer([](Color) { return kPlainBoots; }, dyesOfSet(dyes, "boots"));
    layers[IMAGE_SPECIAL_EFFECT] = {{{0, sparks}}, {sparks}};
    // Both calls must follow the assignments above, which would replace the looks they add.
    // addHeads also reads its default hair colour from the head's look 0.
    addHeads(readCsv(folders, "footballers/heads.csv"), wardrobe);
    addAces(readCsv(folders, "footballers/aces.csv"), wardrobe);
    return wardrobe;
}

}  // namespace samples
