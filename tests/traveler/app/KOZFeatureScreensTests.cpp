#include "tests/support/FeatureScreens.h"

#include "traveler/app/KOZAppWiring.h"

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

std::string sourceText(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(KOZ_SOURCE_DIR) / relative);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every name the reset walks, the structs' and the lower areas' slots'.
std::set<std::string> resetSlots() {
    std::set<std::string> names;
    for (const auto& screens : featureScreensEntries()) names.insert(std::string(screens.name));
    for (const auto& slot : lowerAreaSlotEntries()) names.insert(std::string(slot.name));
    return names;
}

// A struct reached as `Type::shared()` is walked under its type's name.
std::string slotName(std::string name) {
    const std::string shared = "::shared()";
    if (name.size() > shared.size() && name.ends_with(shared)) name.resize(name.size() - shared.size());
    return name;
}

// The slots the wiring header lists: every `...` name in its comment, but
// the pattern that stands for all the features' structs.
std::set<std::string> wiringHeaderSlots() {
    static const std::regex quoted(R"(`([A-Za-z_][\w:<>]*(?:\(\))?)`)");
    const std::string text = sourceText("traveler/app/KOZAppWiring.h");
    std::set<std::string> names;
    for (std::sregex_iterator match(text.begin(), text.end(), quoted), end; match != end; ++match) {
        const std::string name = (*match)[1].str();
        if (name.find('<') == std::string::npos) names.insert(slotName(name));
    }
    return names;
}

// What the wiring's sources fill: each struct they reach through
// `shared()`, each slot they assign through an accessor, each setter they
// call and the scene registry.
std::set<std::string> wiringSourceSlots() {
    namespace fs = std::filesystem;
    static const std::regex structFill(R"(\b(KOZ\w*Screens)::shared\(\))");
    static const std::regex accessorFill(R"(\b(\w+::\w+\(\))\s*(?:\.\s*\w+\s*)?=[^=])");
    static const std::regex setterCall(R"((?:^|\n)\s*((?:\w+::)?set[A-Z]\w*)\s*\()");
    static const std::regex sceneFill(R"(\bUIStoryboard::registerScene\b)");
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator(fs::path(KOZ_SOURCE_DIR) / "traveler/app")) {
        if (!file.is_regular_file() || file.path().extension() != ".cpp") continue;
        const auto name = file.path().filename().string();
        if (name.find("Wiring") == std::string::npos) continue;
        const std::string text = sourceText(fs::path("traveler/app") / name);
        for (const auto* pattern : {&structFill, &accessorFill, &setterCall})
            for (std::sregex_iterator match(text.begin(), text.end(), *pattern), end; match != end; ++match)
                names.insert(slotName((*match)[1].str()));
        if (std::regex_search(text, sceneFill)) names.insert("UIStoryboard::registerScene");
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

// The wiring header's list and the reset name the same slots: one the
// header adds and the reset leaves out keeps a test's wiring for the next.
TEST(FeatureScreensReset, WalksEverySlotTheWiringHeaderNames) {
    const auto listed = wiringHeaderSlots();
    ASSERT_TRUE(listed.count("KOZTabBarController::screens()")) << joined(listed);
    const auto walked = resetSlots();
    std::set<std::string> missed, unlisted;
    for (const auto& name : listed)
        if (!walked.count(name)) missed.insert(name);
    for (const auto& slot : lowerAreaSlotEntries())
        if (!listed.count(std::string(slot.name))) unlisted.insert(std::string(slot.name));
    EXPECT_EQ(joined(missed), "") << "the header names slots the reset does not walk";
    EXPECT_EQ(joined(unlisted), "") << "the reset walks slots the header does not name";
}

// Every struct, accessor slot and setter the wiring's sources fill is one
// the reset walks.
TEST(FeatureScreensReset, WalksEverySlotTheWiringSourcesFill) {
    const auto filled = wiringSourceSlots();
    ASSERT_TRUE(filled.count("KOZOfferListScreens")) << joined(filled);
    const auto walked = resetSlots();
    std::set<std::string> missed;
    for (const auto& name : filled)
        if (!walked.count(name)) missed.insert(name);
    EXPECT_EQ(joined(missed), "") << "the wiring fills slots the reset leaves";
}

// Each lower area's slot the walk can read is filled by its stand-in and
// empty again, as a fresh process has it, after the reset.
TEST(FeatureScreensReset, PutsBackEveryLowerAreasSlot) {
    for (const auto& slot : lowerAreaSlotEntries()) {
        if (!slot.fillWithStandIns) continue;
        slot.fillWithStandIns();
        const auto [filled, all] = slot.filledSlots();
        EXPECT_EQ(filled, all) << slot.name << " not filled by its stand-in";
    }

    resetFeatureScreensForTesting();

    for (const auto& slot : lowerAreaSlotEntries())
        if (slot.filledSlots) {
            EXPECT_EQ(slot.filledSlots().first, 0u) << slot.name << " keeps a slot after the reset";
        }
}

// What the application's own wiring fills, the reset empties.
TEST(FeatureScreensReset, EmptiesWhatTheWiringFills) {
    wireApplication();
    for (const auto& name : {"KOZTabBarController::screens()", "Util::pagingContainerPage()",
                             "KOZToast::keyboardHeight()", "UIStoryboard::registerScene"}) {
        bool found = false;
        for (const auto& slot : lowerAreaSlotEntries())
            if (slot.name == name) {
                found = true;
                EXPECT_GT(slot.filledSlots().first, 0u) << name << " is not filled by the wiring";
            }
        EXPECT_TRUE(found) << name;
    }

    resetFeatureScreensForTesting();

    for (const auto& screens : featureScreensEntries())
        EXPECT_EQ(screens.filledSlots().first, 0u) << screens.name << " keeps a slot after the reset";
    for (const auto& slot : lowerAreaSlotEntries())
        if (slot.filledSlots) {
            EXPECT_EQ(slot.filledSlots().first, 0u) << slot.name << " keeps a slot after the reset";
        }
}

}  // namespace
