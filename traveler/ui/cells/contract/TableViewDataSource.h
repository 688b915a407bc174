#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/cells/contract/SortedSections.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// One section of a table: a sort order, its rows (cell models of any kind,
// mixed) and optional header and footer titles. View models change the
// items in place and then reload the table.
class TableViewSection {
public:
    explicit TableViewSection(int sortOrder, std::vector<std::shared_ptr<TableViewCellModel>> items = {},
                              std::optional<std::string> headerTitle = std::nullopt,
                              std::optional<std::string> footerTitle = std::nullopt)
        : sortOrder(sortOrder), items(std::move(items)), headerTitle(std::move(headerTitle)),
          footerTitle(std::move(footerTitle)) {}

    int sortOrder;
    std::vector<std::shared_ptr<TableViewCellModel>> items;
    std::optional<std::string> headerTitle;
    std::optional<std::string> footerTitle;

    void append(std::shared_ptr<TableViewCellModel> item) { items.push_back(std::move(item)); }
    void removeAll() { items.clear(); }
};

// The data source of one table, made of sections of cell models. Sections
// stand in ascending sort order; sections of equal order keep the order in
// which they were added, so view models that add 0, 1, 2... reach a section
// again by its number as its position. Each row is produced by its model's
// cellForTableView. Positions from outside (a tap on a reused row, a stale
// index) are checked: out of range reads as nothing.
//
// make() sets the new data source as the table's; the table holds it weakly,
// so its owner (the view model) keeps it, and it keeps the table weakly.
// Main thread only.
class TableViewDataSource : public UITableViewDataSource {
public:
    static std::shared_ptr<TableViewDataSource> make(const std::shared_ptr<UITableView>& tableView);

    std::shared_ptr<UITableView> tableView() const { return tableView_.lock(); }

    const std::vector<std::shared_ptr<TableViewSection>>& sections() const { return sections_.all(); }
    // Inserts after every section of the same or a lower sort order.
    std::shared_ptr<TableViewSection> addSection(std::shared_ptr<TableViewSection> section) { return sections_.add(std::move(section)); }
    std::shared_ptr<TableViewSection> addSection(int sortOrder) {
        return addSection(std::make_shared<TableViewSection>(sortOrder));
    }
    // The section at that position, or null.
    std::shared_ptr<TableViewSection> section(int index) const { return sections_.at(index); }
    void removeAllSections() { sections_.clear(); }

    // The model at the index path, or null.
    std::shared_ptr<TableViewCellModel> item(const IndexPath& indexPath) const { return sections_.item(indexPath); }
    // The first model of type T in section order, or null.
    template <class T>
    std::shared_ptr<T> firstItem() const {
        for (const auto& section : sections_.all())
            for (const auto& item : section->items)
                if (auto found = std::dynamic_pointer_cast<T>(item)) return found;
        return nullptr;
    }

    // Reloads the table this data source serves, if it still exists.
    void reloadData() const;

    // The prefetch hooks of the rows' models.
    void prefetchRows(const std::vector<IndexPath>& indexPaths) const;
    void cancelPrefetchingRows(const std::vector<IndexPath>& indexPaths) const;

    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<std::string> titleForHeaderInSection(UITableView& tableView, int section) override;
    std::optional<std::string> titleForFooterInSection(UITableView& tableView, int section) override;
    bool canEditRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    bool canMoveRowAt(const IndexPath& indexPath) const;

private:
    std::weak_ptr<UITableView> tableView_;
    SortedSections<TableViewSection> sections_;
};
