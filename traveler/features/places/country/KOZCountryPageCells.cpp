#include "traveler/features/places/country/KOZCountryPageCells.h"

#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/text/NSParagraphStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/ui/cells/contract/CellNib.h"

namespace {

std::optional<std::string> smallPhoto(const std::shared_ptr<KOZPhotoProtocol>& photo) {
    auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->small() : std::nullopt;
}

}  // namespace

// ---- offer line

void KOZCountryActivityInnerProductTableViewCell::buildInterface() {
    auto image = std::make_shared<UIImageView>(CGRect{16, 10, 70, 70});
    auto name = std::make_shared<UILabel>(CGRect{98, 12, 261, 40});
    auto price = std::make_shared<UILabel>(CGRect{98, 58, 261, 20});
    contentView()->addSubview(image);
    contentView()->addSubview(name);
    contentView()->addSubview(price);
    productImageView = image;
    productNameLabel = name;
    productPriceLabel = price;
}

void KOZCountryActivityInnerProductTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectedBackgroundView = std::make_shared<UIView>(bounds());
    selectedBackgroundView->setBackgroundColor(ColorName::white.color());
}

void KOZCountryActivityInnerProductTableViewCell::updateCellWithOffer(
    const std::shared_ptr<KOZOfferLeastProtocol>& offer) {
    if (!offer) return;
    NSMutableParagraphStyle paragraph;
    paragraph.lineSpacing = 2;
    paragraph.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    NSAttributes style;
    style.emplace(std::string(NSAttributedStringKey::paragraphStyle), paragraph);
    style.emplace(std::string(NSAttributedStringKey::font), ext::font::semiBold(16));
    if (auto name = productNameLabel.lock()) name->setAttributedText(NSAttributedString(offer->title(), style));

    // A price needs both its symbol and its amount; without either the line
    // shows none rather than half of one.
    std::string price;
    auto main = offer->mainPrice();
    auto amount = main ? main->amount() : std::nullopt;
    auto symbol = main ? main->currencySymbol() : std::nullopt;
    if (amount && symbol) price = *symbol + " " + ext::DecimalString(*amount);
    if (auto label = productPriceLabel.lock()) label->setText(price);

    const auto photos = offer->photos();
    if (auto image = productImageView.lock()) ext::load(*image, photos.empty() ? std::nullopt : smallPhoto(photos[0]));
}

// ---- photo grid

KOZCountryPhotoCollectionViewCell::KOZCountryPhotoCollectionViewCell()
    : KOZCollectionViewCell2(CGRect{0, 0, 124, 124}), photoImageView(std::make_shared<UIImageView>()) {}

void KOZCountryPhotoCollectionViewCell::setReview(std::shared_ptr<KOZReviewProtocol> review) {
    review_ = std::move(review);
    ext::load(*photoImageView, review_ ? smallPhoto(review_->photo()) : std::nullopt);
}

void KOZCountryPhotoCollectionTableViewCell::buildInterface() {
    collectionView = std::make_shared<UICollectionView>(contentView()->bounds(),
                                                        std::make_shared<UICollectionViewFlowLayout>());
    contentView()->addSubview(collectionView);
}

void KOZCountryPhotoCollectionTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (collectionView) {
        collectionView->scrollsToTop = false;
        collectionView->registerNib(std::string(kKOZCountryPhotoCollectionViewCell),
                                    std::string(kKOZCountryPhotoCollectionViewCell));
        auto self = std::dynamic_pointer_cast<KOZCountryPhotoCollectionTableViewCell>(shared_from_this());
        collectionView->setDataSource(self);
        collectionView->setDelegate(self);
    }
    width = SCREEN_WIDTH() / 3;
}

void KOZCountryPhotoCollectionTableViewCell::updateCellWithPhotos(
    const std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>>& photos, const IndexPath& indexPath) {
    if (photos) {
        reviews = photos;
        if (collectionView) collectionView->reloadData();
    }
    indexPathAtTableView = indexPath;
}

CGFloat KOZCountryPhotoCollectionTableViewCell::heightCell(int photos) const {
    if (photos <= 0) return 0;
    const int rows = photos / 3 + (photos % 3 == 0 ? 0 : 1);
    return width * rows;
}

int KOZCountryPhotoCollectionTableViewCell::numberOfItemsInSection(UICollectionView&, int) {
    return reviews ? static_cast<int>(reviews->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> KOZCountryPhotoCollectionTableViewCell::cellForItemAt(
    UICollectionView& collection, const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<KOZCountryPhotoCollectionViewCell>(
        collection.dequeueReusableCell(std::string(kKOZCountryPhotoCollectionViewCell), indexPath));
    const auto index = static_cast<std::size_t>(indexPath.item());
    if (cell && reviews && indexPath.item() >= 0 && index < reviews->size()) cell->setReview((*reviews)[index]);
    return cell;
}

std::optional<CGSize> KOZCountryPhotoCollectionTableViewCell::sizeForItemAt(UICollectionView& collection,
                                                                            UICollectionViewLayout&, const IndexPath&) {
    width = (collection.bounds().size.width - 2) / 3;
    return CGSize{width, width};
}

void KOZCountryPhotoCollectionTableViewCell::didSelectItemAt(UICollectionView& collection, const IndexPath& indexPath) {
    auto photo = collection.cellForItem(indexPath);
    auto listener = delegate.lock();
    if (!photo || !listener) return;
    listener->showPhotoReviewGalleryWithIndex(indexPath.item(), photo);
}

void registerCountryPageNibs() {
    registerCellNib<KOZCountryActivityInnerProductTableViewCell>();
    registerCellNib<KOZCountryFooterTableViewCell>();
    registerCellNib<KOZCountryPhotoCollectionTableViewCell>();
    registerCellNib<KOZCountryPhotoCollectionViewCell>();
}
