#include "traveler/app/console/AppConsole.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/text/UIFont.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A row or item drawn as the chosen one prints `(selected)`, read from how
// the cells draw their texts, whatever the list's selection says: a menu
// whose reload cleared the selection still shows its chosen tab.
namespace koz_screen_walk_chosen_tests {

namespace {

// How a cell draws its texts: the first and the others, their weight, and
// the background under them (none: the list's white).
struct Look {
    UIColor first;
    UIColor rest;
    UIFont::Weight weight = UIFont::Weight::regular;
    std::optional<UIColor> background;
};

const UIColor kDark(0.2, 0.2, 0.2, 1);
const UIColor kFaint(0.8, 0.8, 0.8, 1);
const UIColor kBlue(0.0, 0.5, 0.9, 1);
const UIColor kRed(0.9, 0.1, 0.1, 1);

Look look(UIColor first, UIColor rest, UIFont::Weight weight = UIFont::Weight::regular,
          std::optional<UIColor> background = std::nullopt) {
    return Look{first, rest, weight, background};
}

const Look kPlain = look(kFaint, kFaint);
const Look kWishlistChosen = look(kDark, kBlue, UIFont::Weight::semibold);
const Look kWishlistOther = look(kFaint, kFaint, UIFont::Weight::semibold);

struct ChosenCase {
    const char* name;
    bool tableRows;
    int cells;
    int texts;
    Look chosen;
    Look other;
    // The cell drawn in `chosen`; -1 draws every cell in `other`.
    int drawn;
    // The cell the list's selection marks; -1 none.
    int flagged;
    // The indexes printed `(selected)`, each followed by a space.
    const char* printed;
    // The cells show a photo in place of texts, behind a selected
    // background (which the platform shows behind a selected cell) or not.
    bool photos = false;
    bool selectedBackground = false;
    // Whether the list lets a finger choose its rows.
    bool choosable = true;
};

const ChosenCase kChosenCases[] = {
    // The wish list's city tabs after a reload: the title dark, the count blue.
    {"AMenuTabDrawnChosenWhileTheSelectionIsCleared", false, 2, 2, kWishlistChosen, kWishlistOther, 0, -1, "0.0 "},
    {"AnAccentColourAmongGreys", false, 4, 1, look(kBlue, kBlue), look(kDark, kDark), 2, -1, "0.2 "},
    {"AHeavierFontAlone", false, 3, 1, look(kDark, kDark, UIFont::Weight::bold), look(kDark, kDark), 1, -1, "0.1 "},
    {"AFilledBackgroundInMoreContrast", false, 3, 1, look(UIColor::white(), UIColor::white(), UIFont::Weight::regular, UIColor(0.4, 0.4, 0.4, 1)),
     look(UIColor(0.6, 0.6, 0.6, 1), UIColor(0.6, 0.6, 0.6, 1), UIFont::Weight::regular, UIColor(0.97, 0.97, 0.97, 1)), 2, -1, "0.2 "},
    {"TheDrawingOutweighsASelectionLeftOnAnotherCell", false, 3, 1, look(kBlue, kBlue), kPlain, 0, 2, "0.0 "},
    {"ARowDrawnChosen", true, 3, 1, look(kBlue, kBlue, UIFont::Weight::medium), look(kDark, kDark), 1, -1, "0.1 "},
    // What must not read as chosen.
    {"TheWeakerLookAloneIsNoChoice", false, 3, 1, kPlain, look(kDark, kDark), 1, -1, ""},
    // The price table's heading, bolder than its one price row below it.
    {"AHeadingAboveItsOneRowIsNoChoice", true, 2, 2, look(kDark, kDark, UIFont::Weight::semibold), look(kDark, kDark), 0, -1, ""},
    // A receipt's total in bold red, in a list that allows no choice.
    {"ARowDrawnApartInAListThatAllowsNoChoiceIsNoChoice", true, 4, 2, look(kRed, kRed, UIFont::Weight::bold),
     look(kFaint, kDark), 2, -1, "", false, false, false},
    {"ARowTintedBehindTheSameTextsIsNoChoice", true, 2, 1, look(kDark, kDark, UIFont::Weight::regular, UIColor(0.9, 0.95, 1, 1)),
     look(kDark, kDark), 0, -1, ""},
    {"OneColouredTextOfACellIsNoChoice", false, 3, 2, look(kDark, kRed), look(kDark, kDark), 1, -1, ""},
    {"CellsAlikeLeaveItToTheSelection", false, 3, 1, kPlain, kPlain, -1, 1, "0.1 "},
    {"ACellAloneLeavesItToTheSelection", false, 1, 2, kWishlistChosen, kWishlistOther, 0, -1, ""},
    {"APhotoBehindItsSelectedBackground", false, 1, 0, kPlain, kPlain, -1, 0, "0.0 ", true, true},
    // A photo the tap that opened the gallery left selected draws nothing chosen.
    {"APhotoLeftSelectedIsNoChoice", false, 1, 0, kPlain, kPlain, -1, 0, "", true},
    {"PhotosAlikeLeftSelectedAreNoChoice", false, 3, 0, kPlain, kPlain, -1, 1, "", true},
};

void drawInto(UIView& content, const Look& look, int texts, int index) {
    for (const auto& old : std::vector(content.subviews())) old->removeFromSuperview();
    content.setBackgroundColor(look.background);
    for (int text = 0; text < texts; ++text) {
        auto label = std::make_shared<UILabel>(CGRect{static_cast<CGFloat>(text) * 50, 0, 45, 20});
        label->setText((text == 0 ? "도시 " : "") + std::to_string(index + text));
        label->setFont(UIFont::systemFont(15, look.weight));
        label->setTextColor(text == 0 ? look.first : look.rest);
        content.addSubview(label);
    }
}

class Cells : public UITableViewDataSource, public UITableViewDelegate, public UICollectionViewDataSource {
public:
    const ChosenCase* row = nullptr;

    int numberOfRowsInSection(UITableView&, int) override { return row->cells; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        auto cell = table.dequeueReusableCell("row", path);
        drawInto(*cell->contentView(), path.row == row->drawn ? row->chosen : row->other, row->texts, path.row);
        return cell;
    }
    int numberOfItemsInSection(UICollectionView&, int) override { return row->cells; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& path) override {
        auto cell = view.dequeueReusableCell("tab", path);
        drawInto(*cell->contentView(), path.item() == row->drawn ? row->chosen : row->other, row->texts, path.item());
        if (row->photos) cell->contentView()->addSubview(std::make_shared<UIImageView>(CGRect{0, 0, 80, 40}));
        cell->selectedBackgroundView = row->selectedBackground ? std::make_shared<UIView>() : nullptr;
        return cell;
    }
};

class ScreenWalkChosenTest : public AppConsoleTest, public WithCase<ChosenCase> {
protected:
    // The indexes `screen` prints `(selected)`.
    std::string selectedIndexes() {
        std::istringstream lines(run("screen"));
        std::string line, indexes;
        while (std::getline(lines, line)) {
            if (!line.ends_with(" (selected)")) continue;
            std::istringstream words(line);
            std::string kind, index;
            words >> kind >> index;
            indexes += index + " ";
        }
        return indexes;
    }
    std::shared_ptr<Cells> cells = std::make_shared<Cells>();
};

}  // namespace

CASE_TEST(ScreenWalkChosenTest, ACellDrawnAsTheChosenOnePrintsSelected) {
    const auto& c = GetParam();
    cells->row = &c;
    if (c.tableRows) {
        auto table = showRows(cells);
        table->allowsSelection = c.choosable;
        if (c.flagged >= 0) table->selectRow(IndexPath(c.flagged, 0), false, UITableViewScrollPosition::none);
    } else {
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->itemSize = {80, 40};
        auto menu = std::make_shared<UICollectionView>(CGRect{0, 200, 375, 50}, layout);
        menu->registerClass<UICollectionViewCell>("tab");
        menu->setDataSource(cells);
        screen->view()->addSubview(menu);
        menu->reloadData();
        menu->layoutIfNeeded();
        if (c.flagged >= 0)
            menu->selectItem(IndexPath::forItem(c.flagged, 0), false, UICollectionViewScrollPosition::none);
    }
    EXPECT_EQ(selectedIndexes(), c.printed);
}

INSTANTIATE_CASES(Cases, ScreenWalkChosenTest, kChosenCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A strip of tab buttons side by side shows its choice by the chosen
// tab's title colour among the others' or by a thin bar under it, though
// no button's own selected look differs from its normal one.
struct TabStripCase {
    const char* name;
    // The tab whose title is blue (the others grey); -1 all grey.
    int coloured;
    // The tab a bar of colour underlines; -1 none.
    int underlined;
    // The tab the strip selects.
    int selected;
    // The tabs printed `(selected)`, each followed by a space.
    const char* printed;
};

const TabStripCase kTabStripCases[] = {
    {"TheChosenTitleColouredApart", 1, -1, 1, "두번째 "},
    {"TheChosenTabUnderlined", -1, 0, 0, "첫번째 "},
    {"TheUnderlineMovedWithTheChoice", -1, 2, 2, "세번째 "},
    // What must not read as chosen.
    {"ASelectionDrawnNowhereIsNoChoice", -1, -1, 1, ""},
    {"AnUnderlineUnderAnotherTabThanTheSelected", -1, 0, 2, ""},
};

class TabStripTest : public AppConsoleTest, public WithCase<TabStripCase> {};

CASE_TEST(TabStripTest, TheTabAStripDrawsChosenPrintsSelected) {
    const auto& c = GetParam();
    auto strip = std::make_shared<UIView>(CGRect{0, 200, 375, 44});
    const char* titles[] = {"첫번째", "두번째", "세번째"};
    for (int tab = 0; tab < 3; ++tab) {
        auto button = std::make_shared<UIButton>(CGRect{static_cast<CGFloat>(tab) * 125, 0, 125, 44});
        button->setTitle(std::string(titles[tab]), UIControlState::normal);
        button->setTitleColor(tab == c.coloured ? kBlue : kFaint, UIControlState::normal);
        button->setSelected(tab == c.selected);
        strip->addSubview(button);
    }
    auto bar = std::make_shared<UIView>(CGRect{static_cast<CGFloat>(std::max(c.underlined, 0)) * 125, 42, 125, 2});
    bar->setBackgroundColor(kBlue);
    bar->setHidden(c.underlined < 0);
    strip->addSubview(bar);
    screen->view()->addSubview(strip);
    std::istringstream lines(run("screen"));
    std::string printed;
    for (std::string line; std::getline(lines, line);)
        if (line.ends_with(" (selected)")) printed += line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1) + " ";
    EXPECT_EQ(printed, c.printed);
}

INSTANTIATE_CASES(Cases, TabStripTest, kTabStripCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_screen_walk_chosen_tests
