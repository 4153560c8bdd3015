// A caste-draw source for random sessions: it takes its numbers from the session's own
// generator, so a seed replays exactly.
#pragma once

#include "caste.h"

#include <random>

namespace feuille::testing {

struct SessionRandom final : RandomSource {
    std::mt19937_64* engine;
    explicit SessionRandom(std::mt19937_64& e)
        : engine(&e)
    {
    }
    void seedFromTimeOfDay() override { }
    int random(int n) override { return static_cast<int>((*engine)() % static_cast<unsigned>(n)); }
};

} // namespace feuille::testing
