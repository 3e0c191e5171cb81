// A layout of elements with their timelines and actions, which is then played and drawn.
#include "ksr/engine/scene/base_element.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/ksr/ksr_world.h"

namespace {
constexpr int kTimelinesTried = 5;
constexpr int kSteps = 12;
}  // namespace

FUZZ_TARGET(layout_xml) {
    fuzz::KsrWorld& world = fuzz::KsrWorld::get();
    world.addFile("fuzz.xml", data, size);
    if (auto* element = dynamic_cast<BaseElement*>(world.load(RESOURCE_ELEMENT, U"fuzz.xml"))) {
        for (int timeline = 0; timeline < kTimelinesTried; ++timeline) {
            if (element->getTimeline(timeline) != nullptr) {
                element->playTimeline(timeline);
            }
        }
        for (int step = 0; step < kSteps; ++step) {
            element->update(0.25f);
            element->draw();
        }
    }
    fuzz::KsrWorld::drain();
}
