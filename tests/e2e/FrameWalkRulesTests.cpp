// The frame walk's rules of where views stand, each asked of a small tree
// in a window of the screen's size that has the fault, and of the same tree
// mended or saved by design (a strip that scrolls, a holder that clips).
#include "tests/e2e/FrameWalkRules.h"

#include "platform/ui/app/Keyboard.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

#include "KOZNetworkManager/KOZNetworkModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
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
const Rule kNoSize = frame_walk::contentOfNoSize;
const Rule kUnderBars = frame_walk::underTheBars;
const Rule kShowsNothing = frame_walk::controlsShowingNothing;
const Rule kEmptyList = frame_walk::emptyListsSayNothing;
// A letter keyboard with its suggestions over the screen's bottom, which
// the tree raised (or not) for the input it focused; then the input is
// left and the keyboard put away, as the walk leaves a form.
const Rule kKeyboard = [](const auto& root, const auto& screen, auto& lines) {
    frame_walk::behindTheKeyboard(root, screen, Keyboard::frameOfHeight(260), lines);
    if (const auto focused = UIResponder::currentFirstResponder()) (void)focused->resignFirstResponder();
    UIApplication::shared().simulateKeyboardHide(0);
};

// A field `height` points high at `y` in `holder`, focused; of `keyboard`,
// if given, with `returnKey` as its return key.
std::shared_ptr<UITextField> focusedField(UIView& holder, CGFloat y, UIKeyboardType keyboard = UIKeyboardType::defaultType,
                                          UIReturnKeyType returnKey = UIReturnKeyType::defaultType) {
    auto field = std::make_shared<UITextField>(CGRect{20, y, 280, 44});
    field->keyboardType = keyboard;
    field->returnKeyType = returnKey;
    holder.addSubview(field);
    (void)field->becomeFirstResponder();
    return field;
}

// A form's button: a title on a colour.
std::shared_ptr<UIButton> formButton(const std::string& title, const CGRect& frame) {
    auto made = button(title, frame);
    made->setBackgroundColor(UIColor::black());
    return made;
}

// A form's list `high` points from the screen's top (the room a screen
// leaves it above the keyboard, or the whole screen), 1000 points of
// content, a field focused at `fieldAt` in it; the keyboard then shows, and
// the phone scrolls the field into sight where the list can carry it.
void formInAList(UIView& root, CGFloat high, CGFloat fieldAt) {
    const CGRect screen = UIWindow::screenBounds();
    auto list = std::make_shared<UIScrollView>(CGRect{0, 0, screen.size.width, high});
    list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    list->setContentSize({screen.size.width, std::max<CGFloat>(high, fieldAt + 44)});
    root.addSubview(list);
    (void)focusedField(*list, fieldAt);
    UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(260), 0);
}

std::shared_ptr<UIImageView> picture(const CGRect& frame) {
    auto made = std::make_shared<UIImageView>(frame);
    made->setImage(std::make_shared<UIImage>("cover", CGSize{200, 100}));
    return made;
}

// A list of no rows below a navigation bar, whose background holds its
// sentence at `sentence` and its picture at `art` (its background's own
// places, the list's bounds).
void emptyList(UIView& root, const CGRect& sentence, const CGRect& art) {
    const CGRect screen = UIWindow::screenBounds();
    auto list = std::make_shared<UITableView>(CGRect{0, 64, screen.size.width, screen.size.height - 64});
    auto background = std::make_shared<UIView>(list->bounds());
    background->addSubview(label("보유한 쿠폰이 없습니다.", sentence));
    background->addSubview(picture(art));
    list->setBackgroundView(background);
    root.addSubview(list);
    root.addSubview(std::make_shared<UINavigationBar>(CGRect{0, 20, screen.size.width, 44}));
}

// A navigation bar over the screen's top, below the status bar, drawn in
// front of what `root` holds so far.
void navigationBar(UIView& root) {
    root.addSubview(std::make_shared<UINavigationBar>(CGRect{0, 20, UIWindow::screenBounds().size.width, 44}));
}

// A list as tall as the screen, 1000 points of content with `view` at its
// top (or, `atItsEnd`, at its end and the list scrolled there), `inset`
// points of content inset at that end, and the bar of tabs over the
// screen's bottom or the navigation bar over its top in front of it.
void listUnderABar(UIView& root, const std::shared_ptr<UIView>& view, bool atItsEnd, CGFloat inset) {
    const CGRect screen = UIWindow::screenBounds();
    auto list = std::make_shared<UIScrollView>(screen);
    list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    list->setContentSize({screen.size.width, 1000});
    list->setContentInset(atItsEnd ? UIEdgeInsets{0, 0, inset, 0} : UIEdgeInsets{inset, 0, 0, 0});
    CGRect frame = view->frame();
    frame.origin.y = atItsEnd ? 1000 - frame.size.height : 0;
    view->setFrame(frame);
    list->addSubview(view);
    root.addSubview(list);
    list->setContentOffset({0, atItsEnd ? 1000 + inset - screen.size.height : 0});
    if (atItsEnd) {
        root.addSubview(std::make_shared<UITabBar>(CGRect{0, screen.size.height - 49, screen.size.width, 49}));
    } else {
        navigationBar(root);
    }
}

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

const Rule kFailureWords = [](const auto& root, const auto& screen, auto& lines) {
    frame_walk::failureWordsUnseen(root, screen, lines);
};
const Rule kFailureWordsOverAKeyboard = [](const auto& root, const auto& screen, auto& lines) {
    frame_walk::failureWordsUnseen(root, screen, lines, 216);
};

// A failure view that leaves its words where they are put: the rule is
// asked of words wherever a layout might leave them.
class PlacedFailureView : public KOZLoadFailureView {
public:
    using KOZLoadFailureView::KOZLoadFailureView;
    void layoutSubviews() override {}
};

// A failure view over `host`, saying a time-out with its words at `words`
// (its own place), or where the kit places them when none is given.
std::shared_ptr<KOZLoadFailureView> failureOver(UIView& host, std::optional<CGRect> words = std::nullopt) {
    auto failure = words ? std::make_shared<PlacedFailureView>(host.bounds())
                         : KOZLoadFailureView::make("list.loadFailure");
    if (!words) failure->attach(host.sharedView(), [] {});
    if (words) {
        auto label = std::make_shared<UILabel>(*words);
        failure->addSubview(label);
        failure->messageLabel = label;
        host.addSubview(failure);
    }
    failure->show(KOZErrorData::from(KOZError::timedOut()));
    return failure;
}

// A list as tall as the screen below a navigation bar, at rest at its top
// 64 points down (its inset for the bar), with a failure view over it.
std::shared_ptr<UIScrollView> failedList(UIView& root, std::optional<CGRect> words = std::nullopt) {
    const CGRect screen = UIWindow::screenBounds();
    auto list = std::make_shared<UIScrollView>(screen);
    list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
    list->setContentSize({screen.size.width, 0});
    list->setContentInset({64, 0, 0, 0});
    root.addSubview(list);
    list->setContentOffset({0, -64});
    failureOver(*list, words);
    navigationBar(root);
    return list;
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
        RuleCase{"ATextOfNoSize", kNoSize,
                 [](UIView& root) { root.addSubview(label("오사카 : +81-90-1234-5678", {0, 452, 0, 0})); },
                 "Screen: \"오사카 : +81-90-1234-5678\" (UILabel) has no size"},
        RuleCase{"APictureOfNoHeight", kNoSize, [](UIView& root) { root.addSubview(picture({0, 100, 200, 0})); },
                 "Screen: UIImageView in UIView holds a picture at no size"},
        // Nothing to see at no size, or hidden with what holds it.
        RuleCase{"AnEmptyLabelOrAHiddenTextOfNoSize", kNoSize,
                 [](UIView& root) {
                     root.addSubview(label("", {0, 100, 0, 0}));
                     auto holder = std::make_shared<UIView>(CGRect{0, 200, 100, 40});
                     holder->setHidden(true);
                     holder->addSubview(label("숨김", {0, 0, 0, 0}));
                     root.addSubview(holder);
                     root.addSubview(picture({0, 300, 200, 100}));
                 },
                 ""},
        RuleCase{"ATextUnderTheNavigationBar", kUnderBars,
                 [](UIView& root) {
                     root.addSubview(label("새 휴대폰 번호를 입력하고 인증해주세요.", {20, 24, 300, 40}));
                     navigationBar(root);
                 },
                 "Screen: \"새 휴대폰 번호를 입력하고 인증해주세요.\" (UILabel) stands under UINavigationBar in UIView"},
        RuleCase{"AControlUnderTheStatusBar", kUnderBars,
                 [](UIView& root) { root.addSubview(button("닫기", {300, 0, 56, 56})); },
                 "Screen: \"닫기\" (UIButton) stands under the status bar"},
        // A text drawn in front of the bar, and one clear of it below.
        RuleCase{"TextsInFrontOfTheBarOrBelowIt", kUnderBars,
                 [](UIView& root) {
                     navigationBar(root);
                     root.addSubview(label("제목", {60, 30, 200, 24}));
                     root.addSubview(label("본문", {20, 64, 300, 40}));
                 },
                 ""},
        RuleCase{"AListsFirstTextUnderTheBarAtRest", kUnderBars,
                 [](UIView& root) { listUnderABar(root, label("예약 확정", {20, 0, 200, 30}), false, 0); },
                 "Screen: \"예약 확정\" (UILabel) stands under UINavigationBar in UIView"},
        // Its inset lets the list carry its first rows below the bar.
        RuleCase{"AListsFirstTextItsInsetScrollsClear", kUnderBars,
                 [](UIView& root) { listUnderABar(root, label("예약 확정", {20, 0, 200, 30}), false, 64); }, ""},
        RuleCase{"AListsLastButtonUnderTheTabsAtItsEnd", kUnderBars,
                 [](UIView& root) { listUnderABar(root, button("더보기", {20, 0, 280, 40}), true, 0); },
                 "Screen: \"더보기\" (UIButton) stands under UITabBar in UIView"},
        RuleCase{"AListsLastButtonItsInsetScrollsClear", kUnderBars,
                 [](UIView& root) { listUnderABar(root, button("더보기", {20, 0, 280, 40}), true, 49); }, ""},
        // At rest at its top, a list carries what lies under the tabs clear.
        RuleCase{"AButtonUnderTheTabsOfAListAtItsTop", kUnderBars,
                 [](UIView& root) {
                     const CGRect screen = UIWindow::screenBounds();
                     auto list = std::make_shared<UIScrollView>(screen);
                     list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
                     list->setContentSize({screen.size.width, 1000});
                     list->addSubview(button("더보기", {20, screen.size.height - 30, 280, 40}));
                     root.addSubview(list);
                     root.addSubview(std::make_shared<UITabBar>(CGRect{0, screen.size.height - 49, screen.size.width, 49}));
                 },
                 ""},
        // A form that closes the keyboard where its background is touched
        // is judged by what it holds.
        RuleCase{"ATextUnderTheBarInAFormTakingTaps", kUnderBars,
                 [](UIView& root) {
                     auto form = std::make_shared<UIView>(UIWindow::screenBounds());
                     form->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>());
                     form->addSubview(label("인증번호", {20, 24, 300, 48}));
                     root.addSubview(form);
                     navigationBar(root);
                 },
                 "Screen: \"인증번호\" (UILabel) stands under UINavigationBar in UIView"},
        RuleCase{"AButtonShowingNothing", kShowsNothing,
                 [](UIView& root) {
                     // On a card whose colour is no part of it.
                     auto card = std::make_shared<UIView>(CGRect{0, 200, 320, 200});
                     card->setBackgroundColor(UIColor::white());
                     card->addSubview(std::make_shared<UIButton>(CGRect{276, 0, 44, 44}));
                     root.addSubview(card);
                 },
                 "Screen: UIButton \"\" in UIView shows nothing"},
        // Clear buttons over their text, their picture, their dot; a button
        // with a picture of its own, a view of its own colour taking taps.
        RuleCase{"ControlsShowingWhatTheyStandOn", kShowsNothing,
                 [](UIView& root) {
                     root.addSubview(label("인기순", {20, 100, 60, 20}));
                     root.addSubview(std::make_shared<UIButton>(CGRect{16, 95, 80, 30}));
                     root.addSubview(picture({20, 150, 40, 40}));
                     root.addSubview(std::make_shared<UIButton>(CGRect{20, 150, 40, 40}));
                     auto dot = std::make_shared<UIView>(CGRect{100, 220, 10, 10});
                     dot->setBackgroundColor(UIColor::black());
                     root.addSubview(dot);
                     root.addSubview(std::make_shared<UIButton>(CGRect{100, 220, 10, 10}));
                     auto close = std::make_shared<UIButton>(CGRect{200, 220, 44, 44});
                     close->setImage(std::make_shared<UIImage>("ic_close", CGSize{24, 24}), UIControlState::normal);
                     root.addSubview(close);
                     auto chip = std::make_shared<UIView>(CGRect{20, 300, 80, 30});
                     chip->setBackgroundColor(UIColor::black());
                     chip->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>());
                     root.addSubview(chip);
                 },
                 ""},
        // An empty list says why it holds nothing where a user reads it.
        RuleCase{"AnEmptyListsSentenceAndPictureShown", kEmptyList,
                 [](UIView& root) { emptyList(root, {20, 200, 200, 20}, {100, 100, 80, 80}); }, ""},
        RuleCase{"AnEmptyListsSentenceOfNoSize", kEmptyList,
                 [](UIView& root) { emptyList(root, {0, 192, 0, 0}, {100, 100, 80, 80}); },
                 "Screen: \"보유한 쿠폰이 없습니다.\" (UILabel) of an empty list shows at no size"},
        RuleCase{"AnEmptyListsPictureUnderItsBar", kEmptyList,
                 [](UIView& root) { emptyList(root, {20, 200, 200, 20}, {100, -40, 80, 80}); },
                 "Screen: UIImageView in UIView of an empty list stands outside the part of it clear of its bars"},
        // Failure words a user sees: the kit's over a list below its bar,
        // and the same list dragged down since (judged at its rest).
        RuleCase{"FailureWordsOverAList", kFailureWords, [](UIView& root) { failedList(root); }, ""},
        RuleCase{"FailureWordsOfAListDraggedDown", kFailureWords,
                 [](UIView& root) { failedList(root)->setContentOffset({0, 300}); }, ""},
        RuleCase{"FailureWordsAboveTheKeyboard", kFailureWordsOverAKeyboard,
                 [](UIView& root) { failedList(root, CGRect{24, 200, 200, 20}); }, ""},
        // On a pager's page beside the one it shows.
        RuleCase{"FailureWordsOnThePageBeside", kFailureWords,
                 [](UIView& root) {
                     const CGRect screen = UIWindow::screenBounds();
                     auto page = std::make_shared<UIView>(screen.offsetBy(screen.size.width, 0));
                     root.addSubview(page);
                     failureOver(*page, CGRect{24, 300, 200, 20});
                 },
                 ""},
        // And words no user sees: in a list hidden until it has loaded (a
        // chat's), below the screen's end (an accommodation home's under
        // its cover), under the navigation bar, under the keyboard.
        RuleCase{"FailureWordsInAHiddenList", kFailureWords,
                 [](UIView& root) { failedList(root)->setHidden(true); },
                 "Screen: the failure words \"요청시간이 오래되어 실패하였습니다.\" stand inside UIScrollView in UIView, "
                 "which is hidden"},
        RuleCase{"FailureWordsBelowTheScreen", kFailureWords,
                 [](UIView& root) {
                     failedList(root, CGRect{24, UIWindow::screenBounds().size.height, 200, 20});
                 },
                 "Screen: the failure words \"요청시간이 오래되어 실패하였습니다.\" stand outside what a user sees of the "
                 "screen"},
        RuleCase{"FailureWordsUnderTheNavigationBar", kFailureWords,
                 [](UIView& root) { failedList(root, CGRect{24, -40, 200, 20}); },
                 "Screen: the failure words \"요청시간이 오래되어 실패하였습니다.\" stand outside what a user sees of the "
                 "screen"},
        RuleCase{"FailureWordsUnderTheKeyboard", kFailureWordsOverAKeyboard,
                 [](UIView& root) {
                     failedList(root, CGRect{24, UIWindow::screenBounds().size.height - 200, 200, 20});
                 },
                 "Screen: the failure words \"요청시간이 오래되어 실패하였습니다.\" stand outside what a user sees of the "
                 "screen"},
        // The keyboard's rule: a letter keyboard with its suggestions, 260
        // points, its top at 407 on the screen of 667.
        RuleCase{"AFieldInFocusBehindTheKeyboard", kKeyboard, [](UIView& root) { (void)focusedField(root, 500); },
                 "Screen: UITextField in UIView in focus lies behind the keyboard, 44 of its 44 points"},
        RuleCase{"AFieldInFocusHalfBehindTheKeyboard", kKeyboard, [](UIView& root) { (void)focusedField(root, 385); },
                 "Screen: UITextField in UIView in focus lies behind the keyboard, 22 of its 44 points"},
        // The list ends at the keyboard's top: the field is scrolled into it.
        RuleCase{"AFieldTheKeyboardScrollsIntoItsList", kKeyboard,
                 [](UIView& root) { formInAList(root, 407, 600); }, ""},
        // A list as tall as the screen, neither shrunk nor inset for the
        // keyboard, cannot carry its last field above it.
        RuleCase{"AFieldAtTheEndOfAListBehindTheKeyboard", kKeyboard,
                 [](UIView& root) { formInAList(root, 667, 600); },
                 "Screen: UITextField in UIScrollView in focus lies behind the keyboard, 44 of its 44 points"},
        // A text view taller than the room above the keyboard shows that
        // much of itself.
        RuleCase{"ATallTextViewFillingTheRoomAboveTheKeyboard", kKeyboard,
                 [](UIView& root) {
                     auto text = std::make_shared<UITextView>(CGRect{20, 20, 280, 500});
                     root.addSubview(text);
                     (void)text->becomeFirstResponder();
                 },
                 ""},
        // A pad of digits has no return key: the form's button must ride
        // above the keyboard.
        RuleCase{"AButtonPinnedBehindTheKeyboard", kKeyboard,
                 [](UIView& root) {
                     (void)focusedField(root, 100, UIKeyboardType::numberPad);
                     root.addSubview(formButton("확인", {0, 611, 375, 56}));
                     // A plain title, a link, is no form's button.
                     root.addSubview(button("비밀번호를 잊어버리셨나요?", {20, 500, 280, 30}));
                 },
                 "Screen: \"확인\" (UIButton) lies behind the keyboard, 56 of its 56 points, which has no return key that "
                 "reaches it"},
        RuleCase{"AButtonRidingAboveTheKeyboard", kKeyboard,
                 [](UIView& root) {
                     (void)focusedField(root, 100, UIKeyboardType::numberPad);
                     root.addSubview(formButton("확인", {0, 351, 375, 56}));
                 },
                 ""},
        // A return key named for an end reaches the form's button; "next"
        // only moves to the next field.
        RuleCase{"AButtonTheReturnKeyReaches", kKeyboard,
                 [](UIView& root) {
                     (void)focusedField(root, 100, UIKeyboardType::emailAddress, UIReturnKeyType::go);
                     root.addSubview(formButton("로그인", {0, 611, 375, 56}));
                 },
                 ""},
        RuleCase{"AButtonTheNextKeyDoesNotReach", kKeyboard,
                 [](UIView& root) {
                     (void)focusedField(root, 100, UIKeyboardType::emailAddress, UIReturnKeyType::next);
                     root.addSubview(formButton("로그인", {0, 611, 375, 56}));
                 },
                 "Screen: \"로그인\" (UIButton) lies behind the keyboard, 56 of its 56 points, which has no return key that "
                 "reaches it"},
        // A button further down a list ending at the keyboard's top is
        // carried above it by a drag.
        RuleCase{"AButtonAListCarriesAboveTheKeyboard", kKeyboard,
                 [](UIView& root) {
                     auto list = std::make_shared<UIScrollView>(CGRect{0, 0, 375, 667});
                     list->contentInsetAdjustmentBehavior = UIScrollViewContentInsetAdjustmentBehavior::never;
                     list->setContentSize({375, 1000});
                     root.addSubview(list);
                     (void)focusedField(*list, 100);
                     list->addSubview(formButton("가입하기", {20, 500, 335, 48}));
                 },
                 ""},
    },
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_frame_walk_rules_tests
