// Whether a tackle is a foul, and what it costs.

#include <algorithm>

#include "hollin/career/saves/save_manager.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"
#include "hollin/match/rules/referee.h"

namespace {

/// By the angle between the two footballers' facings, in steps of 31 degrees: from behind first.
constexpr int kRecklessness[] = {95, 85, 75, 50, 35, 25};
// The comparison is strict, so the fifth red card forfeits the match.
constexpr int kMostRedCards = 4;
constexpr int kWorstKnock = 16000;

// The upper limit of the luck roll: 1000, or 1300 or 700 with one of the skills, and 1000 again
// with both. A wider range makes the low rolls that bring a card rarer. It applies to tackles by
// either team.
int cardRollRange() {
    const MyLeaguePlayer& career = CScSaveMgr::instance().m_myLeague.player;
    return 1000 + (career.plusSkills.holds(PLUS_SKILL_WIDER_CARD_ROLL) ? 300 : 0) -
           (career.minusSkills.holds(MINUS_SKILL_NARROWER_CARD_ROLL) ? 300 : 0);
}

// One tackle, judged from a single angle taken at construction, so the foul and the card rest on
// the same value. The methods are const yet change the footballers and the match, which are
// reached by reference.
class Tackle {
public:
    Tackle(const Actor& tackler, const Actor& victim)
        : m_match(tackler.match),
          m_tackler(tackler),
          m_victim(victim),
          m_angle(std::abs(AngDis(tackler.me.facing, victim.me.facing))),
          m_onKeeper(victim.slot == kKeeperSlot) {}

    void knockDown() const {
        // A ball in his hands is only let go of by a motion that is asked for.
        if (victimHoldsBall()) {
            m_victim.request(MOTION_FALL_FOULED);
        } else {
            m_victim.force(MOTION_FALL_FOULED);
        }
        m_victim.me.stamina = std::max(m_victim.me.stamina - Random(kWorstKnock), 0);
    }

    // Without a slide the weight is 0, and only a tackle on a keeper with the ball in his hands
    // can be a foul. Any other tackle on a keeper is a foul as soon as it has weight.
    bool isFoul(int force) const {
        const int weight = m_tackler.me.slideMarker * force;
        if (weight == 0 && !(m_onKeeper && victimHoldsBall())) {
            return false;
        }
        // An angle of 45 picks entry 1, which is 85; with a weight of 100 after bySkill the roll
        // must be below 85 * 100 / 2 = 4250. The six entries cover angles up to 185, so 180 still
        // fits.
        return Random(10000) < kRecklessness[m_angle / 31] * bySkill(weight) / 2 || m_onKeeper;
    }

    void punish() const {
        vibrate(1000, 85);
        // With the marker at 0 the same slide has no weight in a later check.
        m_tackler.me.slideMarker = 0;
        knockDown();
        awardKick();
        m_match.RecFoul(m_tackler.team, m_tackler.slot);
        if (deservesCard()) {
            showCard();
        }
        if (m_match.m_records[m_tackler.team].redCards > kMostRedCards) {
            forfeit(m_match, m_tackler.team);
        }
        if (m_match.m_possession.keeperHolds) {
            m_match.SetReleaseCatch(m_victim.team, m_victim.slot);
        }
        m_match.ChangeStage(STAGE_FOUL);
    }

private:
    bool victimHoldsBall() const { return m_match.m_possession.keeperHolds && m_victim.hasBall(); }
    int technique() const { return m_tackler.me.effective.technique; }
    int bySkill(int value) const {
        return value * CScPlayer::skillFactor(technique()) / CScPlayer::kSkillScale;
    }

    void awardKick() const {
        const ScP3D place = m_victim.me.position;
        Restart& restart = m_match.m_restart;
        // A foul in the box that the victim's team attacks gives a penalty. Elsewhere the height
        // is dropped, so that a victim caught in the air does not leave the spot above the pitch.
        restart.spot = m_victim.zoneOf(place) == AREA_ATTACK_BOX ? penaltySpot(m_victim.side())
                                                                 : ScP3D(place.x, place.y, 0);
        restart.team = m_victim.team;
        const int user = m_match.m_user.player;
        // The user's own footballer takes the kick only in My League and only while he has one;
        // after a sending-off it falls to the nearest mate.
        const bool userTakes = restart.team == kUserTeam && m_match.isMyLeague() && user != kNobody;
        restart.player = userTakes ? user : m_victim.mates().nearest;
    }

    // Low luck brings a card, and the further the tackle is from straight behind, the lower it
    // must be. At an angle of 50 a luck of 150 is enough and 300 is not. From 120 on, only a foul
    // on the keeper is carded.
    bool deservesCard() const {
        const int luck = bySkill(Random(cardRollRange()));
        return m_onKeeper || (luck < 600 && m_angle < 30) || (luck < 200 && m_angle < 70) ||
               (luck < 100 && m_angle < 120);
    }

    void showCard() const {
        // Better technique makes this rarer: at 400 the roll must be below 260000 / 1300 = 200.
        const bool brutal = (technique() + 900) * Random(1000) < 260000;
        // Red needs a brutal tackle that came from nearly straight behind or hit the keeper. A
        // keeper who would earn red gets no card at all.
        if (!brutal || (m_angle >= 20 && !m_onKeeper)) {
            m_match.RecYellow(m_tackler.team, m_tackler.slot);
        } else if (m_tackler.slot != kKeeperSlot) {
            m_match.RecRed(m_tackler.team, m_tackler.slot);
        }
    }

    CScGameState& m_match;
    const Actor m_tackler;
    const Actor m_victim;
    const int m_angle;
    const bool m_onKeeper;
};

}  // namespace

void CScGameState::FoulCheck(int team, int slot, int victim, int force) {
    const Tackle tackle({*this, team, slot}, {*this, otherTeam(team), victim});
    // A force of 50 or less never knocks anyone down here, and 75 compares the roll with 50. This
    // is apart from the foul, so a victim may fall without a whistle.
    if (Random(100) < (force - 50) * 2) {
        tackle.knockDown();
    }
    // A free kick would break into the tutorial, a shoot-out or a period that has just ended.
    const bool refereed = m_stage.type == STAGE_PLAY || isRestartStage(m_stage.type);
    if (refereed && tackle.isFoul(force)) {
        tackle.punish();
    }
}

void dismissPendingPlayer(CScGameState& match) {
    // A reference, so setting it to kNobody at the end clears the match's own field and a second
    // call does nothing. The number packs team and slot: with eleven on the pitch, 14 is slot 3 of
    // team 1.
    int& number = match.m_cards.pendingSentOff;
    if (number == kNobody) {
        return;
    }
    CScPlayer& player = match.player(number / kPlayersOnPitch, number % kPlayersOnPitch);
    player.sentOff = true;
    // The user loses his footballer, and awardKick then no longer picks him as taker.
    if (match.isMyLeague() && player.aceKind == ACE_CREATED) {
        match.m_user.player = kNobody;
    }
    number = kNobody;
}
