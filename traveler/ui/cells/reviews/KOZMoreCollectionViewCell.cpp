/*
 * Asks for the next page of a collection as a side effect of drawing its last cell. While the load
 * has failed, the cell shows the failure and leaves the retry to heal_ instead of asking again.
 */
#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

KOZMoreCollectionViewCellModel::KOZMoreCollectionViewCellModel(std::function<void()> moreHandler)
    : CollectionViewCellModel(kKOZMoreCollectionViewCell), moreHandler(std::move(moreHandler)) {}

std::shared_ptr<UICollectionViewCell> KOZMoreCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    // Read before moreHandler runs, so a failure during that call shows only at the next draw. An
    // unset `failed` counts as no failure.
    const bool says = failed && failed();
    if (says) {
        // Drawn again and again while it waits: one failed load however often.
        heal_.watch(collectionView.sharedView());
        std::weak_ptr<KOZMoreCollectionViewCellModel> weak = sharedSelf<KOZMoreCollectionViewCellModel>();
        // heal_ belongs to this model, so a strong capture would keep the model alive. The retry
        // asks for the page only if resume agrees.
        heal_.failed("next page", [weak] {
            auto self = weak.lock();
            if (self && self->resume && self->resume() && self->moreHandler) self->moreHandler();
        });
    } else {
        // Must be the same key as the failure above.
        heal_.answered("next page");
        if (moreHandler) moreHandler();
    }
    auto cell = dequeue<KOZMoreCollectionViewCell>(collectionView, indexPath);
    cell->showFailure(says);
    return cell;
}

void KOZMoreCollectionViewCell::showFailure(bool says) {
    sayLoadMoreFailure(indicator.lock().get(), failureLabel.lock().get(), says);
}

void KOZMoreCollectionViewCell::buildInterface() {
    contentView()->setBackgroundColor(ColorName::gray100.color());
    auto spinner = std::make_shared<UIActivityIndicatorView>(bounds());
    spinner->startAnimating();
    contentView()->addSubview(spinner);
    // Weak, since the content view owns the spinner.
    indicator = spinner;
    failureLabel = addLoadMoreFailureLabel(*contentView(), 11, 8, /*inside=*/true);
}
