#include "traveler/ui/cells/reviews/KOZMoreCollectionViewCell.h"

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

KOZMoreCollectionViewCellModel::KOZMoreCollectionViewCellModel(std::function<void()> moreHandler)
    : CollectionViewCellModel(kKOZMoreCollectionViewCell), moreHandler(std::move(moreHandler)) {}

std::shared_ptr<UICollectionViewCell> KOZMoreCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    const bool says = failed && failed();
    if (says) {
        // Drawn again and again while it waits: one failed load however often.
        heal_.watch(collectionView.sharedView());
        std::weak_ptr<KOZMoreCollectionViewCellModel> weak = sharedSelf<KOZMoreCollectionViewCellModel>();
        heal_.failed("next page", [weak] {
            auto self = weak.lock();
            if (self && self->resume && self->resume() && self->moreHandler) self->moreHandler();
        });
    } else {
        heal_.answered("next page");
        if (moreHandler) moreHandler();
    }
    auto cell = dequeue<KOZMoreCollectionViewCell>(collectionView, indexPath);
    cell->showFailure(says);
    return cell;
}

void KOZMoreCollectionViewCell::showFailure(bool says) {
    if (auto spinner = indicator.lock()) {
        // The platform's start shows the spinner, so hide after starting.
        spinner->startAnimating();
        spinner->setHidden(says);
    }
    if (auto words = failureLabel.lock()) words->setHidden(!says);
}

void KOZMoreCollectionViewCell::buildInterface() {
    contentView()->setBackgroundColor(ColorName::gray100.color());
    auto spinner = std::make_shared<UIActivityIndicatorView>(bounds());
    spinner->startAnimating();
    contentView()->addSubview(spinner);
    indicator = spinner;
    auto words = std::make_shared<UILabel>();
    words->setNumberOfLines(0);
    words->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    words->setTextAlignment(NSTextAlignment::center);
    words->setFont(ext::font::regular(11));
    words->setTextColor(ColorName::gray500.color());
    words->setText(std::string(kLoadMoreFailureText));
    words->setHidden(true);
    contentView()->addSubview(words);
    makeConstraints(words, [](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.left.equalToSuperview().offset(8);
        make.right.equalToSuperview().offset(-8);
        make.top.greaterThanOrEqualToSuperview().offset(4);
        make.bottom.lessThanOrEqualToSuperview().offset(-4);
    });
    failureLabel = words;
}
