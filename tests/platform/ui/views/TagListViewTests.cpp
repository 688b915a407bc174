/*
 * Checks how a tag list places its tags in rows, wraps them at its width, styles them by state and
 * reports presses. Expected frames rest on one fixed style, in which a tag is its text plus
 * padding on each side and 8 points separate neighbours and rows. The tests change tags, style or
 * frame, then read the result from the tag frames and the intrinsic size. A recording delegate
 * receives the presses.
 */
#include "platform/ui/views/TagListView.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// At 10 points a Latin letter is 5 wide and a line 12 tall: "#abc" with 10
// points of padding all round is a 40 by 32 tag.
TagListStyle roomyStyle() {
    TagListStyle style;
    style.textFont = UIFont::systemFont(10);
    style.paddingX = 10;
    style.paddingY = 10;
    style.marginX = 8;
    style.marginY = 8;
    return style;
}

struct Pressed : TagListViewDelegate {
    std::vector<std::string> titles;
    // These pointers serve only to compare identity; the record does not keep the tags alive.
    std::vector<TagView*> tags;
    TagListView* sender = nullptr;
    void tagPressed(const std::string& title, TagView& tag, TagListView& list) override {
        titles.push_back(title);
        tags.push_back(&tag);
        sender = &list;
    }
};

struct WrapCase {
    const char* name;
    CGFloat width;
    std::vector<std::string> titles;
    std::vector<CGRect> frames;
    CGSize size;
};

// Two 40-point tags need 40 + 8 + 40 = 88 of 100 points; a third would need 136, so it starts a
// row at 32 + 8 = 40 and the height is 40 + 32 = 72. The 22-letter tag would be 110 + 20 = 130
// wide and is cut to 100. A Hangul syllable counts 10 points, so each such tag is 5 + 20 + 20 =
// 45, and 45 + 8 + 45 = 98 still fits. A width of 0 means no limit.
const WrapCase kWrapCases[] = {
    {"EmptyListHasNoHeight", 100, {}, {}, {100, 0}},
    {"TwoFitARowTheThirdWraps", 100, {"#abc", "#abc", "#abc"},
     {{0, 0, 40, 32}, {48, 0, 40, 32}, {0, 40, 40, 32}}, {100, 72}},
    {"ATagWiderThanTheListTakesTheWidthAlone", 100, {"#a", "#abcdefghijklmnopqrstu"},
     {{0, 0, 30, 32}, {0, 40, 100, 32}}, {100, 72}},
    {"WithoutAWidthOneRow", 0, {"#abc", "#a"}, {{0, 0, 40, 32}, {48, 0, 30, 32}}, {78, 32}},
    {"HangulIsWide", 100, {"#여행", "#맛집"}, {{0, 0, 45, 32}, {53, 0, 45, 32}}, {100, 32}},
};

class TagListWrap : public CaseTest<WrapCase> {};

CASE_TEST(TagListWrap, TagsWrapAtTheListWidth) {
    const auto& c = GetParam();
    auto list = TagListView::make({0, 0, c.width, 44});
    list->setStyle(roomyStyle());
    for (const auto& title : c.titles) list->addTag(title);
    // Stops the case on a wrong count, since the loop below indexes the tags by the expected
    // frames.
    ASSERT_EQ(list->tagViews().size(), c.frames.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i) EXPECT_EQ(list->tagViews()[i]->frame(), c.frames[i]) << i;
    EXPECT_EQ(list->intrinsicContentSize(), c.size);
}

INSTANTIATE_CASES(Cases, TagListWrap, kWrapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(TagList, ANarrowerListWrapsAgainAndRemovingEmptiesIt) {
    auto list = TagListView::make({0, 0, 200, 44});
    list->setStyle(roomyStyle());
    for (int i = 0; i < 4; ++i) list->addTag("#abc");
    // Four tags need 4 × 40 + 3 × 8 = 184 points, which fits one row in 200. At 100 only two fit,
    // which makes two rows, and the fourth tag is the second of the lower row.
    EXPECT_EQ(list->intrinsicContentSize().height, 32);
    list->setFrame({0, 0, 100, 44});
    EXPECT_EQ(list->intrinsicContentSize().height, 72);
    EXPECT_EQ(list->tagViews()[3]->frame(), (CGRect{48, 40, 40, 32}));
    list->removeAllTags();
    EXPECT_TRUE(list->tagViews().empty());
    EXPECT_TRUE(list->subviews().empty());
    EXPECT_EQ(list->intrinsicContentSize().height, 0);
}

TEST(TagList, APressReportsTitleTagAndListAndTheLookFollowsTheState) {
    auto list = TagListView::make({0, 0, 300, 44});
    auto style = roomyStyle();
    style.tagBackgroundColor = UIColor::white();
    style.tagHighlightedBackgroundColor = UIColor::gray();
    style.tagSelectedBackgroundColor = UIColor::black();
    style.textColor = UIColor::darkGray();
    style.selectedTextColor = UIColor::red();
    style.borderColor = UIColor::lightGray();
    style.selectedBorderColor = UIColor::red();
    style.cornerRadius = 16;
    style.borderWidth = 0.5;
    // One tag is added before the style is set and one after, so the loop below covers both ways a
    // tag can get its look.
    list->addTag("#one");
    list->setStyle(style);  // restyles the tags already there
    auto second = list->addTag("#two");
    auto pressed = std::make_shared<Pressed>();
    list->delegate = pressed;

    for (const auto& tag : list->tagViews()) {
        EXPECT_EQ(tag->backgroundColor(), UIColor::white());
        EXPECT_EQ(tag->layer().cornerRadius, 16);
        EXPECT_EQ(tag->layer().borderWidth, 0.5);
        EXPECT_EQ(tag->layer().borderColor, UIColor::lightGray());
        EXPECT_EQ(tag->currentTitleColor(), UIColor::darkGray());
        EXPECT_EQ(tag->titleLabel()->font(), UIFont::systemFont(10));
    }
    second->setHighlighted(true);
    EXPECT_EQ(second->backgroundColor(), UIColor::gray());
    // The highlight is taken off before the tag is selected, so each state's colours are seen
    // alone.
    second->setHighlighted(false);
    second->setSelected(true);
    EXPECT_EQ(second->backgroundColor(), UIColor::black());
    EXPECT_EQ(second->layer().borderColor, UIColor::red());
    EXPECT_EQ(second->currentTitleColor(), UIColor::red());
    second->setSelected(false);

    ASSERT_TRUE(second->simulateTap());
    EXPECT_EQ(pressed->titles, std::vector<std::string>{"#two"});
    EXPECT_EQ(pressed->tags, std::vector<TagView*>{second.get()});
    EXPECT_EQ(pressed->sender, list.get());
    EXPECT_EQ(second->backgroundColor(), UIColor::white());  // released

    // Without a delegate a press goes nowhere.
    list->delegate.reset();
    // The tap still succeeds on the tag itself; only the report is missing, so the record keeps
    // its single entry.
    EXPECT_TRUE(list->tagViews()[0]->simulateTap());
    EXPECT_EQ(pressed->titles.size(), 1u);
}

}  // namespace
