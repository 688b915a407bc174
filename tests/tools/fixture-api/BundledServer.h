#pragma once

#include "tools/fixture-api/FixtureState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A server of the bundled fixtures starting at `now`, keeping its world in
// `kept` when given; `notice` gets what it said of that file, `said` every
// line it says while it serves.
inline std::unique_ptr<FixtureState> bundledServer(double now, const std::filesystem::path* kept = nullptr,
                                                   std::string* notice = nullptr,
                                                   std::vector<std::string>* said = nullptr) {
    auto state = std::make_unique<FixtureState>();
    std::string error;
    EXPECT_TRUE(state->load(KOZ_FIXTURES_DIR, error)) << error;
    std::string told;
    if (kept) state->keepIn(*kept, now, told);
    if (notice) *notice = told;
    if (said) state->setNoticeSink([said](const std::string& line) { said->push_back(line); });
    state->startRun(now);
    state->serving();
    return state;
}
