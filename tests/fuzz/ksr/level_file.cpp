// A level file, built into a scene that is then played for a while: ropes are cut, the candy is
// tapped and the screen is swiped.
#include <string>

#include "ksr/game/play/game_scene.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/ksr/ksr_world.h"

namespace {
constexpr int kPlayedMilliseconds = 1500;
}  // namespace

FUZZ_TARGET(level_file) {
    support::LevelStage& stage = fuzz::KsrWorld::get().stage;
    stage.load(std::string(data, data + size));
    stage.run(kPlayedMilliseconds / 3);
    stage.swipe({0, 100}, {320, 120});
    stage.swipe({160, 0}, {170, 480});
    stage.run(kPlayedMilliseconds / 3);
    if (stage.scene().candies.leadingPoint() != nullptr) {
        stage.tap(stage.candyPosition());
    }
    stage.down({50, 50});
    stage.move({260, 400});
    stage.run(kPlayedMilliseconds / 3);
    stage.up({260, 400});
    fuzz::KsrWorld::drain();
}
