#include "platform/ui/controls/UITextField.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/text/NSMutableAttributedString.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A delegate for a 4-digit code field: digits only, at most four UTF-16 units.
struct CodeDelegate : UITextFieldDelegate {
    std::vector<std::string> log;
    bool allowBegin = true, allowEnd = true;
    bool textFieldShouldBeginEditing(UITextField&) override {
        log.push_back("shouldBegin");
        return allowBegin;
    }
    void textFieldDidBeginEditing(UITextField&) override { log.push_back("didBegin"); }
    bool textFieldShouldEndEditing(UITextField&) override {
        log.push_back("shouldEnd");
        return allowEnd;
    }
    void textFieldDidEndEditing(UITextField&) override { log.push_back("didEnd"); }
    bool shouldChangeCharactersIn(UITextField& field, NSRange range, const std::string& replacement) override {
        log.push_back("change@" + std::to_string(range.location) + "+" + std::to_string(range.length) + ":" + replacement);
        for (char c : replacement) {
            if (c < '0' || c > '9') return false;
        }
        const auto current = static_cast<std::int64_t>(field.text().size());
        return current - range.length + static_cast<std::int64_t>(replacement.size()) <= 4;
    }
    bool textFieldShouldReturn(UITextField&) override {
        log.push_back("return");
        return false;
    }
};

class UITextFieldEditing : public ::testing::Test {
protected:
    void SetUp() override {
        field = std::make_shared<UITextField>();
        delegate = std::make_shared<CodeDelegate>();
        field->setDelegate(delegate);
        field->addTarget([this](UIControl&) { events.push_back("changed:" + field->text()); },
                         UIControlEvents::editingChanged);
        field->addTarget([this](UIControl&) { events.push_back("began"); }, UIControlEvents::editingDidBegin);
        field->addTarget([this](UIControl&) { events.push_back("ended"); }, UIControlEvents::editingDidEnd);
    }
    void TearDown() override { field->resignFirstResponder(); }
    std::shared_ptr<UITextField> field;
    std::shared_ptr<CodeDelegate> delegate;
    std::vector<std::string> events;
};

TEST_F(UITextFieldEditing, TheDelegateRefusesAChangeAndNothingIsApplied) {
    EXPECT_TRUE(field->simulateTyping("12"));
    EXPECT_FALSE(field->simulateTyping("a"));
    EXPECT_FALSE(field->simulateTyping("345"));  // would make five
    EXPECT_TRUE(field->simulateTyping("34"));
    EXPECT_EQ(field->text(), "1234");
    EXPECT_TRUE(field->replace({1, 2}, ""));  // a delete
    EXPECT_EQ(field->text(), "14");
    EXPECT_FALSE(field->replace({5, 1}, "9"));  // past the end: refused before asking

    EXPECT_EQ(delegate->log, (std::vector<std::string>{"shouldBegin", "didBegin", "change@0+0:12", "change@2+0:a",
                                                       "change@2+0:345", "change@2+0:34", "change@1+2:"}));
    EXPECT_EQ(events, (std::vector<std::string>{"began", "changed:12", "changed:1234", "changed:14"}));
}

TEST_F(UITextFieldEditing, BeginAndEndAreAskedAndCodeChangesAreSilent) {
    delegate->allowBegin = false;
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_FALSE(field->simulateTyping("1"));  // the keyboard never came up
    EXPECT_FALSE(field->isEditing());

    delegate->allowBegin = true;
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->isEditing());
    field->setText("99");  // code, not the keyboard
    delegate->allowEnd = false;
    EXPECT_FALSE(field->resignFirstResponder());
    EXPECT_TRUE(field->isFirstResponder());
    delegate->allowEnd = true;
    EXPECT_FALSE(field->simulateReturn());
    EXPECT_TRUE(field->resignFirstResponder());
    EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"shouldBegin", "shouldBegin", "shouldBegin", "didBegin", "shouldEnd", "return",
                                                       "shouldEnd", "didEnd"}));
}

TEST(UITextFieldRanges, RangesCountUTF16Units) {
    auto field = std::make_shared<UITextField>();
    field->setText("가😀");  // 1 + 2 units
    EXPECT_EQ(field->selectedRange(), (NSRange{3, 0}));
    EXPECT_FALSE(field->replace({2, 1}, ""));  // inside the surrogate pair
    EXPECT_TRUE(field->replace({1, 2}, "나"));
    EXPECT_EQ(field->text(), "가나");
    field->resignFirstResponder();
}

// The field finds each edit from the nearer end of its text and keeps the
// text's UTF-16 length edit by edit: after every edit, what it holds, where
// the caret is and what it says an edit would make must be what replacing
// in a copy of the text gives, bad bytes and surrogate pairs included.
struct FieldEditCase {
    const char* name;
    std::string initial;
    std::vector<std::pair<NSRange, std::string>> edits;
};

class UITextFieldEdits : public CaseTest<FieldEditCase> {};

CASE_TEST(UITextFieldEdits, AgreeWithReplacingInACopyOfTheText) {
    const auto& c = GetParam();
    auto field = std::make_shared<UITextField>();
    field->setText(c.initial);
    std::string expected = c.initial;
    int step = 0;
    for (const auto& [range, replacement] : c.edits) {
        ++step;
        const auto copy = text::replacingCharacters(expected, range, replacement);
        EXPECT_EQ(field->textAfterReplacing(range, replacement), copy) << "edit " << step;
        const auto parts = field->textAroundReplacing(range, replacement);
        EXPECT_EQ(parts ? std::optional<std::string>(std::string(parts->before) + std::string(parts->replacement) +
                                                     std::string(parts->after))
                        : std::nullopt,
                  copy)
            << "edit " << step;
        EXPECT_EQ(field->lengthAfterReplacing(range, replacement),
                  copy ? std::optional<std::int64_t>(text::utf16Count(*copy)) : std::nullopt)
            << "edit " << step;
        EXPECT_EQ(field->replace(range, replacement), copy.has_value()) << "edit " << step;
        if (copy) expected = *copy;
        ASSERT_EQ(field->text(), expected) << "edit " << step;
        if (copy) {
            EXPECT_EQ(field->selectedRange(), (NSRange{range.location + text::utf16Count(replacement), 0}))
                << "edit " << step;
        }
        // The whole text selected: its length as the field keeps it.
        field->setSelectedRange({0, NSNotFound});
        EXPECT_EQ(field->selectedRange(), (NSRange{0, text::utf16Count(expected)})) << "edit " << step;
    }
    field->resignFirstResponder();
}

const std::string kLongWord(3000, 'q');

const FieldEditCase kFieldEditCases[] = {
    {"typedAtTheEndOfALongWord", kLongWord, {{{3000, 0}, "r"}, {{3001, 0}, "s"}, {{3001, 1}, ""}, {{3002, 0}, "x"}}},
    {"editedNearTheStartAndTheEnd", kLongWord, {{{0, 0}, "가"}, {{1, 2}, ""}, {{2997, 2}, "😀"}, {{2999, 1}, "z"}}},
    {"pairsAtTheEnd", "ab😀😀", {{{5, 1}, ""}, {{4, 2}, "c"}, {{3, 0}, "🇰🇷"}, {{7, 1}, ""}, {{6, 1}, "d"}}},
    {"rangesThatDoNotFit", "가😀b", {{{5, 0}, "x"}, {{-1, 1}, ""}, {{NSNotFound, 0}, "x"}, {{0, 5}, ""}}},
    {"badBytesInTheText", "a\xff\x80" "b", {{{4, 0}, "c"}, {{1, 1}, ""}, {{0, 0}, "\xe3"}, {{4, 1}, "d"}}},
    // Bytes typed that join the text's into another count of units.
    {"badBytesTyped", "abc\xe3", {{{4, 0}, "\x81"}, {{5, 0}, "\x82"}, {{1, 0}, "가"}, {{6, 0}, "z"}}},
};

INSTANTIATE_CASES(Cases, UITextFieldEdits, kFieldEditCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The kern of every UTF-16 unit of the field's text, and whether each unit
// carries `font`.
std::string kernsOf(const UITextField& field, const UIFont& font) {
    const auto text = field.attributedText();
    std::string out;
    for (std::int64_t at = 0; at < text.length(); ++at) {
        const auto attrs = text.attributes(at);
        const auto kern = attributeNumber(attrs, NSAttributedStringKey::kern);
        const auto* shown = attributeValue<UIFont>(attrs, NSAttributedStringKey::font);
        out += (kern ? std::to_string(*kern).substr(0, 4) : std::string("none")) + (shown && *shown == font ? "" : "!") +
               " ";
    }
    return out;
}

TEST(UITextFieldDefaultAttributes, AKernAddedToTheDefaultsDrawsAllTextTypedOrSet) {
    auto field = std::make_shared<UITextField>(CGRect{0, 0, 300, 30});
    const UIFont font = UIFont::systemFont(16);
    field->font = font;
    field->textColor = UIColor::red();
    field->setText("가나다라마바사아자");
    const CGFloat plainWidth = field->intrinsicContentSize().width;

    auto attributes = field->defaultTextAttributes();
    ASSERT_NE(attributeValue<UIFont>(attributes, NSAttributedStringKey::font), nullptr);
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font), font) << "the defaults hold the font";
    attributes.insert_or_assign(std::string(NSAttributedStringKey::kern), NSAttributeValue(-0.2));
    field->setDefaultTextAttributes(attributes);

    EXPECT_EQ(attributeNumber(field->defaultTextAttributes(), NSAttributedStringKey::kern), -0.2);
    EXPECT_EQ(*attributeValue<UIColor>(field->defaultTextAttributes(), NSAttributedStringKey::foregroundColor),
              UIColor::red());
    EXPECT_LT(field->intrinsicContentSize().width, plainWidth) << "the kern draws the letters closer";
    field->setText("오사");
    EXPECT_EQ(kernsOf(*field, font), "-0.2 -0.2 ");
    ASSERT_TRUE(field->simulateTyping("카"));
    EXPECT_EQ(kernsOf(*field, font), "-0.2 -0.2 -0.2 ");
    field->setText("도쿄");
    EXPECT_EQ(kernsOf(*field, font), "-0.2 -0.2 ") << "a new text keeps the defaults";
    field->resignFirstResponder();
}

TEST(UITextFieldDefaultAttributes, SettingThemRestylesAnAttributedTextAndTakesItsFontAndColour) {
    auto field = std::make_shared<UITextField>();
    NSAttributes wide;
    wide.emplace(std::string(NSAttributedStringKey::kern), 3.0);
    field->setAttributedText(NSAttributedString("서울", wide));
    const UIFont font = UIFont::systemFont(20);
    NSAttributes defaults;
    defaults.emplace(std::string(NSAttributedStringKey::font), font);
    defaults.emplace(std::string(NSAttributedStringKey::foregroundColor), UIColor::darkGray());
    defaults.emplace(std::string(NSAttributedStringKey::kern), -0.2);
    field->setDefaultTextAttributes(defaults);
    EXPECT_EQ(field->font, std::optional<UIFont>(font));
    EXPECT_EQ(field->textColor, std::optional<UIColor>(UIColor::darkGray()));
    EXPECT_EQ(kernsOf(*field, font), "-0.2 -0.2 ") << "the whole text takes the new defaults";
    field->setDefaultTextAttributes({});
    EXPECT_EQ(field->font, std::optional<UIFont>(font)) << "a map without a font keeps the font";
    EXPECT_EQ(kernsOf(*field, font), "none none ") << "the further attributes are replaced";
}

TEST(UITextFieldAccessories, ViewModesFollowEditing) {
    auto field = std::make_shared<UITextField>(CGRect{0, 0, 200, 40});
    auto padding = std::make_shared<UIView>(CGRect{0, 0, 12, 40});
    auto clear = std::make_shared<UIView>(CGRect{0, 0, 30, 30});
    field->setLeftView(padding);
    field->leftViewMode = UITextFieldViewMode::always;
    field->setRightView(clear);
    field->rightViewMode = UITextFieldViewMode::whileEditing;
    EXPECT_EQ(padding->superview(), field);
    EXPECT_EQ(field->textRect(field->bounds()), (CGRect{12, 0, 188, 40}));
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->isRightViewShown());
    EXPECT_EQ(field->textRect(field->bounds()), (CGRect{12, 0, 158, 40}));
    field->resignFirstResponder();
    field->layoutIfNeeded();
    EXPECT_TRUE(clear->isHidden());
}

struct NoteDelegate : UITextViewDelegate {
    std::vector<std::string> log;
    bool shouldChangeTextIn(UITextView&, NSRange, const std::string& text) override {
        log.push_back("should:" + text);
        return text != "\n";
    }
    void textViewDidChange(UITextView& view) override { log.push_back("did:" + view.text()); }
    void scrollViewDidScroll(UIScrollView&) override { log.push_back("scrolled"); }
};

TEST(UITextViewEditing, AsksBeforeEachChangeAndTellsAfter) {
    auto view = std::make_shared<UITextView>(CGRect{0, 0, 100, 100});
    auto delegate = std::make_shared<NoteDelegate>();
    view->setDelegate(delegate);
    EXPECT_TRUE(view->simulateTyping("hi"));
    EXPECT_FALSE(view->simulateTyping("\n"));
    view->setContentOffset({0, 5});  // the same delegate hears scrolling
    view->isEditable = false;
    EXPECT_FALSE(view->simulateTyping("x"));
    EXPECT_EQ(delegate->log, (std::vector<std::string>{"should:hi", "did:hi", "should:\n", "scrolled"}));
    view->resignFirstResponder();
}

}  // namespace
