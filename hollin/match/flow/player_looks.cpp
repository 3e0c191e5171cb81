// Tells the sprite set what each of the 22 footballers looks like.

#include <algorithm>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/match/draw/player_images.h"
#include "hollin/match/game_state.h"

namespace {

/// The effect layer goes by his special shot, not by who he is.
int effectLook(const CScPlayer& player) {
    // The first named ace gets kFirstAceLook, the next one more.
    if (player.aceKind >= ACE_FIRST_NAMED) {
        return kFirstAceLook + player.aceKind - ACE_FIRST_NAMED;
    }
    // A created ace with a negative skill, say -1, keeps the effect of his own appearance.
    const int skill = CSStatic::SGameDataSet.created.specialSkill;
    return player.aceKind == ACE_CREATED && skill >= 0
               ? kFirstAceLook + skill
               : player.appearance.look[IMAGE_SPECIAL_EFFECT];
}

// An outfit stores, for each kind of image, a place in a list of looks that all footballers share,
// so equal looks share one variant.
void dress(CScPlayerImg& images, int number, const CScPlayer& player) {
    CScPlayerImg::Outfit& outfit = images.m_outfits[number];
    outfit.appearance = player.appearance;
    for (int kind = 0; kind < IMAGE_KIND_COUNT; ++kind) {
        CScPlayerImg::Variants& variants = images.m_variants[kind];
        const int look =
            kind == IMAGE_SPECIAL_EFFECT ? effectLook(player) : player.appearance.look[kind];
        outfit.variant[kind] = static_cast<uint8_t>(
            CScGameState::CheckIdxColl(variants.looks.data(), look, &variants.count));
    }
}

}  // namespace

void CScGameState::UpdateTeamInfo(CScPlayerImg* images, CScTeam* team0, CScTeam* team1) {
    const PerTeam<CScTeam*> teams = {team0, team1};
    for (int side = 0; side < kTeamCount; ++side) {
        for (int slot = 0; slot < kPlayersOnPitch; ++slot) {
            dress(*images, playerNumber(side, slot), teams[side]->player(slot));
        }
    }
}

void CScGameState::refreshPlayerLooks() {
    UpdateTeamInfo(&playerImages(), &team(kUserTeam), &team(kOpponentTeam));
}

// Finds the look's place and adds the look when it is new. In a list of 4 and 9, asking for 9
// gives 1; asking for 5 appends it and gives 2.
int CScGameState::CheckIdxColl(uint8_t* list, int value, uint8_t* count) {
    const auto look = static_cast<uint8_t>(value);
    const int position = static_cast<int>(std::find(list, list + *count, look) - list);
    // Must come before the append, which would write past a full list. A look that finds no room
    // is shown as variant 0.
    if (position >= CScPlayerImg::kMostVariants) {
        return 0;
    }
    if (position == *count) {
        list[(*count)++] = look;
    }
    return position;
}
