#pragma once

#include "tools/fixture-api/FixtureState.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

// One request to a fixture API's state as the application sends it, at the
// server's time `now`: its status and its body read as JSON (a 404 with no
// body when nothing answers).
struct FixtureReply {
    int status = 404;
    nlohmann::json body;
};

inline FixtureReply askFixture(FixtureState& state, const std::string& method, const std::string& path,
                               std::vector<std::pair<std::string, std::string>> fields, const std::string& token,
                               double now) {
    auto answer = state.answer({method, path, std::move(fields), token, "127.0.0.1:1"}, now);
    if (!answer) return {};
    return {answer->status, nlohmann::json::parse(answer->body, nullptr, false)};
}
