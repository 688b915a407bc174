#pragma once

#include "tests/tools/fixture-api/BundledServer.h"
#include "tests/tools/fixture-api/FixtureFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

// One data folder, and the bundled catalogue's servers on it one at a time.
class KeptWorld {
public:
    std::filesystem::path file() const { return folder_.path() / "fixture-world.json"; }

    // A server starting at `now`, keeping its world in file(); `notice` gets
    // what it said of the file.
    std::unique_ptr<FixtureState> server(double now, std::string* notice = nullptr) const {
        const std::filesystem::path kept = file();
        return bundledServer(now, &kept, notice);
    }

    std::string text() const {
        std::ifstream stream(file(), std::ios::binary);
        std::stringstream kept;
        kept << stream.rdbuf();
        return kept.str();
    }

private:
    FixtureFolder folder_{{}};
};
