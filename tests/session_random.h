// What the random sessions share: the seeds they play, and a caste-draw source that takes its
// numbers from the session's own generator, so a seed replays exactly.
#pragma once

#include "caste.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

// Plays sessions seed after seed: FEUILLE_SEED=<seed> replays that seed alone;
// FEUILLE_SOAK_SECONDS=<n> plays fresh seeds for that long (`make soak`) and says how many, each of
// `perSeed` `steps` ("actions", "events"); otherwise three fixed seeds. `play` plays one seed and
// says whether it passed; the first seed that fails ends the run.
inline void PlaySeeds(
    const std::function<bool(std::uint64_t)>& play, long perSeed, const char* steps)
{
    if (const char* seed = std::getenv("FEUILLE_SEED")) {
        play(std::strtoull(seed, nullptr, 10));
        return;
    }
    if (const char* seconds = std::getenv("FEUILLE_SOAK_SECONDS")) {
        const auto end
            = std::chrono::steady_clock::now() + std::chrono::seconds(std::atol(seconds));
        std::random_device fresh;
        long seeds = 0;
        bool passed = true;
        while (passed && std::chrono::steady_clock::now() < end) {
            passed = play((std::uint64_t { fresh() } << 32) | fresh());
            ++seeds;
        }
        std::printf("soak: %ld seeds of %ld %s\n", seeds, perSeed, steps);
        return;
    }
    for (const std::uint64_t seed : { 1u, 1997u, 20261231u })
        if (!play(seed))
            return;
}

} // namespace feuille::testing
