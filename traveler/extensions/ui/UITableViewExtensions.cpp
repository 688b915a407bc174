#include "traveler/extensions/ui/UITableViewExtensions.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/lists/IndexPath.h"

namespace ext {

namespace {

constexpr double scrollToBottomDelay = 0.01;

void scrollIfStillThere(UITableView& tableView, const IndexPath& last, bool animated) {
    if (!tableView.dataSource()) return;
    if (last.section >= tableView.numberOfSections() || last.row >= tableView.numberOfRows(last.section)) return;
    tableView.scrollToRow(last, UITableViewScrollPosition::bottom, animated);
}

}  // namespace

void scrollToBottom(UITableView& tableView, bool animated) {
    if (!tableView.dataSource()) return;
    int sections = tableView.numberOfSections();
    if (sections <= 0) return;
    int rows = tableView.numberOfRows(sections - 1);
    if (rows <= 0) return;
    IndexPath last(rows - 1, sections - 1);
    auto shared = std::dynamic_pointer_cast<UITableView>(tableView.sharedView());
    if (!shared) {
        scrollIfStillThere(tableView, last, animated);
        return;
    }
    std::weak_ptr<UITableView> weak = shared;
    DispatchQueue::main().asyncAfter(scrollToBottomDelay, [weak, last, animated] {
        if (auto table = weak.lock()) scrollIfStillThere(*table, last, animated);
    });
}

void performUpdate(UITableView& tableView, const std::function<void()>& updates, std::function<void()> completion) {
    std::function<void(bool)> done;
    if (completion) done = [completion = std::move(completion)](bool) { completion(); };
    tableView.performBatchUpdates(updates, std::move(done));
}

}  // namespace ext
