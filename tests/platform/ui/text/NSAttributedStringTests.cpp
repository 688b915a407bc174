/*
 * Checks attributed strings by their runs, the stretches of text that share one set of attributes.
 * Most tests build or edit a string, then compare a printed form of its runs, which shows both
 * where the text splits and which keys each part has. Ranges and lengths count UTF-16 units, so an
 * emoji outside the basic plane takes two. The last test covers TextStyle, which turns the parts
 * that are set into such attributes.
 */
#include "platform/ui/text/NSMutableAttributedString.h"

#include "platform/ui/text/TextStyle.h"

#include <gtest/gtest.h>

namespace {

const std::string kFont(NSAttributedStringKey::font);
const std::string kColor(NSAttributedStringKey::foregroundColor);
const std::string kKern(NSAttributedStringKey::kern);

// Runs as "text[keys]" pieces, e.g. "ab[NSKern] c[]".
std::string describe(const NSAttributedString& s) {
    std::string out;
    for (const auto& run : s.runs()) {
        if (!out.empty()) out += " ";
        // The run's range is in UTF-16 units while `string()` yields bytes, so the text is cut by
        // `attributedSubstring` and not by `substr`.
        out += s.attributedSubstring(run.range).string() + "[";
        bool first = true;
        for (const auto& [k, v] : run.attributes) {
            // Keys print in the order the attributes are iterated, and the expected strings rely
            // on that being alphabetical.
            out += (first ? "" : ",") + k;
            first = false;
        }
        out += "]";
    }
    return out;
}

TEST(NSAttributedStringRuns, PiecesStandInOrderWithEqualNeighboursMerged) {
    const NSAttributes font{{kFont, UIFont::systemFont(12)}};
    const NSAttributes kern{{kKern, 1.5}};
    // The empty piece must leave no run behind, or it would keep "가😀" and "a" from merging. The
    // first run is then 1 + 2 + 1 = 4 units long, which puts "b" at {4, 1}.
    const auto s = NSAttributedString::fromPieces({{"가😀", font}, {"", kern}, {"a", font}, {"b", kern}, {"c", {}}});
    EXPECT_EQ(s.string(), "가😀abc");
    EXPECT_EQ(s.length(), 6);
    EXPECT_EQ(describe(s), "가😀a[NSFont] b[NSKern] c[]");
    EXPECT_EQ(s.runs()[1].range, (NSRange{4, 1}));
    EXPECT_TRUE(NSAttributedString::fromPieces({}).empty());
}

TEST(NSAttributedStringRuns, AttributesOverUTF16RangesSplitAndMerge) {
    NSMutableAttributedString s("가나😀ab", {{kFont, UIFont::systemFont(12)}});
    EXPECT_EQ(s.length(), 6);  // two syllables, a surrogate pair, two letters
    // Unit 1 is "나" and units 2 and 3 are the emoji's pair, so the range ends just before "a".
    s.addAttribute(NSAttributedStringKey::kern, 1.5, {1, 3});
    EXPECT_EQ(describe(s), "가[NSFont] 나😀[NSFont,NSKern] ab[NSFont]");
    NSRange effective;
    // Index 2 is the first half of the pair; the effective range is still the whole run around it.
    EXPECT_EQ(attributeNumber(s.attributes(2, &effective), NSAttributedStringKey::kern), 1.5);
    EXPECT_EQ(effective, (NSRange{1, 3}));

    s.addAttribute(NSAttributedStringKey::kern, 1.5, {0, 1});  // same as its neighbour: merged
    EXPECT_EQ(describe(s), "가나😀[NSFont,NSKern] ab[NSFont]");
    s.removeAttribute(NSAttributedStringKey::kern, {0, 100});  // clamped to the text
    // Without the kern both runs hold only the same font, so they become one.
    EXPECT_EQ(s.runs().size(), 1u);

    EXPECT_TRUE(s.attributes(6).empty());  // past the end
    EXPECT_TRUE(s.attributes(-1).empty());
}

TEST(NSAttributedStringEdits, ReplacementsTakeTheLookOfWhatTheyReplace) {
    NSMutableAttributedString s("red", {{kColor, UIColor::red()}});
    s.append(NSAttributedString(" plain"));
    s.replaceCharacters({0, 3}, "RED!");
    EXPECT_EQ(s.string(), "RED! plain");
    // Pieces are joined with a space and the second run begins with one, hence the two spaces.
    EXPECT_EQ(describe(s), "RED![NSColor]  plain[]");
    s.replaceCharacters({10, 0}, "?");  // at the end: the look before it
    EXPECT_EQ(describe(s), "RED![NSColor]  plain?[]");
    s.replaceCharacters({40, 0}, "x");  // wholly past the end: nothing
    EXPECT_EQ(s.string(), "RED! plain?");
    // Takes out units 3 to 9, "! plain", across the border between the runs. Each side keeps its
    // own look.
    s.deleteCharacters({3, 7});
    EXPECT_EQ(describe(s), "RED[NSColor] ?[]");
    // An inserted attributed string brings its own attributes and does not take on the red beside
    // it.
    s.insert(NSAttributedString("*", {{kKern, 2.0}}), 0);
    EXPECT_EQ(describe(s), "*[NSKern] RED[NSColor] ?[]");
    s.setAttributedString(NSAttributedString());
    EXPECT_TRUE(s.empty());
    // Empty text has no runs at all, not a single run of length zero.
    EXPECT_TRUE(s.runs().empty());
}

TEST(NSAttributedStringEdits, EnumerationReportsNeighbouringEqualValuesAsOne) {
    NSMutableAttributedString s("abcdef");
    s.addAttribute(NSAttributedStringKey::kern, 1.0, {0, 4});
    s.addAttribute(NSAttributedStringKey::font, UIFont::systemFont(9), {2, 4});  // splits the kern run
    std::vector<std::pair<bool, NSRange>> seen;
    s.enumerateAttribute(NSAttributedStringKey::kern, {0, 6},
                         [&](const NSAttributeValue* v, NSRange r) { seen.emplace_back(v != nullptr, r); });
    // The runs are "ab", "cd" and "ef", but the first two have the same kern, so they are reported
    // together as {0, 4}. The stretch without a kern is reported too, with a null value.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, NSRange>>{{true, {0, 4}}, {false, {4, 2}}}));
}

TEST(TextStyleTest, SetPartsBecomeAttributesAndJoinKeepsEachLook) {
    TextStyle title{.font = UIFont::systemFont(16, UIFont::Weight::bold), .color = UIColor::black()};
    TextStyle note{.color = UIColor::lightGray(), .alignment = NSTextAlignment::center, .lineSpacing = 4, .kern = -0.2};
    EXPECT_EQ(title.attributes().size(), 2u);
    const auto joined = TextStyle::join({{"제목", title}, {" 설명", note}});
    EXPECT_EQ(joined.string(), "제목 설명");
    // The note sets four parts yet shows three keys, because alignment and line spacing share one
    // paragraph style.
    EXPECT_EQ(describe(joined), "제목[NSColor,NSFont]  설명[NSColor,NSKern,NSParagraphStyle]");
    // The title takes units 0 and 1 and the space is unit 2, so index 3 falls inside the note.
    const auto attrs = joined.attributes(3);
    EXPECT_EQ(attributeValue<NSParagraphStyle>(attrs, NSAttributedStringKey::paragraphStyle)->lineSpacing, 4);
    EXPECT_EQ(attributeValue<NSParagraphStyle>(attrs, NSAttributedStringKey::paragraphStyle)->alignment,
              NSTextAlignment::center);
}

}  // namespace
