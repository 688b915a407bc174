/*
 * Drives a search controller and its bar by simulated typing, taps and touches, then reads back
 * the order of the calls made. One listener is the bar's delegate, the results updater and the
 * search's delegate at once, so calls from all three land in one string and can be compared in
 * order. The bar starts on no screen; showBarInTitle puts it into the title of a host in a
 * navigation stack. That decides whether editing activates the search and whether the search gets
 * the host as its parent.
 */
#include "platform/ui/controllers/UISearchController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Writes every call it hears as one word, so a test reads a whole order.
class RecordingSearchListener : public UISearchBarDelegate,
                                public UISearchResultsUpdating,
                                public UISearchControllerDelegate {
public:
    std::string calls;
    // Turns the replacement question into a no; the question is still noted, so a refused edit
    // leaves its should word in the calls.
    bool refuse = false;

    void searchBarTextDidBeginEditing(UISearchBar&) override { note("begin"); }
    void searchBar(UISearchBar&, const std::string& text) override { note("changed(" + text + ")"); }
    // The range's length is not noted, so a deletion shows as an empty replacement: taking one
    // character from {0, 1} reads "should(0,)".
    bool searchBar(UISearchBar&, NSRange range, const std::string& replacement) override {
        note("should(" + std::to_string(range.location) + "," + replacement + ")");
        return !refuse;
    }
    void searchBarSearchButtonClicked(UISearchBar&) override { note("search"); }
    void searchBarCancelButtonClicked(UISearchBar&) override { note("cancel"); }
    void updateSearchResults(UISearchController&) override { note("update"); }
    void willPresentSearchController(UISearchController&) override { note("willPresent"); }
    void didPresentSearchController(UISearchController&) override { note("didPresent"); }
    void willDismissSearchController(UISearchController&) override { note("willDismiss"); }
    void didDismissSearchController(UISearchController&) override { note("didDismiss"); }

    // Empties the record as it returns it, so each expectation covers just the calls since the
    // last take.
    std::string take() { return std::exchange(calls, ""); }

private:
    // The space goes before every word but the first, which keeps the expected strings free of a
    // leading or trailing blank.
    void note(const std::string& call) { calls += (calls.empty() ? "" : " ") + call; }
};

class UISearchControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        results = screen("Results");
        search = std::make_shared<UISearchController>(results);
        // The listener already exists here, because its member initialiser runs before SetUp; the
        // same object then takes all three roles.
        search->searchBar()->setDelegate(listener);
        search->searchResultsUpdater = listener;
        search->delegate = listener;
    }
    // A screen in a navigation stack whose title view is the search bar.
    std::shared_ptr<TracingController> showBarInTitle() {
        auto host = screen("Host");
        host->navigationItem()->setTitleView(search->searchBar());
        // Makes the host the screen the search covers, so tests expect the search's parent to be
        // the host and not the navigation controller around it.
        host->definesPresentationContext = true;
        show(std::make_shared<UINavigationController>(host));
        return host;
    }

    std::shared_ptr<TracingController> results;
    std::shared_ptr<UISearchController> search;
    std::shared_ptr<RecordingSearchListener> listener = std::make_shared<RecordingSearchListener>();
};

TEST_F(UISearchControllerTest, TheBarRelaysTheUsersEditsToItsDelegate) {
    // A bar no screen shows edits without bringing the search up.
    const auto& bar = search->searchBar();
    ASSERT_TRUE(bar->searchField()->simulateTyping("오사"));
    EXPECT_EQ(listener->take(), "begin should(0,오사) changed(오사)");
    ASSERT_TRUE(bar->searchField()->simulateTyping(" "));
    // The blank goes in at location 2, right after two syllables, so locations do not count UTF-8
    // bytes; those would give 6. There is no second begin, as editing is already under way.
    EXPECT_EQ(listener->take(), "should(2, ) changed(오사 )");
    EXPECT_FALSE(search->isActive());
    listener->refuse = true;
    EXPECT_FALSE(bar->searchField()->simulateTyping("x"));
    EXPECT_EQ(bar->text(), "오사 ");
    // Discards the refused should call, so that the return key's call is read alone.
    listener->take();
    ASSERT_TRUE(bar->searchField()->simulateReturn());
    EXPECT_EQ(listener->take(), "search");
    // Text set in code is silent.
    bar->setText("교토");
    EXPECT_EQ(listener->take(), "");
    EXPECT_EQ(bar->text(), "교토");
}

TEST_F(UISearchControllerTest, TheCancelButtonShowsItsTitleAndReportsThenDeactivates) {
    const auto& bar = search->searchBar();
    EXPECT_TRUE(bar->cancelButton()->isHidden());
    bar->setCancelButtonText("취소");
    bar->setShowsCancelButton(true);
    EXPECT_FALSE(bar->cancelButton()->isHidden());
    EXPECT_EQ(bar->cancelButton()->currentTitle(), "취소");
    showBarInTitle();
    search->setActive(true);
    // Drops what the activation reported; the next expectation starts at the tap.
    listener->take();
    ASSERT_TRUE(bar->cancelButton()->simulateTap());
    EXPECT_EQ(listener->take(), "cancel willDismiss didDismiss");
    EXPECT_FALSE(search->isActive());
}

TEST_F(UISearchControllerTest, ActiveItCoversTheScreenShowingItsBarAndResultsFollowTheText) {
    auto host = showBarInTitle();
    EXPECT_EQ(results->parent(), search);
    search->setActive(true);
    EXPECT_EQ(search->parent(), host);
    EXPECT_TRUE(search->view()->isDescendant(*host->view()));
    EXPECT_EQ(takeTrace(), "Results.load Results.willAppear Results.didAppear");
    // Empty text: the screen beneath shows through.
    EXPECT_TRUE(results->view()->isHidden());
    ASSERT_TRUE(search->searchBar()->searchField()->simulateTyping("a"));
    EXPECT_FALSE(results->view()->isHidden());
    // Replaces the one character typed with nothing. The text is empty again, which hides the
    // results while the search itself stays active.
    ASSERT_TRUE(search->searchBar()->searchField()->replace({0, 1}, ""));
    EXPECT_TRUE(results->view()->isHidden());

    search->setActive(false);
    EXPECT_EQ(search->parent(), nullptr);
    EXPECT_EQ(search->view()->superview(), nullptr);
    EXPECT_EQ(takeTrace(), "Results.willDisappear Results.didDisappear");
    // One take covers the whole test. The begin follows didPresent, since the typing started after
    // the activation, and for each edit the order is should, update, changed. Deactivating adds no
    // further update.
    EXPECT_EQ(listener->take(),
              "willPresent update didPresent begin should(0,a) update changed(a) should(0,) update changed() "
              "willDismiss didDismiss");
}

// The cover and its results keep to the host's view as its bars resize it
// after the search came up: nothing of them runs past the screen's bottom.
TEST_F(UISearchControllerTest, TheCoverAndItsResultsFollowTheHostsViewAsItIsResized) {
    auto host = showBarInTitle();
    search->setActive(true);
    ASSERT_TRUE(search->searchBar()->searchField()->simulateTyping("a"));
    const CGRect screen = UIWindow::screenBounds();
    // The first frame starts 64 down and is that much shorter, the second fills the screen: the
    // cover has to shrink and then grow again.
    for (const CGRect& frame : {CGRect{0, 64, screen.size.width, screen.size.height - 64},
                                CGRect{0, 0, screen.size.width, screen.size.height}}) {
        host->view()->setFrame(frame);
        host->view()->layoutIfNeeded();
        // The cover's frame is in the host view's own coordinates, so its origin is zero even
        // while the host starts at 64.
        const CGRect room{0, 0, frame.size.width, frame.size.height};
        EXPECT_EQ(search->view()->frame(), room);
        EXPECT_EQ(results->view()->frame(), room);
    }
    search->setActive(false);
}

// Its cover takes no finger of its own while it does not obscure the
// screen: one on it where its results are hidden reaches the screen beneath.
TEST_F(UISearchControllerTest, AFingerOnTheCoverReachesTheScreenBeneathUnlessItObscuresIt) {
    auto host = showBarInTitle();
    auto button = std::make_shared<UIButton>(CGRect{20, 300, 100, 40});
    host->view()->addSubview(button);
    search->setActive(true);
    // The middle of the 100 by 40 button in its own coordinates, {70, 320} in the host's view,
    // turned into the screen point that the hit test takes.
    const CGPoint onButton = button->convertToScreen({50, 20});
    EXPECT_EQ(UIWindow::hitTestScreen(onButton), search->view()) << "obscured by default";
    search->obscuresBackgroundDuringPresentation = false;
    EXPECT_EQ(UIWindow::hitTestScreen(onButton), button);
    // Its results, once they show, take the finger.
    ASSERT_TRUE(search->searchBar()->searchField()->simulateTyping("a"));
    EXPECT_EQ(UIWindow::hitTestScreen(onButton), results->view());
    search->setActive(false);
}

TEST_F(UISearchControllerTest, ActivationWithoutAScreenShowingTheBarCoversTheScreenOnceOneDoes) {
    search->searchBar()->setText("a");
    search->setActive(true);
    EXPECT_TRUE(search->isActive());
    EXPECT_EQ(search->parent(), nullptr);
    // With no cover up, the results still follow the text: "a" was set before, so they are not
    // hidden.
    EXPECT_FALSE(results->view()->isHidden());
    auto host = showBarInTitle();
    // The search is active already, so this call just attaches the cover to the host. The listener
    // hears one round of willPresent, update and didPresent for both calls together.
    search->setActive(true);
    EXPECT_EQ(search->parent(), host);
    EXPECT_EQ(listener->take(), "willPresent update didPresent");
}

TEST_F(UISearchControllerTest, FocusingOrTypingIntoAShownBarBringsTheSearchUp) {
    auto host = showBarInTitle();
    ASSERT_TRUE(search->searchBar()->becomeFirstResponder());
    EXPECT_TRUE(search->isActive());
    EXPECT_EQ(search->parent(), host);
    search->setActive(false);
    // Still focused: the next keystroke brings it up again.
    ASSERT_TRUE(search->searchBar()->searchField()->simulateTyping("a"));
    EXPECT_TRUE(search->isActive());
    EXPECT_FALSE(results->view()->isHidden());
}

}  // namespace
