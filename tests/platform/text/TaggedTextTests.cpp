/*
 * Checks how marked-up text is split into runs, each holding its plain text and the tags open over
 * it. Only tags named by the caller count as markup; anything else that looks like a tag stays in
 * the text. Neighbouring stretches with the same open tags form one run, and an empty span leaves
 * none.
 */
#include "platform/text/TaggedText.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Runs = std::vector<text::TaggedRun>;
const std::vector<std::string> kEm{"em"};

struct TaggedCase {
    const char* name;
    const char* marked;
    Runs runs;
};

// Nesting of one tag is counted: in "<em>a<em>b</em>c</em>d" the first close only undoes the inner
// opening, so "abc" is one run. A close with nothing open is removed without splitting the text,
// and a span never closed reaches to the end.
const TaggedCase kTaggedCases[] = {
    {"Plain", "오사카 야경", {{"오사카 야경", {}}}},
    {"Empty", "", {}},
    {"OneSpan", "<em>오사카</em> 야경 투어", {{"오사카", {"em"}}, {" 야경 투어", {}}}},
    {"TwoSpans", "a <em>b</em> c <em>d</em>", {{"a ", {}}, {"b", {"em"}}, {" c ", {}}, {"d", {"em"}}}},
    {"EmptySpanLeavesNoRun", "a<em></em>b", {{"ab", {}}}},
    {"UnknownTagIsText", "<b>x</b> <em>y</em>", {{"<b>x</b> ", {}}, {"y", {"em"}}}},
    {"LoneBracketsAreText", "1 < 2 > 0 <em", {{"1 < 2 > 0 <em", {}}}},
    {"TagWithAttributesIsText", "<em class=\"x\">y</em>", {{"<em class=\"x\">y", {}}}},
    {"CaseIsExact", "<EM>y</EM>", {{"<EM>y</EM>", {}}}},
    {"StrayCloseDropped", "a</em>b", {{"ab", {}}}},
    {"UnclosedRunsToTheEnd", "a<em>b c", {{"a", {}}, {"b c", {"em"}}}},
    {"NestedSameTagGoesDeeper", "<em>a<em>b</em>c</em>d", {{"abc", {"em"}}, {"d", {}}}},
    {"CloseOfANestedSpanLeavesTheOuterOpen", "<em><em>a</em>b</em>c</em>d", {{"ab", {"em"}}, {"cd", {}}}},
    {"InvalidBytesKept", "\xff<em>\xfe</em>", {{"\xff", {}}, {"\xfe", {"em"}}}},
};

class TaggedTextCases : public CaseTest<TaggedCase> {};

CASE_TEST(TaggedTextCases, SplitsIntoRuns) {
    EXPECT_EQ(text::taggedRuns(GetParam().marked, kEm), GetParam().runs);
}

INSTANTIATE_CASES(Cases, TaggedTextCases, kTaggedCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Nothing is closed here, so each tag is nested 10000 deep by the end. The run must still list a
// tag once and not once per level.
TEST(TaggedText, DeepMarkupStaysOneTagPerRun) {
    std::string marked;
    for (int i = 0; i < 10000; ++i) marked += "<em><b>x";
    const auto runs = text::taggedRuns(marked, {"em", "b"});
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].text.size(), 10000U);
    EXPECT_EQ(runs[0].tags, (std::vector<std::string>{"em", "b"}));
}

TEST(TaggedText, OnlyTheNamedTagsAreMarkup) {
    EXPECT_EQ(text::taggedRuns("<em>a</em><b>c</b>", {"b"}), (Runs{{"<em>a</em>", {}}, {"c", {"b"}}}));
    // Spans may overlap. Closing b leaves em open for "d", and the tags of "c" are listed in the
    // order they were opened, not in the order the caller named them.
    EXPECT_EQ(text::taggedRuns("<b>a<em>c</b>d", {"em", "b"}),
              (Runs{{"a", {"b"}}, {"c", {"b", "em"}}, {"d", {"em"}}}));
    EXPECT_EQ(text::taggedRuns("<em>a</em>", {}), (Runs{{"<em>a</em>", {}}}));
}

}  // namespace
