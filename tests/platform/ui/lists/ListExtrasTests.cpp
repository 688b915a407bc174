#include "platform/ui/lists/UITableView.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutSupport.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewRowAction.h"
#include "tests/platform/ui/UIViewControllerTestSupport.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Four rows; odd rows may be edited and offer "Mute" and " 삭제 ".
class Rooms : public UITableViewDataSource, public UITableViewDelegate {
public:
    int numberOfRowsInSection(UITableView&, int) override { return 4; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& p) override {
        return table.dequeueReusableCell("room", p);
    }
    bool canEditRowAt(UITableView&, const IndexPath& p) override { return p.row % 2 == 1; }
    std::optional<std::vector<std::shared_ptr<UITableViewRowAction>>> editActionsForRowAt(UITableView&,
                                                                                       const IndexPath&) override {
        auto record = [this](UITableViewRowAction& action, const IndexPath& p) {
            pressed.push_back(action.title.value_or("") + "@" + std::to_string(p.row));
        };
        auto mute = std::make_shared<UITableViewRowAction>(UITableViewRowActionStyle::normal, "Mute", record);
        auto remove = std::make_shared<UITableViewRowAction>(UITableViewRowActionStyle::default_, " 삭제 ", record);
        remove->backgroundColor = UIColor::red();
        return std::vector{mute, remove};
    }
    void commitEditingStyle(UITableView&, UITableViewCellEditingStyle style, const IndexPath& p) override {
        committed.push_back(std::to_string(static_cast<int>(style)) + "@" + std::to_string(p.row));
    }
    std::vector<std::string> pressed;
    std::vector<std::string> committed;
};

struct RowActionCase {
    const char* name;
    int row;
    std::size_t action;
    bool pressed;
    const char* record;
};

const RowActionCase kRowActionCases[] = {
    {"SecondActionOfEditableRow", 1, 1, true, " 삭제 @1"},
    {"FirstActionOfEditableRow", 3, 0, true, "Mute@3"},
    {"RowThatCannotBeEdited", 2, 0, false, ""},
    {"ActionPastTheEnd", 1, 2, false, ""},
    {"RowPastTheEnd", 5, 0, false, ""},
    {"NegativeRow", -1, 0, false, ""},
};

// The four rows of Rooms in a table that has loaded them.
class RoomsTable : public ::testing::Test {
protected:
    void SetUp() override {
        table->registerClass<UITableViewCell>("room");
        table->setDataSource(rooms);
        table->setDelegate(rooms);
        table->reloadData();
    }
    ScopedManualClock clock;
    std::shared_ptr<Rooms> rooms = std::make_shared<Rooms>();
    std::shared_ptr<UITableView> table = std::make_shared<UITableView>(CGRect{0, 0, 320, 480});
};

class TableRowActions : public RoomsTable, public WithCase<RowActionCase> {};

CASE_TEST(TableRowActions, PressingAnOfferedActionCallsItsHandlerWithTheRow) {
    const auto& c = GetParam();
    EXPECT_EQ(table->userTriggerRowAction(IndexPath(c.row, 0), c.action), c.pressed);
    EXPECT_EQ(rooms->pressed.empty() ? std::string() : rooms->pressed.front(), c.record);
    EXPECT_LE(rooms->pressed.size(), 1u);
}

INSTANTIATE_CASES(Cases, TableRowActions, kRowActionCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct CommitEditingCase {
    const char* name;
    int row;
    UITableViewCellEditingStyle style;
    bool committed;
    const char* record;
};

const CommitEditingCase kCommitEditingCases[] = {
    {"DeleteOnEditableRow", 1, UITableViewCellEditingStyle::delete_, true, "1@1"},
    {"InsertOnEditableRow", 3, UITableViewCellEditingStyle::insert, true, "2@3"},
    {"StyleNoneHasNoControl", 1, UITableViewCellEditingStyle::none, false, ""},
    {"RowThatCannotBeEdited", 2, UITableViewCellEditingStyle::delete_, false, ""},
    {"RowPastTheEnd", 4, UITableViewCellEditingStyle::delete_, false, ""},
    {"NegativeRow", -1, UITableViewCellEditingStyle::delete_, false, ""},
};

class TableCommitEditing : public RoomsTable, public WithCase<CommitEditingCase> {};

CASE_TEST(TableCommitEditing, TellsTheDataSourceTheStyleAndRowAndChangesNothingItself) {
    const auto& c = GetParam();
    EXPECT_EQ(table->userCommitEditing(IndexPath(c.row, 0), c.style), c.committed);
    EXPECT_EQ(rooms->committed.empty() ? std::string() : rooms->committed.front(), c.record);
    EXPECT_LE(rooms->committed.size(), 1u);
    EXPECT_TRUE(rooms->pressed.empty()) << "committing presses no swipe action";
    EXPECT_EQ(table->numberOfRows(0), 4);
}

INSTANTIATE_CASES(Cases, TableCommitEditing, kCommitEditingCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(ScrollViewRefreshControl, PullSendsValueChangedOncePerRefresh) {
    auto scroll = std::make_shared<UIScrollView>(CGRect{0, 0, 320, 480});
    EXPECT_FALSE(scroll->simulatePullToRefresh());
    auto control = std::make_shared<UIRefreshControl>();
    int changes = 0;
    control->addTarget([&](UIControl&) { ++changes; }, UIControlEvents::valueChanged);
    scroll->setRefreshControl(control);
    EXPECT_EQ(control->superview(), scroll);
    EXPECT_TRUE(scroll->simulatePullToRefresh());
    EXPECT_FALSE(scroll->simulatePullToRefresh()) << "already refreshing";
    control->endRefreshing();
    EXPECT_TRUE(scroll->simulatePullToRefresh());
    EXPECT_EQ(changes, 2);
    scroll->setRefreshControl(nullptr);
    EXPECT_EQ(control->superview(), nullptr);
}

struct GuideCase {
    const char* name;
    bool inNavigation;
    bool barHidden;
    bool statusBarHidden;
    CGFloat top;
    bool opaqueBar = false;
    bool extendsUnderOpaqueBars = false;
};

const GuideCase kGuideCases[] = {
    {"BareScreen", false, false, false, 20},
    {"UnderNavigationBar", true, false, false, 64},
    {"NavigationBarHidden", true, true, false, 20},
    {"StatusBarHidden", true, false, true, 44},
    // A screen laid out below an opaque bar has nothing over its view.
    {"BelowOpaqueNavigationBar", true, false, false, 0, true},
    {"UnderOpaqueNavigationBarByChoice", true, false, false, 64, true, true},
};

class TopLayoutGuide : public ControllerTest, public WithCase<GuideCase> {};

CASE_TEST(TopLayoutGuide, LengthIsTheBarsAboveTheScreen) {
    const auto& c = GetParam();
    auto page = screen("page");
    // A view hung between the two guides, as a pager's bar is pinned to them.
    auto hung = std::make_shared<UIView>();
    hung->setTranslatesAutoresizingMaskIntoConstraints(false);
    page->view()->addSubview(hung);
    using A = NSLayoutAttribute;
    const auto equal = [](const AnyObject& a, A first, const AnyObject& b, A second) {
        return std::make_shared<NSLayoutConstraint>(a, first, NSLayoutRelation::equal, b, second, 1, 0);
    };
    NSLayoutConstraint::activate({equal(hung, A::top, page->topLayoutGuide(), A::bottom),
                                  equal(hung, A::bottom, page->bottomLayoutGuide(), A::top),
                                  equal(hung, A::left, page->view(), A::left),
                                  equal(hung, A::right, page->view(), A::right)});
    if (c.inNavigation) {
        auto nav = std::make_shared<UINavigationController>(page);
        nav->setNavigationBarHidden(c.barHidden);
        nav->navigationBar()->isTranslucent = !c.opaqueBar;
        page->extendedLayoutIncludesOpaqueBars = c.extendsUnderOpaqueBars;
        show(nav);
    } else {
        show(page);
    }
    UIApplication::shared().setStatusBarHidden(c.statusBarHidden);
    EXPECT_DOUBLE_EQ(page->topLayoutGuide()->length(), c.top);
    EXPECT_DOUBLE_EQ(page->bottomLayoutGuide()->length(), 0);
    page->view()->setNeedsLayout();
    page->view()->layoutIfNeeded();
    const CGRect room = page->view()->bounds();
    EXPECT_EQ(hung->frame(), (CGRect{0, c.top, room.size.width, room.size.height - c.top}));
    EXPECT_EQ(page->topLayoutGuide(), page->topLayoutGuide()) << "one guide per controller";
}

INSTANTIATE_CASES(Cases, TopLayoutGuide, kGuideCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
