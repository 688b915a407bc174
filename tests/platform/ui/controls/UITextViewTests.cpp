#include "platform/ui/controls/UITextView.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/text/NSTextStorage.h"
#include "platform/foundation/runtime/NotificationCenter.h"

#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records every edit the view asks about as "location+length:replacement".
struct AskedDelegate : UITextViewDelegate {
    std::vector<std::string> asked;
    bool shouldChangeTextIn(UITextView&, NSRange range, const std::string& text) override {
        asked.push_back(std::to_string(range.location) + "+" + std::to_string(range.length) + ":" + text);
        return true;
    }
};

struct DeleteCase {
    const char* name;
    const char* text;
    NSRange selection;
    const char* asked;  // "" when nothing is asked
    const char* after;
    std::int64_t caretAfter;
};

const DeleteCase kDeleteCases[] = {
    {"LastLetter", "abc", {3, 0}, "2+1:", "ab", 2},
    {"HangulSyllable", "가나", {2, 0}, "1+1:", "가", 1},
    {"SurrogatePairWhole", "a😀", {3, 0}, "1+2:", "a", 1},
    {"FlagWhole", "x🇰🇷", {5, 0}, "1+4:", "x", 1},
    {"CharacterBeforeAMidTextCaret", "a😀b", {3, 0}, "1+2:", "ab", 1},
    {"SelectionRemovedWhole", "hello", {1, 3}, "1+3:", "ho", 1},
    {"NothingBeforeTheCaret", "abc", {0, 0}, "", "abc", 0},
    {"EmptyText", "", {0, 0}, "", "", 0},
};

class UITextViewDeleteBackward : public CaseTest<DeleteCase> {};

CASE_TEST(UITextViewDeleteBackward, RemovesOneWholeCharacterOrTheSelection) {
    const auto& c = GetParam();
    auto view = std::make_shared<UITextView>(CGRect{0, 0, 200, 100});
    auto delegate = std::make_shared<AskedDelegate>();
    view->setDelegate(delegate);
    view->setText(std::string(c.text));
    view->setSelectedRange(c.selection);
    const bool changed = view->deleteBackward();
    EXPECT_EQ(changed, std::string(c.asked) != "");
    EXPECT_EQ(delegate->asked.empty() ? std::string() : delegate->asked.front(), c.asked);
    EXPECT_EQ(view->text(), c.after);
    EXPECT_EQ(view->selectedRange(), (NSRange{c.caretAfter, 0}));
    view->resignFirstResponder();
}

INSTANTIATE_CASES(Cases, UITextViewDeleteBackward, kDeleteCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Clears a grey hint when the first letter comes, as a screen with a
// placeholder drawn as the view's own text does.
struct HintDelegate : UITextViewDelegate {
    bool shouldChangeTextIn(UITextView& view, NSRange, const std::string& text) override {
        if (view.textColor == UIColor::lightGray() && !text.empty()) {
            view.setText(std::nullopt);
            view.textColor = UIColor::black();
        }
        return true;
    }
};

TEST(UITextViewEditing, AnEditAcceptedAfterTheDelegateSetTheTextLandsAtTheCaret) {
    auto view = std::make_shared<UITextView>(CGRect{0, 0, 200, 100});
    auto delegate = std::make_shared<HintDelegate>();
    view->setDelegate(delegate);
    view->textColor = UIColor::lightGray();
    view->setText(std::string("여기에 적어주세요"));
    view->setSelectedRange({4, 0});  // tapped into the middle of the hint

    EXPECT_TRUE(view->simulateTyping("가"));
    EXPECT_EQ(view->text(), "가");
    EXPECT_EQ(view->selectedRange(), (NSRange{1, 0}));
    // Typed text from then on goes where it is typed, as usual.
    EXPECT_TRUE(view->replace({0, 0}, "a"));
    EXPECT_EQ(view->text(), "a가");

    // A range past the end of a text the delegate left alone is refused.
    EXPECT_FALSE(view->replace({9, 0}, "b"));
    EXPECT_EQ(view->text(), "a가");
    view->resignFirstResponder();
}

// The last typed edit is what a reader keeping its own copy of the text
// needs: applied to a copy made at its `editsBefore`, it gives the view's
// text, whether typed at the end, in the middle, a delete of a whole flag,
// or onto a text the delegate set while it was asked (then `editsBefore` is
// after that set, so a copy from before it knows to read the text again);
// a text set in code is no typed edit, and the storage's count says so.
TEST(UITextViewTyping, TheLastTypedEditReplayedOnACopyGivesTheText) {
    auto view = std::make_shared<UITextView>(CGRect{0, 0, 200, 100});
    auto delegate = std::make_shared<HintDelegate>();
    view->setDelegate(delegate);
    view->setText(std::string("여행"));
    ASSERT_TRUE(view->becomeFirstResponder());
    EXPECT_FALSE(view->lastTypedEdit());
    std::string copy = view->text();
    int copyEdits = view->textStorage().editCount();
    const auto replay = [&] {
        const auto& edit = view->lastTypedEdit();
        if (!edit || edit->editsBefore != copyEdits || edit->editsAfter != view->textStorage().editCount()) return false;
        const auto bytes = text::byteRange(copy, edit->range);
        if (!bytes) return false;
        copy.replace(bytes->offset, bytes->length, edit->replacement);
        copyEdits = edit->editsAfter;
        return true;
    };
    ASSERT_TRUE(view->simulateTyping("이 좋았어요"));
    ASSERT_TRUE(replay());
    view->setSelectedRange({0, 0});
    ASSERT_TRUE(view->simulateTyping("🇰🇷"));
    ASSERT_TRUE(replay());
    ASSERT_TRUE(view->deleteBackward());
    ASSERT_TRUE(replay());
    EXPECT_EQ(copy, view->text());
    EXPECT_EQ(view->lastTypedEdit()->range, (NSRange{0, 4}));

    view->setText(std::string("새 글"));
    EXPECT_FALSE(replay()) << "a text set in code passed for a typed edit";
    copy = view->text();
    copyEdits = view->textStorage().editCount();
    view->textColor = UIColor::lightGray();
    ASSERT_TRUE(view->simulateTyping("가"));
    EXPECT_EQ(view->text(), "가");
    EXPECT_FALSE(replay()) << "an edit onto the delegate's own text passed for one onto the copy";
    view->resignFirstResponder();
}

struct LengthCase {
    const char* name;
    const char* text;
    NSRange range;
    const char* replacement;
};

const LengthCase kLengthCases[] = {
    {"TypedAtTheEnd", "가나", {2, 0}, "다"},
    {"ReplacedInTheMiddle", "a😀b", {1, 2}, "xyz"},
    {"EverythingDeleted", "가나", {0, 2}, ""},
    {"EndPastTheText", "abc", {2, 2}, "x"},
    {"InsideAPair", "a😀", {2, 0}, "x"},
    {"NotFound", "abc", {NSNotFound, 0}, "x"},
};

class UITextViewLengthAfterReplacing : public CaseTest<LengthCase> {};

// Delegates judge an edit by this instead of a copy of the whole text; it
// must judge as the copy would.
CASE_TEST(UITextViewLengthAfterReplacing, AgreesWithReplacingInACopyOfTheText) {
    const auto& c = GetParam();
    UITextView view(CGRect{0, 0, 200, 100});
    view.setText(std::string(c.text));
    const auto copy = text::replacingCharacters(view.text(), c.range, c.replacement);
    const auto length = view.lengthAfterReplacing(c.range, c.replacement);
    ASSERT_EQ(length.has_value(), copy.has_value());
    if (copy) {
        EXPECT_EQ(*length, text::utf16Count(*copy));
    }
}

INSTANTIATE_CASES(Cases, UITextViewLengthAfterReplacing, kLengthCases,
                  [](const auto& info) { return std::string(info.param.name); });

// What typing keeps from key to key (the fitting height's layout, the
// character count) must be what a view given the same text at once has.
TEST(UITextViewTyping, KeptLayoutAndCountMatchAViewGivenTheWholeText) {
    auto view = std::make_shared<UITextView>(CGRect{0, 0, 150, 40});
    view->font = UIFont::systemFont(14);
    EXPECT_FALSE(view->hasText());
    const std::string pieces[] = {"가", "a", " ", "👍🏽", "e\u0301", "\n", "🇰🇷", "(1)", "여행"};
    for (int key = 0; key < 400; ++key) {
        ASSERT_TRUE(view->simulateTyping(pieces[key % 9]));
        // Now and then typing goes on at the start, then at the end again.
        if (key % 17 == 3) view->setSelectedRange({0, 0});
        if (key % 17 == 6) view->setSelectedRange({1 << 20, 0});
        if (key % 11 == 5 && view->selectedRange().location > 0) {
            ASSERT_TRUE(view->deleteBackward());
        }
        if (key % 13 != 0) continue;
        UITextView fresh(CGRect{0, 0, 150, 40});
        fresh.font = UIFont::systemFont(14);
        fresh.setText(view->text());
        EXPECT_EQ(view->sizeThatFits({150, 1e9}), fresh.sizeThatFits({150, 1e9})) << "key " << key;
        EXPECT_EQ(view->characterCount(), text::graphemeCount(view->text())) << "key " << key;
    }
    EXPECT_TRUE(view->hasText());
    view->resignFirstResponder();
}

TEST(UIApplicationKeyboard, AFrameChangePostsOnlyTheChangeNotificationsWithTheNewFrame) {
    std::vector<std::string> seen;
    auto& center = NotificationCenter::defaultCenter();
    std::vector<NotificationToken> tokens;
    for (auto name : {UIKeyboardWillShowNotification, UIKeyboardWillChangeFrameNotification,
                      UIKeyboardDidChangeFrameNotification, UIKeyboardDidShowNotification}) {
        tokens.push_back(center.addObserver(name, [&seen](const Notification& n) {
            auto frame = n.userInfo.find(UIKeyboardFrameEndUserInfoKey);
            auto duration = n.userInfo.find(UIKeyboardAnimationDurationUserInfoKey);
            const auto rect = frame == n.userInfo.end() ? std::nullopt : frame->second.rect();
            const auto seconds = duration == n.userInfo.end() ? std::nullopt : duration->second.optDouble();
            seen.push_back(n.name + " " + (rect ? std::to_string(static_cast<int>(rect->size.height)) : "?") + " " +
                           (seconds ? std::to_string(*seconds).substr(0, 4) : "?"));
        }));
    }
    UIApplication::shared().simulateKeyboardFrameChange({0, 371, 375, 296}, 0.1);
    for (auto& token : tokens) center.removeObserver(token);
    EXPECT_EQ(seen, (std::vector<std::string>{"UIKeyboardWillChangeFrameNotification 296 0.10",
                                              "UIKeyboardDidChangeFrameNotification 296 0.10"}));
}

}  // namespace
