#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

// A fixture folder of the given files (a path inside it → its text, folders
// made as needed), removed with it.
class FixtureFolder {
public:
    explicit FixtureFolder(const std::map<std::string, std::string>& files) {
        path_ = std::filesystem::temp_directory_path() /
                ("fixture-state-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(path_);
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories((path_ / name).parent_path());
            std::ofstream(path_ / name) << text;
        }
    }
    ~FixtureFolder() { std::filesystem::remove_all(path_); }
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A file of an account's own domains ({"reservations": [...]}) as the
// catalogue keeps them: each domain's list under the account's id.
inline std::string heldBy(const std::string& account, const std::string& text) {
    auto domains = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!domains.is_object()) return text;
    for (auto& [domain, list] : domains.items()) {
        if (!list.is_array()) continue;
        nlohmann::ordered_json held = nlohmann::ordered_json::object();
        held[account] = std::move(list);
        list = std::move(held);
    }
    return domains.dump();
}
