/*
 * Fetches the reusable cell that a model's reuseIdentifier names, for a table or a collection; the
 * typed dequeue templates in the header build on these two calls and add the cast and its check.
 */
#include "traveler/ui/cells/contract/CellModel.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"

std::shared_ptr<UITableViewCell> TableViewCellModel::cell(UITableView& tableView, const IndexPath& indexPath) const {
    return tableView.dequeueReusableCell(reuseIdentifier, indexPath);
}

std::shared_ptr<UICollectionViewCell> CollectionViewCellModel::cell(UICollectionView& collectionView,
                                                                    const IndexPath& indexPath) const {
    return collectionView.dequeueReusableCell(reuseIdentifier, indexPath);
}
