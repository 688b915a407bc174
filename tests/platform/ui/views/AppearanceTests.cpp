#include "platform/ui/views/UIAppearance.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"

#include <gtest/gtest.h>

namespace {

class Bubble : public UIView {
public:
    static UIAppearance<Bubble>& appearance() { return UIAppearance<Bubble>::proxy(); }
    CGFloat offset() const { return offset_; }
    void setOffset(CGFloat offset) { offset_ = offset; }
    std::string title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    // What the view saw when it heard of the window move.
    CGFloat offsetAtWillMove = -1;
    void willMoveToWindow(const std::shared_ptr<UIView>& window) override {
        if (window) offsetAtWillMove = offset_;
    }

private:
    CGFloat offset_ = 30;
    std::string title_ = "default";
};

class LoudBubble : public Bubble {};
class Panel : public UIView {};

class Appearance : public ::testing::Test {
protected:
    void SetUp() override { UIAppearanceBase::resetAllForTesting(); }
    void TearDown() override { UIAppearanceBase::resetAllForTesting(); }
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 375, 667});
};

TEST_F(Appearance, ValuesReachAViewAsItEntersAWindowAndNotBefore) {
    Bubble::appearance().set("offset", CGFloat{44}, &Bubble::setOffset);
    auto bubble = std::make_shared<Bubble>();
    auto holder = std::make_shared<UIView>();
    holder->addSubview(bubble);
    EXPECT_EQ(bubble->offset(), 30);  // no window yet
    window->addSubview(holder);  // enters with its ancestor
    EXPECT_EQ(bubble->offset(), 44);
    EXPECT_EQ(bubble->offsetAtWillMove, 44);
    EXPECT_EQ(bubble->title(), "default");  // never set on the proxy
}

TEST_F(Appearance, AViewInAWindowKeepsWhatItGotAndTheProxyReadsTheLatest) {
    Bubble::appearance().set("offset", CGFloat{44}, &Bubble::setOffset);
    auto first = std::make_shared<Bubble>();
    window->addSubview(first);
    Bubble::appearance().set("offset", CGFloat{80}, &Bubble::setOffset);
    EXPECT_EQ(first->offset(), 44);
    EXPECT_EQ(Bubble::appearance().value<CGFloat>("offset"), 80);
    EXPECT_EQ(Bubble::appearance().value<int>("offset"), std::nullopt);  // asked as the wrong type
    EXPECT_EQ(Bubble::appearance().value<CGFloat>("missing"), std::nullopt);
    EXPECT_EQ(Bubble::appearance().count(), 1u);
    auto second = std::make_shared<LoudBubble>();  // subclasses share the proxy's values
    window->addSubview(second);
    EXPECT_EQ(second->offset(), 80);
    auto plain = std::make_shared<Panel>();
    window->addSubview(plain);  // other types are untouched (and do not crash)
}

TEST_F(Appearance, ContainedProxyAppliesOnlyInsideItsContainer) {
    UIAppearance<Bubble>::whenContainedInInstancesOf<Panel>().set("title", std::string("in panel"), &Bubble::setTitle);
    auto panel = std::make_shared<Panel>();
    auto inside = std::make_shared<Bubble>();
    auto outside = std::make_shared<Bubble>();
    panel->addSubview(inside);
    window->addSubview(panel);
    window->addSubview(outside);
    EXPECT_EQ(inside->title(), "in panel");
    EXPECT_EQ(outside->title(), "default");
    EXPECT_FALSE(Bubble::appearance().has("title"));
}

}  // namespace
