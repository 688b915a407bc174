#include "platform/ui/lists/UITableViewRowAction.h"

#include "platform/ui/lists/UITableView.h"

bool UITableView::isEditableRow(const IndexPath& indexPath) {
    if (indexPath.section < 0 || indexPath.section >= numberOfSections() || indexPath.row < 0 ||
        indexPath.row >= numberOfRows(indexPath.section))
        return false;
    auto source = dataSource();
    return source && source->canEditRowAt(*this, indexPath);
}

std::vector<std::shared_ptr<UITableViewRowAction>> UITableView::userSwipeRow(const IndexPath& indexPath) {
    auto d = delegate();
    if (!d || !isEditableRow(indexPath)) return {};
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

bool UITableView::userCommitEditing(const IndexPath& indexPath, UITableViewCellEditingStyle style) {
    if (style == UITableViewCellEditingStyle::none || !isEditableRow(indexPath)) return false;
    // Held for the call: the data source may drop its last owner meanwhile.
    auto source = dataSource();
    source->commitEditingStyle(*this, style, indexPath);
    return true;
}
