/*
 * A bounded last-in, first-out list; a pop marks the move as backward even when nothing is left.
 */
#include "hollin/gamesys/shared/back_stack.h"

#include "hollin/gamesys/shared/menu_states.h"

void BackStack::push(int state) {
    goingBack = false;
    if (count < kCapacity) {
        states[count++] = state;
    }
}

int BackStack::pop() {
    goingBack = true;
    return count > 0 ? states[--count] : MenuState::NONE;
}

void BackStack::clear() {
    count = 0;
    goingBack = false;
}
