// The frame walk's rules of where views stand, each asked of a small tree
// in a window of the screen's size that has the fault, and of the same tree
// mended or saved by design (a strip that scrolls, a holder that clips).
#include "tests/e2e/FrameWalkRules.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <memory>
#include <string>
#include <vector>

namespace koz_frame_walk_rules_tests {

using Rule = std::function<void(const std::shared_ptr<UIView>&, const std::string&, std::vector<std::string>&)>;

struct RuleCase {
    const char* name;
    Rule rule;
    // Builds the tree inside the window's root view (the screen's size).
    std::function<void(UIView& root)> build;
    // The fault's lines without their numbers, one a line; empty: none.
    std::string fault;
};

std::shared_ptr<UILabel> label(const std::string& text, const CGRect& frame) {
    auto made = std::make_shared<UILabel>(frame);
    made->setText(text);
    return made;
}

std::shared_ptr<UIButton> button(const std::string& title, const CGRect& frame) {
    auto made = std::make_shared<UIButton>(frame);
    made->setTitle(title, UIControlState::normal);
    return made;
}

// A list that scrolls only up and down, as wide as the screen, with what it
// holds at `frame`.
void inAList(UIView& root, const std::shared_ptr<UIView>& view) {
    const CGRect screen = UIWindow::screenBounds();
    auto list = std::make_shared<UIScrollView>(CGRect{0, 64, screen.size.width, 400});
    list->setContentSize({screen.size.width, 1000});
    list->addSubview(view);
    root.addSubview(list);
}

const Rule kPastTheEdge = frame_walk::pastTheEdge;
const Rule kOutside = frame_walk::outsideTheirHolders;
const Rule kUnreached = [](const auto& root, const auto& screen, auto& lines) {
    frame_walk::unreachedControls(root, screen, lines);
};
const Rule kOpen = frame_walk::openLayouts;

// A 120-point holder 0 points high that neither clips nor scrolls, with a
// 40-point button at its top: the share sheet's areas.
std::shared_ptr<UIView> collapsedHolder(UIView& root) {
    auto holder = std::make_shared<UIView>(CGRect{20, 300, 120, 0});
    holder->addSubview(button("닫기", {0, 0, 40, 40}));
    root.addSubview(holder);
    return holder;
}

// A picture that takes taps, filled by a button that takes them for it (a
// banner), in front of which `cover` lies, if given.
void pictureUnderItsButton(UIView& root, bool covered) {
    auto picture = std::make_shared<UIImageView>(CGRect{0, 300, 200, 100});
    picture->setUserInteractionEnabled(true);
    picture->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>());
    picture->addSubview(button("특가", picture->bounds()));
    root.addSubview(picture);
    if (covered) root.addSubview(std::make_shared<UIView>(CGRect{0, 280, 240, 140}));
}

class FrameWalkRule : public CaseTest<RuleCase> {};

CASE_TEST(FrameWalkRule, TellsTheFaultOfItsTree) {
    const auto& c = GetParam();
    auto window = std::make_shared<UIWindow>(UIWindow::screenBounds());
    window->setHidden(false);
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    window->addSubview(root);
    c.build(*root);
    window->layoutIfNeeded();
    std::vector<std::string> lines;
    c.rule(root, "Screen", lines);
    for (auto& line : lines) line = std::regex_replace(line, std::regex(R"( at \([^)]*\))"), "");
    std::vector<std::string> faults;
    for (std::size_t at = 0; at < c.fault.size();) {
        const auto end = std::min(c.fault.find('\n', at), c.fault.size());
        faults.push_back(c.fault.substr(at, end - at));
        at = end + 1;
    }
    EXPECT_EQ(lines, faults);
}

INSTANTIATE_CASES(
    Trees, FrameWalkRule,
    {
        RuleCase{"ATextRunPastTheScreenInAList", kPastTheEdge,
                 [](UIView& root) { inAList(root, label("안녕하세요", {-16, 10, 120, 20})); },
                 "Screen: \"안녕하세요\" (UILabel) stands past the screen's edge"},
        RuleCase{"ATextInAStripScrolledPastTheScreen", kPastTheEdge,
                 [](UIView& root) {
                     auto strip = std::make_shared<UIScrollView>(CGRect{0, 100, 200, 80});
                     strip->setContentSize({900, 80});
                     strip->addSubview(label("다음 카드", {500, 10, 120, 20}));
                     root.addSubview(strip);
                 },
                 ""},
        RuleCase{"AControlPastTheScreenInAList", kPastTheEdge,
                 [](UIView& root) {
                     const CGFloat width = UIWindow::screenBounds().size.width;
                     inAList(root, button("삭제", {width - 20, 10, 50, 30}));
                 },
                 "Screen: \"삭제\" (UIButton) stands past the screen's edge"},
        RuleCase{"AViewOutsideAHolderThatNeitherClipsNorScrolls", kOutside,
                 [](UIView& root) { collapsedHolder(root); },
                 "Screen: \"닫기\" (UIButton) stands outside its holder UIView in UIView"},
        // The screen's own view, sized for the whole screen under a bar
        // that took its top, runs past the window holding it.
        RuleCase{"TheScreensViewOutsideItsWindow", kOutside,
                 [](UIView& root) {
                     const CGRect screen = UIWindow::screenBounds();
                     root.setFrame({0, 64, screen.size.width, screen.size.height});
                 },
                 "Screen: UIView in UIWindow stands outside its holder UIWindow"},
        RuleCase{"AViewOutsideAHolderThatClips", kOutside,
                 [](UIView& root) {
                     auto card = std::make_shared<UIView>(CGRect{16, 100, 200, 80});
                     card->setClipsToBounds(true);
                     card->addSubview(label("제목", {150, 10, 80, 20}));
                     root.addSubview(card);
                 },
                 ""},
        RuleCase{"ABadgeOutsideItsCard", kOutside,
                 [](UIView& root) {
                     auto card = std::make_shared<UIView>(CGRect{16, 100, 200, 80});
                     card->addSubview(label("즉시확정", {196, 40, 54, 18}));
                     root.addSubview(card);
                 },
                 "Screen: \"즉시확정\" (UILabel) stands outside its holder UIView in UIView"},
        RuleCase{"AControlReachedAtNoPoint", kUnreached, [](UIView& root) { collapsedHolder(root); },
                 "Screen: UIButton \"닫기\" in UIView is reached by a finger at no point"},
        RuleCase{"AControlReachedBesideWhatCoversItsCentre", kUnreached,
                 [](UIView& root) {
                     root.addSubview(button("공유", {20, 300, 100, 40}));
                     auto cover = std::make_shared<UIView>(CGRect{60, 300, 60, 40});
                     root.addSubview(cover);
                 },
                 "Screen: UIButton \"공유\" in UIView is not reached by a finger on its centre, which reaches "
                 "UIView in UIView"},
        RuleCase{"AControlReachedThroughTheControlsItHolds", kUnreached,
                 [](UIView& root) { pictureUnderItsButton(root, false); }, ""},
        RuleCase{"AControlWhoseOwnControlsAreCovered", kUnreached,
                 [](UIView& root) { pictureUnderItsButton(root, true); },
                 "Screen: UIImageView in UIView is reached by a finger at no point\n"
                 "Screen: UIButton \"특가\" in UIImageView is reached by a finger at no point"},
        RuleCase{"AControlReachedEverywhere", kUnreached,
                 [](UIView& root) { root.addSubview(button("공유", {20, 300, 100, 40})); }, ""},
        RuleCase{"AViewPinnedOnlyByItsTop", kOpen,
                 [](UIView& root) {
                     auto area = std::make_shared<UIView>(CGRect{0, 20, 375, 0});
                     area->setTranslatesAutoresizingMaskIntoConstraints(false);
                     area->addSubview(button("닫기", {0, 0, 40, 40}));
                     root.addSubview(area);
                     NSLayoutConstraint::activate({area->topAnchor().constraintEqualTo(root.topAnchor(), 20)});
                 },
                 "Screen: UIView in UIView has its x, width, height left open by its constraints"},
        RuleCase{"AViewPinnedWhole", kOpen,
                 [](UIView& root) {
                     auto area = std::make_shared<UIView>();
                     area->setTranslatesAutoresizingMaskIntoConstraints(false);
                     root.addSubview(area);
                     NSLayoutConstraint::activate({area->topAnchor().constraintEqualTo(root.topAnchor(), 20),
                                                   area->leadingAnchor().constraintEqualTo(root.leadingAnchor()),
                                                   area->trailingAnchor().constraintEqualTo(root.trailingAnchor()),
                                                   area->heightAnchor().constraintEqualToConstant(44)});
                 },
                 ""},
    },
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_frame_walk_rules_tests
