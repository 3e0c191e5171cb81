// A ".ptc" emitter record, which then emits, moves and draws its particles for a while.
#include "hollin/gamesys/particles/particle_manager.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/hollin/hollin_world.h"

namespace {

constexpr char kFile[] = "fuzz.ptc";
constexpr int kTicks = 40;

CGsParticleMgr& particles() {
    static CGsParticleMgr* manager = [] {
        fuzz::HollinWorld::get();
        auto* made = new CGsParticleMgr;
        made->InitParticleSystem("particle.pzx", 256, true);
        return made;
    }();
    return *manager;
}

}  // namespace

FUZZ_TARGET(emitter_file) {
    fuzz::HollinWorld::get().addFile(kFile, data, size);
    CGsParticleMgr& manager = particles();
    // The record last read is kept by name, so another one goes between two inputs.
    manager.LoadPTCData("001.ptc");
    for (const bool followCamera : {false, true}) {
        if (manager.CreateEmitter(240, 160, 0, kRecordMaxParticles, true, kFile, !followCamera,
                                  followCamera) == nullptr) {
            return;
        }
    }
    for (int tick = 0; tick < kTicks; ++tick) {
        manager.UpdateAll(tick * 7, -tick * 3);
        manager.DrawAll();
        if (tick == kTicks / 2) {
            manager.StopGenerate();
        }
    }
    manager.DeleteAllEmitter();
}
