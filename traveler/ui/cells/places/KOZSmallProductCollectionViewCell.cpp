#include "traveler/ui/cells/places/KOZSmallProductCollectionViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/models/accommodation/KOZHotel.h"
#include "traveler/models/catalogue/KOZClassification.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCellModels.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"
#include "traveler/ui/kit/KOZToast.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

constexpr std::string_view kSmallProductTile = "KOZSmallProductCollectionViewCell";
constexpr std::string_view kWonPrefix = "\u20A9 ";

TextStyle smallProductTitleStyle() {
    auto style = ext::textStyle::font(ext::font::semiBold(14));
    ext::textStyle::colorName(style, ColorName::gray800);
    ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
    ext::textStyle::lineSpacing(style, 2);
    ext::textStyle::letterSpacing(style, -0.2f);
    return style;
}

TextStyle smallProductPriceStyle() {
    auto style = ext::textStyle::font(ext::font::medium(13));
    ext::textStyle::colorName(style, ColorName::gray600);
    ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
    ext::textStyle::letterSpacing(style, -0.5f);
    return style;
}

TextStyle smallProductOriginalPriceStyle() {
    auto style = ext::textStyle::font(ext::font::medium(11));
    ext::textStyle::colorName(style, ColorName::gray500);
    ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
    ext::textStyle::strikeColor(style, ColorName::gray500);
    return style;
}

std::optional<std::string> presentText(const std::shared_ptr<KOZPriceProtocol>& price) {
    return price ? price->present() : std::nullopt;
}

}  // namespace

// ---- Offer answers ------------------------------------------------------------

KOZSmallProductCollectionViewCellProtocol::WishButton KOZSmallProductCollectionViewCellOfferProtocol::wishButton() const {
    const auto shown = offer();
    if (!shown) return {false, false};
    const auto& wished = KOZWishManager::wishedOfferIDs().value();
    return {false, std::find(wished.begin(), wished.end(), shown->ID()) != wished.end()};
}

bool KOZSmallProductCollectionViewCellOfferProtocol::isHiddenInstantBookingMarking() const {
    const auto shown = offer();
    return !(shown && shown->ignoreWaitConfirm());
}

std::optional<std::string> KOZSmallProductCollectionViewCellOfferProtocol::image() const {
    const auto shown = offer();
    if (!shown) return std::nullopt;
    const auto photos = shown->photos();
    if (photos.empty() || !photos.front()) return std::nullopt;
    const auto urls = photos.front()->urls();
    return urls ? urls->medium() : std::nullopt;
}

std::optional<NSAttributedString> KOZSmallProductCollectionViewCellOfferProtocol::title() const {
    const auto shown = offer();
    return smallProductTitleStyle().apply(shown ? shown->title() : std::string());
}

std::optional<NSAttributedString> KOZSmallProductCollectionViewCellOfferProtocol::price() const {
    const auto shown = offer();
    const auto present = shown ? presentText(shown->mainPrice()) : std::nullopt;
    return smallProductPriceStyle().apply(present.value_or(std::string(kWonPrefix) + "0"));
}

std::optional<NSAttributedString> KOZSmallProductCollectionViewCellOfferProtocol::originalPrice() const {
    const auto shown = offer();
    const auto present = shown ? presentText(shown->originalPrice()) : std::nullopt;
    return smallProductOriginalPriceStyle().apply(present.value_or(""));
}

bool KOZSmallProductCollectionViewCellOfferProtocol::isHiddenGuaranteePriceLabel() const {
    const auto shown = offer();
    return !(shown && shown->priceGuarantee());
}

// ---- Hotel answers ------------------------------------------------------------

std::optional<std::string> KOZSmallProductCollectionViewCellHotelProtocol::hotel() const {
    const auto record = hotelRecord();
    if (!record) return std::string();
    return KOZSmallCardCollectionViewCellHotelProtocol::pointText(record->reviewScore(), record->reviewCount());
}

std::optional<std::string> KOZSmallProductCollectionViewCellHotelProtocol::image() const {
    const auto record = hotelRecord();
    return record ? record->imageUrl() : std::nullopt;
}

std::optional<NSAttributedString> KOZSmallProductCollectionViewCellHotelProtocol::title() const {
    const auto record = hotelRecord();
    return smallProductTitleStyle().apply(record ? record->hotelName() : std::string());
}

std::optional<NSAttributedString> KOZSmallProductCollectionViewCellHotelProtocol::price() const {
    const auto record = hotelRecord();
    return smallProductPriceStyle().apply(std::string(kWonPrefix) + ext::DecimalString(record ? record->minPrice() : 0));
}

// ---- Models -------------------------------------------------------------------

KOZSmallProductCollectionViewCellOfferModel::KOZSmallProductCollectionViewCellOfferModel(
    std::shared_ptr<KOZOfferLeastProtocol> offer, SubInformationType subInformationType,
    WishHandler wishActionCompleteHandler)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallProductCollectionViewCell>()),
      subInformationType(subInformationType), offer_(std::move(offer)),
      wishActionCompleteHandler_(std::move(wishActionCompleteHandler)) {}

std::optional<std::string> KOZSmallProductCollectionViewCellOfferModel::subInformation() const {
    const auto info = offer_ ? offer_->categoryInfo() : nullptr;
    if (subInformationType == SubInformationType::offerType) {
        if (!info) return std::nullopt;
        return info->name();
    }
    std::string city;
    if (offer_) {
        const auto cities = offer_->cities();
        if (!cities.empty() && cities.front()) city = cities.front()->name().value_or("");
    }
    return (info ? info->name() : std::string()) + " \u30FB " + city;
}

std::shared_ptr<UICollectionViewCell> KOZSmallProductCollectionViewCellOfferModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallProductCollectionViewCell>(collectionView, indexPath);
    cell->configure(std::make_shared<KOZSmallProductCollectionViewCellOfferModel>(*this));
    return cell;
}

KOZSmallProductCollectionViewCellHotelModel::KOZSmallProductCollectionViewCellHotelModel(
    std::shared_ptr<KOZHotelProtocol> hotel)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZSmallProductCollectionViewCell>()), hotel_(std::move(hotel)) {}

std::shared_ptr<UICollectionViewCell> KOZSmallProductCollectionViewCellHotelModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZSmallProductCollectionViewCell>(collectionView, indexPath);
    cell->configure(std::make_shared<KOZSmallProductCollectionViewCellHotelModel>(*this));
    return cell;
}

// ---- Tile ---------------------------------------------------------------------

void KOZSmallProductCollectionViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    const auto content = contentView();
    auto add = [&content](auto view) {
        content->addSubview(view);
        return view;
    };
    auto photo = add(std::make_shared<UIImageView>(CGRect{0, 0, 160, 107}));
    imageView = photo;
    instantBookingImageView = add(std::make_shared<UIImageView>(CGRect{8, 8, 20, 20}));
    auto badge = add(std::make_shared<UILabel>(CGRect{8, 81, 32, 18}));
    hotelPointLabel = badge;
    auto guarantee = add(std::make_shared<UILabel>(CGRect{0, 85, 60, 22}));
    guaranteeLabel = guarantee;
    auto heart = add(std::make_shared<UIButton>(CGRect{124, 4, 32, 32}));
    heart->setImage(UIImage::named("ic_wish_off"), UIControlState::normal);
    heart->setImage(UIImage::named("ic_wish_on"), UIControlState::selected);
    heart->setAccessibilityIdentifier("tile.heart");
    // The heart keeps to the tile's top right corner, whatever width the
    // list gives the tile.
    heart->setAutoresizingMask(UIViewAutoresizingMask::flexibleLeftMargin);
    wishButton = heart;
    auto title = add(std::make_shared<UILabel>(CGRect{0, 115, 160, 40}));
    title->setNumberOfLines(2);
    productTitleLabel = title;
    // One line of 12 points under the title: the category and the city of
    // an offer on the wish list fit the tile's 160 points.
    auto sub = add(std::make_shared<UILabel>(CGRect{0, 159, 160, 16}));
    sub->setFont(ext::font::regular(12));
    sub->setTextColor(ColorName::gray500.color());
    subInformationLabel = sub;
    auto original = add(std::make_shared<UILabel>(CGRect{0, 179, 160, 14}));
    originalPriceLabel = original;
    auto price = add(std::make_shared<UILabel>(CGRect{0, 193, 160, 18}));
    priceLabel = price;

    // The lists give the tile 184 to 212 points: the texts stack under the
    // photo as tall as they are (an empty line takes no height), and the
    // photo, 107 points where the tile has room, gives way to them so the
    // price always ends inside the tile.
    pinConstraint(photo, A::top, content, A::top);
    pinConstraint(photo, A::left, content, A::left);
    pinConstraint(content, A::right, photo, A::right);
    sizeConstraint(photo, A::height, 107)->setPriority(UILayoutPriority(700));
    photo->setContentHuggingPriority(UILayoutPriority::defaultLow, UILayoutConstraintAxis::vertical);
    photo->setContentCompressionResistancePriority(UILayoutPriority::defaultLow, UILayoutConstraintAxis::vertical);
    const std::shared_ptr<UIView> texts[] = {title, sub, original, price};
    const CGFloat gaps[] = {8, 4, 4, 0};
    std::shared_ptr<UIView> above = photo;
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        pinConstraint(texts[i], A::top, above, A::bottom, gaps[i]);
        pinConstraint(texts[i], A::left, content, A::left);
        pinConstraint(content, A::right, texts[i], A::right);
        above = texts[i];
    }
    relateConstraint(content, A::bottom, NSLayoutRelation::greaterThanOrEqual, price, A::bottom);
    // The point badge and the guarantee label stand on the photo's bottom
    // left corner, wherever its height leaves it.
    pinConstraint(badge, A::left, content, A::left, 8);
    pinConstraint(photo, A::bottom, badge, A::bottom, 8);
    sizeConstraint(badge, A::width, 32);
    sizeConstraint(badge, A::height, 18);
    pinConstraint(guarantee, A::left, content, A::left);
    pinConstraint(photo, A::bottom, guarantee, A::bottom);
    sizeConstraint(guarantee, A::width, 60);
    sizeConstraint(guarantee, A::height, 22);
    std::weak_ptr<UIView> weak = sharedView();
    heart->addTarget(
        [weak](UIControl& sender) {
            auto tile = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCell>(weak.lock());
            if (auto button = dynamic_cast<UIButton*>(&sender); tile && button) tile->wishButtonAction(*button);
        },
        UIControlEvents::touchUpInside);
}

void KOZSmallProductCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    initializeSubviews();
}

void KOZSmallProductCollectionViewCell::initializeSubviews() {
    for (const auto& label : {productTitleLabel, priceLabel, originalPriceLabel, subInformationLabel})
        if (auto view = label.lock()) view->setText(std::nullopt);
    if (auto badge = hotelPointLabel.lock())
        ext::roundCorners(badge->layer(), UIRectCorner::topLeft | UIRectCorner::topRight | UIRectCorner::bottomRight, 6,
                          badge->bounds());
}

void KOZSmallProductCollectionViewCell::configure(std::shared_ptr<const KOZSmallProductCollectionViewCellProtocol> model) {
    setModel(std::move(model));
}

void KOZSmallProductCollectionViewCell::setModel(std::shared_ptr<const KOZSmallProductCollectionViewCellProtocol> model) {
    if (!model) return;
    model_ = std::move(model);
    const auto& shown = *model_;
    auto required = [](const auto& connection, std::string_view name) {
        return koz_cells::outlet(connection, kSmallProductTile, name);
    };
    ext::load(*required(imageView, "imageView"), shown.image());
    required(productTitleLabel, "productTitleLabel")->setAttributedText(shown.title());
    required(originalPriceLabel, "originalPriceLabel")->setAttributedText(shown.originalPrice());
    required(priceLabel, "priceLabel")->setAttributedText(shown.price());
    required(instantBookingImageView, "instantBookingImageView")->setHidden(shown.isHiddenInstantBookingMarking());
    required(subInformationLabel, "subInformationLabel")->setText(shown.subInformation());
    const auto point = shown.hotel();
    auto badge = required(hotelPointLabel, "hotelPointLabel");
    badge->setHidden(!point || point->empty());
    badge->setText(point);
    required(guaranteeLabel, "guaranteeLabel")->setHidden(shown.isHiddenGuaranteePriceLabel());
    const auto heart = shown.wishButton();
    auto button = required(wishButton, "wishButton");
    button->setSelected(heart.isSelected);
    button->setHidden(heart.isHidden);
    // A heart left waiting by the previous product's wish request belongs
    // to this product now.
    button->setUserInteractionEnabled(true);
    // It follows the wished list while the tile shows the product: a wish
    // made on any other heart shows here too.
    const auto* offered = dynamic_cast<const KOZSmallProductCollectionViewCellOfferProtocol*>(model_.get());
    const auto offer = offered ? offered->offer() : nullptr;
    heartWatch_ = offer ? KOZWishManager::bindHeart(button, offer->ID()) : nullptr;
}

bool KOZSmallProductCollectionViewCell::showsOffer(std::int64_t offerID) const {
    auto shown = std::dynamic_pointer_cast<const KOZSmallProductCollectionViewCellOfferProtocol>(model_);
    const auto offer = shown ? shown->offer() : nullptr;
    return offer && offer->ID() == offerID;
}

void KOZSmallProductCollectionViewCell::wishButtonAction(UIButton& sender) {
    ext::wishAction(sender);
    auto tapped = std::dynamic_pointer_cast<const KOZSmallProductCollectionViewCellOfferProtocol>(model_);
    const auto offer = tapped ? tapped->offer() : nullptr;
    if (!offer) return;
    if (!isLogin()) {
        if (const auto& signin = KOZAuthScreens::shared().presentSignin) signin();
        return;
    }
    sender.setUserInteractionEnabled(false);
    const bool removing = sender.isSelected();
    std::weak_ptr<UIButton> heart = std::dynamic_pointer_cast<UIButton>(sender.shared_from_this());
    std::weak_ptr<UIView> tile = sharedView();
    const auto offerID = offer->ID();
    auto completion = [heart, tile, tapped, offer, offerID, removing](bool success) {
        // The heart is the tapped offer's only while the tile still shows it;
        // a tile bound to another product meanwhile keeps that one's heart.
        auto cell = std::dynamic_pointer_cast<KOZSmallProductCollectionViewCell>(tile.lock());
        auto button = heart.lock();
        // What it shows is the wished list's, which the tile follows.
        if (cell && button && cell->showsOffer(offerID)) button->setUserInteractionEnabled(true);
        if (!success) return;
        if (const auto handler = tapped->wishActionCompleteHandler()) handler(offer, !removing);
        const auto text = removing ? Constants::StringValue::removedWishlist : Constants::StringValue::addedWishlist;
        std::make_shared<KOZToast>(std::string(text))->show();
    };
    if (removing) KOZWishManager::remove(offer, std::move(completion));
    else KOZWishManager::add(offer, std::move(completion));
}
