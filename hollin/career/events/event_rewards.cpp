// What events pay and cost.

#include <algorithm>

#include "hollin/career/events/event_manager.h"
#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/shared/protocol.h"
#include "hollin/menu/ui/menu_toolkit.h"
#include "hollin/menu/ui/message_box.h"

namespace {

// The bound is inclusive: a popularity of 100 earns 7 thousand and 101 earns 9.
struct SalaryBand {
    int upToPopularity;
    int thousands;
};

// The bounds must rise, because the search takes the first band that reaches the player's
// popularity.
constexpr SalaryBand kSalaries[] = {
    {100, 7},    {200, 9},    {300, 11},   {450, 13},        {600, 16},  {750, 19},
    {950, 22},   {1150, 25},  {1350, 30},  {1550, 35},       {1800, 40}, {2050, 45},
    {2300, 52},  {2550, 59},  {2800, 66},  {3100, 73},       {3400, 83}, {3800, 93},
    {4200, 103}, {4700, 116}, {5200, 129}, {kMaxRenown, 142}};
// Like the salaries, this is in thousands.
constexpr int kMostSalariedMoney = 9999;
constexpr int kBaseBudget = 10;

/// By last year's rank.
constexpr std::array kSalaryBonuses = {10, 5, 4};
constexpr std::array kBudgetBonuses = {20, 15, 10, 5, 3, 2, 1, 1, 1, 0};

template <size_t Count>
int bonusOfRank(const std::array<int, Count>& bonuses, int rank) {
    // Ranks count from 1, and one outside the table earns nothing. Rank 4 gives 0 from the salary
    // bonuses but 5 from the budget bonuses.
    return rank >= 1 && rank <= static_cast<int>(Count) ? bonuses[rank - 1] : 0;
}

/// Every year's end wears teamwork down, and more so when its goal was missed.
void wearTeamworkDown(SeasonDirector& club) {
    // With teamwork 80, a missed goal costs 50 percent, or 40. A held reduction cuts that to 24
    // and the recorded percentage to 30, leaving 56. Divisions drop the remainder.
    const bool reached = club.bSubJectSuccess();
    int percent = reached ? 30 : 50;
    int loss = club.teamwork * percent / 100;
    club.missedGoals += reached ? 0 : 1;
    // Whether a reduction was used is noted before the held one is cleared below, and is reset in
    // a year without one.
    club.lossReductionUsed = club.lossReductionHeld != 0;
    if (club.lossReductionHeld != 0) {
        club.lossReductionHeld = 0;
        loss = loss * 6 / 10;
        percent = percent * 6 / 10;
    }
    club.teamworkLossPercent = percent;
    club.teamwork -= loss;
}

}  // namespace

// Every call pays, so it belongs once in a year. Popularity 250 with rank 1 gives 11 + 10 = 21
// thousand.
std::string CScEventMgr::GetMyEarn() {
    MyLeaguePlayer& player = CScSaveMgr::instance().m_myLeague.player;
    const SalaryBand* band = std::find_if(
        std::begin(kSalaries), std::end(kSalaries) - 1,
        [&](const SalaryBand& next) { return player.popularity <= next.upToPopularity; });
    player.salary =
        static_cast<int16_t>(band->thousands + bonusOfRank(kSalaryBonuses, player.yearRank));
    player.money = std::min(player.money + player.salary, kMostSalariedMoney);
    return "!CThis year's salary is " + CScMenuUtility::MakePriceWord(player.salary);
}

// The rank is used up by the payment: the income has to be worked out before it is cleared. Rank 1
// brings 10 + 20 = 30.
std::string CScEventMgr::GetTeamEarn() {
    SeasonDirector& club = CScSaveMgr::instance().m_season.director;
    club.lastIncome = kBaseBudget + bonusOfRank(kBudgetBonuses, club.yearRank);
    club.yearRank = SeasonDirector::kNoRank;
    club.money += club.lastIncome;
    return "!CThis year's expenditure is " + CScMenuUtility::MakePriceWord(club.lastIncome);
}

void CScEventMgr::payIncome() {
    // Skipping ends here, so that lines after the income are shown again.
    m_skipping = false;
    firstBox().show(m_season ? Purpose::EXPENDITURE : Purpose::SALARY, MSGBOX_OK,
                    (m_season ? GetTeamEarn() : GetMyEarn()).c_str());
}

// The run is counted and the mode's block saved before the points are added. The points are part
// of the options, which are saved separately.
void CScEventMgr::payGPoints(int points) const {
    CScSaveMgr& saves = CScSaveMgr::instance();
    SetMask();
    saveBlock();
    saves.m_option.gPoints += points;
    saves.SaveOption();
    // The box fills in one number, so the first is written in here and the box adds the balance.
    std::string notice = "!CG Point Acquired : %dG!!C!N Current G Point : %dG";
    // Only the first placeholder is filled; the second must survive for the box. With 120 points
    // held and 50 won, the notice reads 50 and then 170.
    notice.replace(notice.find("%d"), 2, std::to_string(points));
    firstBox().show(Purpose::G_POINT_REWARD, MSGBOX_OK, notice.c_str(),
                    int{saves.m_option.gPoints});
}

void CScEventMgr::MakeRewardWord(int row) {
    if (m_season) {
        rewardTeam(row);
    } else {
        rewardPlayer(row);
    }
}

// Each reward is paid into the save and also noted in the shared event result. Everything is paid
// before saving, and saving comes before the box is shown.
void CScEventMgr::rewardPlayer(int row) {
    CScSaveMgr& saves = CScSaveMgr::instance();
    MyLeaguePlayer& player = saves.m_myLeague.player;
    // The previous event's result is cleared first, so kinds this event does not pay stay at their
    // defaults.
    EventResult& result = CScProtocol::instance().m_results.event = {};
    // An illness sets the number of treatments it needs and leaves a notice for later. If a row
    // brings two, the notice of the second remains.
    const auto fallIll = [this](uint8_t& ailment, uint8_t treatments, const char* notice) {
        ailment = treatments;
        m_ailmentNotice = notice;
    };
    bool nicknamed = false;
    for (int pair = 0; pair < kRewardPairs; ++pair) {
        // Kinds and values alternate: the third pair has its kind in column 4 and its value in
        // column 5.
        const int value = menuValue(m_tables.rewards, 2 * pair + 1, row);
        switch (menuValue(m_tables.rewards, 2 * pair, row)) {
            case REWARD_POPULARITY:
                player.popularity += result.popularity = value;
                break;
            case REWARD_MONEY:
                // The table gives full amounts, while the save counts thousands: 25000 adds 25,
                // and a remainder below 1000 is dropped.
                player.money += result.money = value / 1000;
                break;
            case REWARD_G_POINTS:
                saves.m_option.gPoints += result.gPoints = value;
                break;
            case REWARD_MORALE:
                player.morale += result.morale = value;
                break;
            case REWARD_COLD:
                fallIll(player.ailments.cold, Ailments::kColdTreatments,
                        "!CYou have caught the flu.");
                break;
            case REWARD_FOOD_POISONING:
                fallIll(player.ailments.foodPoisoning, Ailments::kFoodPoisoningTreatments,
                        "!CYou have become food poisoned.");
                break;
            case REWARD_INJURY:
                fallIll(player.ailments.injury, Ailments::kInjuryTreatments,
                        "!CYou have become injured.");
                break;
            case REWARD_NICKNAME:
                player.SetNickName(menuText(m_tables.rewards, kRewardNicknameColumn, row));
                nicknamed = true;
                break;
            default:
                break;
        }
    }
    if (CScProtocol::instance().m_event.yearEnd) {
        // Set before saving, so that the pending ending check is kept in the save.
        player.endingCheckDue = 1;
    }
    saves.SaveMyLeague();
    // G points live in the options, so the league save alone would not keep them.
    saves.SaveOption();
    // A nickname is announced instead of the result box, though the row's other rewards have been
    // paid just the same.
    if (nicknamed) {
        firstBox().show(Purpose::AILMENT_NOTICE, MSGBOX_OK, "!CAcquired a nickname.!N!C%s",
                        player.nickname.str().c_str());
    } else {
        firstBox().show(Purpose::ACTIVITY_RESULT, MSGBOX_EVENT_RESULT);
    }
}

// Works through pointers into the save and the shared result, which is why it can be const.
void CScEventMgr::rewardTeam(int row) const {
    SeasonDirector& club = CScSaveMgr::instance().m_season.director;
    TeamResult& result = CScProtocol::instance().m_results.team = {};
    // By `TeamReward`.
    const std::pair<int32_t*, int*> kinds[] = {{&club.teamwork, &result.teamwork},
                                               {&club.fame, &result.fame},
                                               {&club.money, &result.money},
                                               {&club.morale, &result.morale}};
    for (int pair = 0; pair < kRewardPairs; ++pair) {
        const int kind = menuValue(m_tables.rewards, 2 * pair, row);
        // The kind is used directly as an index into the list above, so the list's order must
        // match the enumeration. The range test keeps other kinds out of it.
        if (kind >= TEAM_REWARD_TEAMWORK && kind <= TEAM_REWARD_MORALE) {
            const auto [value, shown] = kinds[kind];
            *value += *shown = menuValue(m_tables.rewards, 2 * pair + 1, row);
        }
    }
    // The yearly wear comes after the rewards and so applies to them too: teamwork 70 with a
    // reward of 10 and a missed goal loses half of 80, not of 70. The result still shows the
    // reward alone.
    if (CScProtocol::instance().m_event.yearEnd) {
        club.endingCheckDue = 1;
        wearTeamworkDown(club);
    }
    saveBlock();
    firstBox().show(Purpose::TEAM_ACTIVITY_RESULT, MSGBOX_TEAM_EVENT_RESULT);
}
