#include "platform/ui/lists/UITableViewRowAction.h"

#include "platform/ui/lists/UITableView.h"

std::vector<std::shared_ptr<UITableViewRowAction>> UITableView::userSwipeRow(const IndexPath& indexPath) {
    if (indexPath.section < 0 || indexPath.section >= numberOfSections() || indexPath.row < 0 ||
        indexPath.row >= numberOfRows(indexPath.section))
        return {};
    auto source = dataSource();
    auto d = delegate();
    if (!source || !d || !source->canEditRowAt(*this, indexPath)) return {};
    auto actions = d->editActionsForRowAt(*this, indexPath).value_or(std::vector<std::shared_ptr<UITableViewRowAction>>{});
    std::erase(actions, nullptr);
    return actions;
}

bool UITableView::userTriggerRowAction(const IndexPath& indexPath, std::size_t index) {
    auto actions = userSwipeRow(indexPath);
    if (index >= actions.size()) return false;
    actions[index]->perform(indexPath);
    return true;
}
