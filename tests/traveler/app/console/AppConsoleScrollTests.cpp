#include "traveler/app/console/AppConsole.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/drawing/UIColor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace app_console_scroll_tests {

namespace {

using A = NSLayoutAttribute;

void pin(const AnyObject& first, A a, const AnyObject& second, A b, CGFloat constant = 0) {
    NSLayoutConstraint::activate(
        {std::make_shared<NSLayoutConstraint>(first, a, NSLayoutRelation::equal, second, b, 1, constant)});
}

// A row that measures itself as it comes into view: a label held by its
// constraints at the height the row asks for, which the table knows only
// once it shows the row (before that the row stands at its estimate).
class MeasuredCell : public UITableViewCell {
public:
    MeasuredCell() : UITableViewCell(UITableViewCellStyle::default_, "measured") {}
    std::shared_ptr<UILabel> label;
    std::shared_ptr<NSLayoutConstraint> height;

    void show(const std::string& text, CGFloat tall) {
        if (!label) {
            label = std::make_shared<UILabel>();
            label->setTranslatesAutoresizingMaskIntoConstraints(false);
            auto content = contentView();
            content->addSubview(label);
            pin(label, A::top, content, A::top);
            pin(label, A::leading, content, A::leading);
            pin(content, A::trailing, label, A::trailing);
            pin(content, A::bottom, label, A::bottom);
            height = std::make_shared<NSLayoutConstraint>(label, A::height, NSLayoutRelation::equal, nullptr,
                                                          A::notAnAttribute, 1, tall);
            NSLayoutConstraint::activate({height});
        }
        label->setText(text);
        height->setConstant(tall);
    }
};

// A list of rows that measure late, and a next page that loads (a moment
// later, as an answer would) once its last row shows.
class LateRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    int rows = 0;
    CGFloat tall = 0;
    // What odd rows measure, when not `tall`.
    CGFloat otherTall = 0;
    int pageRows = 0;
    int pagesLeft = 0;
    std::weak_ptr<UITableView> table;

    int numberOfRowsInSection(UITableView&, int) override { return rows; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& view, const IndexPath& path) override {
        auto cell = std::static_pointer_cast<MeasuredCell>(view.dequeueReusableCell("measured", path));
        cell->show("행 " + std::to_string(path.row), path.row % 2 && otherTall > 0 ? otherTall : tall);
        if (path.row == rows - 1 && pagesLeft > 0) {
            --pagesLeft;
            DispatchQueue::main().async([this] {
                rows += pageRows;
                if (auto list = table.lock()) list->reloadData();
            });
        }
        return cell;
    }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override {
        return UITableViewAutomaticDimension;
    }
};

struct ScrollCase {
    const char* name;
    int rows;
    // What a row measures once shown, and what the table guesses before.
    CGFloat tall;
    CGFloat estimate;
    // Pages loaded one after another as the end shows, of this many rows.
    int pages;
    int pageRows;
    // A bar of tabs over the list's top, in front of it.
    bool barOver;
    // What odd rows measure, when not `tall`: the list's content shrinks
    // and grows as they come in.
    CGFloat otherTall = 0;
};

class ConsoleScroll : public AppConsoleTest, public WithCase<ScrollCase> {};

// The rows a printout shows, by index.
std::vector<std::string> printedRows(const std::string& printed) {
    static const std::regex row(R"(^  row (\S+))");
    std::vector<std::string> found;
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);)
        if (std::smatch match; std::regex_search(line, match, row)) found.push_back(match[1]);
    return found;
}

CASE_TEST(ConsoleScroll, EachScrollMovesWhatShowedClearOfTheBarsAndAsManyComeBackUp) {
    const auto& c = GetParam();
    auto rows = std::make_shared<LateRows>();
    rows->rows = c.rows;
    rows->tall = c.tall;
    rows->otherTall = c.otherTall;
    rows->pagesLeft = c.pages;
    rows->pageRows = c.pageRows;
    auto table = std::make_shared<UITableView>(CGRect{0, 200, 375, 300});
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = c.estimate;
    table->registerClass<MeasuredCell>("measured");
    table->setDataSource(rows);
    table->setDelegate(rows);
    rows->table = table;
    screen->view()->addSubview(table);
    CGFloat clearTop = 200;
    // The list is inset for the bar, so it rests with its first row below it.
    if (c.barOver) {
        table->setContentInset({40, 0, 0, 0});
        auto bar = std::make_shared<UIView>(CGRect{0, 200, 375, 40});
        bar->setBackgroundColor(UIColor::white());
        auto tab = std::make_shared<UILabel>(CGRect{16, 10, 60, 20});
        tab->setText(std::string("전체"));
        bar->addSubview(tab);
        screen->view()->addSubview(bar);
        clearTop = 240;
    }
    table->reloadData();
    (void)run("screen");
    const CGFloat screenful = 500 - clearTop;
    const CGFloat lowest = -table->adjustedContentInset().top;

    // Down: every scroll but the last moves one clear screen, and what the
    // screen showed does not show again but for the row cut at the edge.
    int down = 0;
    std::vector<std::string> before = printedRows(run("screen"));
    for (; down < 40; ++down) {
        const CGFloat from = table->contentOffset().y;
        const std::string said = run("scroll");
        if (said == "scroll: already at the bottom\n") {
            EXPECT_NEAR(table->contentOffset().y, from, 0.5) << "only a scroll that moved nothing says so";
            break;
        }
        ASSERT_EQ(said, "") << "scroll " << down + 1;
        const CGFloat end = table->contentSize().height - table->bounds().size.height;
        const CGFloat moved = table->contentOffset().y - from;
        const bool atEnd = table->contentOffset().y >= end - 0.5;
        if (!atEnd) {
            EXPECT_NEAR(moved, screenful, 0.5) << "scroll " << down + 1;
        }
        const std::string printed = run("screen");
        if (c.barOver) {
            EXPECT_LT(printed.find("label \"전체\""), printed.find("  row ")) << "the bar reads before the rows\n" << printed;
        }
        const auto now = printedRows(printed);
        std::set<std::string> again;
        for (const auto& index : now)
            if (std::find(before.begin(), before.end(), index) != before.end()) again.insert(index);
        if (!atEnd) {
            EXPECT_LE(again.size(), 1u) << "scroll " << down + 1 << " shows again what the screen showed\n" << printed;
        }
        before = now;
    }
    EXPECT_EQ(rows->pagesLeft, 0) << "every page loaded";
    EXPECT_NEAR(table->contentOffset().y, table->contentSize().height - table->bounds().size.height, 0.5);
    ASSERT_GT(down, 1);

    // Up: as many scrolls, each a clear screen but the last.
    int up = 0;
    for (; up < 40; ++up) {
        const CGFloat from = table->contentOffset().y;
        const std::string said = run("scroll up");
        if (said == "scroll: already at the top\n") {
            EXPECT_NEAR(table->contentOffset().y, from, 0.5) << "only a scroll that moved nothing says so";
            break;
        }
        ASSERT_EQ(said, "") << "scroll up " << up + 1;
        if (table->contentOffset().y > lowest + 0.5) {
            EXPECT_NEAR(from - table->contentOffset().y, screenful, 0.5) << "scroll up " << up + 1;
        }
    }
    EXPECT_EQ(up, down);
    EXPECT_NEAR(table->contentOffset().y, lowest, 0.5);
}

INSTANTIATE_CASES(Lists, ConsoleScroll,
                  {
                      ScrollCase{"RowsOfTheirEstimate", 20, 70, 70, 0, 0, false},
                      ScrollCase{"RowsTallerThanTheirEstimate", 20, 90, 44, 0, 0, false},
                      ScrollCase{"RowsShorterThanTheirEstimate", 30, 50, 120, 0, 0, false},
                      ScrollCase{"NextPagesAsTheEndShows", 4, 80, 80, 3, 4, false},
                      ScrollCase{"LateRowsAndNextPages", 5, 90, 44, 2, 5, false},
                      ScrollCase{"UnderABarOfTabs", 20, 90, 44, 1, 6, true},
                      ScrollCase{"RowsThatShrinkAndGrowTheList", 24, 40, 70, 0, 0, false, 110},
                      ScrollCase{"RowsThatShrinkAndGrowTheListAndNextPages", 7, 30, 90, 2, 7, false, 120},
                      // The second scroll moves the last few points: it
                      // brings nothing new into view, and says nothing.
                      ScrollCase{"AFewPointsLeftAfterAScreen", 8, 78, 78, 0, 0, false},
                  },
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace app_console_scroll_tests
