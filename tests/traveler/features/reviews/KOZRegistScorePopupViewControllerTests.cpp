/*
 * Presents the rating pop-up over a plain parent and checks what a user's touches leave behind:
 * the chosen score, the text labels, the toast, the logged analytics events and the values handed
 * to the save handler. The shared fixture does the presenting, and the table-driven fixtures add
 * rows of star touches and of reservation data. Touches enter through simulated fingers and taps,
 * and the effects are read back from the pop-up, from the fixture's own record of saves, and from
 * the shared analytics log and toast queue. Work on the run loop has to be drained or advanced
 * before its results are read. The last two tests look at layout and colour instead of behaviour.
 */
#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/ScreenTest.h"
#include "platform/json/JSON.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/vocabulary/KOZRating.h"
#include "traveler/features/reviews/KOZRegistScorePopupViewController.h"
#include "traveler/models/trips/KOZReviewPopupReservation.h"
#include "traveler/ui/kit/Toast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include "tests/support/CaseTable.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The pop-up presented over a plain parent in a key window, as the home
// screen shows it; analytics and the toast queue start empty.
class ScorePopupTest : public ScreenTest {
protected:
    // Time is manual here, so delayed work moves on when a test advances the run loop, not by
    // waiting.
    ScorePopupTest() : ScreenTest(ManualTime{}) {}
    // The parent goes into the window before it presents, and the pop-up gets its parent and
    // handler before it appears, so the first appearance already sees both.
    void SetUp() override {
        ScreenTest::SetUp();
        window.show(parent);
        popup->parentVC = parent;
        // The handler records the score and does nothing else. In particular it does not dismiss,
        // which lets a test see whether the pop-up closes by itself after a save.
        popup->saveActionCompleteHandler = [this](const KOZRating& rating) { saved.push_back(rating); };
        parent->present(popup, false);
        RunLoop::main().drain();
        popup->loadViewIfNeeded();
    }
    void TearDown() override {
        // The toast centre is shared by the whole process, so its toasts are cancelled here and
        // the clock is run on before the base class tears down. Otherwise a toast from one test
        // could be read by the next.
        ToastCenter::default_().cancelAll();
        RunLoop::main().advance(10);
        ScreenTest::TearDown();
    }

    // Turns each click_popup event into one line with its keys in a fixed order, so a test can
    // compare count and content at once. A parameter that is absent or not text shows up as a
    // marker in the line, and the comparison then fails with a readable message.
    static std::vector<std::string> clickPopups() {
        std::vector<std::string> clicks;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (event.name != "click_popup") continue;
            std::string line;
            for (const char* key : {"firebase_screen", "popup_name", "button_name"}) {
                auto it = event.parameters.find(key);
                line += std::string(line.empty() ? "" : " ") + key + "=" +
                        (it == event.parameters.end() ? "<missing>"
                         : it->second.text() ? *it->second.text()
                                             : "<not text>");
            }
            clicks.push_back(line);
        }
        return clicks;
    }
    // Drains the run loop first, so that a toast still queued by the last tap is counted. The
    // result is empty when no toast is current.
    static std::optional<std::string> toastText() {
        RunLoop::main().drain();
        auto toast = ToastCenter::default_().currentToast();
        return toast ? toast->text() : std::nullopt;
    }
    // One finger on the stars through `values` (in stars from the left
    // edge): down at the first, moving through the rest, up at the last.
    void touchStars(const std::vector<CGFloat>& values) const {
        auto stars = popup->starRatingView();
        // A failed assertion here leaves this helper but not the calling test, which goes on to
        // its own checks.
        ASSERT_TRUE(stars);
        // Star values become x positions by fifths of the view's width. If the view is 200 wide, a
        // star is 40, so 2.5 lands at x = 100, 5.8 at 232, past the right edge, and -0.5 at -20,
        // left of the view.
        const CGFloat starWidth = stars->bounds().size.width / 5;
        std::vector<CGPoint> path;
        for (CGFloat value : values) path.push_back(CGPoint{value * starWidth, stars->bounds().size.height / 2});
        EXPECT_TRUE(stars->simulateTouch(path));
    }

    std::shared_ptr<UIViewController> parent = std::make_shared<UIViewController>();
    std::shared_ptr<KOZRegistScorePopupViewController> popup = std::make_shared<KOZRegistScorePopupViewController>();
    // One entry per call of the save handler, in order, so a double save shows up as a second
    // entry.
    std::vector<KOZRating> saved;
};

TEST_F(ScorePopupTest, SaveWithoutAScoreOnlyAsksForOne) {
    ASSERT_TRUE(popup->saveButton());
    EXPECT_TRUE(popup->saveButton()->simulateTap());
    EXPECT_EQ(toastText(), std::optional<std::string>("별점을 선택해주세요."));
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(clickPopups().empty());
    EXPECT_EQ(parent->presentedViewController(), popup) << "the pop-up stays open";
}

// Where a finger touches or drags the stars (in stars from the left edge),
// and the score that leaves: whole stars, the fraction dropped, never
// rounded up; below one star keeps what was chosen; the last touch decides.
struct StarCase {
    const char* name;
    // The outer list holds separate touches, the inner one the points of a single touch. {{4.2},
    // {0.6}} is two taps, while {{4.2, 2.5, 0.4}} is one drag with the finger kept down.
    std::vector<std::vector<CGFloat>> touches;
    KOZRating rating;
    const char* word;
};

class ScorePopupStarsTest : public ScorePopupTest, public WithCase<StarCase> {};

CASE_TEST(ScorePopupStarsTest, SaveHandsTheChosenScoreOverOnceWithOneClick) {
    const StarCase& c = GetParam();
    // The touches run in order on the same pop-up with no reset between them, so a later one meets
    // the score left by an earlier one.
    for (const auto& touch : c.touches) touchStars(touch);
    EXPECT_EQ(popup->selectedRating(), c.rating);
    EXPECT_EQ(popup->ratingSubLabel()->text(), std::optional<std::string>(c.word));

    EXPECT_TRUE(popup->saveButton()->simulateTap());
    // Comparing whole lists checks the number of calls as well as the score.
    EXPECT_EQ(saved, std::vector<KOZRating>{c.rating});
    EXPECT_EQ(clickPopups(), std::vector<std::string>{"firebase_screen=home popup_name=home button_name=save"});
    EXPECT_EQ(toastText(), std::nullopt);
    EXPECT_EQ(parent->presentedViewController(), popup) << "the handler's owner closes it, not the pop-up";
}

// In the drag to 3.9, the point 0.5 sets nothing, 2.2 gives two and 3.9 gives three. In the drag
// ending at 0.4, 4.2 gives four, 2.5 lowers it to two, and 0.4 is ignored, so two stays.
INSTANTIATE_CASES(
    Stars, ScorePopupStarsTest,
    {StarCase{"TapOnOneStar", {{1.0}}, KOZRating::rating1, "별로였어요"},
     StarCase{"DraggedTo3point9", {{0.5, 2.2, 3.9}}, KOZRating::rating3, "괜찮았어요"},
     StarCase{"HalfwayIntoTheThirdStar", {{2.5}}, KOZRating::rating2, "그저그랬어요"},
     StarCase{"LiftedAtExactlyFive", {{4.5, 5.0}}, KOZRating::rating5, "최고였어요!"},
     StarCase{"PastTheLastStar", {{5.8}}, KOZRating::rating5, "최고였어요!"},
     StarCase{"TapBelowOneStarKeepsFour", {{4.2}, {0.6}}, KOZRating::rating4, "좋았어요"},
     StarCase{"DragEndingBelowOneStarKeepsTheLastWholeStars", {{4.2, 2.5, 0.4}},
              KOZRating::rating2, "그저그랬어요"},
     StarCase{"LeftOfTheStarsKeepsTheScore", {{3.1}, {-0.5}}, KOZRating::rating3, "괜찮았어요"},
     StarCase{"ChangedUp", {{1.0}, {4.0}}, KOZRating::rating4, "좋았어요"}},
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScorePopupTest, EveryValueATouchSetsGoesToTheLog) {
    // The capture has to exist before the touch, or the lines of that touch would be missed. The
    // log carries the raw 3.5, although the score kept from it is three.
    ScopedKOZLogCapture log;
    touchStars({3.5});
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[3.5]", "[3.5]", "[3.5]"}))
        << "down and up each set the value, and the end of tracking reports it again";
    EXPECT_EQ(popup->selectedRating(), KOZRating::rating3);
}

TEST_F(ScorePopupTest, TouchesBelowOneStarBeforeAnyScoreLeaveItUnchosen) {
    // 0.9 is the telling value: rounding would make it one star, but dropping the fraction leaves
    // it below one.
    touchStars({0.3, 0.9});
    EXPECT_EQ(popup->selectedRating(), KOZRating::ratingNone);
    EXPECT_EQ(popup->ratingSubLabel()->text(), std::optional<std::string>(""));
    EXPECT_TRUE(popup->saveButton()->simulateTap());
    EXPECT_EQ(toastText(), std::optional<std::string>("별점을 선택해주세요."));
    EXPECT_TRUE(saved.empty());
}

TEST_F(ScorePopupTest, OutOfRangeStarCountsNeverClearAScore) {
    popup->starRatingChanged(4);
    // These values go straight to the callback, without the star view in between. Six is ignored
    // like zero and -1, not cut down to five, so the four set before must survive all three.
    for (CGFloat stars : {0.0, -1.0, 6.0}) {
        SCOPED_TRACE(stars);
        popup->starRatingChanged(stars);
        EXPECT_EQ(popup->selectedRating(), KOZRating::rating4);
        EXPECT_EQ(popup->ratingSubLabel()->text(), std::optional<std::string>("좋았어요"));
    }
}

TEST_F(ScorePopupTest, CloseAsksTheParentToDismissAndPostsNothing) {
    // A score is chosen first, so the empty save list below shows that closing discards it instead
    // of handing it over.
    touchStars({3.0});
    ASSERT_TRUE(popup->closeButton());
    EXPECT_TRUE(popup->closeButton()->simulateTap());
    RunLoop::main().advance(1);
    EXPECT_EQ(parent->presentedViewController(), nullptr);
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(clickPopups().empty());
}

TEST_F(ScorePopupTest, CloseWithTheParentGoneDoesNothing) {
    auto orphan = std::make_shared<KOZRegistScorePopupViewController>();
    {
        // The inner scope drops the test's own reference to this parent before the close button is
        // tapped. The pop-up is not presented, which is why its view is loaded by hand.
        auto gone = std::make_shared<UIViewController>();
        orphan->parentVC = gone;
    }
    orphan->loadViewIfNeeded();
    EXPECT_TRUE(orphan->closeButton()->simulateTap());
    EXPECT_TRUE(clickPopups().empty());
}

TEST_F(ScorePopupTest, ShowingReportsThePopupOnce) {
    // The event comes from the presentation in SetUp, so the test itself triggers nothing. The
    // pop-up is named trip_review here, while the save click names it home.
    std::vector<std::string> shown;
    for (const auto& event : FIRAnalytics::loggedEvents()) {
        if (event.name != "show_popup") continue;
        shown.push_back(*event.parameters.at("firebase_screen").text() + " " + *event.parameters.at("popup_name").text());
    }
    EXPECT_EQ(shown, std::vector<std::string>{"home trip_review"});
}

// The line under the photo names the guide and the date; the separator
// stays when either is missing.
struct InfoLineCase {
    const char* name;
    const char* json;
    const char* info;
    // Without an offer the title label is expected to hold an empty text, not to have no text at
    // all.
    const char* title;
};

class ScorePopupInfoTest : public ScorePopupTest, public WithCase<InfoLineCase> {};

CASE_TEST(ScorePopupInfoTest, TheFirstAppearanceFillsTheReservation) {
    const auto& c = GetParam();
    // A new pop-up is needed because the fixture's own has already appeared, without a
    // reservation, and the labels are filled on the first appearance. For the same reason the
    // reservation is set before presenting.
    auto shown = std::make_shared<KOZRegistScorePopupViewController>();
    shown->reservationForReview = makeModel<KOZReviewPopupReservation>(*JSON::parse(c.json));
    // The fixture's pop-up is dismissed and given time to go before the same parent presents
    // another.
    popup->dismiss(false);
    RunLoop::main().advance(1);
    parent->present(shown, false);
    RunLoop::main().advance(1);
    ASSERT_TRUE(shown->isLoaded);
    EXPECT_EQ(shown->offerInfoLabel()->text(), std::optional<std::string>(c.info));
    EXPECT_EQ(shown->reservationTitleLabel()->text(), std::optional<std::string>(c.title));

    // A later appearance changes nothing, the chosen score included.
    shown->starRatingChanged(3);
    // This text matches none of the expected lines, so a second fill would visibly overwrite it.
    shown->offerInfoLabel()->setText(std::string("그대로"));
    shown->viewWillAppear(false);
    EXPECT_EQ(shown->offerInfoLabel()->text(), std::optional<std::string>("그대로"));
    EXPECT_EQ(shown->selectedRating(), KOZRating::rating3);
}

// The line is the name, a spaced middle dot and the date. Without a guide the name is empty, so
// the text starts with the space before the dot.
INSTANTIATE_CASES(
    Reservations, ScorePopupInfoTest,
    {
        InfoLineCase{"Whole", R"({"reservation_id": 9, "begin_at": "2026-11-02", "guide": {"name": "사토"}, "offer": {"title": "야경 투어"}})",
                     "사토 \u00B7 2026-11-02", "야경 투어"},
        InfoLineCase{"NoGuide", R"({"reservation_id": 9, "begin_at": "2026-11-02", "offer": {"title": "야경 투어"}})",
                     " \u00B7 2026-11-02", "야경 투어"},
        InfoLineCase{"NoGuideNoDateNoOffer", R"({"reservation_id": 9})", " \u00B7 ", ""}},
    [](const auto& info) { return std::string(info.param.name); });

// A trip's title longer than the line beside the photo breaks onto the
// title's second line, whole, and the line above it, a guide's name and a
// date, stays on its one line, at every screen width.
TEST_F(ScorePopupTest, ALongTitleWrapsWholeOntoItsSecondLineAtScreenWidth) {
    auto shown = std::make_shared<KOZRegistScorePopupViewController>();
    shown->reservationForReview = makeModel<KOZReviewPopupReservation>(*JSON::parse(
        R"({"reservation_id": 9, "begin_at": "2026-12-15", "guide": {"name": "김가이드"},
            "offer": {"title": "오사카 도톤보리 야경 워킹 투어와 야식"}})"));
    popup->dismiss(false);
    RunLoop::main().advance(1);
    parent->present(shown, false);
    RunLoop::main().advance(1);
    auto info = shown->offerInfoLabel();
    auto title = shown->reservationTitleLabel();
    ASSERT_TRUE(info && title);
    EXPECT_EQ(info->numberOfLines(), 1);
    EXPECT_LE(info->intrinsicContentSize().width, info->frame().size.width);
    EXPECT_LE(info->font().lineHeight(), info->frame().size.height);
    const CGSize room = title->frame().size;
    // The height of 10000 takes the vertical limit away, so the label's width and its line limit
    // alone decide the result.
    const CGFloat needs = title->textRect({{0, 0}, {room.width, 10000}}, title->numberOfLines()).size.height;
    EXPECT_GT(needs, title->font().lineHeight()) << "the title stays on one line";
    // Zero lines means no limit. If the title needed more lines than the label allows, this second
    // measure would be taller and the two would differ.
    EXPECT_EQ(needs, title->textRect({{0, 0}, {room.width, 10000}}, 0).size.height) << "the title is cut short";
    EXPECT_LE(needs, room.height);
}

// The sheet stands on a panel of its own over the dimmed screen: every text
// and control of it lies on the panel, which draws an opaque colour, and
// each text or title is in a colour unlike the panel's (the popup's own view
// is clear, so dark texts and white titles would show on nothing).
TEST_F(ScorePopupTest, TheSheetsTextsAndControlsStandOnItsPanelInAColourUnlikeItAtScreenWidth) {
    RunLoop::main().advance(1);
    // Subviews are ordered from back to front, so a later position in this list means drawn on
    // top.
    const auto& views = popup->view()->subviews();
    const auto found = std::find_if(views.begin(), views.end(),
                                    [](const auto& view) { return view->accessibilityIdentifier() == "scorePopup.panel"; });
    ASSERT_NE(found, views.end()) << "the sheet has no panel";
    const auto panel = *found;
    const auto panelColour = panel->backgroundColor() ? panel->backgroundColor()->rgba() : std::nullopt;
    ASSERT_TRUE(panelColour && panelColour->alpha == 1) << "the panel draws no opaque colour";
    // The panel and the views checked against it are siblings, so their frames share one
    // coordinate system and can be compared directly.
    const CGRect room = panel->frame();
    for (auto at = views.begin(); at != views.end(); ++at) {
        const auto& view = *at;
        const bool holdsContent = std::dynamic_pointer_cast<UILabel>(view) || std::dynamic_pointer_cast<UIButton>(view) ||
                                  std::dynamic_pointer_cast<UIImageView>(view) ||
                                  view->accessibilityIdentifier() == "scorePopup.stars";
        if (!holdsContent) continue;
        // Both iterators point into the same list, so a greater one lies in front of the panel.
        // Standing at or before the panel's own place fails.
        EXPECT_GT(at, found) << view->accessibilityIdentifier() << " stands behind the panel";
        const CGRect frame = view->frame();
        EXPECT_TRUE(frame.minX() >= room.minX() && frame.maxX() <= room.maxX() && frame.minY() >= room.minY() &&
                    frame.maxY() <= room.maxY())
            << view->accessibilityIdentifier() << " stands off the panel";
        // Stays empty for image views and the stars, which are therefore checked for position but
        // not for colour.
        std::optional<UIColor::RGBA> ink;
        if (auto label = std::dynamic_pointer_cast<UILabel>(view)) ink = label->textColor().rgba();
        if (auto button = std::dynamic_pointer_cast<UIButton>(view)) {
            // A button on a colour of its own is read against that colour.
            const auto own = button->backgroundColor() ? button->backgroundColor()->rgba() : std::nullopt;
            if (own && own->alpha == 1) continue;
            ink = button->currentTitleColor().rgba();
        }
        if (ink) {
            EXPECT_FALSE(*ink == *panelColour) << view->accessibilityIdentifier() << " is in the panel's colour";
        }
    }
    // The loop skips the colour check for a button with an opaque background, so the save button
    // gets its own: its fill must differ from the panel, and its title from its fill.
    auto save = popup->saveButton();
    ASSERT_TRUE(save);
    const auto saveColour = save->backgroundColor() ? save->backgroundColor()->rgba() : std::nullopt;
    ASSERT_TRUE(saveColour && saveColour->alpha == 1) << "the save button draws no colour of its own";
    EXPECT_FALSE(*saveColour == *panelColour);
    EXPECT_FALSE(save->currentTitleColor().rgba() == saveColour) << "the save button's title is in its own colour";
}

}  // namespace
