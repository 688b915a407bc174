/*
 * Fills the small product card from any content object and carries a tap on its heart through to
 * the wished list. setContent copies the content's values into the views once and then binds the
 * heart to the wished list, so that the heart alone keeps changing afterwards. A tap runs from
 * wishButtonAction through toggleWish to KOZWishManager, whose answer frees the heart, shows a
 * toast and calls the content's handler. The card's views are weak outlets, and one that is
 * missing is skipped.
 */
#include "traveler/ui/cells/cards/KOZSmallCardCollectionViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/cells/cards/internal/KOZCardSupport.h"
#include "traveler/ui/kit/KOZToast.h"

#include <algorithm>
#include <string>

// The helpers every card of this folder shares.
namespace koz_cards {

// Answers from the wished list as it is at this call, by a linear search on the ID. The result
// does not follow later changes; watchHeart is there for that.
bool isWished(const KOZOfferLeastProtocol* offer) {
    if (!offer) return false;
    const auto& wished = KOZWishManager::wishedOfferIDs().value();
    return std::find(wished.begin(), wished.end(), offer->ID()) != wished.end();
}

// The font is the caller's choice, which lets cards differ in title weight while sharing colour,
// spacing and truncation.
TextStyle titleStyle(const UIFont& font) {
    auto style = ext::textStyle::font(font);
    ext::textStyle::colorName(style, ColorName::gray800);
    ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
    ext::textStyle::lineSpacing(style, 2);
    ext::textStyle::letterSpacing(style, -0.2f);
    return style;
}

TextStyle priceStyle(CGFloat size) {
    auto style = ext::textStyle::font(ext::font::medium(size));
    ext::textStyle::colorName(style, ColorName::gray600);
    ext::textStyle::lineBreak(style, NSLineBreakMode::byTruncatingTail);
    ext::textStyle::letterSpacing(style, -0.5f);
    return style;
}

// Without an offer the watch is null. The card stores the result over its previous watch either
// way, so content without an offer does not hold on to the earlier offer's watch.
std::shared_ptr<Disposable> watchHeart(const std::weak_ptr<UIButton>& heart, const KOZOfferLeastProtocol* offer) {
    if (!offer) return nullptr;
    return KOZWishManager::bindHeart(heart, offer->ID());
}

// With one image per control state, a change of wish needs only setSelected.
void drawHeart(UIButton& heart) {
    heart.setImage(UIImage::named("ic_wish_off"), UIControlState::normal);
    heart.setImage(UIImage::named("ic_wish_on"), UIControlState::selected);
}

void roundBadge(UILabel& badge) {
    ext::roundCorners(badge.layer(), UIRectCorner::topLeft | UIRectCorner::topRight | UIRectCorner::bottomRight, 6,
                      badge.bounds());
}

// The text alone decides: a missing and an empty one both hide the badge, and HotelPoint::isHidden
// is not consulted.
void showBadge(UILabel& badge, const std::optional<std::string>& point) {
    badge.setHidden(!point || point->empty());
    badge.setText(point);
}

void toggleWish(UIButton& button, std::shared_ptr<KOZOfferLeastProtocol> offer, std::function<void(bool)> succeeded,
                std::function<void()> afterToast) {
    if (!offer) return;
    // A signed-out tap ends here after asking for sign-in. Nothing about it is kept, so the user
    // has to tap again once signed in.
    if (!loginUser()) {
        if (const auto& signin = KOZAuthScreens::shared().presentSignin) signin();
        return;
    }
    // The pending request must not keep a discarded card's button alive, hence the weak pointer.
    // The button itself has to be owned by a shared_ptr, or shared_from_this throws.
    std::weak_ptr<UIButton> weak = std::dynamic_pointer_cast<UIButton>(button.shared_from_this());
    // Blocks a second tap while the first is unanswered. This has to come before the request: were
    // the answer to arrive at once, disabling afterwards would leave the heart dead.
    button.setUserInteractionEnabled(false);
    // Read once, before the request, because the heart may change while it is pending. A selected
    // heart gives true: the offer is removed, and on success the handler receives false and the
    // toast says it was removed.
    const bool removing = button.isSelected();
    // The heart takes touches again whatever the answer; what it shows is
    // the wished list's (the card binds it), the change as asked while it
    // is pending or the outbox owns it.
    auto finish = [weak, removing, succeeded = std::move(succeeded), afterToast = std::move(afterToast)](bool ok) {
        if (auto tapped = weak.lock()) tapped->setUserInteractionEnabled(true);
        // A failed request only frees the heart; there is no toast and neither callback runs.
        if (!ok) return;
        if (succeeded) succeeded(!removing);
        const auto text = removing ? Constants::StringValue::removedWishlist : Constants::StringValue::addedWishlist;
        std::make_shared<KOZToast>(std::string(text))->show();
        if (afterToast) afterToast();
    };
    if (removing) KOZWishManager::remove(offer, std::move(finish));
    else KOZWishManager::add(offer, std::move(finish));
}

}  // namespace koz_cards

KOZSmallCardCollectionViewCell::KOZSmallCardCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 160, 230}) {}

void KOZSmallCardCollectionViewCell::buildInterface() {
    // Hands the view back with its concrete type, so one statement can both add it and set its
    // weak outlet; the content view holds the lasting reference.
    auto add = [this](auto view) {
        contentView()->addSubview(view);
        return view;
    };
    imageView = add(std::make_shared<UIImageView>(CGRect{0, 0, 160, 106}));
    instantBookingImageView = add(std::make_shared<UIImageView>(CGRect{8, 8, 20, 20}));
    hotelPointLabel = add(std::make_shared<UILabel>(CGRect{8, 80, 32, 18}));
    auto heart = add(std::make_shared<UIButton>(CGRect{124, 4, 32, 32}));
    wishButton = heart;
    // The name takes the two lines its frame is high, as the card shows it.
    auto title = add(std::make_shared<UILabel>(CGRect{0, 114, 160, 40}));
    title->setNumberOfLines(2);
    offerTitleLabel = title;
    // The label sits inside this container, so hiding the container hides the information text
    // too.
    auto information = add(std::make_shared<UIView>(CGRect{0, 158, 160, 16}));
    additionInformationView = information;
    auto label = std::make_shared<UILabel>(CGRect{0, 0, 160, 16});
    information->addSubview(label);
    informationLabel = label;
    priceLabel = add(std::make_shared<UILabel>(CGRect{0, 180, 160, 20}));
    koz_cards::connectHeart(*this, *heart);
}

void KOZSmallCardCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    initializeSubviews();
}

void KOZSmallCardCollectionViewCell::initializeSubviews() {
    for (const auto& weak : {offerTitleLabel, priceLabel, informationLabel})
        if (auto label = weak.lock()) label->setText(std::nullopt);
    if (auto badge = hotelPointLabel.lock()) koz_cards::roundBadge(*badge);
}

void KOZSmallCardCollectionViewCell::setContent(std::shared_ptr<const KOZSmallCardCollectionViewCellProtocol> content) {
    if (!content) return;
    content_ = std::move(content);
    const auto& shown = *content_;
    if (auto view = imageView.lock()) ext::load(*view, shown.image().url);
    if (auto label = offerTitleLabel.lock()) label->setAttributedText(shown.title());
    if (auto label = priceLabel.lock()) label->setAttributedText(shown.price());
    if (auto mark = instantBookingImageView.lock()) mark->setHidden(shown.isHiddenInstantBookingMarking());
    const auto information = shown.additionInformation();
    if (auto view = additionInformationView.lock()) view->setHidden(information.isHidden);
    if (auto label = informationLabel.lock()) label->setText(information.value);
    if (auto badge = hotelPointLabel.lock()) koz_cards::showBadge(*badge, shown.hotelPoint().point);
    const auto heart = shown.wishButton();
    if (auto button = wishButton.lock()) {
        button->setSelected(heart.isSelected);
        button->setHidden(heart.isHidden);
        // A card reused while an earlier product's wish request ran would
        // otherwise keep a dead heart.
        button->setUserInteractionEnabled(true);
    }
    // Hotel content has no offer, so this cast fails for it and the watch becomes null. It must be
    // a dynamic_cast, since the offer protocol inherits its base virtually and static_cast cannot
    // go down from a virtual base.
    const auto* offered = dynamic_cast<const KOZSmallCardCollectionViewCellOfferProtocol*>(content_.get());
    const auto offer = offered ? offered->offer() : nullptr;
    heartWatch_ = koz_cards::watchHeart(wishButton, offer.get());
}

void KOZSmallCardCollectionViewCell::wishButtonAction(UIButton& button) {
    ext::wishAction(button);
    auto content = std::dynamic_pointer_cast<const KOZSmallCardCollectionViewCellOfferProtocol>(content_);
    if (!content) return;
    const auto offer = content->offer();
    if (!offer) return;
    // The callback owns the content and offer that were tapped, so the answer reaches the right
    // handler even if the card shows another product by then.
    koz_cards::toggleWish(button, offer, [content, offer](bool wished) {
        if (auto handler = content->wishActionCompleteHandler()) handler(offer, wished);
    });
}
