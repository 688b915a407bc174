#include "tests/support/FeatureScreens.h"

#include "traveler/app/KOZAppWiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The structs of slots the sources declare: every struct of a header under
// traveler/ that declares its own process-wide instance,
// `static T& shared();`. A process-wide object with behaviour of its own is
// a class; a struct with a shared instance holds slots for others to fill.
std::set<std::string> declaredSlotStructs() {
    namespace fs = std::filesystem;
    static const std::regex declaration(R"(static\s+(\w+)\s*&\s*shared\s*\(\s*\)\s*;)");
    std::set<std::string> names;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(KOZ_SOURCE_DIR) / "traveler")) {
        if (!file.is_regular_file() || file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("shared()") == std::string::npos) continue;
        for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match) {
            const std::string name = (*match)[1].str();
            if (std::regex_search(text, std::regex("\\bstruct\\s+" + name + "\\s*(?:final\\s*)?\\{")))
                names.insert(name);
        }
    }
    return names;
}

std::string sourceText(const std::filesystem::path& path) {
    std::ifstream in(path.is_absolute() ? path : std::filesystem::path(KOZ_SOURCE_DIR) / path);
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

// The slots the wiring header lists: every `...` name in its comment. A
// name with a placeholder (`KOZ<Feature>Screens::shared()`) stands for
// every name it matches, the placeholder being any word.
struct WiringHeaderList {
    std::set<std::string> names;
    std::vector<std::regex> patterns;

    bool lists(const std::string& name) const {
        if (names.count(name)) return true;
        for (const auto& pattern : patterns)
            if (std::regex_match(name, pattern)) return true;
        return false;
    }
};

WiringHeaderList wiringHeaderSlots() {
    static const std::regex quoted(R"(`([A-Za-z_][\w:<>]*(?:\(\))?)`)");
    static const std::regex placeholder(R"(<\w+>)");
    const std::string text = sourceText("traveler/app/KOZAppWiring.h");
    WiringHeaderList list;
    for (std::sregex_iterator match(text.begin(), text.end(), quoted), end; match != end; ++match) {
        const std::string name = slotName((*match)[1].str());
        if (name.find('<') == std::string::npos) list.names.insert(name);
        else list.patterns.emplace_back(std::regex_replace(name, placeholder, "\\w+"));
    }
    return list;
}

// A source's lines, each without its comment.
std::vector<std::string> codeLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (const auto comment = line.find("//"); comment != std::string::npos) line.resize(comment);
        lines.push_back(std::move(line));
    }
    return lines;
}

// What the application's and the features' sources fill, found by the fill
// itself, whatever the slot is called: a member of a struct's `shared()`
// instance assigned (directly or through a reference bound to it), an
// accessor's slot given a closure or an observation, a static that holds an
// observation, a setter called with a closure, a scene, segue or nib
// registered.
// Each name maps to a file that fills it. A fill is read from the line it
// starts on; a cheap look for its mark comes before each pattern.
std::map<std::string, std::string> slotsTheSourcesFill() {
    namespace fs = std::filesystem;
    static const std::string statement = R"((?:^|[;{}])\s*)";
    static const std::regex structMember(R"(\b((?:\w+::)*\w+::shared\(\))\s*\.\s*\w+\s*=(?!=))");
    static const std::regex boundStruct(R"(auto\s*&\s*(\w+)\s*=\s*((?:\w+::)*\w+::shared\(\))\s*;)");
    static const std::regex accessorFill(
        statement + R"(((?:\w+::)*\w+\(\))\s*(?:\.\s*\w+\s*)?=\s*(?:\[|NotificationCenter::defaultCenter\(\)\s*\.\s*addObserver\b))");
    static const std::regex heldObservation(R"(static\s+NotificationToken\s+(\w+)\s*;)");
    static const std::regex setterCall(statement + R"(((?:\w+::)*set[A-Z]\w*)\s*\(\s*\[)");
    static const std::regex sceneFill(R"(\bUIStoryboard(?:Segue)?::register\w*)");
    static const std::regex nibFill(R"(\bUINib::registerNib\b|\bregisterCellNib\s*<)");
    std::map<std::string, std::string> found;
    for (const char* area : {"traveler/app", "traveler/features"}) {
        for (const auto& file : fs::recursive_directory_iterator(fs::path(KOZ_SOURCE_DIR) / area)) {
            const auto extension = file.path().extension();
            if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const auto source = fs::relative(file.path(), KOZ_SOURCE_DIR).string();
            auto note = [&](const std::string& name) { found.emplace(slotName(name), source); };
            const auto lines = codeLines(file.path());
            // A name bound to a struct's instance, or holding an observation,
            // and the slot its assignment fills.
            std::vector<std::pair<std::regex, std::string>> holders;
            std::smatch match;
            for (const auto& line : lines) {
                if (line.find("::shared()") != std::string::npos) {
                    for (std::sregex_iterator it(line.begin(), line.end(), structMember), end; it != end; ++it)
                        note((*it)[1].str());
                    if (std::regex_search(line, match, boundStruct))
                        holders.emplace_back(std::regex(statement + match[1].str() + R"(\s*\.\s*\w+\s*=(?!=))"),
                                             match[2].str());
                }
                if (line.find("NotificationToken") != std::string::npos &&
                    std::regex_search(line, match, heldObservation))
                    holders.emplace_back(
                        std::regex(statement + match[1].str() +
                                   R"(\s*=\s*NotificationCenter::defaultCenter\(\)\s*\.\s*addObserver\b)"),
                        match[1].str());
                if ((line.find("= [") != std::string::npos || line.find("addObserver") != std::string::npos) &&
                    std::regex_search(line, match, accessorFill))
                    note(match[1].str());
                if (line.find('[') != std::string::npos && std::regex_search(line, match, setterCall))
                    note(match[1].str());
                if (line.find("UIStoryboard") != std::string::npos && std::regex_search(line, sceneFill))
                    note("UIStoryboard::registerScene");
                if (line.find("Nib") != std::string::npos && std::regex_search(line, nibFill))
                    note("UINib::registerNib");
            }
            for (const auto& [assignment, slot] : holders)
                for (const auto& line : lines)
                    if (std::regex_search(line, assignment)) note(slot);
        }
    }
    return found;
}

// What the search above finds that is no slot of the reset's, each with why.
const std::map<std::string, std::string>& notSlots() {
    static const std::map<std::string, std::string> reasons{
        {"UIApplication",
         "the platform's application object: its members are values (the activity indicator, the badge "
         "number), and ScreenTest makes it fresh"},
        {"CATransaction::setCompletionBlock", "the completion of the transaction under way, which ends with it"},
        {"UINib::registerNib",
         "a cell's interface, which every registration of its name makes the same, as the bundle's file would; "
         "it serves the next test unchanged (a test that registers a stand-in under a real name empties the "
         "nibs itself)"},
        {"setKOZLogSink",
         "where the debug log goes, chosen by the console's command line; a test that reads the log holds a "
         "ScopedKOZLogCapture"},
    };
    return reasons;
}

std::set<std::string> resetStructs() {
    std::set<std::string> names;
    for (const auto& screens : featureScreensEntries()) names.insert(std::string(screens.name));
    return names;
}

std::string joined(const std::set<std::string>& names) {
    std::ostringstream out;
    for (const auto& name : names) out << name << ' ';
    return out.str();
}

TEST(FeatureScreensReset, WalksEveryStructOfSlotsTheSourcesDeclare) {
    const auto declared = declaredSlotStructs();
    ASSERT_TRUE(declared.count("KOZOfferListScreens")) << "no header found under " << KOZ_SOURCE_DIR;
    EXPECT_EQ(joined(resetStructs()), joined(declared))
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
    ASSERT_TRUE(listed.lists("KOZTabBarController::screens()")) << joined(listed.names);
    const auto walked = resetSlots();
    std::set<std::string> missed, unlisted;
    for (const auto& name : listed.names)
        if (!walked.count(name)) missed.insert(name);
    for (const auto& name : walked)
        if (!listed.lists(name)) unlisted.insert(name);
    EXPECT_EQ(joined(missed), "") << "the header names slots the reset does not walk";
    EXPECT_EQ(joined(unlisted), "") << "the reset walks slots the header does not name";
}

// Every slot the application's or a feature's sources fill, found by the
// fill and not by its name, is one the reset walks and the wiring header
// lists; what the search finds that is no slot is named with why, and only
// while the sources still hold it.
TEST(FeatureScreensReset, WalksEverySlotTheApplicationOrAFeatureFills) {
    const auto filled = slotsTheSourcesFill();
    ASSERT_TRUE(filled.count("KOZOfferListScreens")) << "no source found under " << KOZ_SOURCE_DIR;
    const auto walked = resetSlots();
    const auto listed = wiringHeaderSlots();
    std::set<std::string> missed, unlisted, stale;
    for (const auto& [name, file] : filled) {
        if (notSlots().count(name)) continue;
        if (!walked.count(name)) missed.insert(name + " (" + file + ")");
        if (!listed.lists(name)) unlisted.insert(name + " (" + file + ")");
    }
    for (const auto& [name, why] : notSlots())
        if (!filled.count(name)) stale.insert(name);
    EXPECT_EQ(joined(missed), "") << "filled by the application or a feature, and left by the reset";
    EXPECT_EQ(joined(unlisted), "") << "filled, and not in the wiring header's list";
    EXPECT_EQ(joined(stale), "") << "named as no slot, and no longer found in the sources";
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
                             "KOZToast::keyboardHeight()", "UIStoryboard::registerScene", "logoutObservation()"}) {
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
