// A squad from the tables, and its kit.
#include "hollin/match/players/team.h"

#include <algorithm>
#include <utility>

#include "hollin/gamesys/data/typed_table.h"
#include "hollin/gamesys/shared/static_data.h"

namespace {

/// The player table has room for ten aces; only the first `kAceCount` have a special shot.
constexpr int kAceRows = 10;
// Byte offsets from the start of a player row. readPlayer takes these two colours as raw bytes,
// while the ratings, the line and the head number go through GetVal.
constexpr int kHeadColourOffset = 26;
constexpr int kSkinColourOffset = 27;

// The order matters: SetTeamParts adds the index to KIT_SHIRT_LOOK and to KIT_SHIRT_COLOUR, so it
// must follow the order of the kit columns.
constexpr eImageKind kKitKinds[] = {IMAGE_SHIRT, IMAGE_SHORTS, IMAGE_SOCKS};

/// A row as bytes. What the table lacks reads as zeros.
class RowBytes {
public:
    // A row outside the table leaves the size at 0, which makes every read give zero. The bytes
    // are borrowed, so the table must outlive this object.
    RowBytes(const TZXLLoader& table, int row) {
        if (row >= 0 && row < table.GetY()) {
            m_bytes = table.GetDataPointer() + row * table.GetBPL();
            m_size = table.GetBPL();
        }
    }

    uint8_t operator[](int offset) const { return offset < m_size ? m_bytes[offset] : 0; }

    // `Byte` lets one loop fill both the char names and the number arrays. `out` needs room for
    // `count` items, and those past the end of the row become zero.
    template <class Byte>
    void copy(int offset, int count, Byte* out) const {
        for (int i = 0; i < count; ++i) {
            out[i] = static_cast<Byte>((*this)[offset + i]);
        }
    }

private:
    const uint8_t* m_bytes = nullptr;
    int m_size = 0;
};

// The team row starts with the name and the code; from the home kit on, each column takes one
// byte. The home kit thus lies right after the code, and a column three further on lies three
// bytes later. Columns before TEAM_COLUMN_HOME_KIT must not be passed.
constexpr int offsetOf(TeamColumn column) {
    return kTeamNameBytes + kTeamCodeBytes + column - TEAM_COLUMN_HOME_KIT;
}

// Wider than isAceId, which rules the special shots: an id accepted here gets its own look even if
// specialShotsOfAce gives it none.
bool isAceRow(int id) {
    return id >= kFirstAceId && id < kFirstAceId + kAceRows;
}

// Looks run in step with the ids, so the third ace has kFirstAceLook + 2.
uint8_t aceLook(int id) {
    return static_cast<uint8_t>(kFirstAceLook + id - kFirstAceId);
}

int specialShotsOfAce(int id) {
    if (!isAceId(id)) {
        return 0;
    }
    return id < kFirstAceId + 2 ? 2 : 4;
}

// Fills in what readPlayer would have read, but from the shared setup. The appearance waits for
// dressCreatedPlayer, which SetTeamParts calls.
void takeCreatedPlayer(CScPlayer& player) {
    const CreatedPlayerSetup& created = CSStatic::SGameDataSet.created;
    std::copy_n(created.name, kPlayerNameBytes, player.name);
    player.base = {created.kicking, created.speed, created.technique, created.stamina};
    player.naturalLine = LINE_ATTACK;
    player.aceKind = ACE_CREATED;
    // A skill outside 0 to kAceCount - 1 means no special shot, whatever count the setup holds.
    const bool hasShot = created.specialSkill >= 0 && created.specialSkill < kAceCount;
    player.specialShots = hasShot ? created.specialShots : 0;
}

// Must run after the team's kit is painted, since it overrides parts of it. An item numbered 1
// gives colour 2, while item 0 keeps the team's colour. The looks of shirt, shorts and socks stay
// the team's.
void dressCreatedPlayer(Appearance& appearance) {
    const CreatedPlayerSetup& created = CSStatic::SGameDataSet.created;
    const auto byte = [](int value) { return static_cast<uint8_t>(value); };
    appearance.look[IMAGE_HEAD] = byte(created.head);
    appearance.colour[IMAGE_HEAD] = byte(created.head > kLastColouredHead ? 0 : created.headColour);
    appearance.colour[IMAGE_ARMS] = byte(created.skinColour);
    appearance.colour[IMAGE_LEGS] = byte(created.skinColour);
    if (created.staminaItem > 0) {
        appearance.colour[IMAGE_SHIRT] = byte(created.staminaItem + 1);
        appearance.colour[IMAGE_SHORTS] = byte(created.staminaItem + 1);
    }
    if (created.speedItem > 0) {
        appearance.colour[IMAGE_SOCKS] = byte(created.speedItem + 1);
    }
}

}  // namespace

// Any `kit` other than KIT_AWAY reads the home columns. The keeper has one kit for both.
TeamKits TeamKits::read(const TZXLLoader& teamTable, int row, int kit) {
    const RowBytes bytes(teamTable, row);
    TeamKits kits;
    bytes.copy(offsetOf(kit == KIT_AWAY ? TEAM_COLUMN_AWAY_KIT : TEAM_COLUMN_HOME_KIT),
               KIT_COLUMN_COUNT, kits.outfield.data());
    bytes.copy(offsetOf(TEAM_COLUMN_KEEPER_KIT), KIT_COLUMN_COUNT, kits.keeper.data());
    return kits;
}

// player() dereferences its slot unchecked, so every slot, bench included, gets its footballer
// here.
CScTeam::CScTeam() {
    for (auto& member : m_players) {
        member = std::make_unique<CScPlayer>();
    }
    SetFormation(3, 5, 2, 0);
}

void CScTeam::SetTeamData(const TZXLLoader* teamTable, int teamRow) {
    const RowBytes bytes(*teamTable, teamRow);
    row = teamRow;
    // Only kTeamNameBytes are written, so the extra last byte of the array stays zero and ends the
    // string. The same holds for shortName.
    bytes.copy(0, kTeamNameBytes, name);
    bytes.copy(kTeamNameBytes, kTeamCodeBytes, shortName);
    bytes.copy(offsetOf(TEAM_COLUMN_FORMATION), formation.size(), formation.data());
    bytes.copy(offsetOf(TEAM_COLUMN_RATINGS), ratings.size(), ratings.data());
    extra = bytes[offsetOf(TEAM_COLUMN_EXTRA)];
}

// Comes before SetPlayerData, which reads these ids. They must fit in 16 bits; a negative one
// stays negative and marks an empty slot.
void CScTeam::SetPlayerIdx(const LineUp& ids) {
    std::transform(ids.begin(), ids.end(), playerIds.begin(),
                   [](int32_t id) { return static_cast<int16_t>(id); });
}

void CScTeam::SetPlayerData(const TZXLLoader* playerTable, const TeamKits& kits) {
    for (int slot = 0; slot < kSquadSlots; ++slot) {
        // Tested before the sign, so that the created player is never taken for an empty slot or
        // looked up in the table.
        if (playerIds[slot] == kCreatedPlayerId) {
            takeCreatedPlayer(player(slot));
        } else if (playerIds[slot] >= 0) {
            readPlayer(*playerTable, slot);
        } else {
            continue;
        }
        // Has to follow readPlayer, which clears the whole appearance.
        SetTeamParts(slot, kits);
    }
}

void CScTeam::readPlayer(const TZXLLoader& playerTable, int slot) {
    const int id = playerIds[slot];
    const RowBytes bytes(playerTable, id);
    const auto value = [&](PlayerColumn column) {
        return static_cast<int16_t>(playerTable.GetVal(column, id));
    };
    CScPlayer& member = player(slot);
    bytes.copy(0, kPlayerNameBytes, member.name);
    member.base = {value(PLAYER_COLUMN_KICKING), value(PLAYER_COLUMN_SPEED),
                   value(PLAYER_COLUMN_TECHNIQUE), value(PLAYER_COLUMN_STAMINA)};
    member.naturalLine = value(PLAYER_COLUMN_LINE);

    // Clearing first keeps nothing of the footballer who was in this object before. An ace then
    // leaves early with one look number for all images and every colour at 0.
    Appearance& appearance = member.appearance = {};
    if (isAceRow(id)) {
        member.aceKind = ACE_FIRST_NAMED + id - kFirstAceId;
        member.specialShots = specialShotsOfAce(id);
        appearance.look.fill(aceLook(id));
        return;
    }
    appearance.look[IMAGE_HEAD] = static_cast<uint8_t>(value(PLAYER_COLUMN_HEAD));
    appearance.colour[IMAGE_HEAD] = bytes[kHeadColourOffset];
    appearance.colour[IMAGE_ARMS] = bytes[kSkinColourOffset];
    appearance.colour[IMAGE_LEGS] = bytes[kSkinColourOffset];
}

// Repaints only the shirt, shorts and socks, except that the created player is dressed again in
// full. The kit goes by slot and not by footballer, so this must be repeated whenever someone
// changes slot.
void CScTeam::SetTeamParts(int slot, const TeamKits& kits) {
    const int id = playerIds[slot];
    const KitBytes& kit = slot == kKeeperSlot ? kits.keeper : kits.outfield;
    Appearance& appearance = player(slot).appearance;
    for (size_t piece = 0; piece < std::size(kKitKinds); ++piece) {
        appearance.look[kKitKinds[piece]] =
            isAceRow(id) ? aceLook(id) : kit[KIT_SHIRT_LOOK + piece];
        appearance.colour[kKitKinds[piece]] = isAceRow(id) ? 0 : kit[KIT_SHIRT_COLOUR + piece];
    }
    if (id == kCreatedPlayerId) {
        dressCreatedPlayer(appearance);
    }
}

// Only the pointers change slots, so a pointer to a footballer still means the same one
// afterwards. From here on `first` is the one who has come to slot `a`.
void CScTeam::ChangePlayer(int a, int b, const TeamKits& kits) {
    std::swap(m_players[a], m_players[b]);
    std::swap(playerIds[a], playerIds[b]);
    CScPlayer& first = player(a);
    CScPlayer& second = player(b);
    // Swapped back, because the place belongs to the slot and not to the man.
    std::swap(first.place, second.place);
    // With the bench involved, the newcomer takes over the state of the one he replaces. Two
    // footballers who are both on the pitch trade slots and places but go on from where they
    // stand.
    if (std::max(a, b) >= kPlayersOnPitch) {
        std::swap(first.position, second.position);
        std::swap(first.motion, second.motion);
        std::swap(first.facing, second.facing);
        std::swap(first.motionMode, second.motionMode);
        // Or a substitute for someone caught in a jump would never come down.
        std::swap(first.jump, second.jump);
    }
    SetTeamParts(a, kits);
    SetTeamParts(b, kits);
}
