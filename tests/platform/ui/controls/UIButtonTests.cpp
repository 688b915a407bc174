#include "platform/ui/controls/UIButton.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(UIButtonTap, ReachesItsTargetsInOrderOnlyWhenItCanBeTapped) {
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 80, 40});
    std::vector<std::string> log;
    button->addTarget([&](UIControl& sender) { log.push_back(sender.isHighlighted() ? "down:lit" : "down:plain"); },
                      UIControlEvents::touchDown);
    const int first = button->addTarget([&](UIControl&) { log.push_back("up1"); }, UIControlEvents::touchUpInside);
    button->addTarget([&](UIControl&) { log.push_back("up2"); }, UIControlEvents::touchUpInside | UIControlEvents::valueChanged);

    EXPECT_TRUE(button->simulateTap());
    EXPECT_EQ(log, (std::vector<std::string>{"down:lit", "up1", "up2"}));
    EXPECT_FALSE(button->isHighlighted());

    log.clear();
    button->setEnabled(false);
    EXPECT_FALSE(button->simulateTap());
    button->sendActions(UIControlEvents::touchUpInside);  // the control's own call runs regardless
    EXPECT_EQ(log, (std::vector<std::string>{"up1", "up2"}));

    log.clear();
    button->setEnabled(true);
    button->removeTarget(first);
    button->setHidden(true);
    EXPECT_FALSE(button->simulateTap());
    button->setHidden(false);
    EXPECT_TRUE(button->simulateTap());
    EXPECT_EQ(log, (std::vector<std::string>{"down:lit", "up2"}));
}

struct StateCase {
    const char* name;
    bool selected, highlighted, enabled;
    const char* title;
    UIColor color;
};

// Titles set for normal and selected only; colours for normal and disabled only.
const StateCase kStateCases[] = {
    {"Normal", false, false, true, "Follow", UIColor::black()},
    {"Selected", true, false, true, "Following", UIColor::black()},
    {"HighlightedFallsBackToNormal", false, true, true, "Follow", UIColor::black()},
    {"SelectedAndHighlightedFallsBackToNormal", true, true, true, "Follow", UIColor::black()},
    {"Disabled", false, false, false, "Follow", UIColor::lightGray()},
    {"SelectedAndDisabled", true, false, false, "Follow", UIColor::black()},
};

class UIButtonStates : public CaseTest<StateCase> {};

CASE_TEST(UIButtonStates, CurrentValuesFallBackToNormal) {
    const auto& c = GetParam();
    auto button = std::make_shared<UIButton>();
    button->setTitle("Follow", UIControlState::normal);
    button->setTitle("Following", UIControlState::selected);
    button->setTitleColor(UIColor::black(), UIControlState::normal);
    button->setTitleColor(UIColor::lightGray(), UIControlState::disabled);
    button->setSelected(c.selected);
    button->setHighlighted(c.highlighted);
    button->setEnabled(c.enabled);
    EXPECT_EQ(button->currentTitle(), c.title);
    EXPECT_EQ(button->currentTitleColor(), c.color);
    // The title label shows the current values.
    EXPECT_EQ(button->titleLabel()->text(), c.title);
    EXPECT_EQ(button->titleLabel()->textColor(), c.color);
}

INSTANTIATE_CASES(Cases, UIButtonStates, kStateCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A control that notes its tracking cycle and stops following the finger
// once it passes `stopAt` points to the right.
class TrackingControl : public UIControl {
public:
    using UIControl::UIControl;
    bool beginTracking(CGPoint at) override {
        steps.push_back("begin " + std::to_string(static_cast<int>(at.x)));
        return true;
    }
    bool continueTracking(CGPoint at) override {
        steps.push_back("continue " + std::to_string(static_cast<int>(at.x)));
        return at.x < stopAt;
    }
    void endTracking(std::optional<CGPoint> at) override {
        steps.push_back("end " + (at ? std::to_string(static_cast<int>(at->x)) : std::string("-")));
    }
    std::vector<std::string> steps;
    CGFloat stopAt = 1000;
};

struct TouchCase {
    const char* name;
    std::vector<CGPoint> path;
    CGFloat stopAt;
    bool enabled;
    bool taken;
    const char* steps;
    const char* actions;
};

const TouchCase kTouchCases[] = {
    {"TapAtOnePoint", {{30, 10}}, 1000, true, true, "begin 30|end 30", "down|up inside"},
    {"DragThroughThePoints", {{10, 10}, {40, 10}, {70, 10}}, 1000, true, true,
     "begin 10|continue 40|continue 70|end 70", "down|up inside"},
    {"StopsFollowingWhenTheControlSaysSo", {{10, 10}, {60, 10}, {80, 10}, {90, 10}}, 50, true, true,
     "begin 10|continue 60|end 90", "down|up inside"},
    {"LiftedOutside", {{10, 10}, {150, 10}}, 1000, true, true, "begin 10|continue 150|end 150", "down|up outside"},
    {"Disabled", {{10, 10}}, 1000, false, false, "", ""},
    {"NoPoints", {}, 1000, true, false, "", ""},
};

class UIControlTouches : public CaseTest<TouchCase> {};

CASE_TEST(UIControlTouches, TheTrackingCycleFollowsTheFingerAndTheEventsSayWhereItLifted) {
    const auto& c = GetParam();
    auto control = std::make_shared<TrackingControl>(CGRect{0, 0, 100, 20});
    control->stopAt = c.stopAt;
    control->setEnabled(c.enabled);
    std::vector<std::string> actions;
    control->addTarget([&](UIControl& sender) {
        actions.push_back("down");
        EXPECT_TRUE(sender.isTracking());
    }, UIControlEvents::touchDown);
    control->addTarget([&](UIControl&) { actions.push_back("up inside"); }, UIControlEvents::touchUpInside);
    control->addTarget([&](UIControl&) { actions.push_back("up outside"); }, UIControlEvents::touchUpOutside);
    EXPECT_EQ(control->simulateTouch(c.path), c.taken);
    auto joined = [](const std::vector<std::string>& parts) {
        std::string out;
        for (const auto& part : parts) out += (out.empty() ? "" : "|") + part;
        return out;
    };
    EXPECT_EQ(joined(control->steps), c.steps);
    EXPECT_EQ(joined(actions), c.actions);
    EXPECT_FALSE(control->isTracking());
    EXPECT_FALSE(control->isHighlighted());
}

INSTANTIATE_CASES(Cases, UIControlTouches, kTouchCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(UIButtonContent, AttributedTitleOutranksThePlainOneAndImagesFollowState) {
    UIImage::registerAsset("heart_off", {20, 20});
    UIImage::registerAsset("heart_on", {20, 20});
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::system);
    EXPECT_EQ(button->currentTitleColor(), button->tintColor());  // unset: the tint
    button->setTitle("plain", UIControlState::normal);
    button->setAttributedTitle(NSAttributedString("fancy"), UIControlState::normal);
    EXPECT_EQ(button->currentTitle(), "fancy");
    EXPECT_EQ(button->title(UIControlState::normal), "plain");
    button->setAttributedTitle(std::nullopt, UIControlState::normal);
    EXPECT_EQ(button->currentTitle(), "plain");

    button->setImage(UIImage::named("heart_off"), UIControlState::normal);
    button->setImage(UIImage::named("heart_on"), UIControlState::selected);
    auto imageView = button->imageView();
    EXPECT_EQ(imageView->image()->name(), "heart_off");
    button->setSelected(true);
    EXPECT_EQ(imageView->image()->name(), "heart_on");
    EXPECT_EQ(button->currentImage()->name(), "heart_on");
    UIImage::removeAllAssets();
}

TEST(UIButtonContent, SizeAndLayoutIncludeInsets) {
    UIImage::registerAsset("icon", {20, 10});
    auto button = std::make_shared<UIButton>(CGRect{0, 0, 100, 40});
    button->titleLabel()->setFont(UIFont::systemFont(10));
    button->setTitle("abcd", UIControlState::normal);  // 20 × 12
    button->setImage(UIImage::named("icon"), UIControlState::normal);
    button->setContentEdgeInsets({5, 10, 5, 10});
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{60, 22}));

    button->setTitleEdgeInsets({0, 8, 0, -8});  // the title moves 8 right
    button->layoutIfNeeded();
    // Content 80 wide from x 10; the pair (40) is centred: image at 30, title at 50 (+8).
    EXPECT_EQ(button->imageView()->frame(), (CGRect{30, 15, 20, 10}));
    EXPECT_EQ(button->titleLabel()->frame(), (CGRect{58, 14, 20, 12}));
    UIImage::removeAllAssets();
}

}  // namespace
