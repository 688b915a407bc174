/*
 * Checks the parts of the booking web view that answer the page's script panels, its requests for
 * new windows and the traveller's scrolling. Each panel test calls the screen's delegate method
 * with a recording completion, acts on the alert that appears, and compares the recorded answers.
 * The main rule is that a page gets one answer however its panel ends, whether by a tap, by a
 * dismissal or because nothing could be shown. The closing tests cover loading a new window's
 * address in the same web view and hiding the navigation bar after a fast drag.
 */
#include "tests/traveler/features/booking/KOZWebViewScreenFixture.h"

#include "platform/ui/controls/UITextField.h"
#include "platform/text/UnicodeText.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"

#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_web_view_controller_panels_tests {

namespace {

using Frame = WebPageHarness::Frame;

const WKFrameInfo kPageFrame = WKFrameInfo::frame(*URL::fromString("https://web.example/p"), true);

// Also checks that each button has the default style. A button without a title is listed as "?",
// so it shows up in the caller's comparison.
std::vector<std::string> buttonTitles(const UIAlertController& alert) {
    std::vector<std::string> titles;
    for (const auto& action : alert.actions()) {
        titles.push_back(action->title().value_or("?"));
        EXPECT_EQ(action->style(), UIAlertActionStyle::default_);
    }
    return titles;
}

// ---- Script panels ---------------------------------------------------------------------------

TEST_F(WebViewScreenTest, AnAlertPanelAnswersWhenConfirmed) {
    show();
    int answers = 0;
    screen->runJavaScriptAlertPanel(*screen->wkWebView, "저장되었습니다.", kPageFrame, [&] { ++answers; });
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_FALSE(alert->title());
    EXPECT_EQ(alert->message(), "저장되었습니다.");
    EXPECT_EQ(alert->preferredStyle(), UIAlertControllerStyle::alert);
    EXPECT_EQ(buttonTitles(*alert), (std::vector<std::string>{"확인"}));
    // Script in the page is blocked until the completion runs, so an answer before the tap would
    // let it go on too early.
    EXPECT_EQ(answers, 0) << "the page waits for the traveller";
    alert->tapAction(std::string("확인"));
    EXPECT_EQ(answers, 1);
}

struct ConfirmRow {
    const char* name;
    const char* button;
    bool answer;
};

const ConfirmRow kConfirmRows[] = {{"Confirmed", "확인", true}, {"Cancelled", "취소", false}};

class ConfirmPanel : public WebViewScreenTest, public WithCase<ConfirmRow> {};

CASE_TEST(ConfirmPanel, AnswersWithTheButtonTapped) {
    show();
    // Keeps every answer in order, so a second call of the completion fails the comparison as well
    // as a wrong value.
    std::vector<bool> answers;
    screen->runJavaScriptConfirmPanel(*screen->wkWebView, "삭제할까요?", kPageFrame,
                                      [&](bool ok) { answers.push_back(ok); });
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "삭제할까요?");
    EXPECT_EQ(buttonTitles(*alert), (std::vector<std::string>{"확인", "취소"}));
    alert->tapAction(std::string(GetParam().button));
    EXPECT_EQ(answers, (std::vector<bool>{GetParam().answer}));
}

INSTANTIATE_CASES(Buttons, ConfirmPanel, kConfirmRows,
                  [](const auto& info) { return std::string(info.param.name); });

// One prompt: what the page suggests, what the traveller does and what the page receives.
struct PromptRow {
    const char* name;
    std::optional<std::string> defaultText;
    std::optional<std::string> typed;  // none: left as shown
    const char* button;
    // No value stands for a cancelled prompt, which a page sees as null and can tell from an empty
    // text.
    std::optional<std::string> answer;
};

// Confirming without a default gives the empty text, not a missing one. Cancelling drops what was
// typed: "김코주" is entered in the last row and no value comes back.
const PromptRow kPromptRows[] = {
    {"DefaultKept", "홍길동", std::nullopt, "확인", "홍길동"},
    {"Typed", "홍길동", "김코주", "확인", "김코주"},
    // An emptied field answers the empty text, not the default.
    {"Emptied", "홍길동", "", "확인", ""},
    {"NoDefault", std::nullopt, std::nullopt, "확인", ""},
    {"Cancelled", "홍길동", "김코주", "Cancel", std::nullopt},
};

class PromptPanel : public WebViewScreenTest, public WithCase<PromptRow> {};

CASE_TEST(PromptPanel, AnswersWithTheFieldsText) {
    const auto& row = GetParam();
    show();
    std::vector<std::optional<std::string>> answers;
    screen->runJavaScriptTextInputPanel(*screen->wkWebView, "이름을 입력하세요", row.defaultText, kPageFrame,
                                        [&](std::optional<std::string> text) { answers.push_back(std::move(text)); });
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "이름을 입력하세요");
    EXPECT_EQ(buttonTitles(*alert), (std::vector<std::string>{"확인", "Cancel"}));
    ASSERT_EQ(alert->textFields().size(), 1u);
    EXPECT_EQ(alert->textFields()[0]->text(), row.defaultText.value_or(""));
    if (row.typed) {
        // Typed as the keyboard does, into the field where a finger reaches it.
        auto& field = *alert->textFields()[0];
        // Converting to no view gives window coordinates, which the hit test needs. The field's
        // centre must reach the field itself, not something lying over it.
        const CGRect frame = field.convert(field.bounds(), nullptr);
        ASSERT_EQ(UIWindow::hitTestScreen({frame.midX(), frame.midY()}).get(), &field) << "no finger reaches the field";
        ASSERT_TRUE(field.becomeFirstResponder());
        // Replaces the whole content. The range counts UTF-16 units, not bytes: "홍길동" is 3 units
        // but 9 bytes in UTF-8, so the string's size would reach past the end.
        ASSERT_TRUE(field.replace(NSMakeRange(0, text::utf16Count(field.text())), *row.typed));
    }
    alert->tapAction(std::string(row.button));
    // The list must hold exactly one entry. For a cancelled prompt that entry is itself without a
    // value, which differs from an empty list.
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{row.answer}));
}

INSTANTIATE_CASES(Fields, PromptPanel, kPromptRows,
                  [](const auto& info) { return std::string(info.param.name); });

// While the screen presents anything, a panel shows nothing and answers at
// once as the page's "no".
TEST_F(WebViewScreenTest, PanelsAnswerAtOnceWhileSomethingIsPresented) {
    show();
    // Occupies the screen with a panel that stays open for the rest of the test.
    screen->runJavaScriptAlertPanel(*screen->wkWebView, "first", kPageFrame, [] {});
    auto first = shownAlert();
    ASSERT_TRUE(first);

    int alerts = 0;
    std::vector<bool> confirms;
    std::vector<std::optional<std::string>> prompts;
    screen->runJavaScriptAlertPanel(*screen->wkWebView, "second", kPageFrame, [&] { ++alerts; });
    screen->runJavaScriptConfirmPanel(*screen->wkWebView, "second", kPageFrame, [&](bool ok) { confirms.push_back(ok); });
    screen->runJavaScriptTextInputPanel(*screen->wkWebView, "second", std::string("d"), kPageFrame,
                                        [&](std::optional<std::string> text) { prompts.push_back(text); });
    // Alert panels have no negative form, so simply completing is their answer; the confirm gives
    // false and the prompt no value.
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(confirms, (std::vector<bool>{false}));
    EXPECT_EQ(prompts, (std::vector<std::optional<std::string>>{std::nullopt}));
    // Compares the alert object itself: the first panel must be neither replaced nor covered.
    EXPECT_EQ(shownAlert(), first);
}

// A panel that goes away without a tap answers its page no, once; a panel
// answered by a tap answers nothing more when it goes.
struct UnansweredRow {
    const char* name;
    enum Kind { alert, confirm, prompt } kind;
    // Either the whole screen goes, the alert alone is dismissed by other code, or the traveller
    // taps and the screen goes afterwards.
    enum Way { screenClosed, dismissedByAnother, tappedThenScreenClosed } way;
    // Answers as text, so the three kinds share one list: "done" for an alert, "yes" or "no" for a
    // confirm, "text ..." or "none" for a prompt.
    std::vector<std::string> answers;
};

const UnansweredRow kUnansweredRows[] = {
    {"AlertWhenItsScreenCloses", UnansweredRow::alert, UnansweredRow::screenClosed, {"done"}},
    {"ConfirmWhenItsScreenCloses", UnansweredRow::confirm, UnansweredRow::screenClosed, {"no"}},
    {"PromptWhenItsScreenCloses", UnansweredRow::prompt, UnansweredRow::screenClosed, {"none"}},
    {"AlertDismissedByAnother", UnansweredRow::alert, UnansweredRow::dismissedByAnother, {"done"}},
    {"ConfirmDismissedByAnother", UnansweredRow::confirm, UnansweredRow::dismissedByAnother, {"no"}},
    {"PromptDismissedByAnother", UnansweredRow::prompt, UnansweredRow::dismissedByAnother, {"none"}},
    {"ConfirmTappedThenItsScreenCloses", UnansweredRow::confirm, UnansweredRow::tappedThenScreenClosed, {"yes"}},
    {"PromptTappedThenItsScreenCloses", UnansweredRow::prompt, UnansweredRow::tappedThenScreenClosed, {"text 홍"}},
};

class UnansweredPanel : public WebViewScreenTest, public WithCase<UnansweredRow> {};

CASE_TEST(UnansweredPanel, AnswersThePageAtMostOnce) {
    const auto& row = GetParam();
    show();
    std::vector<std::string> answers;
    // Each completion turns its answer into the text used by the rows.
    switch (row.kind) {
        case UnansweredRow::alert:
            screen->runJavaScriptAlertPanel(*screen->wkWebView, "m", kPageFrame, [&] { answers.push_back("done"); });
            break;
        case UnansweredRow::confirm:
            screen->runJavaScriptConfirmPanel(*screen->wkWebView, "m", kPageFrame,
                                              [&](bool ok) { answers.push_back(ok ? "yes" : "no"); });
            break;
        case UnansweredRow::prompt:
            screen->runJavaScriptTextInputPanel(*screen->wkWebView, "m", std::string("홍"), kPageFrame,
                                                [&](std::optional<std::string> text) {
                                                    answers.push_back(text ? "text " + *text : "none");
                                                });
            break;
    }
    ASSERT_TRUE(shownAlert());
    EXPECT_TRUE(answers.empty()) << "the page waits for the traveller";
    if (row.way == UnansweredRow::dismissedByAnother) {
        // Dismissed in code, so no button's handler runs and the answer has to come from the
        // panel's going away.
        shownAlert()->dismiss(false);
    } else {
        if (row.way == UnansweredRow::tappedThenScreenClosed) {
            EXPECT_TRUE(shownAlert()->tapAction(std::string("확인")));
        }
        root->dismiss(false);  // the web view's whole stack goes
    }
    // Gives the dismissal time to finish before the answers are compared.
    RunLoop::main().advance(1);
    EXPECT_FALSE(shownAlert());
    EXPECT_EQ(answers, row.answers);
    // Letting go of the screen and the page may destroy what still holds a completion. That must
    // not produce a second answer, not even later on the run loop.
    screen.reset();
    page.reset();
    RunLoop::main().advance(10);
    EXPECT_EQ(answers, row.answers) << "answered once";
}

INSTANTIATE_CASES(Ways, UnansweredPanel, kUnansweredRows,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- New windows ---------------------------------------------------------------------------------

TEST_F(WebViewScreenTest, ANewWindowOpensOnceInTheSameWebView) {
    show();
    // Showing the screen may already have loaded something, so the loads are counted from here.
    const auto loadsBefore = screen->wkWebView->loads().size();
    std::shared_ptr<WKWebView> created;
    // WebKit asks for a new web view when an allowed link has no target frame. The screen returns
    // none and loads the address itself, so the count must grow by exactly one.
    EXPECT_EQ(page->tapLink("https://web.example/terms", Frame::newWindow, &created), WKNavigationActionPolicy::allow);
    EXPECT_FALSE(created) << "the screen keeps one web view";
    ASSERT_EQ(screen->wkWebView->loads().size(), loadsBefore + 1);
    EXPECT_EQ(page->lastLoad()->request->url.absoluteString(), "https://web.example/terms");

    // A new window on something no web view shows opens nothing.
    EXPECT_EQ(page->tapLink("mailto:help@web.example", Frame::newWindow, &created), WKNavigationActionPolicy::allow);
    EXPECT_FALSE(created);
    EXPECT_EQ(screen->wkWebView->loads().size(), loadsBefore + 1);
}

// ---- The bar while scrolling ------------------------------------------------------------------------

struct DragRow {
    const char* name;
    bool booking;
    // Positive values hide the bar once they pass the threshold; negative ones bring it back.
    CGFloat velocity;  // vertical, points per millisecond
    bool shown;
};

// The threshold itself does not hide the bar: 0.5 still shows it and 0.8 hides it. A booking form
// keeps its bar at that same speed.
const DragRow kDragRows[] = {
    {"SlowDown", false, 0.3, true},
    {"AtTheThreshold", false, 0.5, true},
    {"FastDown", false, 0.8, false},
    {"Up", false, -2.0, true},
    {"FastDownOnABookingForm", true, 0.8, true},
};

class BarWhileScrolling : public WebViewScreenTest, public WithCase<DragRow> {};

CASE_TEST(BarWhileScrolling, FollowsTheDragsEnd) {
    const auto& row = GetParam();
    show(row.booking ? tourBooking() : WebViewType(WebViewType::customUrl{"https://web.example/p", {}}));
    auto navigation = screen->navigationController();
    ASSERT_TRUE(navigation);
    // Start from the opposite state, so the drag has to change it.
    navigation->setNavigationBarHidden(row.shown, false);
    // The flag is turned round together with the bar, so both have to be updated by the drag.
    screen->isShowNavigationBar = !row.shown;
    auto scroll = screen->wkWebView->scrollView();
    scroll->simulateBeginDragging();
    scroll->simulateDragging(CGPoint{0, 40});
    // The velocity at the moment of release decides; the distance dragged is the same in every
    // row.
    scroll->simulateEndDragging(CGPoint{0, row.velocity});
    EXPECT_EQ(navigation->isNavigationBarHidden(), !row.shown);
    EXPECT_EQ(screen->isShowNavigationBar, row.shown);

    // The screen restores the bar from it when it comes back.
    navigation->setNavigationBarHidden(row.shown, false);
    // The bar was just set to the wrong state while the flag was left alone, so only a screen that
    // reads the flag can put it right.
    screen->viewWillAppear(false);
    EXPECT_EQ(navigation->isNavigationBarHidden(), !row.shown);
}

INSTANTIATE_CASES(Drags, BarWhileScrolling, kDragRows,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_web_view_controller_panels_tests
