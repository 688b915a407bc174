/*
 * Feeds a table from sorted sections of row models. Each answer is looked up in sections_ at the
 * moment of the call, and a missing row or section gives a neutral one: a count of 0, a blank
 * cell, no title, or false. Changing the sections redraws nothing by itself, so the owner follows
 * a change with reloadData().
 */
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include "platform/ui/lists/UITableViewCell.h"

std::shared_ptr<TableViewDataSource> TableViewDataSource::make(const std::shared_ptr<UITableView>& tableView) {
    auto dataSource = std::make_shared<TableViewDataSource>();
    dataSource->tableView_ = tableView;
    // Without a table the data source still stores sections, but reloadData() then has nothing to
    // reach.
    if (tableView) tableView->setDataSource(dataSource);
    return dataSource;
}

void TableViewDataSource::reloadData() const {
    if (auto table = tableView()) table->reloadData();
}

void TableViewDataSource::prefetchRows(const std::vector<IndexPath>& indexPaths) const {
    // The positions may be out of date by now; those without a model are passed over.
    for (const auto& indexPath : indexPaths)
        if (auto model = item(indexPath)) model->prefetch();
}

void TableViewDataSource::cancelPrefetchingRows(const std::vector<IndexPath>& indexPaths) const {
    for (const auto& indexPath : indexPaths)
        if (auto model = item(indexPath)) model->cancelPrefetch();
}

int TableViewDataSource::numberOfSections(UITableView&) { return sections_.count(); }

int TableViewDataSource::numberOfRowsInSection(UITableView&, int index) { return sections_.itemCount(index); }

std::shared_ptr<UITableViewCell> TableViewDataSource::cellForRowAt(UITableView& tableView, const IndexPath& indexPath) {
    if (auto model = item(indexPath)) return model->cellForTableView(tableView, indexPath);
    // The table asks only for rows it was told of; a row emptied under it
    // shows blank rather than stopping the app.
    return std::make_shared<UITableViewCell>();
}

std::optional<std::string> TableViewDataSource::titleForHeaderInSection(UITableView&, int index) {
    auto found = section(index);
    return found ? found->headerTitle : std::nullopt;
}

std::optional<std::string> TableViewDataSource::titleForFooterInSection(UITableView&, int index) {
    auto found = section(index);
    return found ? found->footerTitle : std::nullopt;
}

bool TableViewDataSource::canEditRowAt(UITableView&, const IndexPath& indexPath) {
    auto model = item(indexPath);
    // A position without a model counts as not editable, and the model is asked only when there is
    // one.
    return model && model->isEditable();
}

bool TableViewDataSource::canMoveRowAt(const IndexPath& indexPath) const {
    auto model = item(indexPath);
    return model && model->isMovable();
}
