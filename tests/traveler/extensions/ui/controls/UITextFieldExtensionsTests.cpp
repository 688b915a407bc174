/*
 * Exercises the text input helpers: side padding on a text field, then colour by name, alpha and
 * typeface on both a text field and a text view. The padding tests work on a field directly. The
 * styling tests go through a Subject, a set of functions that hides which of the two classes is
 * behind a UIView, so each test body is written once and run for both kinds. Within a test, make
 * supplies the view and the other functions of the same Subject act on it.
 */
#include "traveler/extensions/ui/controls/UITextFieldExtensions.h"

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "tests/support/CaseTable.h"
#include "traveler/extensions/ui/ColorName.h"

#include <gtest/gtest.h>

namespace {

using Key = std::string;

TEST(TextFieldPaddingTest, PadsBothSidesAtTheFieldsHeight) {
    UITextField field(CGRect{{0, 0}, {200, 40}});
    ext::setPaddingPoints(field, 12);
    ASSERT_TRUE(field.leftView() && field.rightView());
    // The sides need separate views: a view has one superview position, so a shared one could not
    // stand at both ends of the field.
    EXPECT_NE(field.leftView(), field.rightView());
    // The padding gives the width and the field gives the height: 12 points on a 200 by 40 field
    // make a 12 by 40 view.
    EXPECT_EQ(field.leftView()->frame(), (CGRect{{0, 0}, {12, 40}}));
    EXPECT_EQ(field.rightView()->frame().size, (CGSize{12, 40}));
    EXPECT_EQ(field.leftViewMode, UITextFieldViewMode::always);
    EXPECT_EQ(field.rightViewMode, UITextFieldViewMode::always);
    EXPECT_TRUE(field.isLeftViewShown());
    EXPECT_TRUE(field.isRightViewShown());
    EXPECT_TRUE(field.leftView()->subviews().empty());
}

TEST(TextFieldPaddingTest, ASecondPaddingReplacesTheFirst) {
    UITextField field(CGRect{{0, 0}, {200, 30}});
    ext::setLeftPaddingPoints(field, 8);
    auto first = field.leftView();
    ext::setLeftPaddingPoints(field, 16);
    EXPECT_NE(field.leftView(), first);
    EXPECT_EQ(field.leftView()->frame().size, (CGSize{16, 30}));
    // The replaced view has to leave the subviews as well, or repeated calls would pile up old
    // padding views in the field.
    EXPECT_EQ(std::count(field.subviews().begin(), field.subviews().end(), first), 0);
    EXPECT_FALSE(field.rightView());
}

// The same attributes on a field and on a text view, through one table.
struct Subject {
    // Creates the view that the other functions expect. They cast their argument to the class made
    // here without a check, so a view must not be passed to the functions of another Subject.
    std::function<std::shared_ptr<UIView>()> make;
    // Returns a reference to the view's own optional, which lets a test assign the font or reset
    // it in place.
    std::function<std::optional<UIFont>&(UIView&)> font;
    std::function<std::optional<UIColor>&(UIView&)> color;
    std::function<void(UIView&, std::string_view)> setName;
    std::function<std::string(UIView&)> name;
    std::function<void(UIView&, CGFloat)> setAlpha;
    std::function<CGFloat(UIView&)> alpha;
    std::function<void(UIView&, std::string_view)> setTypeface;
    std::function<std::string(UIView&)> typeface;
    std::function<void(UIView&, std::optional<NSAttributedString>)> setAttributed;
    std::function<NSAttributedString(UIView&)> attributed;
};

// The lambdas fill the members of Subject by position, so their order has to follow the
// declaration. Exchanging setName and setTypeface would still compile, as they share a signature.
// The font and colour lambdas spell out their reference return type; without it they would return
// a copy, and writes through the Subject would not reach the view.
template <class T>
Subject subjectOf() {
    return {
        [] { return std::make_shared<T>(); },
        [](UIView& v) -> std::optional<UIFont>& { return static_cast<T&>(v).font; },
        [](UIView& v) -> std::optional<UIColor>& { return static_cast<T&>(v).textColor; },
        [](UIView& v, std::string_view n) { ext::setKOZTextColorName(static_cast<T&>(v), n); },
        [](UIView& v) { return ext::KOZTextColorName(static_cast<T&>(v)); },
        [](UIView& v, CGFloat a) { ext::setKOZTextColorAlpha(static_cast<T&>(v), a); },
        [](UIView& v) { return ext::KOZTextColorAlpha(static_cast<T&>(v)); },
        [](UIView& v, std::string_view w) { ext::setSystemFontTypeface(static_cast<T&>(v), w); },
        [](UIView& v) { return ext::systemFontTypeface(static_cast<T&>(v)); },
        [](UIView& v, std::optional<NSAttributedString> s) { static_cast<T&>(v).setAttributedText(std::move(s)); },
        [](UIView& v) { return static_cast<T&>(v).attributedText(); },
    };
}

struct SubjectCase {
    const char* label;
    Subject subject;
};

const SubjectCase kSubjects[] = {
    {"textField", subjectOf<UITextField>()},
    {"textView", subjectOf<UITextView>()},
};

class TextStylingTest : public CaseTest<SubjectCase> {
protected:
    const Subject& s() const { return GetParam().subject; }
};

CASE_TEST(TextStylingTest, ColourByNameWithAlpha) {
    auto view = s().make();
    s().setName(*view, "green500");
    EXPECT_EQ(s().color(*view), ColorName::green500.color());
    EXPECT_EQ(s().name(*view), "green500");
    s().setAlpha(*view, 0.25);
    EXPECT_EQ(s().color(*view), ColorName::green500.color().withAlphaComponent(0.25));
    EXPECT_DOUBLE_EQ(s().alpha(*view), 0.25);
    // The name is found from the current colour: green500 at alpha 0.25 no longer equals the
    // palette entry, so the name reads as empty.
    EXPECT_EQ(s().name(*view), "");

    s().setName(*view, "");
    // Were the capitalised name accepted, the colour would go back to opaque green500 and lose the
    // 0.25.
    s().setName(*view, "Green500");
    EXPECT_EQ(s().color(*view), ColorName::green500.color().withAlphaComponent(0.25)) << "unknown names keep it";
}

CASE_TEST(TextStylingTest, MissingColourFallsBack) {
    auto view = s().make();
    s().color(*view).reset();
    EXPECT_EQ(s().name(*view), "");
    EXPECT_EQ(s().alpha(*view), 1.0);
    // With no colour there is nothing to apply an alpha to: the call must not invent a colour, and
    // the alpha keeps reading 1.0.
    s().setAlpha(*view, 0.5);
    EXPECT_FALSE(s().color(*view).has_value());
    EXPECT_EQ(s().alpha(*view), 1.0);
}

CASE_TEST(TextStylingTest, TypefaceWithoutAFontUsesTenPoints) {
    auto view = s().make();
    s().font(*view).reset();
    // Without a font the getter answers with the plain word "regular"; once a font is set it
    // answers with that font's name, as the last check shows.
    EXPECT_EQ(s().typeface(*view), "regular");
    s().setTypeface(*view, "bold");
    EXPECT_EQ(s().font(*view), UIFont::systemFont(10, UIFont::Weight::bold));
    EXPECT_EQ(s().typeface(*view), ".SFUI-Bold");
}

CASE_TEST(TextStylingTest, TypefaceOnPlainTextSetsTheFontProperty) {
    auto view = s().make();
    s().font(*view) = UIFont::systemFont(16);
    s().setTypeface(*view, "medium");
    EXPECT_EQ(s().font(*view), UIFont::systemFont(16, UIFont::Weight::medium));
    // Plain text still follows the colour set afterwards.
    auto& field = *view;
    s().setName(field, "red500");
    // Subject has no function for plain text, so the concrete class is looked up here; for each
    // row exactly one of the two casts succeeds.
    if (auto* textField = dynamic_cast<UITextField*>(&field)) textField->setText("abc");
    if (auto* textView = dynamic_cast<UITextView*>(&field)) textView->setText("abc");
    s().setTypeface(field, "light");
    const auto attributes = s().attributed(field).attributes(2);
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font),
              UIFont::systemFont(16, UIFont::Weight::light));
    // The text was red500 when the typeface changed. Had that call turned "abc" into styled text,
    // the red would be fixed in its attributes and this later colour would not show.
    s().setName(field, "blue500");
    EXPECT_EQ(*attributeValue<UIColor>(s().attributed(field).attributes(0), NSAttributedStringKey::foregroundColor),
              ColorName::blue500.color());
}

CASE_TEST(TextStylingTest, TypefaceOnStyledTextRebuildsItInTheFirstCharactersLook) {
    auto view = s().make();
    // Two sizes compete: 14 in the font property and 20 in the styled text. The typeface call
    // builds its font from the 14, and the kern of the text is carried over.
    s().font(*view) = UIFont::systemFont(14);
    s().setAttributed(*view, NSAttributedString("카드", {{Key(NSAttributedStringKey::font), UIFont::systemFont(20)},
                                                        {Key(NSAttributedStringKey::kern), 1.0}}));
    s().setTypeface(*view, "semibold");
    const auto text = s().attributed(*view);
    EXPECT_EQ(text.string(), "카드");
    const auto attributes = text.attributes(1);
    EXPECT_EQ(*attributeValue<UIFont>(attributes, NSAttributedStringKey::font),
              UIFont::systemFont(14, UIFont::Weight::semibold))
        << "the size is the font property's";
    EXPECT_EQ(attributeNumber(attributes, NSAttributedStringKey::kern), 1.0);
}

INSTANTIATE_CASES(Kinds, TextStylingTest, kSubjects,
                  [](const auto& info) { return std::string(info.param.label); });

}  // namespace
