#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

#include "platform/ui/UICollectionViewCell.h"

#include <algorithm>

std::shared_ptr<CollectionViewDataSource> CollectionViewDataSource::make(
    const std::shared_ptr<UICollectionView>& collectionView) {
    auto dataSource = std::make_shared<CollectionViewDataSource>();
    dataSource->collectionView_ = collectionView;
    if (collectionView) collectionView->setDataSource(dataSource);
    return dataSource;
}

std::shared_ptr<CollectionViewSection> CollectionViewDataSource::addSection(
    std::shared_ptr<CollectionViewSection> section) {
    if (!section) return nullptr;
    auto at = std::upper_bound(sections_.begin(), sections_.end(), section->sortOrder,
                               [](int order, const auto& other) { return order < other->sortOrder; });
    sections_.insert(at, section);
    return section;
}

std::shared_ptr<CollectionViewSection> CollectionViewDataSource::section(int index) const {
    if (index < 0 || index >= static_cast<int>(sections_.size())) return nullptr;
    return sections_[static_cast<std::size_t>(index)];
}

std::shared_ptr<CollectionViewCellModel> CollectionViewDataSource::item(const IndexPath& indexPath) const {
    auto found = section(indexPath.section);
    if (!found || indexPath.row < 0 || indexPath.row >= static_cast<int>(found->items.size())) return nullptr;
    return found->items[static_cast<std::size_t>(indexPath.row)];
}

void CollectionViewDataSource::reloadData() const {
    if (auto view = collectionView()) view->reloadData();
}

int CollectionViewDataSource::numberOfSections(UICollectionView&) { return static_cast<int>(sections_.size()); }

int CollectionViewDataSource::numberOfItemsInSection(UICollectionView&, int index) {
    auto found = section(index);
    return found ? static_cast<int>(found->items.size()) : 0;
}

std::shared_ptr<UICollectionViewCell> CollectionViewDataSource::cellForItemAt(UICollectionView& collectionView,
                                                                              const IndexPath& indexPath) {
    if (auto model = item(indexPath)) return model->cellForCollectionView(collectionView, indexPath);
    return std::make_shared<UICollectionViewCell>();
}
