/*
 * Works out the created player's present strength from his stored abilities, skills, wear and
 * ailments, and keeps the counts on which later rewards and penalties rest. After a match
 * SetNextRace hands the returned figures to MyResult, and the skill checks and GetValue read what
 * it has stored. The skill checks only name a skill, so granting it is left to the caller. Super
 * shots pass a check first and are then learned through counted trainings.
 */
#include "hollin/career/saves/required_table.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/static_data.h"
#include "hollin/gfx/random.h"

namespace {

constexpr int kContentMorale = 60;
constexpr int kSkillEffect = 50;
constexpr int kAllAbilitiesSkillBonus = 30;

/// What changes one ability, by `eAbilityType`.
struct AbilitySources {
    ePlusSkill plusSkill;
    int minusSkill;
    eWearKind wear;
};
// GetAbility indexes this by eAbilityType, so the rows must keep that enum's order. Speed and
// technique have no minus skill of their own; among the minus skills only the all-abilities one
// lowers them.
constexpr AbilitySources kAbilitySources[] = {
    {PLUS_SKILL_KICKING, MINUS_SKILL_KICKING, WEAR_KICKING},
    {PLUS_SKILL_SPEED, kNoSkill, WEAR_SPEED},
    {PLUS_SKILL_STAMINA, MINUS_SKILL_STAMINA, WEAR_STAMINA},
    {PLUS_SKILL_TECHNIQUE, kNoSkill, WEAR_TECHNIQUE},
};

/// Learning takes this much popularity, whatever the super-shot table says.
constexpr int kSuperShotPopularity[kSuperShotCount] = {100, 500, 1000, 1500};

// The skills add up in points, not percent, and opposite ones do not cancel fully: both kicking
// skills and both all-abilities skills together give 50 - 50 + 30 - 50 = -20.
int skillBonus(const MyLeaguePlayer& player, const AbilitySources& sources) {
    int bonus = 0;
    if (player.plusSkills.holds(sources.plusSkill)) {
        bonus += kSkillEffect;
    }
    if (sources.minusSkill != kNoSkill && player.minusSkills.holds(sources.minusSkill)) {
        bonus -= kSkillEffect;
    }
    if (player.plusSkills.holds(PLUS_SKILL_ALL_ABILITIES)) {
        bonus += kAllAbilitiesSkillBonus;
    }
    if (player.minusSkills.holds(MINUS_SKILL_ALL_ABILITIES)) {
        bonus -= kSkillEffect;
    }
    return bonus;
}

// The item number is the table row, so an empty slot has to be caught before the lookup.
int wearBonus(int32_t item) {
    return item == kEmptySlot ? 0 : requiredTable(RES_XLS_ITEM).GetVal(ITEM_COLUMN_RAISE, item);
}

// When several skills are earned, the lowest number wins. The next one comes up in a later call,
// once the first is held and if its own condition is still met.
int firstNewSkill(const bool (&earned)[kSkillsOfEachSign],
                  const SlotList<kSkillsOfEachSign>& held) {
    for (int skill = 0; skill < kSkillsOfEachSign; ++skill) {
        if (earned[skill] && !held.holds(skill)) {
            return skill;
        }
    }
    return kNoSkill;
}

bool isSuperShot(int skill) {
    return skill >= 0 && skill < kSuperShotCount;
}

}  // namespace

// Skills count before the percentages and wear after them, so ailments shrink a skill's bonus but
// not what wear adds. With 100 stored, one skill of 50 and wear worth 5, the raw result is 155.
int MyLeaguePlayer::GetAbility(eAbilityType type, bool cap, bool raw) const {
    const AbilitySources& sources = kAbilitySources[type];
    int value = abilities[type] + skillBonus(*this, sources);
    if (!raw) {
        value = lessPercent(value, LowerFighting());
        // Unlike a team, he pays only once for having both illnesses.
        value = lessPercent(value, std::max(LowerStat1(), LowerStat2()));
        value = lessPercent(value, LowerStat3());
    }
    value += wearBonus(wornItems[sources.wear]);
    return cap ? std::min(value, kMaxAbility) : value;
}

int MyLeaguePlayer::LowerFighting() const {
    return moralePenalty(morale, kContentMorale);
}

int MyLeaguePlayer::LowerStat1() const {
    return ailments.coldPenalty();
}

int MyLeaguePlayer::LowerStat2() const {
    return ailments.foodPoisoningPenalty();
}

int MyLeaguePlayer::LowerStat3() const {
    return ailments.injuryPenalty();
}

void MyLeaguePlayer::MyResult(int assists, int goals) {
    lastMatchAssists = assists;
    lastMatchGoals = goals;
    // Clearing comes before adding, so the first match counts for the new season: 20 old goals and
    // 2 new ones leave 2.
    if (matchday == 1) {
        seasonAssists = 0;
        seasonGoals = 0;
    }
    seasonAssists += assists;
    seasonGoals += goals;
    goalsAndAssists += assists + goals;
    matchesWithoutGoal = static_cast<uint16_t>(goals != 0 ? 0 : matchesWithoutGoal + 1);
}

// The match must have left its figures in SGameReturnMy before this runs. Call it once for each
// match, since a second call would add the same goals again.
void MyLeaguePlayer::SetNextRace() {
    MyResult(CSStatic::SGameReturnMy.assists, CSStatic::SGameReturnMy.goals);
    actionAvailable = 1;
    minusSkillsBlocked = 0;
    ailmentRuns.countMatch(ailments);
    if (matchday == 1) {
        restTiredPlayers(CScSaveMgr::instance().m_myLeague.conditions);
    }
}

int MyLeaguePlayer::GetValue(int subject) const {
    // Drawn apart from the list below, so that asking for another subject does not use up a random
    // number.
    if (subject == CAREER_RANDOM_PERCENT) {
        return Random(100);
    }
    // The four abilities are the stored ones, so skills, wear and ailments do not affect a
    // condition that tests them.
    const std::pair<eCareerValue, int> values[] = {
        {CAREER_YEAR, year},
        {CAREER_MATCHDAY, matchday},
        {CAREER_MONEY, money},
        {CAREER_G_POINTS, CScSaveMgr::instance().m_option.gPoints},
        {CAREER_MORALE, morale},
        {CAREER_WINS_IN_A_ROW, winsInARow},
        {CAREER_LOSSES_IN_A_ROW, lossesInARow},
        {CAREER_KICKING, abilities[ABILITY_KICKING]},
        {CAREER_SPEED, abilities[ABILITY_SPEED]},
        {CAREER_TECHNIQUE, abilities[ABILITY_TECHNIQUE]},
        {CAREER_STAMINA, abilities[ABILITY_STAMINA]},
        {CAREER_COLD, ailments.cold},
        {CAREER_FOOD_POISONING, ailments.foodPoisoning},
        {CAREER_INJURY, ailments.injury},
        {CAREER_POPULARITY, popularity},
        {CAREER_TRAININGS, trainingsThisYear},
        {CAREER_ACTIVITIES, activitiesThisYear},
        {CAREER_WEAR_PURCHASES, wearPurchases},
        {CAREER_PERMANENT_PURCHASES, permanentPurchases},
        {CAREER_CONSUMABLE_PURCHASES, consumablePurchases},
        {CAREER_LAST_MATCH_GOALS, lastMatchGoals},
        {CAREER_SEASON_GOALS, seasonGoals},
        {CAREER_SPARE_VALUE, spareValue},
        {CAREER_LAST_MATCH_ASSISTS, lastMatchAssists},
        {CAREER_SEASON_ASSISTS, seasonAssists},
        {CAREER_GOALS_AND_ASSISTS, goalsAndAssists},
    };
    for (const auto& [key, value] : values) {
        if (key == subject) {
            return value;
        }
    }
    return -1;
}

// The rows follow ePlusSkill. The goal and assist conditions wait for matchday 2 because MyResult
// replaces last season's figures only when it enters the first match.
int MyLeaguePlayer::GetPlusSkill() const {
    const bool earnedBySkill[kSkillsOfEachSign] = {
        winsInARow >= 10 && year > 2,
        lastMatchGoals >= 3 && year >= 5 && matchday > 1,
        lastMatchAssists >= 3 && year >= 5 && matchday > 1,
        seasonGoals >= 30 && year >= 8 && matchday > 1,
        trainingsThisYear >= 25 && year > 9,
        activitiesThisYear >= 25 && year > 9,
    };
    return firstNewSkill(earnedBySkill, plusSkills);
}

int MyLeaguePlayer::GetMinusSkill() const {
    const bool earnedBySkill[kSkillsOfEachSign] = {
        year >= 3 && matchesWithoutGoal >= 3 && matchday > 3,
        skillLossesInARow > 4,
        year >= 2 && trainingsLastYear < 11,
        year >= 2 && activitiesLastYear < 11,
        year >= 5 && matchday >= 2 && lastMatchGoals == 0,
        year >= 5 && skillLossesInARow >= 3 && matchday > 1,
    };
    // The block hides conditions that are still true after a cure. SetNextRace lifts it, so a
    // skill can return after the next match.
    return minusSkillsBlocked ? kNoSkill : firstNewSkill(earnedBySkill, minusSkills);
}

// Only checks, and takes no G points. The first reason that applies is kept, in the order learned,
// previous shot, popularity, G points; an unknown number returns false without a reason.
bool MyLeaguePlayer::AceSkillCanLearn(int skill) {
    superShotRefusal = SUPER_SHOT_NOT_REFUSED;
    if (!isSuperShot(skill)) {
        return false;
    }
    const TZXLLoader& table = requiredTable(RES_XLS_SPECIAL_SKILL);
    const bool affordable =
        CScSaveMgr::instance().m_option.gPoints >= table.GetVal(SUPER_SHOT_COLUMN_G_COST, skill);
    // The first shot has no predecessor, and testing for 0 first keeps index -1 from being read.
    const bool inTurn = skill == 0 || superShotsLearned[skill - 1];
    const bool learned = superShotsLearned[skill];

    if (learned) {
        superShotRefusal = SUPER_SHOT_ALREADY_LEARNED;
    } else if (!inTurn) {
        superShotRefusal = SUPER_SHOT_NEEDS_PREVIOUS;
    } else if (popularity < table.GetVal(SUPER_SHOT_COLUMN_POPULARITY, skill)) {
        superShotRefusal = SUPER_SHOT_NEEDS_POPULARITY;
    } else if (!affordable) {
        superShotRefusal = SUPER_SHOT_NEEDS_G_POINTS;
    }
    return popularity >= kSuperShotPopularity[skill] && inTurn && !learned && affordable;
}

int MyLeaguePlayer::AceSkillTrainning(int skill) {
    if (!isSuperShot(skill)) {
        return 0;
    }
    const int needed =
        requiredTable(RES_XLS_SPECIAL_SKILL).GetVal(SUPER_SHOT_COLUMN_TRAININGS, skill);
    // Equality makes this happen once: if 5 are needed, the fifth call teaches the shot and
    // selects it, while a sixth only raises the count.
    if (++superShotTrainings[skill] == needed) {
        superShotsLearned[skill] = 1;
        currentSuperShot = skill;
    }
    return needed;
}

void MyLeaguePlayer::SetNickName(std::string_view text) {
    nickname.set(text);
    // Renaming within a year overwrites that year's entry. A year without an entry changes the
    // current nickname alone.
    if (Nickname* ofThisYear = CScSaveMgr::instance().m_myLeague.nicknames.find(year)) {
        *ofThisYear = nickname;
    }
}

// Insurance buys a second treatment on the same day. The bits are merged, so one ailment treated
// twice still shows as a single bit.
int MyLeaguePlayer::GoHosipital() {
    int treated = ailments.treatOne();
    if (permanentItems.holds(ITEM_PLAYER_INSURANCE)) {
        treated |= ailments.treatOne();
    }
    return treated;
}
