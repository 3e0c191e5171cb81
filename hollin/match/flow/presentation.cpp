// What the flow of a match asks of sound, vibration, animations and the camera.

#include "hollin/career/saves/save_manager.h"
#include "hollin/gamesys/sound/sound.h"
#include "hollin/match/flow/stage_steps.h"
#include "hollin/match/players/actor.h"

namespace {

/// In pixels from the centre line.
constexpr int kPenaltyCameraX = 644;

}  // namespace

void CScGameState::PlayBackSound() {
    CGsSound& sound = CGsSound::instance();
    // Asked first so that a call while the crowd is already playing does not start it over.
    if (sound.music() != SOUND_CROWD) {
        sound.ForcedStopBGM();
        sound.Play(SOUND_CROWD, CGsSound::kDefaultVolume, true);
    }
}

void stopAllSound() {
    CGsSound::instance().Stop();
    CGsSound::instance().ForcedStopBGM();
}

void vibrate(int milliseconds, int strength) {
    // The user's option is applied here, so callers need not ask.
    if (CScSaveMgr::instance().m_option.vibration != 0) {
        CGsSound::instance().Vibrator(milliseconds, strength);
    }
}

void CScGameState::DoPlay() {
    forEachActor(*this, [](const Actor& actor) { actor.me.DoPlay(&actor.images); });
}

void animate(CScGameState& match) {
    match.DoPlay();
    match.m_assets.ui.advanceAll();
}

void CScGameState::SetBallEff(eBallEffect effect, int frames) {
    // There is one ball effect at a time: a new one replaces the last, and its animation starts
    // over.
    m_ballEffect = {ball().position, effect, frames};
    rewindEffect(effect);
    // A shot has its trail as a second animation, which must start over with it.
    if (effect == EFFECT_SHOT) {
        rewindEffect(EFFECT_SHOT_TRAIL);
    }
}

void CScGameState::rewindEffect(int animation) {
    m_assets.effects.rewind(animation);
}

void pointCameraAt(CScGameState& match, ScP3D point, bool snap) {
    match.SetBackScr(toPixels(point.x), toPixels(point.y), snap);
}

void pointCameraAtPenalty(CScGameState& match) {
    // The ball's side picks the end of the pitch: with the ball at x = -500 the camera jumps to
    // -644.
    match.SetBackScr(Sgn(match.ball().position.x) * kPenaltyCameraX, 0, true);
}
