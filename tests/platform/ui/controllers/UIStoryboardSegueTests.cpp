/*
 * Registers segues for a source class or for a storyboard name, performs them and checks where the
 * destination lands. It is pushed when the source sits in a navigation controller, and presented
 * when the source does not or when the destination is a navigation controller itself. ListScreen
 * copies what prepare was given, so a test can read it once performSegue has returned.
 */
#include "platform/ui/controllers/UIStoryboardSegue.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records what prepare saw, and when, against the destination's state.
class ListScreen : public UIViewController {
public:
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override {
        preparedIdentifier = segue.identifier();
        preparedSource = segue.source();
        // For a navigation controller this is the screen inside it, for a plain destination the
        // destination itself.
        preparedFirst = segue.destinationFirstController();
        destinationShownAtPrepare = segue.destination()->isOnScreen();
        // The pointer form of any_cast gives null instead of throwing when the sender is empty or
        // no int, so preparedRow then keeps its -1.
        if (auto row = std::any_cast<int>(&sender)) preparedRow = *row;
    }
    std::string preparedIdentifier;
    std::weak_ptr<UIViewController> preparedSource;  // the source is this screen: weak, or it keeps itself alive
    std::shared_ptr<UIViewController> preparedFirst;
    // Starts as true so that a false afterwards proves two things: prepare ran, and the
    // destination was not on screen yet.
    bool destinationShownAtPrepare = true;
    int preparedRow = -1;
};

class SegueTest : public ControllerTest {
protected:
    void TearDown() override {
        // The registry is static and its factories capture the fixture or a test's locals by
        // reference, so none may be left for a later test to call.
        UIStoryboardSegue::unregisterAll();
        ControllerTest::TearDown();
    }
    std::shared_ptr<ListScreen> list = std::make_shared<ListScreen>();
    std::shared_ptr<UIViewController> detail = std::make_shared<UIViewController>();
};

TEST_F(SegueTest, PushesInsideANavigationControllerAfterPrepare) {
    UIStoryboardSegue::registerSegue<ListScreen>("showDetail", [this] { return detail; });
    auto nav = std::make_shared<UINavigationController>(list);
    show(nav);
    list->performSegue("showDetail", 7);
    EXPECT_EQ(list->preparedIdentifier, "showDetail");
    EXPECT_EQ(list->preparedSource.lock(), list);
    EXPECT_EQ(list->preparedFirst, detail);
    EXPECT_EQ(list->preparedRow, 7);
    EXPECT_FALSE(list->destinationShownAtPrepare);
    // The two checks together tell a push from a present: the stack's top changed and nothing was
    // presented.
    EXPECT_EQ(nav->topViewController(), detail);
    EXPECT_EQ(list->presentedViewController(), nullptr);
}

TEST_F(SegueTest, PresentsOutsideNavigationAndExposesANavigationDestinationsFirstScreen) {
    // Registered by storyboard: the source was made from "Search".
    list->setStoryboardName("Search");
    auto wrapped = std::make_shared<UINavigationController>(detail);
    UIStoryboardSegue::registerStoryboardSegue("Search", "filter", [&] { return wrapped; });
    show(list);
    list->performSegue("filter");
    EXPECT_EQ(list->preparedFirst, detail);
    EXPECT_EQ(list->preparedRow, -1);
    EXPECT_EQ(list->presentedViewController(), wrapped);
}

TEST_F(SegueTest, ANavigationDestinationIsPresentedEvenFromInsideANavigationController) {
    auto wrapped = std::make_shared<UINavigationController>(detail);
    UIStoryboardSegue::registerSegue<ListScreen>("compose", [&] { return wrapped; });
    auto nav = std::make_shared<UINavigationController>(list);
    show(nav);
    list->performSegue("compose");
    EXPECT_EQ(nav->topViewController(), list);
    EXPECT_EQ(list->presentedViewController(), wrapped);
}

TEST_F(SegueTest, UnknownIdentifierOrEmptyFactoryIsALogicErrorNamingIt) {
    // This identifier is found, but its factory returns a null pointer, which has to fail just
    // like an identifier that is not registered.
    UIStoryboardSegue::registerSegue<ListScreen>("empty", [] { return std::shared_ptr<UIViewController>(); });
    // Another class's segue is not this one's.
    UIStoryboardSegue::registerSegue<UIViewController>("elsewhere", [this] { return detail; });
    show(list);
    for (const std::string id : {"missing", "empty", "elsewhere"}) {
        try {
            list->performSegue(id);
            // A non-fatal failure, so the remaining identifiers are still tried.
            ADD_FAILURE() << id << " did not throw";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(id), std::string::npos) << e.what();
        }
    }
    // Checked once after the loop, this covers all three identifiers: a prepare in any round would
    // have left its name here.
    EXPECT_TRUE(list->preparedIdentifier.empty()) << "prepare ran for a failed segue";
    EXPECT_EQ(list->presentedViewController(), nullptr);
}

}  // namespace
