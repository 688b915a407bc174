/*
 * Checks the path from a storyboard value to a view controller: the value's raw text and file
 * name, the identifier derived from a controller class, and the lookup that joins the two. The
 * lookup tests first register a scene under a file name and an identifier, then ask for it by type
 * alone, so they pass only if both derived texts match the registered ones. A scene of another
 * class and an unregistered scene must each end in std::logic_error.
 */
#include "traveler/config/Storyboard.h"

#include "tests/support/ApplicationState.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

// Stand-ins named as the application's screens, kept out of the global
// namespace, where the real screens are defined in the libraries this
// program links.
namespace fakes {
// Empty subclasses are enough here, because the lookup is judged by the type of the object a scene
// produces.
class KOZWebViewController : public UIViewController {};
class KOZProfileSettingViewController : public UIViewController {};
}  // namespace fakes
using fakes::KOZProfileSettingViewController;
using fakes::KOZWebViewController;

namespace screens {
// A second namespace shows that the qualifier is dropped: screens::KOZSignUpViewController is
// looked up as "KOZSignUpViewController".
class KOZSignUpViewController : public UIViewController {};
}  // namespace screens

// A scene that names itself instead of using its class name.
class KOZAskListScreen : public UIViewController {
public:
    // Takes precedence over the class name, so this class is looked up as KOZAskListViewController
    // and not as KOZAskListScreen.
    static std::string_view storyboardIdentifier() { return "KOZAskListViewController"; }
};

namespace {

struct StoryboardCase {
    const char* label;
    Storyboard storyboard;
    // The raw text and the file name are separate: mainv2 has the raw text "mainv2" but lives in
    // "Main_v2". Only the raw text parses back.
    std::string_view raw;
    std::string_view file;
};

const StoryboardCase kStoryboardCases[] = {
    {"tutorial", Storyboard::tutorial, "tutorial", "Tutorial"},
    {"main", Storyboard::main, "main", "Main"},
    {"mainv2", Storyboard::mainv2, "mainv2", "Main_v2"},
    {"common", Storyboard::common, "common", "Common"},
    {"reservation", Storyboard::reservation, "reservation", "Reservation"},
    {"profile", Storyboard::profile, "profile", "Profile"},
    {"ask", Storyboard::ask, "ask", "Ask"},
    {"newSearch", Storyboard::newSearch, "newSearch", "NewSearch"},
    {"offerDetail", Storyboard::offerDetail, "offerDetail", "OfferDetail"},
    {"offerList", Storyboard::offerList, "offerList", "OfferList"},
    {"search", Storyboard::search, "search", "Search"},
    {"wishlist", Storyboard::wishlist, "wishlist", "Wishlist"},
};

class StoryboardNameTest : public CaseTest<StoryboardCase> {};

CASE_TEST(StoryboardNameTest, RawValueAndFileName) {
    const auto& c = GetParam();
    EXPECT_EQ(c.storyboard.rawValue(), c.raw);
    EXPECT_EQ(c.storyboard.filename(), c.file);
    EXPECT_EQ(Storyboard::fromRawValue(c.raw), c.storyboard);
    EXPECT_EQ(ext::storyboard(c.storyboard).name(), c.file);
}

INSTANTIATE_CASES(AllStoryboards, StoryboardNameTest, kStoryboardCases,
                  [](const auto& info) { return std::string(info.param.label); });

TEST(StoryboardNameTest, OnlyCaseNamesParse) {
    // File names, other capitals and a trailing space are refused, so parsing neither trims nor
    // folds case.
    for (std::string_view raw : {"Main_v2", "Main", "NewSearch", "MAIN", "", "main "}) {
        EXPECT_FALSE(Storyboard::fromRawValue(raw).has_value()) << raw;
    }
}

class StoryboardLookupTest : public ::testing::Test {
protected:
    // Scenes are registered through a static call and not held by the fixture, so the reset has to
    // follow each test, including one that stopped early.
    void TearDown() override { resetApplicationStateForTesting(); }
};

TEST_F(StoryboardLookupTest, IdentifiersAreClassNames) {
    EXPECT_EQ(ext::storyboardIdentifier<KOZWebViewController>(), "KOZWebViewController");
    EXPECT_EQ(ext::storyboardIdentifier<screens::KOZSignUpViewController>(), "KOZSignUpViewController");
    EXPECT_EQ(ext::storyboardIdentifier<KOZAskListScreen>(), "KOZAskListViewController");
}

TEST_F(StoryboardLookupTest, InstantiatesTheSceneNamedAfterTheClass) {
    // The scene is filed under the file name "Common", not the raw text "common", because that is
    // the name ext::storyboard gives the storyboard.
    UIStoryboard::registerScene("Common", "KOZWebViewController", [] { return std::make_shared<KOZWebViewController>(); });
    UIStoryboard::registerScene("Profile", "KOZSignUpViewController",
                                [] { return std::make_shared<screens::KOZSignUpViewController>(); });
    auto web = ext::instantiateViewController<KOZWebViewController>(ext::storyboard(Storyboard::common));
    ASSERT_TRUE(web);
    EXPECT_EQ(web->storyboardName(), "Common");
    auto signUp = ext::instantiateViewController<screens::KOZSignUpViewController>(ext::storyboard(Storyboard::profile));
    EXPECT_TRUE(signUp);
}

TEST_F(StoryboardLookupTest, ASceneOfAnotherClassFailsWithTheIdentifier) {
    // The identifier is right but the factory builds a plain UIViewController, so the lookup
    // succeeds and only the conversion to the requested class can fail.
    UIStoryboard::registerScene("Profile", "KOZProfileSettingViewController",
                                [] { return std::make_shared<UIViewController>(); });
    try {
        ext::instantiateViewController<KOZProfileSettingViewController>(ext::storyboard(Storyboard::profile));
        FAIL() << "a scene of the wrong class must not pass";
    } catch (const std::logic_error& error) {
        // The comparison is exact, including the space at the end of the message.
        EXPECT_STREQ(error.what(), "Couldn't instantiate view controller with identifier KOZProfileSettingViewController ");
    }
}

TEST_F(StoryboardLookupTest, AMissingSceneIsThePlatformsError) {
    // This test registers nothing for Wishlist. Only the exception type is checked, so the wording
    // is left open.
    EXPECT_THROW(ext::instantiateViewController<KOZWebViewController>(ext::storyboard(Storyboard::wishlist)),
                 std::logic_error);
}

}  // namespace
