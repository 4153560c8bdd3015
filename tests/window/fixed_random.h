// A caste draw the window tests choose: the draw's two numbers are a roll in 1..100, then an age
// in 16..21.
#pragma once

#include "caste.h"

namespace feuille::testing {

struct FixedRandom final : RandomSource {
    int roll = 12; // "Samouraï", rank "M"
    int age = 18;
    void seedFromTimeOfDay() override { }
    int random(int n) override { return n == 100 ? roll - 1 : age - 16; }
};

} // namespace feuille::testing
