// A navigation bar hosts its top item's views: custom views of the left
// items from the leading margin, of the right ones from the trailing margin,
// the title view centred in the bar where it fits between them, else in the
// room between them, all centred in the bar's 44 points; a finger on any of them reaches it, not the bar. A push shows the
// new top item's views alone and a pop brings the previous ones back.
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UISearchController.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace navigation_bar_items_tests {

// A view made with no frame that fits itself in a size of its own, as a
// button sized by its title does.
struct FittingView : UIView {
    explicit FittingView(CGSize fits) : fits(fits) {}
    CGSize sizeThatFits(CGSize) const override { return fits; }
    CGSize fits;
};

// One view of an item: made at `frame`'s size, or with no frame fitting in
// `fits`; expected at `inBar` in the bar's coordinates.
struct ItemView {
    CGSize frame;
    CGSize fits;
    CGRect inBar;
};

enum class Title { none, view, searchBar };

struct ItemsCase {
    const char* name;
    std::vector<ItemView> left;
    std::vector<ItemView> right;
    Title title;
    ItemView titleView;
    // A root screen to go back to: its back button takes the leading room.
    bool pushed;
};

// The bar is 375 × 44 at y 20; margins 16, 8 between items.
const ItemsCase kItemsCases[] = {
    {"TitleViewOnlyIsCentredInTheBar", {}, {}, Title::view, {{120, 30}, {}, {127.5, 7, 120, 30}}, false},
    {"ATitleViewWiderThanTheRoomIsCutToIt", {}, {}, Title::view, {{400, 44}, {}, {16, 0, 343, 44}}, false},
    {"SearchBarStretchesBetweenALeftAndARightItem",
     {{{40, 30}, {}, {16, 7, 40, 30}}},
     {{{44, 44}, {}, {315, 0, 44, 44}}},
     Title::searchBar,
     {{375, 56}, {}, {64, 0, 243, 44}},
     false},
    {"CustomViewsStandAtTheirFramesOrFittingSizes",
     {{{30, 30}, {}, {16, 7, 30, 30}}, {{}, {50, 24}, {54, 10, 50, 24}}},
     {{{}, {60, 20}, {299, 12, 60, 20}}, {{24, 24}, {}, {267, 10, 24, 24}}},
     Title::view,
     {{}, {80, 30}, {147.5, 7, 80, 30}},
     false},
    // The back button: a 13-point chevron, 6 more and its title "목록".
    {"APushedItemsTitleViewStandsPastTheBackButton",
     {},
     {{{44, 44}, {}, {315, 0, 44, 44}}},
     Title::searchBar,
     {{375, 56}, {}, {0, 0, 0, 44}},
     true},
};

class NavigationBarItems : public ControllerTest, public WithCase<ItemsCase> {
protected:
    static std::shared_ptr<UIView> make(const ItemView& v) {
        if (v.frame.width > 0) return std::make_shared<UIView>(CGRect{0, 0, v.frame.width, v.frame.height});
        return std::make_shared<FittingView>(v.fits);
    }
    // The case's item on `screen`, its views kept in `views` in the case's order.
    void fill(UIViewController& screen) {
        const auto& c = GetParam();
        std::vector<std::shared_ptr<UIBarButtonItem>> left, right;
        for (const auto& v : c.left) left.push_back(std::make_shared<UIBarButtonItem>(add(v)));
        for (const auto& v : c.right) right.push_back(std::make_shared<UIBarButtonItem>(add(v)));
        auto item = screen.navigationItem();
        item->setLeftBarButtonItems(left);
        item->setRightBarButtonItems(right);
        if (c.title == Title::view) item->setTitleView(add(c.titleView));
        if (c.title == Title::searchBar) {
            auto bar = UISearchBar::make({0, 0, c.titleView.frame.width, c.titleView.frame.height});
            views.push_back(bar);
            expected.push_back(c.titleView.inBar);
            item->setTitleView(bar);
        }
    }
    std::shared_ptr<UIView> add(const ItemView& v) {
        views.push_back(make(v));
        expected.push_back(v.inBar);
        return views.back();
    }
    void showCase() {
        root = std::make_shared<UIViewController>();
        nav = std::make_shared<UINavigationController>(root);
        show(nav);
        if (!GetParam().pushed) {
            fill(*root);
        } else {
            root->navigationItem()->title = "목록";
            root->navigationItem()->setTitleView(std::make_shared<UIView>(CGRect{0, 0, 100, 30}));
            top = std::make_shared<UIViewController>();
            fill(*top);
            nav->pushViewController(top, false);
        }
        RunLoop::main().drain();
    }
    // The case's frames, the pushed title's from the back button's room.
    std::vector<CGRect> expectedFrames() const {
        auto frames = expected;
        if (GetParam().pushed && GetParam().title != Title::none) {
            const CGFloat back = 13 + 6 + labelWidth("목록");
            auto& title = frames.back();
            title.origin.x = 16 + back + 8;
            title.size.width = 315 - 8 - title.origin.x;
        }
        return frames;
    }
    static CGFloat labelWidth(const char* text) {
        UILabel label;
        label.setText(text);
        return label.intrinsicContentSize().width;
    }
    void expectHostedAndReached() {
        const auto bar = nav->navigationBar();
        const auto frames = expectedFrames();
        ASSERT_EQ(views.size(), frames.size());
        for (std::size_t i = 0; i < views.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(views[i]->superview(), bar);
            EXPECT_EQ(views[i]->frame(), frames[i]);
            const CGRect onScreen = views[i]->convert(views[i]->bounds(), static_cast<const UIView*>(nullptr));
            auto reached = window->hitTest({onScreen.midX(), onScreen.midY()});
            ASSERT_TRUE(reached);
            EXPECT_TRUE(reached == views[i] || reached->isDescendant(*views[i])) << "a finger reaches the bar";
        }
    }
    std::shared_ptr<UIViewController> root, top;
    std::shared_ptr<UINavigationController> nav;
    std::vector<std::shared_ptr<UIView>> views;
    std::vector<CGRect> expected;
};

CASE_TEST(NavigationBarItems, EachViewStandsInItsPlaceInTheBarAndTakesTheFinger) {
    showCase();
    expectHostedAndReached();
}

CASE_TEST(NavigationBarItems, APopTakesThePushedItemsViewsOutAndAPushBringsThemBack) {
    showCase();
    auto pushed = std::make_shared<UIViewController>();
    auto other = std::make_shared<UIView>(CGRect{0, 0, 60, 30});
    pushed->navigationItem()->setTitleView(other);
    auto stackTop = nav->topViewController();
    nav->pushViewController(pushed, false);
    RunLoop::main().drain();
    for (const auto& view : views) EXPECT_EQ(view->superview(), nullptr);
    EXPECT_EQ(other->superview(), nav->navigationBar());
    nav->popViewController(false);
    RunLoop::main().drain();
    EXPECT_EQ(other->superview(), nullptr);
    EXPECT_EQ(nav->topViewController(), stackTop);
    expectHostedAndReached();
}

INSTANTIATE_CASES(Items, NavigationBarItems, kItemsCases, [](const auto& info) { return std::string(info.param.name); });

// A title view or item set while the screen shows takes the old one's place
// at the next layout; a title cut to the room the items leave it is shown
// whole, centred in the bar, once the room lets it.
TEST_F(ControllerTest, ANewTitleViewOrItemReplacesTheShownOneInTheBar) {
    auto screenShown = std::make_shared<UIViewController>();
    auto nav = std::make_shared<UINavigationController>(screenShown);
    auto first = std::make_shared<UIView>(CGRect{0, 0, 100, 30});
    screenShown->navigationItem()->setTitleView(first);
    show(nav);
    RunLoop::main().drain();
    auto second = std::make_shared<UIView>(CGRect{0, 0, 300, 20});
    auto button = std::make_shared<UIView>(CGRect{0, 0, 44, 44});
    screenShown->navigationItem()->setTitleView(second);
    screenShown->navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
    RunLoop::main().drain();
    EXPECT_EQ(first->superview(), nullptr);
    EXPECT_EQ(second->frame(), (CGRect{16, 12, 291, 20}));
    EXPECT_EQ(button->frame(), (CGRect{315, 0, 44, 44}));
    screenShown->navigationItem()->setRightBarButtonItem(nullptr);
    RunLoop::main().drain();
    EXPECT_EQ(button->superview(), nullptr);
    EXPECT_EQ(second->frame(), (CGRect{37.5, 12, 300, 20}));
}

}  // namespace navigation_bar_items_tests
