#include "tests/support/FeatureScreens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// The screens structs the sources declare: every `static KOZ…Screens&
// shared();` in a header of the account service, a feature or a UI kit.
std::set<std::string> declaredScreensStructs() {
    namespace fs = std::filesystem;
    static const std::regex declaration(R"(static\s+(KOZ\w*Screens)\s*&\s*shared\s*\(\s*\)\s*;)");
    std::set<std::string> names;
    for (const char* area : {"traveler/auth", "traveler/features", "traveler/ui"}) {
        const fs::path root = fs::path(KOZ_SOURCE_DIR) / area;
        for (const auto& file : fs::recursive_directory_iterator(root)) {
            if (!file.is_regular_file() || file.path().extension() != ".h") continue;
            std::ifstream in(file.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match)
                names.insert((*match)[1].str());
        }
    }
    return names;
}

std::set<std::string> resetScreensStructs() {
    std::set<std::string> names;
    for (const auto& screens : featureScreensEntries()) names.insert(std::string(screens.name));
    return names;
}

std::string joined(const std::set<std::string>& names) {
    std::ostringstream out;
    for (const auto& name : names) out << name << ' ';
    return out.str();
}

TEST(FeatureScreensReset, WalksEveryScreensStructTheSourcesDeclare) {
    const auto declared = declaredScreensStructs();
    ASSERT_FALSE(declared.empty()) << "no header found under " << KOZ_SOURCE_DIR;
    EXPECT_EQ(joined(resetScreensStructs()), joined(declared))
        << "a struct the reset leaves out keeps one test's wiring for the next";
}

TEST(FeatureScreensReset, EmptiesEverySlotOfEveryStruct) {
    for (const auto& screens : featureScreensEntries()) screens.fillWithStandIns();
    for (const auto& screens : featureScreensEntries()) {
        const auto [filled, all] = screens.filledSlots();
        EXPECT_GT(all, 0u) << screens.name;
        EXPECT_EQ(filled, all) << screens.name << " filled before the reset";
    }

    resetFeatureScreensForTesting();

    for (const auto& screens : featureScreensEntries())
        EXPECT_EQ(screens.filledSlots().first, 0u) << screens.name << " keeps a slot after the reset";
}

}  // namespace
