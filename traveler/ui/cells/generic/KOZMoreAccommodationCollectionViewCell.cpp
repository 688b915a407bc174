/*
 * Hosts a KOZMoreAccommodationView in a collection item and passes it a title and a button
 * handler. The model dequeues the item and hands itself over; the item keeps that model and
 * updates the view made once in buildInterface.
 */
#include "traveler/ui/cells/generic/KOZMoreAccommodationCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/banner/KOZMoreAccommodationView.h"

KOZMoreAccommodationCollectionViewCellModel::KOZMoreAccommodationCollectionViewCellModel(
    std::string title, std::function<void()> moreButtonHandler)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZMoreAccommodationCollectionViewCell>()),
      titleText(std::move(title)), moreButtonHandler(std::move(moreButtonHandler)) {}

std::shared_ptr<UICollectionViewCell> KOZMoreAccommodationCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZMoreAccommodationCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(sharedSelf<KOZMoreAccommodationCollectionViewCellModel>());
    return cell;
}

void KOZMoreAccommodationCollectionViewCell::buildInterface() {
    auto content = contentView();
    auto view = KOZMoreAccommodationView::make();
    addFilling(content, view);
    // Held weakly: the content view owns it after addFilling.
    moreAccommodationView = view;
}

void KOZMoreAccommodationCollectionViewCell::configureWithModel(
    std::shared_ptr<KOZMoreAccommodationCollectionViewCellModel> newModel) {
    model = std::move(newModel);
    // A null model clears the pointer only; the view keeps its last title and handler.
    if (!model) return;
    // Title and handler go in together, so a reused item does not pair a new title with an earlier
    // handler.
    if (auto view = moreAccommodationView.lock()) view->updateView(model->titleText, model->moreButtonHandler);
}
