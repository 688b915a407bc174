#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"
#include "platform/ui/views/UIWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace koz_layout_unread_tests {

using A = NSLayoutAttribute;

std::shared_ptr<NSLayoutConstraint> pin(const AnyObject& first, A a, const AnyObject& second, A b) {
    return std::make_shared<NSLayoutConstraint>(first, a, NSLayoutRelation::equal, second, b, 1, 0);
}

// A constraint no layout reads (its items in different containers) is said
// once, when it is activated; one between siblings, or a view and its
// superview, says nothing.
TEST(LayoutUnread, AConstraintAcrossContainersIsSaidOnceWhenActivated) {
    auto root = std::make_shared<UIView>();
    auto box = std::make_shared<UIView>();
    auto inner = std::make_shared<UILabel>();
    auto sibling = std::make_shared<UIView>();
    root->addSubview(box);
    root->addSubview(sibling);
    box->addSubview(inner);
    ::testing::internal::CaptureStderr();
    pin(inner, A::top, box, A::top)->setActive(true);
    pin(box, A::leading, sibling, A::trailing)->setActive(true);
    pin(sibling, A::top, root->safeAreaLayoutGuide(), A::top)->setActive(true);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::testing::internal::CaptureStderr();
    const auto across = pin(inner, A::top, root, A::top);
    across->setActive(true);
    root->layoutIfNeeded();
    across->setActive(false);
    across->setActive(false);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "The constraint UILabel.top == UIView.top is not read: its items stand in different containers\n");
}

// Two views that mark each other as they lay out: the turn's last round
// leaves one marked, and that is said once, naming it.
TEST(LayoutUnread, MarksStandingAfterTheLastRoundAreSaidOnce) {
    struct Marking : UIView {
        std::weak_ptr<UIView> other;
        int layouts = 0;
        void layoutSubviews() override {
            ++layouts;
            if (auto view = other.lock()) view->setNeedsLayout();
        }
    };
    auto window = std::make_shared<UIWindow>();
    auto a = std::make_shared<Marking>(), b = std::make_shared<Marking>();
    a->other = b;
    b->other = a;
    window->addSubview(a);
    window->addSubview(b);
    ::testing::internal::CaptureStderr();
    for (int turn = 0; turn < 3; ++turn) {
        a->setNeedsLayout();
        UIView::layoutMarkedWindows();
    }
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("Layout did not settle in 4 rounds: still marked for layout: "), std::string::npos) << told;
    EXPECT_NE(told.find("Marking"), std::string::npos) << told;
    EXPECT_EQ(told.find('\n'), told.size() - 1) << "one line: " << told;
    EXPECT_GE(a->layouts + b->layouts, 12) << "every turn still runs its rounds";
}

// A view switched to or from mask translation is marked, and so is its
// superview that places it.
TEST(LayoutUnread, SwitchingMaskTranslationMarksTheView) {
    auto container = std::make_shared<UIView>();
    auto label = std::make_shared<UILabel>();
    container->addSubview(label);
    container->layoutIfNeeded();
    ASSERT_FALSE(container->needsLayout());
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    EXPECT_TRUE(label->needsLayout());
    EXPECT_TRUE(container->needsLayout());
    container->layoutIfNeeded();
    label->setTranslatesAutoresizingMaskIntoConstraints(true);
    EXPECT_TRUE(container->needsLayout());
}

}  // namespace koz_layout_unread_tests
