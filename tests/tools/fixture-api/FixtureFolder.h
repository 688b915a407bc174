#pragma once

#include <gtest/gtest.h>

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
