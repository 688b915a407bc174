/*
 * Builds tables and collections on a test screen, runs the console's `screen` command and compares
 * the printed text with expected lines. `Sections` and `Cards` answer the lists from plain vectors
 * and callbacks, and the `ScreenListViewsTest` fixture wires them to a list and keeps them alive.
 * Fixed arrangements come from a table of cases, whose build step has to finish before `screen`
 * runs; scrolling and tapping have tests of their own. The tapping test passes printed indexes
 * back to `tap` and reads counters that the buttons raise, so printing and tapping must agree on
 * one numbering.
 */
#include "traveler/app/console/AppConsole.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/foundation/url/URL.h"
#include "platform/ui/images/ImageCache.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a list shows beside its rows and items: its background (an empty
// state), its header and footer, its sections' headers, footers and titles,
// and a collection's background and section headers, printed where they
// stand and reached by a finger as the rest of the screen is.
namespace koz_screen_walk_list_views_tests {

namespace {

// A view holding a label of `text`, as a list's header or empty state holds it.
std::shared_ptr<UIView> labelled(const std::string& text) {
    // The label sits 10 points in and 5 down within a view 30 high, which leaves the right side
    // free for the buttons that the tapping test adds at x 250 and 300.
    auto view = std::make_shared<UIView>(CGRect{0, 0, 375, 30});
    auto label = std::make_shared<UILabel>(CGRect{10, 5, 300, 20});
    label->setText(text);
    view->addSubview(label);
    return view;
}

// Sections of rows reading "여행 S.R", and what a case gives them beside.
class Sections : public UITableViewDataSource, public UITableViewDelegate {
public:
    // One entry for each section, holding its row count: {20, 1} is two sections, and {0} is one
    // section without rows, which leaves only the views beside the rows to print.
    std::vector<int> rows{1};
    // Called with the section number whenever the table asks for a view, so a callback may run
    // more than once for one section and should build a fresh view each time. Left unset, it
    // stands for no view.
    std::function<std::shared_ptr<UIView>(int)> header, footer;
    std::function<std::optional<std::string>(int)> title;

    int numberOfSections(UITableView&) override { return static_cast<int>(rows.size()); }
    // `at` throws for a section beyond the vector, so a wrong section number fails the test
    // instead of reading past the end.
    int numberOfRowsInSection(UITableView&, int section) override { return rows.at(static_cast<std::size_t>(section)); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        // A dequeued cell may have been used for another row and still hold that row's label,
        // which would print beside the new one. The loop walks a copy of the subviews because
        // removing a view changes the list it is taken from.
        for (const auto& old : std::vector(cell->contentView()->subviews())) old->removeFromSuperview();
        auto label = std::make_shared<UILabel>(CGRect{0, 0, 200, 20});
        // Section first, then row, in the same order as the printed index: row 5 of section 1
        // reads "여행 1.5" and is expected on the line "row 1.5".
        label->setText("여행 " + std::to_string(path.section) + "." + std::to_string(path.row));
        cell->contentView()->addSubview(label);
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(UITableView&, int section) override {
        // Calling an empty std::function throws, so the callback is tested first; a case that sets
        // no title gets nullopt for its sections.
        return title ? title(section) : std::nullopt;
    }
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int section) override {
        return header ? header(section) : nullptr;
    }
    std::shared_ptr<UIView> viewForFooterInSection(UITableView&, int section) override {
        return footer ? footer(section) : nullptr;
    }
};

// Sections of cards reading "카드 S.I", each under a header of its city.
class Cards : public UICollectionViewDataSource {
public:
    // Cards in each section, counted as the rows of `Sections` are: {1, 1} gives items 0.0 and
    // 1.0.
    std::vector<int> items{1};
    // Needs an entry for each section once the collection has headers, since the header method
    // reads it with `at`. A case without headers can leave it empty.
    std::vector<std::string> cities;

    int numberOfSections(UICollectionView&) override { return static_cast<int>(items.size()); }
    int numberOfItemsInSection(UICollectionView&, int section) override {
        return items.at(static_cast<std::size_t>(section));
    }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& path) override {
        auto cell = view.dequeueReusableCell("card", path);
        for (const auto& old : std::vector(cell->contentView()->subviews())) old->removeFromSuperview();
        auto label = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
        label->setText("카드 " + std::to_string(path.section) + "." + std::to_string(path.item()));
        cell->contentView()->addSubview(label);
        return cell;
    }
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& view,
                                                                                std::string_view kind,
                                                                                const IndexPath& path) override {
        // The identifier must be the "city" that `collection` registers. A header may be handed
        // out again for another section, so its old label is removed before the new city is added.
        auto header = view.dequeueReusableSupplementaryView(kind, "city", path);
        for (const auto& old : std::vector(header->subviews())) old->removeFromSuperview();
        auto label = std::make_shared<UILabel>(CGRect{10, 5, 200, 20});
        label->setText(cities.at(static_cast<std::size_t>(path.section)));
        header->addSubview(label);
        return header;
    }
};

// The helpers are public because the case table's build functions stand outside the class and call
// them through a reference to the test.
class ScreenListViewsTest : public AppConsoleTest {
public:
    void SetUp() override {
        AppConsoleTest::SetUp();
        // The cases look these pictures up by name and expect the same name in the output, as in
        // "[img: ic_more]", so they are registered before a test body runs.
        UIImage::registerAsset("ic_list_empty", {60, 60});
        UIImage::registerAsset("ic_more", {24, 24});
    }
    void TearDown() override {
        // Registered assets belong to UIImage and not to the fixture, so they are removed here or
        // they would remain for the tests that run afterwards.
        UIImage::removeAllAssets();
        AppConsoleTest::TearDown();
    }

    // A plain table, or a grouped one, whose section headers scroll with their rows.
    std::shared_ptr<UITableView> table(std::shared_ptr<Sections> sections,
                                       UITableViewStyle style = UITableViewStyle::plain) {
        // A build function's own pointer to its source ends when it returns, before `screen` is
        // run; this reference keeps the source alive until the fixture goes.
        kept.push_back(sections);
        return showRows(sections, style);
    }
    std::shared_ptr<UICollectionView> collection(std::shared_ptr<Cards> cards, bool headers) {
        kept.push_back(cards);
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->itemSize = {100, 40};
        // Headers scroll down with the items, so only the height counts and the width may be 0.
        // The 30 points hold the city label, which is 20 high and starts at 5.
        if (headers) layout->headerReferenceSize = {0, 30};
        auto view = std::make_shared<UICollectionView>(CGRect{0, 200, 375, 300}, layout);
        // The cell and header identifiers are registered before the data source is set and the
        // list reloaded, because `Cards` dequeues by them as soon as the collection asks for its
        // content.
        view->registerClass<UICollectionViewCell>("card");
        view->registerSupplementary([] { return std::make_shared<UICollectionReusableView>(); },
                                    UICollectionElementKindSectionHeader, "city");
        view->setDataSource(cards);
        screen->view()->addSubview(view);
        view->reloadData();
        // Lays the cells and headers out at once, so that a caller can run `screen` straight after
        // this returns.
        view->layoutIfNeeded();
        return view;
    }
    // A button no one named that shows a picture, counting its taps in `taps`.
    std::shared_ptr<UIButton> pictureButton(const char* picture, int& taps) {
        // It has no title, so a test can reach it only by index. The counter is captured by
        // reference and must outlive any tap on the button.
        auto button = std::make_shared<UIButton>(CGRect{300, 0, 30, 30});
        button->setImage(UIImage::named(picture), UIControlState::normal);
        (void)button->addTarget([&taps, this](UIControl&) {
            ++taps;
            (*heard)();
        }, UIControlEvents::touchUpInside);
        return button;
    }

    // Pointers to void let one vector hold `Sections` and `Cards` alike; each shared_ptr still
    // destroys its object by the real type.
    std::vector<std::shared_ptr<void>> kept;
};

// `build` is a plain function pointer, so its lambda can capture nothing and gets what it needs
// from the test passed in.
struct ListViewCase {
    const char* name;
    void (*build)(ScreenListViewsTest& test);
    // The lines the list prints, one after another.
    const char* printed;
};

// The expected text is searched for as one piece, so its lines must follow each other with nothing
// between them, and the two leading spaces are part of the match. Lines before or after it are not
// checked.
const ListViewCase kListViewCases[] = {
    {"AnEmptyTablesBackgroundWithItsPicture",
     [](ScreenListViewsTest& test) {
         auto sections = std::make_shared<Sections>();
         // A single section without rows, so the background is the one line expected from this
         // table.
         sections->rows = {0};
         auto empty = labelled("메시지 내용이 없습니다.");
         // Index 0 puts the picture behind the label, and the two are expected on one line,
         // picture first.
         empty->insertSubview(std::make_shared<UIImageView>(UIImage::named("ic_list_empty")), 0);
         test.table(sections)->setBackgroundView(empty);
     },
     "  background [img: ic_list_empty] \"메시지 내용이 없습니다.\"\n"},
    {"ABackgroundsPhotoFromTheNetworkIsNoPicture",
     [](ScreenListViewsTest& test) {
         auto sections = std::make_shared<Sections>();
         auto cover = labelled("김가이드");
         // This image comes from a URL and not from a registered asset, so the line is expected to
         // have no "[img: ...]" part. The row shows that a background is printed for a table with
         // rows too, ahead of them.
         cover->insertSubview(std::make_shared<UIImageView>(std::make_shared<WebImage>(
                                  *URL::fromString("https://127.0.0.1:8443/photos/guide_7.png"), 0,
                                  CGSize{375, 200})),
                              0);
         test.table(sections)->setBackgroundView(cover);
     },
     "  background \"김가이드\"\n  row 0.0 \"여행 0.0\"\n"},
    {"EachSectionsHeaderViewBeforeItsRows",
     [](ScreenListViewsTest& test) {
         auto sections = std::make_shared<Sections>();
         sections->rows = {1, 1};
         sections->header = [](int section) { return labelled(section == 0 ? "확정 전 여행" : "확정된 여행"); };
         test.table(sections);
     },
     "  header \"확정 전 여행\"\n  row 0.0 \"여행 0.0\"\n  header \"확정된 여행\"\n  row 1.0 \"여행 1.0\"\n"},
    {"ASectionsTitle",
     [](ScreenListViewsTest& test) {
         auto sections = std::make_shared<Sections>();
         sections->rows = {1, 1};
         // Section 1 has no title, so its row is expected straight after row 0.0 with no empty
         // header line between them.
         sections->title = [](int section) {
             return section == 0 ? std::optional<std::string>("취소 사유") : std::nullopt;
         };
         test.table(sections);
     },
     "  header \"취소 사유\"\n  row 0.0 \"여행 0.0\"\n  row 1.0 \"여행 1.0\"\n"},
    {"ASectionsFooterViewAfterItsRows",
     [](ScreenListViewsTest& test) {
         auto sections = std::make_shared<Sections>();
         sections->rows = {1, 1};
         // Only section 0 has a footer. Finding it between rows 0.0 and 1.0 shows that it closes
         // its section and not the whole table.
         sections->footer = [](int section) { return section == 0 ? labelled("총 1건") : nullptr; };
         test.table(sections);
     },
     "  row 0.0 \"여행 0.0\"\n  footer \"총 1건\"\n  row 1.0 \"여행 1.0\"\n"},
    {"TheTablesHeaderAndFooterAroundItsRows",
     [](ScreenListViewsTest& test) {
         auto sections = std::make_shared<Sections>();
         sections->rows = {2};
         auto list = test.table(sections);
         // The table's own header and footer print with the same words as a section's; only their
         // places around the rows tell them apart here.
         list->setTableHeaderView(labelled("포인트 내역"));
         list->setTableFooterView(labelled("내역 끝"));
     },
     "  header \"포인트 내역\"\n  row 0.0 \"여행 0.0\"\n  row 0.1 \"여행 0.1\"\n  footer \"내역 끝\"\n"},
    {"AViewATableHoldsOfItsOwn",
     [](ScreenListViewsTest& test) {
         auto sections = std::make_shared<Sections>();
         auto cover = std::make_shared<UILabel>(CGRect{0, 0, 200, 20});
         cover->setText(std::string("새 소식"));
         // The label is neither background, header nor cell, so it is expected under its own kind,
         // "label", and ahead of the row although it is added after the table is set up.
         test.table(sections)->addSubview(cover);
     },
     "  label \"새 소식\"\n  row 0.0 \"여행 0.0\"\n"},
    {"AnEmptyCollectionsBackground",
     [](ScreenListViewsTest& test) {
         auto cards = std::make_shared<Cards>();
         cards->items = {0};
         test.collection(cards, false)->setBackgroundView(labelled("검색 결과가 없습니다."));
     },
     "  background \"검색 결과가 없습니다.\"\n"},
    {"EachCollectionSectionsHeaderBeforeItsItems",
     [](ScreenListViewsTest& test) {
         auto cards = std::make_shared<Cards>();
         cards->items = {1, 1};
         cards->cities = {"오사카", "도쿄"};
         test.collection(cards, true);
     },
     "  header \"오사카\"\n  item 0.0 \"카드 0.0\"\n  header \"도쿄\"\n  item 1.0 \"카드 1.0\"\n"},
};

// Joins the list helpers with the case parameter, so the single test below runs once for each
// entry of the table.
class ScreenListViewsPrintTest : public ScreenListViewsTest, public WithCase<ListViewCase> {};

CASE_TEST(ScreenListViewsPrintTest, WhatAListShowsBesideItsCellsIsPrintedWhereItStands) {
    GetParam().build(*this);
    const std::string printed = run("screen");
    EXPECT_NE(printed.find(GetParam().printed), std::string::npos) << printed;
}

// The case names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_CASES(Views, ScreenListViewsPrintTest, kListViewCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A list clips what it holds: a grouped table's section header out of the
// part of its content it shows is not printed until it is scrolled to.
TEST_F(ScreenListViewsTest, AGroupedTablesSectionHeaderOutsideItsShownPartIsNotPrinted) {
    auto sections = std::make_shared<Sections>();
    // Twenty rows push section 1 below the part of the table that shows, so its header starts out
    // of sight.
    sections->rows = {20, 1};
    sections->header = [](int section) { return labelled(section == 0 ? "지난 달" : "이번 달"); };
    auto list = table(sections, UITableViewStyle::grouped);

    std::string printed = run("screen");
    EXPECT_NE(printed.find("  header \"지난 달\"\n  row 0.0 \"여행 0.0\"\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("이번 달"), std::string::npos) << printed;

    // IndexPath takes the row first and the section second: (0, 1) is row 0 of section 1, printed
    // as "row 1.0".
    list->scrollToRow(IndexPath(0, 1), UITableViewScrollPosition::top, false);
    printed = run("screen");
    EXPECT_NE(printed.find("  header \"이번 달\"\n  row 1.0 \"여행 1.0\"\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("지난 달"), std::string::npos) << "scrolled up above the list's top\n" << printed;
}

// A plain table pins a section's header while the section's rows scroll
// beneath it, and drops it once none of the section shows.
TEST_F(ScreenListViewsTest, APlainTablesSectionHeaderStaysWhileAnyOfItsSectionShows) {
    auto sections = std::make_shared<Sections>();
    // Both sections are long enough to scroll well inside them, so a header found at the top is
    // there because it is pinned and not because its section begins there.
    sections->rows = {20, 20};
    sections->header = [](int section) { return labelled(section == 0 ? "지난 달" : "이번 달"); };
    // Section 0 gets a title as well as a header view, to check that the view is printed and the
    // title is not.
    sections->title = [](int section) { return section == 0 ? std::optional<std::string>("무시되는 제목") : std::nullopt; };
    auto list = table(sections);

    list->scrollToRow(IndexPath(10, 0), UITableViewScrollPosition::top, false);
    std::string printed = run("screen");
    // The header line has to be followed directly by row 0.10, so row 0.9, now scrolled past, must
    // not be printed between them.
    EXPECT_NE(printed.find("  header \"지난 달\"\n  row 0.10 \"여행 0.10\"\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("이번 달"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("무시되는 제목"), std::string::npos) << "a section's view stands for its title\n" << printed;

    // Row 5 of section 1 at the top leaves the whole of section 0 above the table, and its header
    // has to go with it.
    list->scrollToRow(IndexPath(5, 1), UITableViewScrollPosition::top, false);
    printed = run("screen");
    EXPECT_NE(printed.find("  header \"이번 달\"\n  row 1.5 \"여행 1.5\"\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("지난 달"), std::string::npos) << "none of its section shows\n" << printed;
}

// Controls inside a list's other views are printed beneath them and tapped
// by their title, or by the view's own index ("h0:1", "b:1") where nothing
// else tells them apart; a later list whose views would take those indexes
// again takes them after its number ("2/h0:1").
TEST_F(ScreenListViewsTest, ControlsInsideAListsOtherViewsAreTappedByTitleOrTheirOwnIndex) {
    // Taps on "더보기", counted by section.
    std::vector<int> moreTaps{0, 0};
    int pictureTaps = 0, retryTaps = 0, laterTaps = 0;
    auto sections = std::make_shared<Sections>();
    sections->rows = {1, 1};
    // Each call makes new buttons, but they share the counters captured by reference, so a tap
    // counts whichever copy of the header is showing.
    sections->header = [&](int section) {
        auto header = labelled(section == 0 ? "확정 전 여행" : "확정된 여행");
        auto more = std::make_shared<UIButton>(CGRect{250, 0, 50, 30});
        more->setTitle(std::string("더보기"), UIControlState::normal);
        (void)more->addTarget([&moreTaps, section, this](UIControl&) {
            ++moreTaps[static_cast<std::size_t>(section)];
            (*heard)();
        }, UIControlEvents::touchUpInside);
        header->addSubview(more);
        // Only the first header gets a second button, so h0 runs to h0:2 while h1 ends at h1:1.
        if (section == 0) header->addSubview(pictureButton("ic_more", pictureTaps));
        return header;
    };
    table(sections);
    // The second list also starts at section 0, so its header would claim h0 again; that clash is
    // what brings in the "2/" prefix.
    auto empty = std::make_shared<Sections>();
    empty->rows = {0};
    empty->header = [&](int) {
        auto header = labelled("오늘");
        header->addSubview(pictureButton("ic_more", laterTaps));
        return header;
    };
    kept.push_back(empty);
    // Placed by hand at y 520, apart from the list that `table` made, so that both are on the
    // screen together.
    auto later = std::make_shared<UITableView>(CGRect{0, 520, 375, 140});
    later->registerClass<UITableViewCell>("row");
    later->setDataSource(empty);
    later->setDelegate(empty);
    screen->view()->addSubview(later);
    later->reloadData();
    auto state = labelled("결과가 없습니다.");
    // Below the header's own button, which a finger would press instead.
    auto retry = pictureButton("ic_list_empty", retryTaps);
    // `pictureButton` puts its button at y 0, the same corner as the one in the header; y 60
    // clears that button's 30 points.
    retry->setFrame({300, 60, 30, 30});
    state->addSubview(retry);
    later->setBackgroundView(state);

    const std::string printed = run("screen");
    // A header's line joins its label and its button's title with " · ", and the button then gets
    // a line of its own. The background's button is expected as "2/b:1" although the first list
    // has no background, so the prefix is not limited to the indexes that clash.
    for (const char* lines : {"  header \"확정 전 여행 · 더보기\"\n"
                              "    button \"더보기\" h0:1\n"
                              "    button [img: ic_more] h0:2\n"
                              "  row 0.0 \"여행 0.0\"\n"
                              "  header \"확정된 여행 · 더보기\"\n"
                              "    button \"더보기\" h1:1\n"
                              "  row 1.0 \"여행 1.0\"\n",
                              "  background \"결과가 없습니다.\"\n"
                              "    button [img: ic_list_empty] 2/b:1\n"
                              "  header \"오늘\"\n"
                              "    button [img: ic_more] 2/h0:1\n"}) {
        EXPECT_NE(printed.find(lines), std::string::npos) << lines << "in\n" << printed;
    }

    // The numbers are totals after the line has run, not what that line adds.
    struct Step {
        const char* line;
        std::vector<int> more;
        int picture, retry, later;
    };
    // The order matters because the totals build up: h1:1 gives {0, 1}, h0:1 makes it {1, 1}, and
    // the last three taps raise one picture counter each. Comparing the full set after each tap
    // also shows that no other button was pressed.
    for (const Step& step : {Step{"tap h1:1", {0, 1}, 0, 0, 0}, Step{"tap h0:1", {1, 1}, 0, 0, 0},
                             Step{"tap h0:2", {1, 1}, 1, 0, 0}, Step{"tap 2/b:1", {1, 1}, 1, 1, 0},
                             Step{"tap 2/h0:1", {1, 1}, 1, 1, 1}}) {
        SCOPED_TRACE(step.line);
        // A tap that finds its target prints nothing, so any text here is a failure.
        EXPECT_EQ(run(step.line), "");
        EXPECT_EQ(moreTaps, step.more);
        EXPECT_EQ(pictureTaps, step.picture);
        EXPECT_EQ(retryTaps, step.retry);
        EXPECT_EQ(laterTaps, step.later);
    }
    // Both headers carry this title, so the command is expected to choose neither and to list the
    // indexes that tell them apart.
    EXPECT_EQ(run("tap 더보기"),
              "tap: \"더보기\" matches 2: button h0:1 \"더보기\"; button h1:1 \"더보기\"; tap one by its index\n");
    // One past the last button of the first header, which has two.
    EXPECT_EQ(run("tap h0:3"), "tap: nothing on screen matches \"h0:3\"\n");
    EXPECT_EQ(run("tap h0"), "tap: nothing on screen matches \"h0\"\n") << "a header itself takes no tap";
}

}  // namespace

}  // namespace koz_screen_walk_list_views_tests
