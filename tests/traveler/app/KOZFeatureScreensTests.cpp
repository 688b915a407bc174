#include "tests/support/FeatureScreens.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/app/SlotFillSearch.h"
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
#include <system_error>
#include <vector>

#include <unistd.h>

namespace koz_feature_screens_tests {

using slot_fill_search::slotsTheSourcesFill;

// The structs of slots the sources declare: every struct of a header under
// traveler/ that declares its own process-wide instance,
// `static T& shared();`. A process-wide object with behaviour of its own is
// a class; a struct with a shared instance holds slots for others to fill.
std::set<std::string> declaredSlotStructs() {
    namespace fs = std::filesystem;
    // Takes any spacing between the words and captures the type's name: `static KOZAlphaScreens&
    // shared();` gives KOZAlphaScreens. The semicolon keeps it to declarations, so a definition
    // with a body does not match.
    static const std::regex declaration(R"(static\s+(\w+)\s*&\s*shared\s*\(\s*\)\s*;)");
    std::set<std::string> names;
    // Walks the source tree as it is on disk when the test runs, so a newly added header counts
    // without being registered here. The iterator throws if the folder is not there, which fails
    // the test that called.
    for (const auto& file : fs::recursive_directory_iterator(fs::path(KOZ_SOURCE_DIR) / "traveler")) {
        if (!file.is_regular_file() || file.path().extension() != ".h") continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A plain search first, so that the regular expression runs over just the few headers that
        // mention a shared instance.
        if (text.find("shared()") == std::string::npos) continue;
        // The matches point into `text`, which therefore has to stay alive and unchanged through
        // the loop. The default-made `end` is the iterator's end of sequence.
        for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match) {
            const std::string name = (*match)[1].str();
            // The capture alone does not tell a struct from a class, so the same header must also
            // open `struct Name {` or `struct Name final {`. A class with a shared() of its own is
            // passed over here, and so is a forward declaration, which has no brace.
            if (std::regex_search(text, std::regex("\\bstruct\\s+" + name + "\\s*(?:final\\s*)?\\{")))
                names.insert(name);
        }
    }
    return names;
}

// A relative path is read from the source folder and an absolute one as it stands. A file that
// cannot be opened gives an empty string and no error, so callers that need the text check for
// something they know to be in it.
std::string sourceText(const std::filesystem::path& path) {
    std::ifstream in(path.is_absolute() ? path : std::filesystem::path(KOZ_SOURCE_DIR) / path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every name the reset walks, the structs' and the lower areas' slots'.
std::set<std::string> resetSlots() {
    // Struct entries and lower area entries share one set, so a name found in a source can be
    // looked up without knowing which kind of slot it is.
    std::set<std::string> names;
    for (const auto& screens : featureScreensEntries()) names.insert(std::string(screens.name));
    for (const auto& slot : lowerAreaSlotEntries()) names.insert(std::string(slot.name));
    return names;
}

// A struct reached as `Type::shared()` is walked under its type's name.
std::string slotName(std::string name) {
    // `KOZOfferListScreens::shared()` has 29 characters and loses the last 10, leaving
    // `KOZOfferListScreens`. Other accessors, such as `Hooks::refresh()`, keep their parentheses,
    // and the comparisons rely on that spelling.
    const std::string shared = "::shared()";
    if (name.size() > shared.size() && name.ends_with(shared)) name.resize(name.size() - shared.size());
    return name;
}

// The slots the wiring header lists: every `...` name in its comment. A
// name with a placeholder (`KOZ<Feature>Screens::shared()`) stands for
// every name it matches, the placeholder being any word.
struct WiringHeaderList {
    // Names written out in full. These can be checked both ways: the header lists them, so the
    // reset has to walk them.
    std::set<std::string> names;
    // Names with a placeholder, as expressions. They can confirm a name that is asked about but
    // cannot be turned into a list of names, so they serve the one direction only.
    std::vector<std::regex> patterns;

    // An expression has to match the whole name: `KOZ\w+Screens` lists KOZAlphaScreens but not
    // KOZAlphaScreensExtra.
    bool lists(const std::string& name) const {
        if (names.count(name)) return true;
        for (const auto& pattern : patterns)
            if (std::regex_match(name, pattern)) return true;
        return false;
    }
};

// Reads the list from the header's text, so the backquotes in that comment are part of what the
// tests depend on: a slot named there without them is not seen. A header that cannot be read gives
// an empty list, which the callers' checks then report.
WiringHeaderList wiringHeaderSlots() {
    // Takes an identifier with `::` and `<...>` parts and at most an empty pair of parentheses at
    // its end. Backquoted text with spaces or with arguments in the call does not match and is not
    // taken for a slot.
    static const std::regex quoted(R"(`([A-Za-z_][\w:<>]*(?:\(\))?)`)");
    static const std::regex placeholder(R"(<\w+>)");
    const std::string text = sourceText("traveler/app/KOZAppWiring.h");
    WiringHeaderList list;
    for (std::sregex_iterator match(text.begin(), text.end(), quoted), end; match != end; ++match) {
        // The `::shared()` ending goes before the placeholder is handled:
        // `KOZ<Feature>Screens::shared()` becomes `KOZ<Feature>Screens` and then the expression
        // `KOZ\w+Screens`. With the ending left on, it would not match the struct names the reset
        // gives.
        const std::string name = slotName((*match)[1].str());
        if (name.find('<') == std::string::npos) list.names.insert(name);
        else list.patterns.emplace_back(std::regex_replace(name, placeholder, "\\w+"));
    }
    return list;
}

// What the search finds that is no slot of the reset's, each with why.
const std::map<std::string, std::string>& notSlots() {
    // The keys are spelled as the search reports them, parentheses included, because they are
    // looked up exactly. The reasons are for the reader; no test compares them. An entry whose
    // name the search no longer finds is reported as stale, so it has to be removed together with
    // the code it excuses.
    static const std::map<std::string, std::string> reasons{
        {"UIApplication",
         "the platform's application object: its members are values (the activity indicator, the badge "
         "number), and ScreenTest makes it fresh"},
        {"CATransaction::setCompletionBlock", "the completion of the transaction under way, which ends with it"},
        {"UINib::registerNib",
         "a cell's interface, which every registration of its name makes the same, as the bundle's file would; "
         "it serves the next test unchanged (a test that registers a stand-in under a real name empties the "
         "nibs itself)"},
        {"itemCellNames()",
         "the insetable rows' item cells, registered by name as nibs are: every registration of a name is the "
         "same cell"},
        {"setKOZLogSink",
         "where the debug log goes, chosen by the console's command line; a test that reads the log holds a "
         "ScopedKOZLogCapture"},
        {"ToastView::appearance()",
         "the toast's offset from the bottom, written afresh before every toast is made from it"},
        {"citiesBeingRemoved()",
         "the cities whose wishes are being removed, which their answers end; every fixture settles its requests"},
        {"roomsUnderWay()",
         "the first page of rooms under way and its callers, which its answer ends; every fixture settles its "
         "requests"},
        {"roomsHearers()",
         "the lists waiting for the next first page of rooms, each holding its screen weakly and heard once by "
         "that page's answer, for the sign-in it was kept for only; every fixture settles its requests"},
        {"feedUnderWay()",
         "the home feed under way and its callers, which its answer ends; every fixture settles its requests"},
        {"everyHeal()",
         "the screens' failed loads, held weakly for the heal: a screen's loads go with its screen, and a test's "
         "screens go with the test"},
        {"KOZSession::setMember",
         "the member signed in and the count of sessions, which only counts up: an answer is compared with the "
         "session it was sent under, never with a number a test expects; the tests' token removal ends it"},
        {"KOZSession::setOnChange",
         "the request layer's own settle at every session's start, set once by the shared request manager as it "
         "is made"},
        {"feedSession()",
         "the session the start's home feed was kept for, read only beside that feed, which the reset empties: "
         "without it the feed is none"},
        {"healMembers()",
         "the placeholders that said a failed load, held weakly for the heal with their screen's retry, which "
         "holds its screen weakly: they go with their screens, and a test's screens go with the test"},
        {"lastDelegate()",
         "the review writer's scroll completion, kept alive until the scroll it waits for ends, which lets it go"},
        {"KOZMessageDetailViewController::showingChats()",
         "the chat that last showed each room, held weakly for a send's late answer: a chat goes with its "
         "screens, and a test's screens go with the test"},
        {"KOZUnsentMessages::setSending",
         "the chat messages on their way, each ended by its answer; every fixture settles its requests"},
    };
    return reasons;
}

// A sizing cell: a row made once to measure rows of its kind, the same for
// every test, which holds no test's state.
bool isSizingCell(const std::string& name) {
    // The first letter of the word is left out so that both `sizingCell` and `SizingCell` end this
    // way, as a variable or as an accessor with its parentheses.
    return name.ends_with("izingCell") || name.ends_with("izingCell()");
}

// What resetApplicationStateForTesting() puts back beside the slots, by the
// slot's name or by the file that holds a family of them, with the call of
// tests/support/ApplicationState.h that does.
const std::map<std::string, std::string>& putBackBesideTheSlots() {
    // Each value is looked for as literal text in ApplicationState.h, so it has to be spelled
    // exactly as the call is written there, arguments and spaces included. A key is either a name
    // the search reports or the path of the source file it reports. Several keys may share one
    // call, as the three that letGoOfEveryWish() covers do.
    static const std::map<std::string, std::string> calls{
        {"setApiClient", "setApiClient(nullptr)"},
        {"setLoginUser", "setLoginUser(nullptr)"},
        {"setGuideUser", "setGuideUser(nullptr)"},
        {"setLastScreenName", "setLastScreenName(\"\")"},
        {"KOZStatisticsManager", "KOZStatisticsManager::resetForTesting()"},
        {"searchPathState()", "searchPathState() = KOZSearchPaths(API_DOMAIN_PURE_STRING())"},
        {"KOZShareManager::instance()", "KOZShareManager::instance().setItem(nullptr)"},
        {"HTTPCookieStorage", "HTTPCookieStorage::shared().removeAllCookies()"},
        {"answerLost()", "KOZNetManager::forgetLostAnswerForTesting()"},
        {"traveler/config/settings/KOZGlobals.cpp", "resetGlobalsForTesting()"},
        {"traveler/auth/KOZWriteSettlement.cpp", "KOZWriteSettlement::endAllForTesting()"},
        {"pinnedDraw()", "KOZRetryPolicy::pinDrawForTesting(nullptr)"},
        {"traveler/extensions/ui/KOZPresenter.cpp", "KOZPresenter::forgetForTesting()"},
        {"heldWishes()", "letGoOfEveryWish()"},
        {"pendingWishes()", "letGoOfEveryWish()"},
        {"layers()", "letGoOfEveryWish()"},
    };
    return calls;
}

// The slot's own name is tried before its file, so an entry for one slot wins over the entry for
// its whole file. The pointer leads into the static table and stays good for the life of the
// process; null means that neither is listed.
const std::string* callPuttingBack(const std::string& name, const std::string& file) {
    for (const auto& key : {name, file})
        if (const auto call = putBackBesideTheSlots().find(key); call != putBackBesideTheSlots().end())
            return &call->second;
    return nullptr;
}

// Leaves out the lower areas' slots, unlike resetSlots(), because this set is compared with the
// declared structs, and an accessor or a setter would show up there as a difference.
std::set<std::string> resetStructs() {
    std::set<std::string> names;
    for (const auto& screens : featureScreensEntries()) names.insert(std::string(screens.name));
    return names;
}

// An empty set gives an empty string, so comparing with "" both checks that nothing is left and
// prints the offending names when something is. The set's sorted order makes equal sets give equal
// strings.
std::string joined(const std::set<std::string>& names) {
    std::ostringstream out;
    for (const auto& name : names) out << name << ' ';
    return out.str();
}

TEST(FeatureScreensReset, WalksEveryStructOfSlotsTheSourcesDeclare) {
    const auto declared = declaredSlotStructs();
    // A struct known to exist shows that the scan read the real sources. Without this a wrong
    // folder would be reported as a long difference between lists rather than as its cause.
    ASSERT_TRUE(declared.count("KOZOfferListScreens")) << "no header found under " << KOZ_SOURCE_DIR;
    EXPECT_EQ(joined(resetStructs()), joined(declared))
        << "a struct the reset leaves out keeps one test's wiring for the next";
}

TEST(FeatureScreensReset, EmptiesEverySlotOfEveryStruct) {
    // Everything is filled before anything is counted, so the one reset below meets all the
    // structs full at once.
    for (const auto& screens : featureScreensEntries()) screens.fillWithStandIns();
    for (const auto& screens : featureScreensEntries()) {
        const auto [filled, all] = screens.filledSlots();
        // A struct that reports no slots would pass the next check as 0 of 0 and prove nothing
        // about the reset.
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
    // This name is expected in the header, so its absence means the header was not read or its
    // comment has changed form. Otherwise an empty list would leave the first comparison below
    // with nothing to miss.
    ASSERT_TRUE(listed.lists("KOZTabBarController::screens()")) << joined(listed.names);
    const auto walked = resetSlots();
    std::set<std::string> missed, unlisted;
    // Just the names written in full are asked for here; a placeholder stands for an open family
    // and names no single slot to look up.
    for (const auto& name : listed.names)
        if (!walked.count(name)) missed.insert(name);
    // In this direction the placeholders count too, so a new feature's struct that fits the
    // header's pattern needs no line of its own there.
    for (const auto& name : walked)
        if (!listed.lists(name)) unlisted.insert(name);
    EXPECT_EQ(joined(missed), "") << "the header names slots the reset does not walk";
    EXPECT_EQ(joined(unlisted), "") << "the reset walks slots the header does not name";
}

// Every slot the application's or a feature's sources fill, found by the
// fill and not by its name, is one the reset walks and the wiring header
// lists; what the search finds that is no slot is named with why, and only
// while the sources still hold it.
TEST(FeatureScreensReset, WalksEverySlotTheApplicationFills) {
    // Gives each filled slot's name with a source file tied to it. The file serves twice: as a
    // second key for what is put back beside the slots, and in the failure messages.
    const auto filled = slotsTheSourcesFill(KOZ_SOURCE_DIR);
    ASSERT_TRUE(filled.count("KOZOfferListScreens")) << "no source found under " << KOZ_SOURCE_DIR;
    const auto walked = resetSlots();
    const auto listed = wiringHeaderSlots();
    const std::string applicationReset = sourceText("tests/support/ApplicationState.h");
    std::set<std::string> missed, unlisted, stale, unreset;
    std::set<std::string> besideUsed;
    for (const auto& [name, file] : filled) {
        // The exceptions are taken out before the two checks at the loop's end, which would
        // otherwise report them as missed and as unlisted.
        if (notSlots().count(name) || isSizingCell(name)) continue;
        // A slot put back by a call of its own is not expected in the walk or in the wiring
        // header, hence the `continue`. It is held to something else: the call must appear in the
        // text of ApplicationState.h, or the slot is reported as unreset.
        if (const auto* call = callPuttingBack(name, file)) {
            besideUsed.insert(*call);
            if (applicationReset.find(*call) == std::string::npos) unreset.insert(name + " (" + *call + ")");
            continue;
        }
        if (!walked.count(name)) missed.insert(name + " (" + file + ")");
        if (!listed.lists(name)) unlisted.insert(name + " (" + file + ")");
    }
    // Keeps the exceptions from outliving their cause. A leftover name would quietly excuse a
    // later slot that happened to be called the same.
    for (const auto& [name, why] : notSlots())
        if (!filled.count(name)) stale.insert(name);
    // Judged by the call and not by the key: if the search finds heldWishes() alone,
    // letGoOfEveryWish() counts as used, and pendingWishes() and layers() are not reported either.
    for (const auto& [key, call] : putBackBesideTheSlots())
        if (!besideUsed.count(call)) stale.insert(key);
    EXPECT_EQ(joined(missed), "") << "filled under traveler/, and left by the reset";
    EXPECT_EQ(joined(unlisted), "") << "filled, and not in the wiring header's list";
    EXPECT_EQ(joined(unreset), "") << "named as put back by the application's reset, which does not call it";
    EXPECT_EQ(joined(stale), "") << "named as no slot or as put back beside them, and no longer found";
}

// The search, on a small tree of its own, finds a slot however it is
// filled. The tree's lower areas declare an accessor of a closure, one of a
// registry, one of a table and one of a shared object, a class's static
// closure and static count, a header's variable, a struct of slots (with a
// struct of links), a flow with a queue and a setter, and (outside
// traveler/, as the platform would) a setter, and read each of them in
// every place a write could stand; each row adds one fill.
struct FillForm {
    // Becomes the end of the test's name, so it has to be unique among the rows and made of
    // letters and digits.
    const char* name;
    // Path inside the small tree. It should be a file the base does not have, since writing a row
    // to an existing path replaces what was there.
    const char* file;
    // Source text that is written out and searched but not built, so helpers such as reload() or
    // makeRefresh() need no declaration.
    const char* code;
    // The one name the search should report, in its own spelling: an accessor with its
    // parentheses, a setter or a variable without, and a struct of slots by its type alone.
    const char* slot;
};

// Where a row could be credited to two names, `slot` says which one counts. In
// SetterOfItsOwnThatOnlyTestsCall the body writes exitHook(), but the slot is the setter around
// it, setExitForTesting.
const FillForm kFillForms[] = {
    {"AccessorGivenAClosureOnItsLine", "traveler/app/Wiring.cpp", "void wire() { Hooks::refresh() = [] {}; }",
     "Hooks::refresh()"},
    {"AccessorGivenAClosureOnTheNextLine", "traveler/app/Wiring.cpp",
     "void wire() {\n    Hooks::refresh() =\n        [] { reload(); };\n}", "Hooks::refresh()"},
    {"AccessorGivenAMadeObject", "traveler/app/Wiring.cpp", "void wire() { Hooks::refresh() = makeRefresh(); }",
     "Hooks::refresh()"},
    {"RegistryAddedTo", "traveler/app/Wiring.cpp", "void wire() { Hooks::registry().push_back(entry()); }",
     "Hooks::registry()"},
    {"GlobalAssigned", "traveler/app/Wiring.cpp",
     "namespace {\nstd::function<void()> afterLaunch;\n}  // namespace\nvoid wire() { afterLaunch = [] {}; }",
     "afterLaunch"},
    {"StaticDataMemberAssigned", "traveler/app/Wiring.cpp", "void finish() {}\nvoid wire() { Hooks::onEnd = finish; }",
     "Hooks::onEnd"},
    {"SetterGivenANamedFunction", "traveler/app/Wiring.cpp",
     "void endSession() {}\nvoid wire() { setSessionEnd(endSession); }", "setSessionEnd"},
    {"SetterGivenAClosureOnTheNextLine", "traveler/app/Wiring.cpp",
     "void wire() {\n    setSessionEnd(\n        [] { logOut(); });\n}", "setSessionEnd"},
    {"StructBoundByItsType", "traveler/app/Wiring.cpp",
     "void wire() {\n    KOZAlphaScreens& screens = KOZAlphaScreens::shared();\n    screens.open = [] {};\n}",
     "KOZAlphaScreens"},
    {"StructFilledFromTheServices", "traveler/services/Announce.cpp",
     "void wireAnnouncements() { KOZAlphaScreens::shared().open = [] {}; }", "KOZAlphaScreens"},
    {"SetterOfItsOwnThatOnlyTestsCall", "traveler/services/Exit.cpp",
     "namespace {\nstd::function<void(int)>& exitHook() {\n    static std::function<void(int)> hook;\n    return hook;\n}"
     "\n}  // namespace\nvoid setExitForTesting(std::function<void(int)> exit) { exitHook() = std::move(exit); }",
     "setExitForTesting"},
    {"QueueOfAFlowAddedTo", "traveler/app/Start.cpp", "void start() { Flow::instance().steps.push_back([] {}); }",
     "Flow::instance()"},
    // Every way of writing, each where a statement does not start with it.
    {"AccessorAssignedAfterACondition", "traveler/app/Wiring.cpp",
     "void wire() {\n    if (!Hooks::refresh()) Hooks::refresh() = [] {};\n}", "Hooks::refresh()"},
    {"StaticMemberAssignedInAReturn", "traveler/app/Wiring.cpp",
     "void finish() {}\nauto wire() { return Hooks::onEnd = finish; }", "Hooks::onEnd"},
    {"StaticMemberGivenACompoundAssignment", "traveler/app/Count.cpp", "void count() { Hooks::calls += 2; }",
     "Hooks::calls"},
    {"StaticMemberIncrementedAfter", "traveler/app/Count.cpp", "void count() { Hooks::calls++; }", "Hooks::calls"},
    {"StaticMemberDecrementedBefore", "traveler/app/Count.cpp", "void count() { --Hooks::calls; }", "Hooks::calls"},
    {"NamespaceVariableIncrementedBefore", "traveler/app/Count.cpp",
     "namespace {\nint counter = 0;\n}  // namespace\nvoid count() { ++counter; }", "counter"},
    {"HeadersVariableDecrementedAfter", "traveler/app/Count.cpp", "void count() { launches--; }", "launches"},
    {"AccessorExchanged", "traveler/app/Wiring.cpp",
     "void wire() { auto before = std::exchange(Hooks::refresh(), [] {}); }", "Hooks::refresh()"},
    {"AccessorSwappedInto", "traveler/app/Wiring.cpp",
     "void wire(std::function<void()>& mine) {\n    std::swap(mine,\n              Hooks::refresh());\n}",
     "Hooks::refresh()"},
    {"RegistrySwappedByItsMember", "traveler/app/Wiring.cpp",
     "void wire(std::vector<int>& mine) { Hooks::registry().swap(mine); }", "Hooks::registry()"},
    {"RegistryEmplacedToAfterACondition", "traveler/app/Wiring.cpp",
     "void wire(bool ready) {\n    if (ready) Hooks::registry().emplace_back(3);\n}", "Hooks::registry()"},
    {"TableEmplacedToInAReturn", "traveler/app/Wiring.cpp",
     "bool wire() { return Hooks::names().emplace(\"a\", 1).second; }", "Hooks::names()"},
    {"TableInsertedIntoAfterElse", "traveler/app/Wiring.cpp",
     "void wire(bool ready) {\n    if (ready) {\n    } else\n        Hooks::names().insert({\"a\", 1});\n}",
     "Hooks::names()"},
    {"ElementWrittenThroughACall", "traveler/app/Wiring.cpp", "void wire() { Hooks::registry().at(0) = 5; }",
     "Hooks::registry()"},
    {"MemberOfAMemberWritten", "traveler/app/Wiring.cpp",
     "void wire() { KOZAlphaScreens::shared().links.open = [] {}; }", "KOZAlphaScreens"},
    {"MemberWrittenThroughAPointer", "traveler/app/Wiring.cpp",
     "void wire() { Hooks::current()->name = \"made\"; }", "Hooks::current()"},
    {"SetterOfTheSlotCalled", "traveler/app/Start.cpp", "void start() { Flow::instance().setDelay(3); }",
     "Flow::instance()"},
    {"SetterGivenAClosureAfterACondition", "traveler/app/Wiring.cpp",
     "void wire(bool ending) {\n    if (ending) setSessionEnd([] { logOut(); });\n}", "setSessionEnd"},
    {"BoundRegistryIncrementedBefore", "traveler/app/Wiring.cpp",
     "void wire() {\n    auto& entries = Hooks::registry();\n    ++entries[0];\n}", "Hooks::registry()"},
};

// The lower areas of the small tree, which fill nothing themselves.
const std::map<std::string, std::string>& smallTreeBase() {
    // Full of text that resembles a fill and must not count as one: an assignment inside a
    // comment, `==` and `<=` beside slot names, a negated read through at(0), the initial value in
    // `int Hooks::calls = 0;`, and a flow taking steps off its own queue. A new form of fill that
    // needs a new kind of slot gets its declaration here, and the tree must still yield nothing by
    // itself.
    static const std::map<std::string, std::string> files{
        {"platform/Hooks.h", "void setSessionEnd(std::function<void()> end);\n"},
        {"traveler/request/Hooks.h",
         "#pragma once\n#include <functional>\n// A comment naming Hooks::refresh() = [] {} fills nothing.\n"
         "struct Hooks {\n    static std::function<void()>& refresh();\n    static std::vector<int>& registry();\n"
         "    static std::map<std::string, int>& names();\n    static std::shared_ptr<Thing>& current();\n"
         "    static std::function<void()> onEnd;\n    static int calls;\n    static constexpr int kLimit = 3;\n"
         "    int member = 0;\n};\ninline int launches = 0;\n"},
        {"traveler/request/Hooks.cpp",
         "#include \"traveler/request/Hooks.h\"\nstd::function<void()> Hooks::onEnd;\nint Hooks::calls = 0;\n"
         "std::function<void()>& Hooks::refresh() {\n    static std::function<void()> slot;\n    return slot;\n}\n"
         "std::vector<int>& Hooks::registry() {\n    static std::vector<int> entries;\n    return entries;\n}\n"
         "std::map<std::string, int>& Hooks::names() {\n    static std::map<std::string, int> table;\n    return table;\n}\n"
         "std::shared_ptr<Thing>& Hooks::current() {\n    static std::shared_ptr<Thing> thing;\n    return thing;\n}\n"
         "bool compare(const Hooks& hooks) {\n    return hooks.member == Hooks::kLimit && Hooks::calls <= launches &&\n"
         "           Hooks::names().count(\"a\") && Hooks::current()->name == \"made\" && !Hooks::registry().at(0);\n}\n"},
        {"traveler/ui/base/KOZAlphaScreens.h",
         "struct KOZAlphaScreens {\n    static KOZAlphaScreens& shared();\n    std::function<void()> open;\n"
         "    struct Links {\n        std::function<void()> open;\n    } links;\n};\n"},
        {"traveler/ui/base/KOZAlphaScreens.cpp",
         "KOZAlphaScreens& KOZAlphaScreens::shared() {\n    static KOZAlphaScreens screens;\n    return screens;\n}\n"},
        {"traveler/navigator/Flow.h",
         "class Flow {\npublic:\n    static Flow& instance();\n    void setDelay(int seconds);\n"
         "    std::deque<std::function<void()>> steps;\n};\n"},
        {"traveler/navigator/Flow.cpp",
         "Flow& Flow::instance() {\n    struct Made : Flow {};\n    static Made flow;\n    return flow;\n}\n"
         "void Flow::run() {\n    auto step = std::move(steps.front());\n    steps.pop_front();\n    step();\n}\n"},
    };
    return files;
}

// A small tree of its own in a temporary folder, removed with the object.
class SmallTree {
public:
    SmallTree() {
        // Counts the trees of this process, and the process id tells apart test processes running
        // side by side: process 4120 makes koz-slot-forms-4120-1, then koz-slot-forms-4120-2. No
        // tree sees files written for another.
        static int made = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("koz-slot-forms-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        for (const auto& [path, code] : smallTreeBase()) write(path, code);
    }
    ~SmallTree() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, which matters
        // in a destructor, where an exception would end the whole test run. The worst outcome is a
        // folder left behind in the temporary directory.
        std::filesystem::remove_all(root_, ignored);
    }
    void write(const std::string& path, const std::string& code) const {
        std::filesystem::create_directories((root_ / path).parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the search opens the file.
        std::ofstream(root_ / path) << code << '\n';
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// The ground the rows stand on: since the base yields nothing, whatever a row's tree yields comes
// from the code that row added.
TEST(FeatureScreensReset, TheSmallTreeAloneFillsNoSlot) {
    SmallTree tree;
    std::set<std::string> found;
    for (const auto& [name, file] : slotsTheSourcesFill(tree.root())) found.insert(name);
    EXPECT_EQ(joined(found), "");
}

class FillFormSearch : public CaseTest<FillForm> {};

CASE_TEST(FillFormSearch, FindsTheSlotItFills) {
    SmallTree tree;
    tree.write(GetParam().file, GetParam().code);
    const auto found = slotsTheSourcesFill(tree.root());
    std::set<std::string> names;
    for (const auto& [name, file] : found) names.insert(name + " (" + file + ")");
    EXPECT_TRUE(found.count(GetParam().slot)) << GetParam().slot << " missed; found: " << joined(names);
    // Finding the slot is not enough. A second name would mean that the search took a read or a
    // helper for a fill, and over the real sources that would ask for a reset entry nobody needs.
    EXPECT_EQ(found.size(), 1u) << joined(names);
}

INSTANTIATE_CASES(Forms, FillFormSearch, kFillForms, [](const auto& info) { return std::string(info.param.name); });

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
    // A sample of slots of different kinds that the wiring is expected to fill. Each must be the
    // name of an entry with a count, since filledSlots is called on it directly.
    for (const auto& name : {"KOZTabBarController::screens()", "Util::pagingContainerPage()",
                             "KOZToast::keyboardHeight()", "UIStoryboard::registerScene", "logoutObservation()"}) {
        bool found = false;
        for (const auto& slot : lowerAreaSlotEntries())
            if (slot.name == name) {
                found = true;
                EXPECT_GT(slot.filledSlots().first, 0u) << name << " is not filled by the wiring";
            }
        // Without this a renamed or removed entry would match nothing in the loop, and its check
        // would be skipped in silence.
        EXPECT_TRUE(found) << name;
    }

    resetFeatureScreensForTesting();

    // Looks at all the entries and not just the five named above, so anything else the wiring
    // fills in them has to be emptied as well.
    for (const auto& screens : featureScreensEntries())
        EXPECT_EQ(screens.filledSlots().first, 0u) << screens.name << " keeps a slot after the reset";
    for (const auto& slot : lowerAreaSlotEntries())
        if (slot.filledSlots) {
            EXPECT_EQ(slot.filledSlots().first, 0u) << slot.name << " keeps a slot after the reset";
        }
}

}  // namespace koz_feature_screens_tests
