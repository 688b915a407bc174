#pragma once

#include <string>
#include <utility>
#include <vector>

// A request to a fixture API's state as a test names it: the traveller's
// unless it names another token (empty for none).
struct NamedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields = {};
    std::string token = "fixture-traveller-token";
};
