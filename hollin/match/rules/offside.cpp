// Offside: every touch notes who is beyond the line, and the next one by that team is judged.

#include "hollin/match/players/actor.h"

void CScGameState::SetOffside(int team, int slot) {
    const bool judged = m_stage.type != STAGE_TUTORIAL && m_stage.type != STAGE_PSO;
    if (judged && m_offside.watchedTeam == team && m_offside.beyond[slot] && !m_offside.exempt) {
        m_restart.spot = {m_offside.watchedLine, player(team, slot).position.y, 0};
        m_restart.team = otherTeam(team);
        m_restart.player = this->team(m_restart.team).nearest;
        ChangeStage(STAGE_OFFSIDE);
        return;
    }
    m_offside.watchedTeam = team;
    m_offside.watchedLine = m_offside.line[otherTeam(team)];
    m_offside.exempt = false;
    for (int other = 0; other < kPlayersOnPitch; ++other) {
        if (const Actor mate(*this, team, other); !mate.me.sentOff) {
            m_offside.beyond[other] = mate.isBeyondOffsideLine();
        }
    }
    m_offside.beyond[slot] = false;
}
