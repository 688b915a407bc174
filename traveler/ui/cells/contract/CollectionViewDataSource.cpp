/*
 * Feeds a collection view from sorted sections of item models, looking up counts and items in
 * sections_ at each call, so edits to a section show once the view asks again.
 */
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"

#include "platform/ui/lists/UICollectionViewCell.h"

std::shared_ptr<CollectionViewDataSource> CollectionViewDataSource::make(
    const std::shared_ptr<UICollectionView>& collectionView) {
    auto dataSource = std::make_shared<CollectionViewDataSource>();
    dataSource->collectionView_ = collectionView;
    // With a null view the sections can still be filled, but reloadData() does nothing.
    if (collectionView) collectionView->setDataSource(dataSource);
    return dataSource;
}

void CollectionViewDataSource::reloadData() const {
    if (auto view = collectionView()) view->reloadData();
}

int CollectionViewDataSource::numberOfSections(UICollectionView&) { return sections_.count(); }

int CollectionViewDataSource::numberOfItemsInSection(UICollectionView&, int index) { return sections_.itemCount(index); }

std::shared_ptr<UICollectionViewCell> CollectionViewDataSource::cellForItemAt(UICollectionView& collectionView,
                                                                              const IndexPath& indexPath) {
    if (auto model = item(indexPath)) return model->cellForCollectionView(collectionView, indexPath);
    // Reached for a position out of range or a null entry in a section.
    return std::make_shared<UICollectionViewCell>();
}
