/*
 * Works out a pump's angle and blow line from its placement.
 */
#include "ksr/game/play/objects/pump.h"

void Pump::updateRotation() {
    angle = angleOf(*this);
    blowLine = lineAcross(*this, bb.w / 2, 0);
}
