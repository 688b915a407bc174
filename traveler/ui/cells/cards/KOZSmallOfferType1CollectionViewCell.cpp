#include "traveler/ui/cells/cards/KOZSmallOfferType1CollectionViewCell.h"

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/text/NumberText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/cards/internal/KOZCardSupport.h"

// ---- Model ------------------------------------------------------------------

KOZSmallOfferType1CollectionViewCellModel::KOZSmallOfferType1CollectionViewCellModel(
    std::shared_ptr<KOZOfferLeastProtocol> offer, SubtitleType subtitleType, WishHandler wishActionCompleteHandler)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallOfferType1CollectionViewCell>()), offer(std::move(offer)),
      subtitleType(subtitleType), wishActionCompleteHandler(std::move(wishActionCompleteHandler)) {}

std::optional<std::string> KOZSmallOfferType1CollectionViewCellModel::subInformation() const {
    std::optional<std::string> city, category;
    if (offer) {
        const auto cities = offer->cities();
        if (!cities.empty() && cities.front()) city = cities.front()->name();
        if (const auto info = offer->categoryInfo()) category = info->name();
    }
    switch (subtitleType) {
    case SubtitleType::city: return city;
    case SubtitleType::category: return category;
    case SubtitleType::categoryCity: return city.value_or("") + " \u00B7 " + category.value_or("");
    }
    return std::nullopt;
}

KOZSmallOfferType1CollectionViewCellProtocol::WishButton KOZSmallOfferType1CollectionViewCellModel::wishButton() const {
    return {false, koz_cards::isWished(offer.get())};
}

bool KOZSmallOfferType1CollectionViewCellModel::isHiddenInstantBookingMarking() const {
    return !(offer && offer->ignoreWaitConfirm());
}

KOZSmallOfferType1CollectionViewCellProtocol::Image KOZSmallOfferType1CollectionViewCellModel::image() const {
    if (!offer) return {};
    const auto photos = offer->photos();
    if (photos.empty() || !photos.front()) return {};
    const auto urls = photos.front()->urls();
    return {urls ? urls->mediumSquare() : std::nullopt, std::nullopt};
}

std::optional<NSAttributedString> KOZSmallOfferType1CollectionViewCellModel::title() const {
    return koz_cards::titleStyle(ext::font::semiBold(14)).apply(offer ? offer->title() : std::string());
}

std::optional<NSAttributedString> KOZSmallOfferType1CollectionViewCellModel::originalPrice() const {
    const auto original = offer ? offer->originalPrice() : nullptr;
    const auto present = original ? original->present() : std::nullopt;
    if (!present || present->empty()) return std::nullopt;
    auto style = ext::textStyle::font(ext::font::medium(11));
    ext::textStyle::colorName(style, ColorName::gray500);
    ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
    ext::textStyle::strikeColor(style, ColorName::gray500);
    return style.apply(*present);
}

std::optional<NSAttributedString> KOZSmallOfferType1CollectionViewCellModel::price() const {
    const auto main = offer ? offer->mainPrice() : nullptr;
    const auto present = main ? main->present() : std::nullopt;
    // Only a missing text falls back; an empty one is shown empty.
    return koz_cards::priceStyle(13).apply(present.value_or("0원"));
}

bool KOZSmallOfferType1CollectionViewCellModel::isHiddenPriceGuarantee() const {
    return !(offer && offer->priceGuarantee());
}

std::shared_ptr<UICollectionViewCell> KOZSmallOfferType1CollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallOfferType1CollectionViewCell>(collectionView, indexPath);
    cell->configure(sharedSelf<KOZSmallOfferType1CollectionViewCellModel>());
    return cell;
}

// ---- Cell -------------------------------------------------------------------

void KOZSmallOfferType1CollectionViewCell::buildInterface() {
    const auto content = contentView();
    auto add = [&content](auto view) {
        content->addSubview(view);
        return view;
    };
    imageView = add(std::make_shared<UIImageView>(CGRect{0, 0, 160, 107}));
    instantBookingImageView = add(std::make_shared<UIImageView>(CGRect{8, 8, 20, 20}));
    priceGuaranteeLabel = add(std::make_shared<UILabel>(CGRect{0, 85, 60, 22}));
    auto heart = add(std::make_shared<UIButton>(CGRect{124, 4, 32, 32}));
    wishButton = heart;
    auto title = add(std::make_shared<UILabel>(CGRect{0, 115, 160, 40}));
    title->setNumberOfLines(2);
    productTitleLabel = title;
    subInformationLabel = add(std::make_shared<UILabel>(CGRect{0, 159, 160, 16}));
    auto original = add(std::make_shared<UILabel>(CGRect{0, 183, 60, 20}));
    originalPriceLabel = original;
    auto price = add(std::make_shared<UILabel>(CGRect{62, 183, 98, 20}));
    priceLabel = price;
    auto gap = std::make_shared<NSLayoutConstraint>(price, NSLayoutAttribute::leading, NSLayoutRelation::equal, original,
                                                    NSLayoutAttribute::trailing, 1, 2);
    NSLayoutConstraint::activate({gap});
    priceLabelConstraintLeft = gap;
    koz_cards::connectHeart(*this, *heart);
}

void KOZSmallOfferType1CollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    initializeSubviews();
}

void KOZSmallOfferType1CollectionViewCell::initializeSubviews() {
    for (const auto& weak : {productTitleLabel, priceLabel, originalPriceLabel, subInformationLabel})
        if (auto label = weak.lock()) label->setText(std::nullopt);
}

void KOZSmallOfferType1CollectionViewCell::configure(
    std::shared_ptr<const KOZSmallOfferType1CollectionViewCellProtocol> model) {
    if (auto tag = priceGuaranteeLabel.lock()) ext::roundCorners(tag->layer(), UIRectCorner::bottomRight, 2, tag->bounds());
    setModel(std::move(model));
}

void KOZSmallOfferType1CollectionViewCell::setModel(std::shared_ptr<const KOZSmallOfferType1CollectionViewCellProtocol> model) {
    model_ = std::move(model);
    if (!model_) return;
    const auto& shown = *model_;
    if (auto view = imageView.lock()) ext::load(*view, shown.image().url);
    if (auto label = productTitleLabel.lock()) label->setAttributedText(shown.title());
    auto original = originalPriceLabel.lock();
    if (original) original->setAttributedText(shown.originalPrice());
    if (auto gap = priceLabelConstraintLeft.lock()) {
        gap->setConstant(original && original->attributedText() ? 2 : 0);
        KOZLog("priceLabelConstraintLeft.constant : " + text::doubleDescription(gap->constant()));
    }
    if (auto label = priceLabel.lock()) label->setAttributedText(shown.price());
    if (auto mark = instantBookingImageView.lock()) mark->setHidden(shown.isHiddenInstantBookingMarking());
    if (auto label = subInformationLabel.lock()) label->setText(shown.subInformation());
    const auto heart = shown.wishButton();
    if (auto button = wishButton.lock()) {
        button->setSelected(heart.isSelected);
        button->setHidden(heart.isHidden);
        // A card reused while an earlier offer's wish request ran would
        // otherwise keep a dead heart.
        button->setUserInteractionEnabled(true);
    }
    const auto* offered = dynamic_cast<const KOZSmallOfferType1CollectionViewCellModel*>(model_.get());
    heartWatch_ = koz_cards::watchHeart(wishButton, offered ? offered->offer.get() : nullptr);
    if (auto tag = priceGuaranteeLabel.lock()) tag->setHidden(shown.isHiddenPriceGuarantee());
}

void KOZSmallOfferType1CollectionViewCell::wishButtonAction(UIButton& button) {
    ext::wishAction(button);
    auto model = std::dynamic_pointer_cast<const KOZSmallOfferType1CollectionViewCellModel>(model_);
    if (!model) return;
    koz_cards::toggleWish(
        button, model->offer,
        [model](bool wished) {
            if (model->wishActionCompleteHandler) model->wishActionCompleteHandler(model->offer, wished);
        },
        [] { NotificationCenter::defaultCenter().post(ext::NotificationName::wishResult); });
}

void KOZSmallOfferType1CollectionViewCell::wishActionCompleted(bool wished) {
    auto model = std::dynamic_pointer_cast<const KOZSmallOfferType1CollectionViewCellModel>(model_);
    if (model && model->wishActionCompleteHandler) model->wishActionCompleteHandler(model->offer, wished);
}
