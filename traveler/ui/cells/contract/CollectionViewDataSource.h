#pragma once

#include "platform/ui/lists/UICollectionView.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/cells/contract/SortedSections.h"

#include <memory>
#include <vector>

// One section of a collection: a sort order and its items (collection cell
// models of any kind).
class CollectionViewSection {
public:
    explicit CollectionViewSection(int sortOrder, std::vector<std::shared_ptr<CollectionViewCellModel>> items = {})
        : sortOrder(sortOrder), items(std::move(items)) {}

    int sortOrder;
    std::vector<std::shared_ptr<CollectionViewCellModel>> items;

    void append(std::shared_ptr<CollectionViewCellModel> item) { items.push_back(std::move(item)); }
    void removeAll() { items.clear(); }
};

// The data source of one collection view, as TableViewDataSource is of a
// table: sections in ascending sort order (equal orders in the order added),
// each item produced by its model's cellForCollectionView, positions from
// outside checked. Main thread only.
class CollectionViewDataSource : public UICollectionViewDataSource {
public:
    static std::shared_ptr<CollectionViewDataSource> make(const std::shared_ptr<UICollectionView>& collectionView);

    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_.lock(); }

    const std::vector<std::shared_ptr<CollectionViewSection>>& sections() const { return sections_.all(); }
    std::shared_ptr<CollectionViewSection> addSection(std::shared_ptr<CollectionViewSection> section) { return sections_.add(std::move(section)); }
    std::shared_ptr<CollectionViewSection> addSection(int sortOrder) {
        return addSection(std::make_shared<CollectionViewSection>(sortOrder));
    }
    std::shared_ptr<CollectionViewSection> section(int index) const { return sections_.at(index); }
    void removeAllSections() { sections_.clear(); }
    std::shared_ptr<CollectionViewCellModel> item(const IndexPath& indexPath) const { return sections_.item(indexPath); }
    void reloadData() const;

    int numberOfSections(UICollectionView& collectionView) override;
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;

private:
    std::weak_ptr<UICollectionView> collectionView_;
    SortedSections<CollectionViewSection> sections_;
};
