// Seeded matches, drawn in full, have the same course, result and pixels on every processor.
#include <gtest/gtest.h>

#include "hollin/gamesys/shared/static_data.h"
#include "hollin/platform/mc/graphics.h"
#include "tests/cross_processor/run_record.h"
#include "tests/support/hollin/hollin_match.h"

namespace support {
namespace {

constexpr int kTickLimit = 20000;
/// Every tick is drawn, but only some frames are digested, which saves most of the emulator's time.
constexpr int kTicksPerFrameDigest = 8;
/// A stretch of play has a line of its own in the record, so that a difference shows where it
/// began.
constexpr int kTicksPerLine = 500;

struct SeededMatch {
    const char* name;
    MatchSetup setup;
    uint32_t seed;
};

/// An idle user on a wet pitch with a shoot-out at a draw, and two computers in my league.
std::vector<SeededMatch> seededMatches() {
    SeededMatch exhibition{"exhibition", exhibitionSetup(3, 17), 7};
    exhibition.setup.pitchCondition = PITCH_WET;
    exhibition.setup.tieBreak = 2;
    exhibition.setup.formation = {kFormations[1], kFormations[4]};
    SeededMatch myLeague{"my_league", myLeagueSetup(kCreatedPlayerSlot, 12, 40), 12};
    myLeague.setup.lineUp.user[9] = kFirstAceId + 2;
    return {exhibition, myLeague};
}

uint32_t frameDigest() {
    const _MC_GrpFrameBuffer& buffer = *MC_grpGetScreenFrameBuffer();
    Digest digest;
    for (int i = 0; i < buffer.width * buffer.height; ++i) {
        digest.addByte(static_cast<uint8_t>(buffer.pixels[i]));
        digest.addByte(static_cast<uint8_t>(buffer.pixels[i] >> 8));
    }
    return digest.value();
}

class SameMatch : public testing::TestWithParam<SeededMatch> {};

TEST_P(SameMatch, OnEveryProcessor) {
    const SeededMatch& seeded = GetParam();
    RunRecord record(std::string("match_") + seeded.name);
    HollinMatch match;
    match.start(seeded.setup, seeded.seed);
    Digest play;
    Digest frames;
    PerTeam<int> goals{};
    int tick = 0;
    for (; tick < kTickLimit && match.isRunning(); ++tick) {
        CScGameState& game = match.state();
        const ScP3D& ball = game.ball().position;
        play.add(static_cast<int32_t>(ball.x));
        play.add(static_cast<int32_t>(ball.y));
        play.add(static_cast<int32_t>(ball.z));
        play.add(static_cast<int32_t>(game.m_stage.type));
        goals = {game.m_records[kUserTeam].goals, game.m_records[kOpponentTeam].goals};
        if (tick % kTicksPerFrameDigest == 0) {
            frames.add(frameDigest());
        }
        if (tick % kTicksPerLine == kTicksPerLine - 1) {
            const std::string stretch = "ticks to " + std::to_string(tick + 1);
            record.add(stretch + " play", std::exchange(play, {}).value());
            record.add(stretch + " frames", std::exchange(frames, {}).value());
        }
        match.tickPressingSelect();
    }
    ASSERT_FALSE(match.isRunning()) << seeded.name << " is still running after " << tick;
    record.add("ticks", std::to_string(tick));
    record.add("score", std::to_string(goals[0]) + ":" + std::to_string(goals[1]));
    Digest result;
    result.addBytes(&CSStatic::SGameReturnSet, sizeof CSStatic::SGameReturnSet);
    result.addBytes(&CSStatic::SGameReturnMy, sizeof CSStatic::SGameReturnMy);
    record.add("result", result.value());
    record.finish();
}

INSTANTIATE_TEST_SUITE_P(Seeded, SameMatch, testing::ValuesIn(seededMatches()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace support
