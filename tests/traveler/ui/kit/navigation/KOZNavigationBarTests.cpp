/*
 * Builds navigation bar views through KOZNavigationBar::loadView and checks what each kind shows
 * and where its taps go. The ViewType value picks a design by index and carries the texts, and the
 * tests then find the parts of the built view by tag. Taps are made by firing gesture recognisers
 * directly, and they arrive at the delegate, here Screen, which records the senders. The builder
 * and its views refer to that delegate weakly, so a test must keep its own Screen alive for as
 * long as it expects taps to be recorded.
 */
#include "traveler/ui/kit/navigation/KOZNavigationBar.h"

#include "tests/support/BundledImages.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Screen : public KOZNavigationBarDelegate {
public:
    // Senders in the order of their taps, so a test can check both how many arrived and which
    // recogniser sent each.
    std::vector<std::shared_ptr<Object>> countryTaps;
    void tappedInCountry(const std::shared_ptr<Object>& sender) override { countryTaps.push_back(sender); }
};

// Gives null when the tag is absent or belongs to another class of view. Tag 101 is a label in the
// SubTitle and OfferList designs but a button in Default, which is why the logo is cast
// separately.
std::shared_ptr<UILabel> label(UIView& view, int tag) { return std::dynamic_pointer_cast<UILabel>(view.viewWithTag(tag)); }

struct IndexCase {
    const char* name;
    KOZNavigationBar::ViewType type;
    int index;
};

// Default and Attributed share design 0; the other kinds have one each. The indices do not follow
// the order of the rows: Nearby is 4 and SubTitle is 5.
const IndexCase kIndexCases[] = {
    {"Default", KOZNavigationBar::Default{}, 0},
    {"Attributed", KOZNavigationBar::Attributed{NSAttributedString("a")}, 0},
    {"Featured", KOZNavigationBar::Featured{"일본"}, 1},
    {"OfferList", KOZNavigationBar::OfferList{"도쿄", std::nullopt}, 2},
    {"Offer", KOZNavigationBar::Offer{"t"}, 3},
    {"SubTitle", KOZNavigationBar::SubTitle{}, 5},
    {"OfferListV2", KOZNavigationBar::OfferListV2{"오사카"}, 6},
    {"Nearby", KOZNavigationBar::Nearby{}, 4},
};

class TitleIndexTest : public CaseTest<IndexCase> {};

CASE_TEST(TitleIndexTest, KindUsesItsDesign) {
    EXPECT_EQ(KOZNavigationBar::indexForXib(GetParam().type), GetParam().index);
    // The builder here has no delegate, so a view must load without one.
    EXPECT_TRUE(KOZNavigationBar().loadView(GetParam().type));
}

INSTANTIATE_CASES(Kinds, TitleIndexTest, kIndexCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZNavigationBar, DefaultWithoutATitleShowsTheLogo) {
    ScopedBundledImages images;
    KOZNavigationBar bar;
    auto plain = bar.loadView(KOZNavigationBar::Default{});
    EXPECT_FALSE(label(*plain, 100)->text());
    auto logo = std::dynamic_pointer_cast<UIButton>(plain->viewWithTag(101));
    EXPECT_EQ(logo->image(UIControlState::normal)->name(), "kozuna");
    auto titled = bar.loadView(KOZNavigationBar::Default{"예약"});
    EXPECT_EQ(label(*titled, 100)->text(), "예약");
    // With a title the logo button stays in the view but has no image, so the two designs differ
    // in content and not in structure.
    EXPECT_FALSE(std::dynamic_pointer_cast<UIButton>(titled->viewWithTag(101))->image(UIControlState::normal));
    EXPECT_NE(plain, titled) << "every call builds a fresh view";
}

TEST(KOZNavigationBar, SubTitleHidesBothWithoutATitle) {
    KOZNavigationBar bar;
    // A subtitle needs a title: "sub" is given here, and its label is hidden all the same.
    auto none = bar.loadView(KOZNavigationBar::SubTitle{std::nullopt, "sub"});
    EXPECT_TRUE(label(*none, 100)->isHidden());
    EXPECT_TRUE(label(*none, 101)->isHidden());
    auto titleOnly = bar.loadView(KOZNavigationBar::SubTitle{"title", std::nullopt});
    EXPECT_FALSE(label(*titleOnly, 100)->isHidden());
    EXPECT_TRUE(label(*titleOnly, 101)->isHidden());
}

TEST(KOZNavigationBar, OfferListColoursBothLabelsEvenWithoutAVertical) {
    KOZNavigationBar bar;
    // With no vertical the second label keeps no text, but it still gets its colour.
    auto view = bar.loadView(KOZNavigationBar::OfferList{"도쿄", std::nullopt});
    EXPECT_EQ(label(*view, 100)->text(), "도쿄");
    EXPECT_FALSE(label(*view, 101)->text());
    EXPECT_EQ(label(*view, 100)->textColor(), ColorName::gray500.color());
    EXPECT_EQ(label(*view, 101)->textColor(), ColorName::gray800.color());
    EXPECT_FALSE(view->isHidden());
}

TEST(KOZNavigationBar, EveryTapRouteEndsInTheScreensCountryTap) {
    auto screen = std::make_shared<Screen>();
    KOZNavigationBar bar(screen);
    auto featured = bar.loadView(KOZNavigationBar::Featured{"일본"});
    auto offerList = bar.loadView(KOZNavigationBar::OfferList{"도쿄", "투어"});
    auto v2 = bar.loadView(KOZNavigationBar::OfferListV2{"오사카"});
    // The recogniser sits in a different place in each kind: on the view tagged 110 for Featured,
    // on the whole view for OfferList, and on the label tagged 100 for OfferListV2.
    featured->viewWithTag(110)->gestureRecognizers().at(0)->fire();
    offerList->gestureRecognizers().at(0)->fire();
    auto recognizer = v2->viewWithTag(100)->gestureRecognizers().at(0);
    recognizer->fire();
    ASSERT_EQ(screen->countryTaps.size(), 3u);
    EXPECT_EQ(screen->countryTaps[2], recognizer) << "the recogniser is the sender";
}

TEST(KOZNavigationBar, BuilderHoldsItsScreenWeakly) {
    auto screen = std::make_shared<Screen>();
    KOZNavigationBar bar(screen);
    auto view = bar.loadView(KOZNavigationBar::OfferListV2{"오사카"});
    std::weak_ptr<Screen> watch = screen;
    screen.reset();
    // The builder and the loaded view are both still alive here, so expiry proves that neither
    // owns the screen.
    EXPECT_TRUE(watch.expired());
    view->viewWithTag(100)->gestureRecognizers().at(0)->fire();  // nothing to call, no crash
    ScopedKOZLogCapture log;
    bar.tappedInCity(nullptr);
    // The builder goes on working after its screen is gone: it loads a new view whose tap also
    // ends quietly. Getting to the end of the test is the check.
    auto gone = bar.loadView(KOZNavigationBar::Featured{"일본"});
    gone->viewWithTag(110)->gestureRecognizers().at(0)->fire();
}

}  // namespace
