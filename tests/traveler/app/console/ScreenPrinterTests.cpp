/*
 * Builds small screens on the console's test fixture and checks the console's text of them against
 * what a person could see and touch. The hiding cases go through a shared stage object: a table
 * entry builds a view on it, the test proves the view is printed, hides it, and proves it is gone
 * from the printout and from the tap targets. The clipping cases place one button inside an area
 * of varying size and compare printing, tapping and hit testing separately. The last cases need no
 * screen and feed text with line breaks straight to the printer's helpers. In the hiding and
 * clipping cases a view must be attached before the screen is printed, since both printing and
 * tapping walk what is on screen at that moment.
 */
#include "traveler/app/console/ScreenPrinter.h"
#include "traveler/app/console/ScreenWalk.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UITabBar.h"
#include "platform/ui/controllers/UITabBarItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIProgressView.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIScrollView.h"
#include "platform/ui/web/WKWebView.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/app/console/AppConsoleTestSupport.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarItem.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace koz_screen_printer_tests {

namespace {

// One row of one view, kept by the test that shows it.
class OneRow : public UITableViewDataSource {
public:
    // Must be set before a table loads from this source: calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(UITableViewCell&)> fill;
    int numberOfRowsInSection(UITableView&, int) override { return 1; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        // The identifier has to be the one the table registered its cell class under, "one" in
        // both places.
        auto cell = table.dequeueReusableCell("one", path);
        fill(*cell);
        return cell;
    }
};

// The collection counterpart of OneRow. Its content is fixed, so the cases that use it all look
// for the text "숨은 카드".
class OneItem : public UICollectionViewDataSource {
public:
    int numberOfItemsInSection(UICollectionView&, int) override { return 1; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& path) override {
        auto cell = view.dequeueReusableCell("one", path);
        auto label = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
        label->setText(std::string("숨은 카드"));
        cell->contentView()->addSubview(label);
        return cell;
    }
};

// Where a case builds what it hides, and what it must keep alive.
struct HiddenStage {
    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<KOZTabBarController> tabs;
    // Typed as void so that data sources of different classes can share one list; shared_ptr still
    // destroys each through its real type.
    std::vector<std::shared_ptr<void>> kept;

    // Returns its argument so that a case can attach a view and hand it back as the view to hide
    // in one expression.
    std::shared_ptr<UIView> add(std::shared_ptr<UIView> view) const {
        screen->view()->addSubview(view);
        return view;
    }
    // A table on the screen of one row that `fill` fills.
    std::shared_ptr<UITableView> table(std::function<void(UITableViewCell&)> fill) {
        auto source = std::make_shared<OneRow>();
        source->fill = std::move(fill);
        auto table = std::make_shared<UITableView>(CGRect{0, 300, 375, 200});
        // Registration comes before reloadData, because loading makes the source dequeue a cell
        // under this identifier.
        table->registerClass<UITableViewCell>("one");
        table->setDataSource(source);
        add(table);
        // Loads the row now, so that row() can ask for the cell at 0.0 right after this returns.
        table->reloadData();
        kept.push_back(source);
        return table;
    }
    // A row on the screen that `fill` fills; the row's cell.
    std::shared_ptr<UITableViewCell> row(std::function<void(UITableViewCell&)> fill) {
        // Safe to call only for the first row, the one OneRow reports; the cell is reached through
        // the table, which the screen's view holds.
        return table(std::move(fill))->cellForRow(IndexPath::forRow(0, 0));
    }
    // A row reading "보이는 줄" that also holds `control`.
    std::shared_ptr<UIView> inRow(std::shared_ptr<UIView> control) {
        // The label gives the row a text of its own, so the row stays printed when the control is
        // hidden and the case judges the control alone. The lambda holds the control by shared
        // pointer, as it outlives this call inside the data source.
        row([control](UITableViewCell& cell) {
            auto label = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
            label->setText(std::string("보이는 줄"));
            cell.contentView()->addSubview(label);
            cell.contentView()->addSubview(control);
        });
        return control;
    }
    // A view holding `control`, as a list's header or empty state holds it.
    static std::shared_ptr<UIView> holding(std::shared_ptr<UIView> control) {
        // The wrapper is what the cases hide, not the control in it, so they also show that hiding
        // reaches down to descendants.
        auto view = std::make_shared<UIView>(CGRect{0, 0, 375, 40});
        view->addSubview(std::move(control));
        return view;
    }
    // A list's empty state reading "숨은 배경".
    static std::shared_ptr<UIView> emptyState() {
        auto label = std::make_shared<UILabel>(CGRect{0, 0, 200, 20});
        label->setText(std::string("숨은 배경"));
        return holding(label);
    }
    // Shows a collection of one card and returns the card's cell. The 100 by 40 item fits the 375
    // by 100 view, so the card is within the visible part.
    std::shared_ptr<UICollectionViewCell> item() {
        auto source = std::make_shared<OneItem>();
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->itemSize = {100, 40};
        auto cards = std::make_shared<UICollectionView>(CGRect{0, 300, 375, 100}, layout);
        cards->registerClass<UICollectionViewCell>("one");
        cards->setDataSource(source);
        add(cards);
        cards->reloadData();
        // In UIKit a collection view creates its visible cells in its layout pass, not in
        // reloadData, so the pass is forced before the cell is asked for.
        cards->layoutIfNeeded();
        kept.push_back(source);
        return cards->cellForItem(IndexPath::forItem(0, 0));
    }
    // `root` instead of the screen, on top of the tab bar.
    void present(const std::shared_ptr<UIViewController>& root) const {
        // Whatever the tab bar controller presents goes first, as in UIKit a controller presents
        // one other at a time. Both steps skip animation so the new root is there when the next
        // line runs.
        tabs->dismiss(false);
        tabs->present(root, false);
    }
};

// Keeps the control's own type, so the call can wrap a make_shared inside add() or inRow(). The
// identifier appears in the printout after a "#", as in "button #row.secret", and also serves as a
// tap name for controls without a title.
template <class Control>
std::shared_ptr<Control> named(std::shared_ptr<Control> control, const std::string& identifier) {
    control->setAccessibilityIdentifier(identifier);
    return control;
}

// One kind of view the printer knows. The view that build returns may be an ancestor of what is
// printed, or a part of it, so the printed text need not be that view's own.
struct HiddenKind {
    const char* name;
    // Shows the view of that kind; returns the view to hide.
    std::shared_ptr<UIView> (*build)(HiddenStage& stage);
    // A line of the printed screen showing it, and the name it is tapped by ("" for none).
    const char* printed;
    const char* tapName;
};

// A captureless lambda converts to the build pointer only if its return type matches exactly, so
// an entry returning a derived pointer, such as a cell or a navigation bar, spells out the UIView
// return type.
const HiddenKind kHiddenKinds[] = {
    {"Label",
     [](HiddenStage& s) {
         auto label = std::make_shared<UILabel>(CGRect{0, 120, 100, 20});
         label->setText(std::string("숨은 글자"));
         return s.add(label);
     },
     "label \"숨은 글자\"", ""},
    {"LabelInsideAView",
     [](HiddenStage& s) {
         // The box is returned, not the label: the label's own hidden flag and alpha stay
         // untouched, and it must vanish because of its parent.
         auto box = std::make_shared<UIView>(CGRect{0, 120, 200, 40});
         auto label = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
         label->setText(std::string("숨은 글자"));
         box->addSubview(label);
         return s.add(box);
     },
     "label \"숨은 글자\"", ""},
    {"Button",
     [](HiddenStage& s) {
         auto button = std::make_shared<UIButton>(CGRect{0, 120, 100, 40});
         button->setTitle(std::string("숨은 단추"), UIControlState::normal);
         return s.add(button);
     },
     "button \"숨은 단추\"", "숨은 단추"},
    {"Field",
     [](HiddenStage& s) {
         auto field = std::make_shared<UITextField>(CGRect{0, 120, 100, 40});
         field->setPlaceholder(std::string("숨은 입력"));
         return s.add(field);
     },
     "field (placeholder \"숨은 입력\")", "숨은 입력"},
    {"TextView",
     [](HiddenStage& s) { return s.add(named(std::make_shared<UITextView>(CGRect{0, 120, 100, 40}), "hidden.text")); },
     "text view \"\" #hidden.text", "hidden.text"},
    {"WebView", [](HiddenStage& s) { return s.add(std::make_shared<WKWebView>(CGRect{0, 120, 375, 100})); },
     "web \"\"", ""},
    {"Progress",
     [](HiddenStage& s) {
         // Made without a frame, so it is given one here; its progress is left unset, which is why
         // the expected line reads 0%.
         auto bar = std::make_shared<UIProgressView>();
         bar->setFrame(CGRect{0, 120, 375, 2});
         return s.add(bar);
     },
     "progress 0%", ""},
    {"Row",
     [](HiddenStage& s) -> std::shared_ptr<UIView> {
         return s.row([](UITableViewCell& cell) {
             auto label = std::make_shared<UILabel>(CGRect{0, 0, 100, 20});
             label->setText(std::string("숨은 줄"));
             cell.contentView()->addSubview(label);
         });
     },
     "row 0.0 \"숨은 줄\"", "숨은 줄"},
    {"NamedButtonInARow",
     [](HiddenStage& s) { return s.inRow(named(std::make_shared<UIButton>(CGRect{200, 0, 40, 20}), "row.secret")); },
     "button #row.secret", "row.secret"},
    {"NamedFieldInARow",
     [](HiddenStage& s) { return s.inRow(named(std::make_shared<UITextField>(CGRect{200, 0, 40, 20}), "row.secret")); },
     "field \"\" #row.secret", "row.secret"},
    {"NamedTextViewInARow",
     [](HiddenStage& s) { return s.inRow(named(std::make_shared<UITextView>(CGRect{200, 0, 40, 20}), "row.secret")); },
     "text view \"\" #row.secret", "row.secret"},
    {"NamedSwitchInARow",
     [](HiddenStage& s) { return s.inRow(named(std::make_shared<UISwitch>(), "row.secret")); },
     "switch #row.secret off", "row.secret"},
    {"Item", [](HiddenStage& s) -> std::shared_ptr<UIView> { return s.item(); }, "item 0.0 \"숨은 카드\"",
     "숨은 카드"},
    {"ContentOfAnItem", [](HiddenStage& s) { return s.item()->contentView(); }, "item 0.0", "숨은 카드"},
    {"ListBackground",
     [](HiddenStage& s) {
         // The background is returned rather than the table, so the list itself stays visible and
         // only its empty state is hidden.
         auto empty = HiddenStage::emptyState();
         s.table([](UITableViewCell&) {})->setBackgroundView(empty);
         return empty;
     },
     "background \"숨은 배경\"", ""},
    {"ButtonInATablesHeader",
     [](HiddenStage& s) {
         auto button = std::make_shared<UIButton>(CGRect{0, 0, 100, 40});
         button->setTitle(std::string("숨은 머리"), UIControlState::normal);
         auto header = HiddenStage::holding(button);
         s.table([](UITableViewCell&) {})->setTableHeaderView(header);
         return header;
     },
     "button \"숨은 머리\"", "숨은 머리"},
    {"CollectionBackground",
     [](HiddenStage& s) {
         auto empty = HiddenStage::emptyState();
         // The static cast relies on the cell being a direct subview of its collection view; a
         // view put between them would make it wrong.
         std::static_pointer_cast<UICollectionView>(s.item()->superview())->setBackgroundView(empty);
         return empty;
     },
     "background \"숨은 배경\"", ""},
    {"BarButtonOfItsOwnView",
     [](HiddenStage& s) -> std::shared_ptr<UIView> {
         // The bar item wraps this button as its custom view, so the button itself can be hidden
         // while the bar stays.
         auto button = std::make_shared<UIButton>(CGRect{0, 0, 60, 44});
         button->setTitle(std::string("숨은 바"), UIControlState::normal);
         s.screen->navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
         return button;
     },
     "bar button \"숨은 바\"", "숨은 바"},
    {"BarButtonOfANavigationBar",
     [](HiddenStage& s) -> std::shared_ptr<UIView> {
         // An item made from a title is no view the test can hide, so this case hides the whole
         // navigation bar and expects its item to go with it.
         auto root = std::make_shared<UIViewController>();
         root->navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(
             std::string("숨은 바"), UIBarButtonItemStyle::plain, [](UIBarButtonItem&) {}));
         auto stack = std::make_shared<UINavigationController>(root);
         s.present(stack);
         return stack->navigationBar();
     },
     "bar button \"숨은 바\"", "숨은 바"},
    {"TabOfAPager",
     [](HiddenStage& s) -> std::shared_ptr<UIView> {
         auto bar = LintraBar::make<LintraFixedButtonBar>(CGRect{0, 120, 375, 44});
         bar->setItems(std::vector<LintraBarItem>{LintraBarItem("숨은 쪽")});
         // The buttons are read from the bar only after it has been constructed from its items;
         // front() needs at least one, and the single item provides it.
         bar->clearAndConstructBar();
         s.add(bar);
         return bar->buttons.front();
     },
     "숨은 쪽", "숨은 쪽"},
    {"TabBar",
     [](HiddenStage& s) -> std::shared_ptr<UIView> {
         auto home = std::make_shared<UIViewController>();
         home->setTabBarItem(std::make_shared<UITabBarItem>(std::string("숨은 탭"), nullptr, nullptr));
         // Uncovers the tab bar controller first, so that its own tab bar is part of the top
         // screen and the "tabs:" line is printed.
         s.tabs->dismiss(false);
         s.tabs->setViewControllers({home});
         return s.tabs->tabBar();
     },
     "tabs: [숨은 탭]", "숨은 탭"},
};

// The two ways a view is made invisible: its hidden flag, or an alpha of zero with the flag left
// alone.
enum class Hiding { hidden, transparent };

struct HiddenCase {
    HiddenKind kind;
    Hiding hiding;
};

// Crosses each kind with both ways of hiding, in table order: LabelHidden, LabelTransparent,
// LabelInsideAViewHidden and so on. A new entry in the table gets both cases without further work.
std::vector<HiddenCase> hiddenCases() {
    std::vector<HiddenCase> cases;
    for (const auto& kind : kHiddenKinds)
        for (Hiding hiding : {Hiding::hidden, Hiding::transparent}) cases.push_back({kind, hiding});
    return cases;
}

class ScreenPrinterHiddenTest : public AppConsoleTest, public WithCase<HiddenCase> {
protected:
    // Asks the walk directly, without performing a tap. Label and identifier both count, because a
    // case's tap name may be a title such as "숨은 단추" or an identifier such as "row.secret".
    bool tappable(const std::string& name) const {
        const auto taps = ScreenWalk::tappables(ScreenWalk::topScreen());
        return std::any_of(taps.begin(), taps.end(),
                           [&](const Tappable& t) { return t.label == name || t.identifier == name; });
    }
};

// What a person cannot see is neither printed nor tapped, whatever kind of
// view it is and however it is hidden.
CASE_TEST(ScreenPrinterHiddenTest, AHiddenOrTransparentViewIsNeitherPrintedNorTapped) {
    const auto& c = GetParam();
    // The stage shares the fixture's screen and tabs and must live to the end of the test, since
    // it owns the data sources.
    HiddenStage stage{screen, tabs, {}};
    auto target = c.kind.build(stage);
    ASSERT_TRUE(target);
    const std::string tapName = c.kind.tapName;
    const std::string shown = run("screen");
    // Without this check a misspelt expected line, or a view that never got on screen, would let
    // the later absence check pass for nothing.
    ASSERT_NE(shown.find(c.kind.printed), std::string::npos) << "shown before it hides:\n" << shown;
    if (!tapName.empty()) {
        ASSERT_TRUE(tappable(tapName));
    }

    if (c.hiding == Hiding::hidden) target->setHidden(true);
    else target->setAlpha(0);

    // Printed anew from the same view tree; the only change since the first printout is the flag
    // or the alpha.
    const std::string hidden = run("screen");
    EXPECT_EQ(hidden.find(c.kind.printed), std::string::npos) << hidden;
    if (!tapName.empty()) {
        EXPECT_FALSE(tappable(tapName));
        // The console must answer as if the name did not exist, rather than report a hidden view
        // or tap it.
        EXPECT_EQ(run("tap " + tapName), "tap: nothing on screen matches \"" + tapName + "\"\n");
    }
}

INSTANTIATE_CASES(Kinds, ScreenPrinterHiddenTest, hiddenCases(), [](const auto& info) {
    return std::string(info.param.kind.name) + (info.param.hiding == Hiding::hidden ? "Hidden" : "Transparent");
});

// A button inside an area of the screen at y 120, the area holding it
// straight or through a box of its own that does not clip.
struct ClipCase {
    const char* name;
    CGFloat areaWidth;
    CGFloat areaHeight;
    bool areaClips;
    bool throughABox;
    // In the coordinates of its holder. The box sits at the area's origin, so the numbers mean the
    // same with or without it.
    CGRect button;
    // Printed and tapped by its title, and reached by a finger at its centre.
    bool shown;
    // Kept apart from shown because the two can differ: a button drawn past an area that does not
    // clip is printed, yet hit testing does not find it.
    bool reached;
    // The area is a list (a menu of tabs folded to no height).
    bool areaIsAList = false;
};

// Worked through for PartlyInsideAClippingArea: the button spans y 10 to 50 and the area ends at
// 40, so 10 to 40 remains visible, and its centre at y 30 is still inside.
// WhollyBelowAClippingArea starts at 50, past the 40, so nothing of it is left.
const ClipCase kClipCases[] = {
    {"InAClippingAreaOfNoHeight", 375, 0, true, false, {20, 10, 100, 40}, false, false},
    {"InAClippingAreaOfNoHeightThroughABox", 375, 0, true, true, {20, 10, 100, 40}, false, false},
    {"WhollyBelowAClippingArea", 375, 40, true, false, {20, 50, 100, 40}, false, false},
    {"PartlyInsideAClippingArea", 375, 40, true, false, {20, 10, 100, 40}, true, true},
    {"WhollyInsideAClippingArea", 375, 60, true, false, {20, 10, 100, 40}, true, true},
    // Drawn past an area that does not clip, out of a finger's reach.
    {"InAnAreaOfNoHeightThatDoesNotClip", 375, 0, false, false, {20, 10, 100, 40}, true, false},
    // A holder of no size at all is one nothing laid out: it says nothing.
    {"InAClippingHolderOfNoSizeAtAll", 0, 0, true, false, {20, 10, 100, 40}, true, false},
    {"InAListOfNoHeight", 375, 0, true, false, {20, 10, 100, 40}, false, false, true},
    {"WhollyInsideAList", 375, 60, true, false, {20, 10, 100, 40}, true, true, true},
};

class ScreenPrinterClipTest : public AppConsoleTest, public WithCase<ClipCase> {};

// What an ancestor that clips to its bounds leaves wholly outside them the
// phone shows nothing of: it is neither printed nor tapped, and a finger
// there does not reach it.
CASE_TEST(ScreenPrinterClipTest, AViewClippedAwayIsNeitherPrintedNorTappedNorReached) {
    const auto& c = GetParam();
    const CGRect areaFrame{0, 120, c.areaWidth, c.areaHeight};
    auto area = c.areaIsAList ? std::make_shared<UIScrollView>(areaFrame) : std::make_shared<UIView>(areaFrame);
    // Set explicitly for the scroll view as well, so the case's flag decides and not the class's
    // default.
    area->setClipsToBounds(c.areaClips);
    screen->view()->addSubview(area);
    auto holder = area;
    if (c.throughABox) {
        // Tall enough to contain the button, so only the area one level further up cuts it off; a
        // check of the direct parent alone would miss it.
        holder = std::make_shared<UIView>(CGRect{0, 0, 375, 60});
        area->addSubview(holder);
    }
    auto button = std::make_shared<UIButton>(c.button);
    button->setTitle(std::string("접힌 단추"), UIControlState::normal);
    holder->addSubview(button);

    const std::string shown = run("screen");
    EXPECT_EQ(shown.find("button \"접힌 단추\"") != std::string::npos, c.shown) << shown;
    const auto taps = ScreenWalk::tappables(ScreenWalk::topScreen());
    // Printing and tapping share one expectation: what the printout lists can be tapped by title,
    // even where a finger would not reach it.
    EXPECT_EQ(std::any_of(taps.begin(), taps.end(), [](const Tappable& t) { return t.label == "접힌 단추"; }), c.shown);
    if (!c.shown) {
        EXPECT_EQ(run("tap 접힌 단추"), "tap: nothing on screen matches \"접힌 단추\"\n");
    }

    auto window = button->window();
    ASSERT_TRUE(window);
    // hitTest takes a point in the window's own coordinates, so the button's centre is converted.
    // A button at (20, 10) of 100 by 40 has its centre at (70, 30) in the area, which is (70, 150)
    // in the screen's view.
    const CGPoint centre = button->convert(CGPoint{c.button.size.width / 2, c.button.size.height / 2}, window.get());
    // Compares identity: finding the area or another view under the point counts as not reached.
    EXPECT_EQ(window->hitTest(centre) == button, c.reached);
}

INSTANTIATE_CASES(Areas, ScreenPrinterClipTest, kClipCases, [](const auto& info) { return std::string(info.param.name); });

struct LineBreakCase {
    const char* name;
    std::string text;
};

// Each line break the text layout breaks at reads as one blank on a
// printed line; a "\r\n" pair is one break.
class ScreenPrinterLineBreakTest : public CaseTest<LineBreakCase> {};

CASE_TEST(ScreenPrinterLineBreakTest, ALineBreakReadsAsOneBlank) {
    // The expected text has exactly one blank, so a "\r\n" turned into two blanks would fail here.
    EXPECT_EQ(ScreenPrinter::oneLine(GetParam().text), "첫째 줄 둘째 줄");
    EXPECT_EQ(ScreenPrinter::quoted(GetParam().text), "\"첫째 줄 둘째 줄\"");
}

// NextLine and the two separators take several bytes each in UTF-8, so they must be replaced as
// whole characters. NoBreak shows that a text without a break passes through unchanged.
INSTANTIATE_CASES(Breaks, ScreenPrinterLineBreakTest,
                  {LineBreakCase{"LineFeed", "첫째 줄\n둘째 줄"}, LineBreakCase{"CarriageReturn", "첫째 줄\r둘째 줄"},
                   LineBreakCase{"CarriageReturnAndLineFeed", "첫째 줄\r\n둘째 줄"},
                   LineBreakCase{"NextLine", "첫째 줄\u0085둘째 줄"}, LineBreakCase{"LineSeparator", "첫째 줄\u2028둘째 줄"},
                   LineBreakCase{"ParagraphSeparator", "첫째 줄\u2029둘째 줄"},
                   LineBreakCase{"NoBreak", "첫째 줄 둘째 줄"}},
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_screen_printer_tests
