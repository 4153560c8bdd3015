// The caste draw: a birth caste, a rank within it and an age at random, and the honour and
// status that follow from caste and rank.
#pragma once

#include "sheet.h"

#include <random>

namespace feuille {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at the start of every draw.
    virtual void seedFromTimeOfDay() = 0;
    // A uniform integer in 0..n-1.
    virtual int random(int n) = 0;
};

// Seeds from the time of day (hours, minutes, seconds, hundredths), so two draws started at the
// same reading of the clock give the same result.
class TimeOfDayRandom final : public RandomSource {
public:
    void seedFromTimeOfDay() override;
    int random(int n) override;

private:
    std::mt19937 engine_;
};

// A draw known in advance: the caste roll (1..100) and the age (16..21) it holds, at every
// draw. The tests, the benchmarks and the screenshot replay known characters with it.
class FixedDraw final : public RandomSource {
public:
    FixedDraw(int casteRoll, int drawnAge)
        : roll(casteRoll)
        , age(drawnAge)
    {
    }
    void seedFromTimeOfDay() override { }
    int random(int n) override { return n == 100 ? roll - 1 : age - 16; }

    int roll;
    int age;
};

struct CasteRow {
    int lastRoll; // the row covers rolls from the previous row's lastRoll + 1 up to this one
    std::string_view caste;
    std::string_view rankLetter;
    int honourTerm;
};
extern const std::array<CasteRow, 21> kCasteTable;

// Caste name, rank, age, honour and status fields from a roll in 1..100 and an age in 16..21.
void ApplyCasteDraw(CharacterSheet& sheet, int casteRoll, int age);

// The draw the user asks for: seeds the source, then rolls the caste (1..100) and the age.
void DrawCaste(CharacterSheet& sheet, RandomSource& random);

} // namespace feuille
