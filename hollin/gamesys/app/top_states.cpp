#include "hollin/gamesys/app/top_states.h"

std::unique_ptr<CGsState> createTopState(TopState state) {
    switch (state) {
        default:
            return nullptr;
    }
}
