#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailCategoryCollectionViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

KOZNewOfferDetailCategoryModel::KOZNewOfferDetailCategoryModel(const KOZNewOfferDetailCategoryProtocol& categoryData,
                                                               bool single)
    : CollectionViewCellModel(single ? kKOZNewOfferDetailSingleCategoryCollectionViewCell
                                     : kKOZNewOfferDetailCategoriesCollectionViewCell),
      single(single), image_(categoryData.image()), title_(categoryData.title()), content_(categoryData.content()) {}

std::shared_ptr<UICollectionViewCell> KOZNewOfferDetailCategoryModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailCategoryCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailCategoryModel>());
    return cell;
}

void KOZNewOfferDetailCategoryCollectionViewCell::showImageAndContent(const std::weak_ptr<UIImageView>& imageView,
                                                                      const std::weak_ptr<UILabel>& contentLabel) {
    if (!model_) return;
    if (auto view = imageView.lock()) view->setImage(model_->image());
    if (auto label = contentLabel.lock()) label->setText(model_->content());
}

void KOZNewOfferDetailCategoriesCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>();
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::regular(11));
    title->setTextColor(ColorName::gray600.color());
    title->setTextAlignment(NSTextAlignment::center);
    auto content = std::make_shared<UILabel>();
    // The row measures contents in this font to size the collection.
    content->setFont(ext::font::regular(12));
    content->setTextColor(ColorName::gray800.color());
    content->setTextAlignment(NSTextAlignment::center);
    content->setNumberOfLines(0);
    contentView()->addSubview(image);
    contentView()->addSubview(title);
    contentView()->addSubview(content);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.width.equalTo(24);
        make.height.equalTo(24);
        make.top.equalToSuperview().offset(16);
        make.centerX.equalToSuperview();
    });
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.top.equalTo(image->bottomAnchor()).offset(6);
        make.left.equalToSuperview().offset(5);
        make.right.equalToSuperview().offset(-5);
    });
    makeConstraints(content, [&](ConstraintMaker& make) {
        make.top.equalTo(title->bottomAnchor()).offset(2);
        make.left.equalToSuperview().offset(5);
        make.right.equalToSuperview().offset(-5);
    });
    imageView = image;
    titleLabel = title;
    contentLabel = content;
}

void KOZNewOfferDetailCategoriesCollectionViewCell::configureWithModel(
    std::shared_ptr<KOZNewOfferDetailCategoryModel> model) {
    KOZNewOfferDetailCategoryCollectionViewCell::configureWithModel(std::move(model));
    showImageAndContent(imageView, contentLabel);
    if (auto label = titleLabel.lock(); label && this->model()) label->setText(this->model()->title());
}

void KOZNewOfferDetailSingleCategoryCollectionViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>();
    auto content = std::make_shared<UILabel>();
    content->setFont(ext::font::regular(13));
    content->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(image);
    contentView()->addSubview(content);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.width.equalTo(24);
        make.height.equalTo(24);
        make.left.equalToSuperview().offset(16);
        make.centerY.equalToSuperview();
    });
    makeConstraints(content, [&](ConstraintMaker& make) {
        make.left.equalTo(image->rightAnchor()).offset(8);
        make.right.equalToSuperview().offset(-16);
        make.centerY.equalToSuperview();
    });
    imageView = image;
    contentLabel = content;
}

void KOZNewOfferDetailSingleCategoryCollectionViewCell::configureWithModel(
    std::shared_ptr<KOZNewOfferDetailCategoryModel> model) {
    KOZNewOfferDetailCategoryCollectionViewCell::configureWithModel(std::move(model));
    showImageAndContent(imageView, contentLabel);
}
