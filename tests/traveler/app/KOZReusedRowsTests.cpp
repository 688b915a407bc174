#include "traveler/app/KOZAppWiring.h"

#include "platform/ui/controllers/UINib.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/lists/UITableViewHeaderFooterView.h"
#include "platform/ui/views/UILabel.h"
#include "tests/support/ScreenTest.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace koz_reused_rows_tests {

// One kind of row the application registers and a way to make a new one:
// a table cell, a table header or footer view, or a collection view's
// cell or supplementary view.
struct RowKind {
    std::string name;
    std::function<std::shared_ptr<UIView>()> make;
};

// Every row, header and footer class the application registers: the nibs
// of its cell kit and what the lists of its nibs and scenes register. The
// lists stay alive in `holders` so their registrations keep making rows.
class RowKinds {
public:
    std::vector<RowKind> kinds;
    std::vector<std::shared_ptr<void>> holders;

    void addNib(const std::string& name) {
        auto made = UINib(name).instantiate();
        if (!isRow(made)) {
            visit(made);
            holders.push_back(made);
            return;
        }
        if (add(made, [name] { return UINib(name).instantiate(); })) visit(made);
    }

    void addScene(const std::shared_ptr<UIViewController>& screen) {
        holders.push_back(screen);
        visit(screen->view());
    }

private:
    std::set<std::string> seen_;

    static bool isRow(const std::shared_ptr<UIView>& view) {
        return std::dynamic_pointer_cast<UITableViewCell>(view) ||
               std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view) ||
               std::dynamic_pointer_cast<UICollectionReusableView>(view);
    }

    bool add(const std::shared_ptr<UIView>& made, std::function<std::shared_ptr<UIView>()> make) {
        if (!made || !isRow(made)) return false;
        const std::string name = ext::runtimeClassName(*made);
        if (!seen_.insert(name).second) return false;
        kinds.push_back({name, std::move(make)});
        return true;
    }

    void visit(const std::shared_ptr<UIView>& view) {
        if (!view) return;
        for (const auto& sub : view->subviews()) visit(sub);
        if (auto table = std::dynamic_pointer_cast<UITableView>(view)) {
            holders.push_back(table);
            std::weak_ptr<UITableView> weak = table;
            for (const auto& identifier : table->cellIdentifiersForTesting()) {
                auto make = [weak, identifier]() -> std::shared_ptr<UIView> {
                    auto list = weak.lock();
                    return list ? list->dequeueReusableCell(identifier) : nullptr;
                };
                if (auto made = make(); add(made, make)) visit(made);
            }
            for (const auto& identifier : table->headerFooterIdentifiersForTesting()) {
                auto make = [weak, identifier]() -> std::shared_ptr<UIView> {
                    auto list = weak.lock();
                    return list ? list->dequeueReusableHeaderFooterView(identifier) : nullptr;
                };
                if (auto made = make(); add(made, make)) visit(made);
            }
        }
        if (auto collection = std::dynamic_pointer_cast<UICollectionView>(view)) {
            holders.push_back(collection);
            std::weak_ptr<UICollectionView> weak = collection;
            const IndexPath first = IndexPath::forItem(0, 0);
            for (const auto& identifier : collection->cellIdentifiersForTesting()) {
                auto make = [weak, identifier, first]() -> std::shared_ptr<UIView> {
                    auto list = weak.lock();
                    return list ? list->dequeueReusableCell(identifier, first) : nullptr;
                };
                if (auto made = make(); add(made, make)) visit(made);
            }
            for (const auto& [kind, identifier] : collection->supplementaryRegistrationsForTesting()) {
                auto make = [weak, kind, identifier, first]() -> std::shared_ptr<UIView> {
                    auto list = weak.lock();
                    return list ? list->dequeueReusableSupplementaryView(kind, identifier, first) : nullptr;
                };
                if (auto made = make(); add(made, make)) visit(made);
            }
        }
    }
};

// A one-row table of automatic heights that shows the row it is given:
// a cell as its row, a header or footer view as its section's header.
class HostTable : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::shared_ptr<UITableViewCell> cell;
    std::shared_ptr<UIView> header;

    int numberOfRowsInSection(UITableView&, int) override { return cell ? 1 : 0; }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath&) override { return cell; }
    std::optional<CGFloat> heightForRowAt(UITableView&, const IndexPath&) override {
        return UITableViewAutomaticDimension;
    }
    std::optional<CGFloat> heightForHeaderInSection(UITableView&, int) override {
        return header ? UITableViewAutomaticDimension : 0;
    }
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) override { return header; }
};

// Every label of a row shows `text`.
void fill(UIView& view, const std::string& text) {
    if (auto* label = dynamic_cast<UILabel*>(&view)) label->setText(text);
    for (const auto& sub : view.subviews())
        if (sub) fill(*sub, text);
}

// The frame of every view of a row, by its place in the tree; a nested
// list counts by its own frame (what it holds is its own rows').
void frames(const UIView& view, const std::string& path, std::vector<std::string>& out) {
    std::ostringstream line;
    const CGRect f = view.frame();
    line << path << " " << ext::runtimeClassName(view) << " (" << f.origin.x << ", " << f.origin.y << ", "
         << f.size.width << "x" << f.size.height << ")";
    out.push_back(line.str());
    if (dynamic_cast<const UIScrollView*>(&view)) return;
    int index = 0;
    for (const auto& sub : view.subviews())
        if (sub) frames(*sub, path + "." + std::to_string(index++), out);
}

// Shows the row as a list shows it at `width` and reads every frame.
std::vector<std::string> laidOut(const std::shared_ptr<UIView>& row, CGFloat width) {
    std::vector<std::string> out;
    if (std::dynamic_pointer_cast<UICollectionReusableView>(row)) {
        // A collection view gives its items their size.
        row->setFrame({0, 0, width - 32, 240});
        row->layoutIfNeeded();
    } else {
        auto host = std::make_shared<HostTable>();
        if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(row)) host->cell = cell;
        else host->header = row;
        auto table = std::make_shared<UITableView>(CGRect{0, 0, width, 3000});
        table->estimatedRowHeight = 44;
        table->estimatedSectionHeaderHeight = 28;
        table->setDataSource(host);
        table->setDelegate(host);
        table->reloadData();
        table->layoutIfNeeded();
        row->removeFromSuperview();
    }
    frames(*row, "0", out);
    return out;
}

void prepare(UIView& row) {
    if (auto* cell = dynamic_cast<UITableViewCell*>(&row)) cell->prepareForReuse();
    if (auto* header = dynamic_cast<UITableViewHeaderFooterView*>(&row)) header->prepareForReuse();
    if (auto* item = dynamic_cast<UICollectionReusableView*>(&row)) item->prepareForReuse();
}

constexpr const char* kShort = "네";
constexpr const char* kLong =
    "가이드님 설명이 재미있었고 야경이 정말 멋졌어요. 즐거우셨다니 기쁩니다. 다음 여행도 함께해요! "
    "타코야키 시식이 최고였습니다.";

struct ReuseCase {
    const char* name;
    const char* first;
    const char* second;
};

class ReusedRowsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        wireApplication();
    }
};

// Every row, header and footer class the application registers, configured
// with one content and then another, lays out as the same row made afresh
// with the second: every frame in it, its own height included, at either
// width, whichever content came first.
TEST_F(ReusedRowsTest, EveryRegisteredRowReusedLaysOutAsARowMadeAfresh) {
    RowKinds rows;
    for (const auto& name : UINib::registeredNamesForTesting()) rows.addNib(name);
    for (const auto& [storyboard, identifier] : UIStoryboard::registeredScenesForTesting())
        if (auto screen = UIStoryboard(storyboard).instantiateViewController(identifier)) rows.addScene(screen);
    settle();
    ASSERT_GT(rows.kinds.size(), 150u);
    const ReuseCase cases[] = {
        {"short then long", kShort, kLong},
        {"long then short", kLong, kShort},
    };
    std::vector<std::string> faults;
    for (const auto& kind : rows.kinds) {
        for (const CGFloat width : {CGFloat(320), CGFloat(375)}) {
            for (const auto& c : cases) {
                auto reused = kind.make();
                auto fresh = kind.make();
                if (!reused || !fresh) {
                    faults.push_back(kind.name + ": not made");
                    continue;
                }
                fill(*reused, c.first);
                laidOut(reused, width);
                // Both go through what a list does before it hands a row
                // out again (a row may put its labels back there), so the
                // one difference left is what the reused one laid out before.
                prepare(*reused);
                prepare(*fresh);
                fill(*reused, c.second);
                fill(*fresh, c.second);
                const auto again = laidOut(reused, width);
                const auto afresh = laidOut(fresh, width);
                if (again == afresh) continue;
                std::ostringstream fault;
                fault << kind.name << " at " << width << ", " << c.name << ":";
                for (std::size_t i = 0; i < std::max(again.size(), afresh.size()); ++i) {
                    const std::string a = i < again.size() ? again[i] : "(none)";
                    const std::string b = i < afresh.size() ? afresh[i] : "(none)";
                    if (a != b) {
                        fault << " reused " << a << ", afresh " << b;
                        break;
                    }
                }
                faults.push_back(fault.str());
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace koz_reused_rows_tests
