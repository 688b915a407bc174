#include "traveler/app/KOZAppWiring.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "tests/support/ScreenTest.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace koz_registered_views_tests {

// Builds every view the application registers and says where one is not
// whole: a subview its superview does not hold, a cell, header or footer
// whose content view is not inside it. Each list met on the way builds one
// view of every registration it holds (the pages of a pager row, the rows
// of a nested table), once per class.
class WholeTreeWalk {
public:
    std::vector<std::string> faults;
    int built = 0;

    void walk(const std::shared_ptr<UIView>& view, const std::string& where) {
        ++built;
        visit(*view, where);
    }

private:
    std::set<std::string> listsSeen_;

    void visit(UIView& view, const std::string& where) {
        const std::string name = where + " " + ext::runtimeClassName(view);
        if (auto content = contentViewOf(view); content && content->superview().get() != &view)
            faults.push_back(name + ": its content view is not inside it");
        for (const auto& sub : view.subviews()) {
            if (!sub) continue;
            if (sub->superview().get() != &view) faults.push_back(name + ": a subview does not name it as superview");
            visit(*sub, where);
        }
        if (auto* table = dynamic_cast<UITableView*>(&view)) buildRegistrations(*table, name);
        if (auto* collection = dynamic_cast<UICollectionView*>(&view)) buildRegistrations(*collection, name);
    }

    static std::shared_ptr<UIView> contentViewOf(UIView& view) {
        if (auto* cell = dynamic_cast<UITableViewCell*>(&view)) return cell->contentView();
        if (auto* cell = dynamic_cast<UICollectionViewCell*>(&view)) return cell->contentView();
        if (auto* header = dynamic_cast<UITableViewHeaderFooterView*>(&view)) return header->contentView();
        return nullptr;
    }

    bool firstTime(const std::string& key) { return listsSeen_.insert(key).second; }

    void buildRegistrations(UITableView& table, const std::string& where) {
        for (const auto& identifier : table.cellIdentifiersForTesting())
            if (firstTime("table cell " + identifier))
                if (auto cell = table.dequeueReusableCell(identifier)) walk(cell, where + " > " + identifier);
        for (const auto& identifier : table.headerFooterIdentifiersForTesting())
            if (firstTime("table header " + identifier))
                if (auto view = table.dequeueReusableHeaderFooterView(identifier))
                    walk(view, where + " > " + identifier);
    }

    void buildRegistrations(UICollectionView& collection, const std::string& where) {
        const IndexPath first = IndexPath::forItem(0, 0);
        for (const auto& identifier : collection.cellIdentifiersForTesting())
            if (firstTime("collection cell " + identifier))
                walk(collection.dequeueReusableCell(identifier, first), where + " > " + identifier);
        for (const auto& [kind, identifier] : collection.supplementaryRegistrationsForTesting())
            if (firstTime("collection " + kind + " " + identifier))
                walk(collection.dequeueReusableSupplementaryView(kind, identifier, first),
                     where + " > " + identifier);
    }
};

class RegisteredViewsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wireApplication();
    }
};

// Every nib the application registers (its rows, headers and kit views)
// and every storyboard scene's view, loaded, with the cells, headers and
// footers their lists register, built and found whole.
TEST_F(RegisteredViewsTest, EveryNibAndSceneAndTheCellsTheirListsRegisterAreBuiltWhole) {
    WholeTreeWalk walk;
    const auto names = UINib::registeredNamesForTesting();
    ASSERT_GT(names.size(), 100u);
    for (const auto& name : names) walk.walk(UINib(name).instantiate(), "nib " + name);
    const auto scenes = UIStoryboard::registeredScenesForTesting();
    ASSERT_GT(scenes.size(), 20u);
    for (const auto& [storyboard, identifier] : scenes) {
        auto screen = UIStoryboard(storyboard).instantiateViewController(identifier);
        ASSERT_TRUE(screen) << storyboard << " " << identifier;
        walk.walk(screen->view(), "scene " + storyboard + "/" + identifier);
    }
    settle();
    EXPECT_GT(walk.built, static_cast<int>(names.size() + scenes.size()));
    EXPECT_EQ(walk.faults, std::vector<std::string>{});
}

}  // namespace koz_registered_views_tests
