/*
 * Checks the frames that a table cell's built-in labels and image take in each style, in a row 320
 * by 44 with 10-point text. A case table feeds one parametrised test, which fills in the widths
 * that depend on measured text before comparing; two separate tests cover an accessory view and a
 * section header. Each test sets the content first, then asks for layout and forces it, since the
 * frames are read only after that pass.
 */
#include "platform/ui/lists/UITableViewCell.h"

#include "platform/ui/drawing/CGContext.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace ui_table_view_cell_style_tests {

// The width of a text on one line, by the platform's measurement.
CGFloat oneLine(const UILabel& label) {
    // With no limit in either direction the text has no reason to wrap, so the width is that of
    // the whole line.
    return label.sizeThatFits({std::numeric_limits<CGFloat>::max(), std::numeric_limits<CGFloat>::max()}).width;
}

// A 320-point row 44 high; a 10-point line is 12 high, so a label of one
// line stands 16 from the top. A label's width of -1 stands for its text's
// one-line width; a frame's x of -1 for the trailing margin less that width.
struct StyleCase {
    const char* name;
    UITableViewCellStyle style;
    std::string text;
    std::string detail;
    CGFloat imageSide;
    CGRect textFrame;
    CGRect detailFrame;
};

// Stands before kStyleCases because the table copies it during initialisation, which follows the
// order of definition within a source.
const std::string kLong = "a title long enough to need more than the row on one line";

// Margins of 16 leave 288 points, from 16 to 304. An image 20 wide moves the text to 16 + 20 + 16
// = 52, leaving 252. With two long texts the detail keeps 144, half of 288, and the title gets 136
// after a gap of 8. In value2 the text column ends at 107, so the detail starts at 115 and has
// 189. The subtitle pair is 24 high and starts at (44 - 24) / 2 = 10.
const StyleCase kStyleCases[] = {
    {"DefaultTextTakesTheRow", UITableViewCellStyle::default_, "title", "", 0, {16, 16, 288, 12}, {}},
    {"DefaultTextFollowsTheImage", UITableViewCellStyle::default_, "title", "", 20, {52, 16, 252, 12}, {}},
    {"Value1DetailTrailsAtTheMargin", UITableViewCellStyle::value1, "title", "detail", 0, {16, 16, -1, 12},
     {-1, 16, -1, 12}},
    {"Value1DetailKeepsHalfWhenBothAreLong", UITableViewCellStyle::value1, kLong, kLong, 0, {16, 16, 136, 12},
     {160, 16, 144, 12}},
    {"Value2TextInItsColumnDetailAfter", UITableViewCellStyle::value2, "title", "detail", 0, {16, 16, 91, 12},
     {115, 16, 189, 12}},
    {"SubtitleStacksThePairCentred", UITableViewCellStyle::subtitle, "title", "detail", 0, {16, 10, 288, 12},
     {16, 22, 288, 12}},
};

class StandardCellStyle : public CaseTest<StyleCase> {};

CASE_TEST(StandardCellStyle, TheBuiltInLabelsTakeTheFramesTheirStyleGives) {
    const auto& c = GetParam();
    auto cell = std::make_shared<UITableViewCell>(c.style, "Style");
    cell->setFrame({0, 0, 320, 44});
    cell->textLabel()->setFont(UIFont::systemFont(10));
    cell->textLabel()->setText(c.text);
    if (c.imageSide > 0)
        cell->imageView()->setImage(std::make_shared<UIImage>(std::make_shared<CGImage>(c.imageSide, c.imageSide), 1.0));
    // The detail label may be null, depending on the style, so it is tested before each use.
    if (auto detail = cell->detailTextLabel()) {
        detail->setFont(UIFont::systemFont(10));
        detail->setText(c.detail);
    }
    cell->setNeedsLayout();
    cell->layoutIfNeeded();

    CGRect text = c.textFrame;
    CGRect detail = c.detailFrame;
    // Works out the -1 entries. A detail measured at 50 would start at 304 - 50 = 254, and the
    // title would get 254 - 8 - 16 = 230.
    if (auto label = cell->detailTextLabel(); label && detail.size.width < 0) {
        detail.size.width = oneLine(*label);
        detail.origin.x = 304 - detail.size.width;
        text.size.width = detail.origin.x - 8 - 16;
    }
    EXPECT_EQ(cell->textLabel()->frame(), text);
    if (auto label = cell->detailTextLabel()) {
        EXPECT_EQ(label->frame(), detail);
    }
    if (c.imageSide > 0) {
        // The image is centred in the row: for a side of 20, (44 - 20) / 2 = 12 from the top.
        EXPECT_EQ(cell->imageView()->frame(), (CGRect{16, 12, c.imageSide, c.imageSide}));
    }
}

INSTANTIATE_CASES(Styles, StandardCellStyle, kStyleCases, [](const auto& info) { return std::string(info.param.name); });

TEST(StandardCellLayout, AnAccessoryViewNarrowsTheRowTheLabelsShare) {
    auto cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::value1, "Style");
    cell->setFrame({0, 0, 320, 44});
    cell->setAccessoryView(std::make_shared<UIView>(CGRect{0, 0, 50, 30}));
    cell->textLabel()->setText("title");
    cell->detailTextLabel()->setText("detail");
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    // The detail ends 16 short of the 50-point accessory, at 254 instead of 304.
    EXPECT_EQ(cell->detailTextLabel()->frame().maxX(), 320 - 50 - 16);
    EXPECT_GT(cell->textLabel()->frame().size.width, 0);
}

TEST(StandardCellLayout, AHeadersTextLabelTakesItsRow) {
    auto header = std::make_shared<UITableViewHeaderFooterView>();
    header->setFrame({0, 0, 320, 44});
    header->textLabel()->setFont(UIFont::systemFont(10));
    header->textLabel()->setText("section");
    header->setNeedsLayout();
    header->layoutIfNeeded();
    // Same margins as a cell's label, with the 12-point line centred at (44 - 12) / 2 = 16.
    EXPECT_EQ(header->textLabel()->frame(), (CGRect{16, 16, 288, 12}));
}

}  // namespace ui_table_view_cell_style_tests
