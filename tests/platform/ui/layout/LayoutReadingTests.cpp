#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIView.h"

#include "tests/platform/ui/GeometryPrinters.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace layout_reading_tests {

// --- visual formats

// One expected constraint, items by name ("" for none).
struct Expected {
    std::string first;
    NSLayoutAttribute firstAttribute;
    NSLayoutRelation relation;
    std::string second;
    NSLayoutAttribute secondAttribute;
    CGFloat constant;
    float priority = 1000;
};

using A = NSLayoutAttribute;
constexpr auto eq = NSLayoutRelation::equal;

struct FormatCase {
    const char* name;
    const char* format;
    std::vector<Expected> expected;
};

class VisualFormat : public CaseTest<FormatCase> {
protected:
    void SetUp() override {
        host->addSubview(a);
        host->addSubview(b);
    }
    std::string nameOf(const AnyObject& item) const {
        if (!item) return "";
        if (item == host) return "host";
        if (item == a) return "a";
        if (item == b) return "b";
        return "?";
    }
    std::shared_ptr<UIView> host = std::make_shared<UIView>();
    std::shared_ptr<UIView> a = std::make_shared<UIView>();
    std::shared_ptr<UIView> b = std::make_shared<UIView>();
};

CASE_TEST(VisualFormat, RecordsOneConstraintPerRelation) {
    const auto& c = GetParam();
    const auto list = NSLayoutConstraint::constraints(c.format, 0, {{"m", 16}, {"n", 8}, {"h", 44}},
                                                      {{"a", a}, {"b", b}});
    ASSERT_EQ(list.size(), c.expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& got = *list[i];
        const auto& want = c.expected[i];
        EXPECT_EQ(nameOf(got.firstItem()), want.first);
        EXPECT_EQ(got.firstAttribute(), want.firstAttribute);
        EXPECT_EQ(got.relation(), want.relation);
        EXPECT_EQ(nameOf(got.secondItem()), want.second);
        EXPECT_EQ(got.secondAttribute(), want.secondAttribute);
        EXPECT_EQ(got.constant(), want.constant);
        EXPECT_EQ(got.priority().rawValue(), want.priority);
        EXPECT_FALSE(got.isActive());
    }
}

INSTANTIATE_CASES(
    Formats, VisualFormat,
    {
        FormatCase{"edge_to_edge_with_zero", "H:|-0-[a]-0-|",
                   {{"a", A::leading, eq, "host", A::leading, 0}, {"host", A::trailing, eq, "a", A::trailing, 0}}},
        FormatCase{"vertical_flush", "V:|[a]|",
                   {{"a", A::top, eq, "host", A::top, 0}, {"host", A::bottom, eq, "a", A::bottom, 0}}},
        FormatCase{"size_from_metric_then_stacked", "V:|[a(==h)][b]|",
                   {{"a", A::height, eq, "", A::notAnAttribute, 44},
                    {"a", A::top, eq, "host", A::top, 0},
                    {"b", A::top, eq, "a", A::bottom, 0},
                    {"host", A::bottom, eq, "b", A::bottom, 0}}},
        FormatCase{"metric_spacings_and_equal_widths", "H:|-(m)-[a]-(n)-[b(==a)]|",
                   {{"a", A::leading, eq, "host", A::leading, 16},
                    {"b", A::width, eq, "a", A::width, 0},
                    {"b", A::leading, eq, "a", A::trailing, 8},
                    {"host", A::trailing, eq, "b", A::trailing, 0}}},
        FormatCase{"standard_spacings", "H:|-[a]-[b]",
                   {{"a", A::leading, eq, "host", A::leading, 20}, {"b", A::leading, eq, "a", A::trailing, 8}}},
        FormatCase{"inequality_with_priority", "V:[a]-(>=10@750)-[b]",
                   {{"b", A::top, NSLayoutRelation::greaterThanOrEqual, "a", A::bottom, 10, 750}}},
        FormatCase{"no_orientation_means_horizontal_and_spaces_ignored", "| - 4 - [a]",
                   {{"a", A::leading, eq, "host", A::leading, 4}}}},
    [](const auto& info) { return std::string(info.param.name); });

struct BadFormatCase {
    const char* name;
    const char* format;
};

class BadVisualFormat : public CaseTest<BadFormatCase> {};

CASE_TEST(BadVisualFormat, IsAProgrammingErrorNamingTheFormat) {
    auto host = std::make_shared<UIView>();
    auto a = std::make_shared<UIView>();
    auto orphan = std::make_shared<UIView>();
    host->addSubview(a);
    const std::string format = GetParam().format;
    try {
        (void)NSLayoutConstraint::constraints(format, 0, {{"m", 1}}, {{"a", a}, {"orphan", orphan}});
        FAIL() << "accepted " << format;
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"" + format + "\""), std::string::npos) << e.what();
    }
}

INSTANTIATE_CASES(Formats, BadVisualFormat,
                  {BadFormatCase{"unknown_view", "H:|-0-[missing]-0-|"},
                   BadFormatCase{"unclosed_item", "H:|-0-[a"},
                   BadFormatCase{"unknown_orientation", "X:[a]"},
                   BadFormatCase{"unknown_metric", "H:|-(q)-[a]"},
                   BadFormatCase{"dangling_connection", "H:[a]-8-"},
                   BadFormatCase{"no_items", "H:|-0-|"},
                   BadFormatCase{"edge_without_superview", "H:|[orphan]|"},
                   BadFormatCase{"empty", ""}},
                  [](const auto& info) { return std::string(info.param.name); });

// --- compressed fitting size

std::shared_ptr<NSLayoutConstraint> pin(const std::shared_ptr<UIView>& first, A fa, const std::shared_ptr<UIView>& second,
                                        A sa, CGFloat constant, NSLayoutRelation r = eq) {
    auto c = std::make_shared<NSLayoutConstraint>(first, fa, r, second, sa, 1.0, constant);
    c->setActive(true);
    return c;
}

std::shared_ptr<NSLayoutConstraint> size(const std::shared_ptr<UIView>& view, A attribute, NSLayoutRelation r,
                                         CGFloat constant) {
    auto c = std::make_shared<NSLayoutConstraint>(view, attribute, r, nullptr, A::notAnAttribute, 1.0, constant);
    c->setActive(true);
    return c;
}

std::shared_ptr<UILabel> label(const std::string& text) {
    auto l = std::make_shared<UILabel>();
    l->setFont(UIFont::systemFont(10));
    l->setNumberOfLines(0);
    l->setText(text);
    l->setTranslatesAutoresizingMaskIntoConstraints(false);
    return l;
}

// A sizing cell's content: a title, a body that wraps, inset 10 top and
// bottom, 16 at the sides, 5 between.
struct Cell {
    std::shared_ptr<UIView> content = std::make_shared<UIView>(CGRect{0, 0, 320, 44});
    std::shared_ptr<UILabel> title = label("제목");  // 12 high
    // 30 syllables, 300 points, wrap into two lines at 288.
    std::shared_ptr<UILabel> body = label("가나다라마바사아자차가나다라마바사아자차가나다라마바사아자차");
    Cell() {
        content->addSubview(title);
        content->addSubview(body);
        pin(title, A::top, content, A::top, 10);
        pin(title, A::leading, content, A::leading, 16);
        pin(content, A::trailing, title, A::trailing, 16);
        pin(body, A::top, title, A::bottom, 5);
        pin(body, A::leading, content, A::leading, 16);
        pin(content, A::trailing, body, A::trailing, 16);
    }
};

struct FittingCase {
    const char* name;
    std::function<void(Cell&)> arrange;
    CGSize expected;
};

class CompressedFitting : public CaseTest<FittingCase> {};

CASE_TEST(CompressedFitting, ReadsHeightFromPinsAndContent) {
    Cell cell;
    GetParam().arrange(cell);
    EXPECT_EQ(cell.content->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize), GetParam().expected);
}

INSTANTIATE_CASES(
    Cells, CompressedFitting,
    {
        FittingCase{"bottom_pin_from_container",
                    [](Cell& c) { pin(c.content, A::bottom, c.body, A::bottom, 10); }, {320, 61}},
        FittingCase{"bottom_pin_from_label_side",
                    [](Cell& c) { pin(c.body, A::bottom, c.content, A::bottom, -10); }, {320, 61}},
        FittingCase{"at_least_pin_counts_as_bottom",
                    [](Cell& c) { pin(c.content, A::bottom, c.body, A::bottom, 10, NSLayoutRelation::greaterThanOrEqual); },
                    {320, 61}},
        FittingCase{"capped_body_height",
                    [](Cell& c) {
                        pin(c.content, A::bottom, c.body, A::bottom, 10);
                        size(c.body, A::height, NSLayoutRelation::lessThanOrEqual, 12);
                    },
                    {320, 49}},
        FittingCase{"low_priority_cap_is_ignored",
                    [](Cell& c) {
                        pin(c.content, A::bottom, c.body, A::bottom, 10);
                        size(c.body, A::height, NSLayoutRelation::lessThanOrEqual, 12)->setPriority(
                            UILayoutPriority::fittingSizeLevel);
                    },
                    {320, 61}},
        FittingCase{"narrower_cell_wraps_more",
                    [](Cell& c) {
                        c.content->setFrame({0, 0, 132, 44});  // 100 for the text: three lines
                        pin(c.content, A::bottom, c.body, A::bottom, 10);
                    },
                    {132, 73}},
        FittingCase{"own_height_constraint_wins",
                    [](Cell& c) {
                        pin(c.content, A::bottom, c.body, A::bottom, 10);
                        size(c.content, A::height, eq, 100);
                    },
                    {320, 100}},
        FittingCase{"no_bottom_pin_compresses_to_zero", [](Cell&) {}, {320, 0}}},
    [](const auto& info) { return std::string(info.param.name); });

// A target's width is the width fitted at, and its height the one the
// constraints come nearest: a bottom at least 10 below the body lets the
// cell stand at 100 when asked, and no lower than its lines let it.
TEST(TargetFitting, TakesTheTargetsWidthAndComesNearestItsHeight) {
    Cell cell;
    pin(cell.content, A::bottom, cell.body, A::bottom, 10, NSLayoutRelation::greaterThanOrEqual);
    EXPECT_EQ(cell.content->systemLayoutSizeFitting({132, 0}), (CGSize{132, 73})) << "three lines at 100";
    EXPECT_EQ(cell.content->systemLayoutSizeFitting({320, 100}), (CGSize{320, 100}));
    EXPECT_EQ(cell.content->systemLayoutSizeFitting({320, 40}), (CGSize{320, 61}));
}

TEST(CompressedFittingLabel, LabelAloneUsesItsPreferredWidthAndOwnCap) {
    auto l = label("가나다라마바사아자차가나다라마");  // 150 points
    l->setPreferredMaxLayoutWidth(100);
    EXPECT_EQ(l->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height, 24);
    size(l, A::height, NSLayoutRelation::lessThanOrEqual, 20);
    EXPECT_EQ(l->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height, 20);
}

}  // namespace layout_reading_tests
