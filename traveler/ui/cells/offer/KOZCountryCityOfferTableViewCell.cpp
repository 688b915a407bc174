/*
 * Builds and fills the row of an offer and handles its wish heart. buildInterface creates the
 * views and their constraints, which later code reaches through weak outlets, and
 * configureWithModel then picks one of two layouts, search or standard, before setting the parts
 * both share. A touch on the heart goes to wishAction, which reads the stored model, asks for
 * sign-in when nobody is logged in, or else starts an add or remove call. The answer comes back
 * later, possibly after the cell has moved on to another offer, so it is matched to the model that
 * asked.
 */
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"

#include "platform/rx/DisposeBag.h"
#include "platform/text/NumberText.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZWishManager.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/auth/KOZAuthScreens.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/rating/StarRatingView.h"

#include <algorithm>

namespace {

using Case = KOZCountryCityOfferTableViewCellModel::ViewType::Case;

// The helpers change the style they are given and pass it along, so `s` carries the colour and
// spacing when it is returned.
TextStyle style(const UIFont& font, const ColorName& color, float spacing) {
    auto s = ext::textStyle::font(font);
    ext::textStyle::lineSpacing(ext::textStyle::colorName(s, color), spacing);
    return s;
}
TextStyle truncated(TextStyle s) { return ext::textStyle::lineBreak(s, NSLineBreakMode::byTruncatingTail); }
TextStyle struck(TextStyle s) { return ext::textStyle::strikeColor(s, ColorName::gray500); }

struct RowStyles {
    TextStyle category, title, review, price, struckPrice;
    // Empty in the search styles, since that layout blanks the guide's label. Only the standard
    // branch may dereference it.
    std::optional<TextStyle> guide;
};

// Built at the first call and then shared by all rows, so the returned reference stays valid and
// the styles must not depend on a particular row.
const RowStyles& searchStyles() {
    static const RowStyles styles{style(ext::font::medium(11), ColorName::gray500, 1.5f),
                                  truncated(style(ext::font::semiBold(15), ColorName::gray800, 3.5f)),
                                  style(ext::font::regular(12), ColorName::gray500, 1.0f),
                                  style(ext::font::medium(14), ColorName::gray800, 1.0f),
                                  struck(style(ext::font::regular(11), ColorName::gray500, 0.5f)),
                                  std::nullopt};
    return styles;
}

const RowStyles& standardStyles() {
    static const RowStyles styles{style(ext::font::medium(11), ColorName::gray500, 1.0f),
                                  truncated(style(ext::font::semiBold(14), ColorName::gray800, 3.0f)),
                                  style(ext::font::regular(11), ColorName::gray600, 1.0f),
                                  style(ext::font::medium(13), ColorName::gray800, 1.5f),
                                  struck(style(ext::font::regular(11), ColorName::gray500, 1.0f)),
                                  style(ext::font::regular(11), ColorName::gray600, 1.0f)};
    return styles;
}

// A missing text clears the label, so a reused cell does not keep the words of its earlier offer.
void setStyled(const std::weak_ptr<UILabel>& outlet, const std::optional<std::string>& text, const TextStyle& style) {
    auto label = outlet.lock();
    if (!label) return;
    if (text) label->setAttributedText(style.apply(*text));
    else label->setAttributedText(std::nullopt);
}

// The order matters: clearing the attributed text drops the old styling, and doing it after
// setText would wipe the new text as well.
void setPlain(const std::weak_ptr<UILabel>& outlet, const std::optional<std::string>& text) {
    if (auto label = outlet.lock()) {
        label->setAttributedText(std::nullopt);
        label->setText(text);
    }
}

template <class View>
void hide(const std::weak_ptr<View>& outlet, bool hidden) {
    if (auto view = outlet.lock()) view->setHidden(hidden);
}

// A view that no longer exists counts as hidden, so the test for an empty review area also works
// without it.
bool hiddenOrGone(const std::weak_ptr<UIView>& outlet) {
    auto view = outlet.lock();
    return !view || view->isHidden();
}

}  // namespace

// Null also comes back for an offer row whose attributes carry no record, as with those made from
// a search hit.
std::shared_ptr<KOZOffer> KOZCountryCityOfferTableViewCell::offerOf(const std::shared_ptr<UITableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCell>(cell);
    return row && row->model ? row->model->attributes.offer : nullptr;
}

void KOZCountryCityOfferTableViewCell::buildInterface() {
    // Placed for 375 points: the row's width stretches the texts and moves
    // the heart, the distance and the struck price.
    auto content = contentView();
    // Has to come before the subviews are added: their resizing masks keep margins measured
    // against the width at that time.
    startAtDesignedWidth(*this, *content, 375);
    // The content view owns each view and the outlet only watches it. The view is returned so that
    // its setup can go on in the same statement.
    auto add = [&]<class V>(std::shared_ptr<V> view, std::weak_ptr<V>& outlet) {
        content->addSubview(view);
        outlet = view;
        return view;
    };
    using M = UIViewAutoresizing;
    auto stretch = [](const std::shared_ptr<UIView>& view, M mask) { view->setAutoresizingMask(mask); };
    add(std::make_shared<UIImageView>(CGRect{16, 16, 96, 96}), offerImageView);
    const M wide = UIViewAutoresizingMask::flexibleWidth;
    const M right = UIViewAutoresizingMask::flexibleLeftMargin;
    stretch(add(std::make_shared<UILabel>(CGRect{124, 16, 200, 14}), offerType), wide);
    auto title = add(std::make_shared<UILabel>(CGRect{124, 32, 200, 40}), offerTitleLabel);
    stretch(title, wide);
    title->setNumberOfLines(2);
    stretch(add(std::make_shared<UILabel>(CGRect{124, 74, 200, 14}), partnerNameLabel), wide);
    add(std::make_shared<UIImageView>(CGRect{100, 16, 12, 12}), kozunaguideImageView);
    add(std::make_shared<UIImageView>(CGRect{16, 16, 20, 20}), instantBookingImageView);
    add(std::make_shared<UILabel>(CGRect{16, 96, 60, 16}), priceGuaranteeLabel);
    // The offer's score, shown only: a finger on the stars selects the row.
    add(StarRatingView::make(CGRect{124, 90, 60, 10}), starRatingView)->setEnabled(false);
    add(std::make_shared<UILabel>(CGRect{188, 90, 80, 12}), reviewCountLabel);
    // Starts at the same point as the stars. For attributes made from an offer record the two
    // never show together: the stars need at least one review, the outside score needs none.
    auto outside = add(std::make_shared<UIView>(CGRect{124, 90, 40, 14}), istanbulScoreView);
    auto outsideLabel = std::make_shared<UILabel>(CGRect{0, 0, 40, 14});
    outside->addSubview(outsideLabel);
    istanbulScoreLabel = outsideLabel;
    add(std::make_shared<UIStackView>(CGRect{124, 90, 120, 14}), reviewEventView);
    add(std::make_shared<UIStackView>(CGRect{124, 90, 120, 14}), noReviewInfoView);
    auto near = add(std::make_shared<UIView>(CGRect{270, 90, 80, 14}), distanceView);
    stretch(near, right);
    auto nearLabel = std::make_shared<UILabel>(CGRect{0, 0, 80, 14});
    near->addSubview(nearLabel);
    distanceLabel = nearLabel;
    add(std::make_shared<UILabel>(CGRect{124, 104, 120, 18}), priceLabel);
    stretch(add(std::make_shared<UILabel>(CGRect{250, 104, 80, 14}), cancelPriceLabel), right);
    auto heart = add(std::make_shared<UIButton>(CGRect{319, 8, 48, 48}), wishButton);
    // The heart ends at 367 of 375 points, a right gap of 8. The flexible left margin keeps that
    // gap, so in a row 414 wide the heart moves to x 358.
    stretch(heart, right);
    heart->setImage(UIImage::named("ic_wish_off"), UIControlState::normal);
    heart->setImage(UIImage::named("ic_wish_on"), UIControlState::selected);
    // The cell holds the button and the button holds this action, so a strong capture would keep
    // the cell alive for good. shared_from_this also means that the cell must already be owned by
    // a shared pointer when this method runs, so it cannot be called from the constructor.
    std::weak_ptr<KOZCountryCityOfferTableViewCell> weak =
        std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCell>(shared_from_this());
    heart->addTarget(
        [weak](UIControl& sender) {
            auto cell = weak.lock();
            auto button = dynamic_cast<UIButton*>(&sender);
            if (cell && button) cell->wishAction(*button);
        },
        UIControlEvents::touchUpInside);

    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    // The 48 points keep the title clear of the heart; the search layout, which has no heart,
    // lowers the constant to 16.
    auto titleTrailing = std::make_shared<NSLayoutConstraint>(content, A::trailing, R::equal, title, A::trailing, 1, 48);
    // A minimum, not a fixed distance: a short price may end earlier, while a long one stops 16
    // points before the edge.
    auto priceTrailing = std::make_shared<NSLayoutConstraint>(content, A::trailing, R::greaterThanOrEqual,
                                                              priceLabel.lock(), A::trailing, 1, 16);
    auto stars = starRatingView.lock();
    auto starWidth = std::make_shared<NSLayoutConstraint>(stars, A::width, R::equal, nullptr, A::notAnAttribute, 1, 60);
    auto starHeight = std::make_shared<NSLayoutConstraint>(stars, A::height, R::equal, nullptr, A::notAnAttribute, 1, 10);
    NSLayoutConstraint::activate({titleTrailing, priceTrailing, starWidth, starHeight});
    offerTitleLabelTrailingConstraint = titleTrailing;
    priceLabelTrailingConstraint = priceTrailing;
    starRatingViewWidthConstraint = starWidth;
    starRatingViewHeightConstraint = starHeight;
}

void KOZCountryCityOfferTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    auto selected = std::make_shared<UIView>();
    selected->setBackgroundColor(ColorName::gray60.color());
    selectedBackgroundView = selected;
    // Holds only until the first configuration, which applies the model's own choice.
    setIsShowBottomLine(true);
    // Leaves 16 points free at both ends: on a screen 375 wide the line is 343 long.
    topSeparatorFrame = CGRect{16, 0, SCREEN_WIDTH() - 32, 0.5};
    bottomSeparatorFrame = topSeparatorFrame;
    bottomBorder->setBackgroundColor(ColorName::gray200.color());
}

void KOZCountryCityOfferTableViewCell::configureWithModel(
    const std::shared_ptr<KOZCountryCityOfferTableViewCellModel>& newModel) {
    if (!newModel) return;
    // Stored before anything is drawn, since offerOf and wishAction read the offer from here.
    model = newModel;
    setIsShowBottomLine(newModel->isShowBottomLine);
    const auto& a = newModel->attributes;
    // The texts both layouts place, each in its layout's style.
    auto placeTexts = [&](const RowStyles& styles) {
        setStyled(offerType, a.categoryName, styles.category);
        setStyled(reviewCountLabel, a.review.count, styles.review);
        setPlain(istanbulScoreLabel, text::doubleDescription(a.istanbulReview.score));
        setStyled(offerTitleLabel, a.title, styles.title);
        setStyled(priceLabel, a.mainPrice, styles.price);
        setStyled(cancelPriceLabel, a.originalPrice, styles.struckPrice);
    };
    // A heart left waiting by an earlier row's call must take touches again.
    if (auto heart = wishButton.lock()) heart->setUserInteractionEnabled(true);

    // The search layout binds no wish state: the heart is hidden and the title takes over its
    // room.
    if (newModel->viewType.kind() == Case::search) {
        hide(wishButton, true);
        placeTexts(searchStyles());
        // This layout shows neither guide nor distance, so both texts are emptied in case the cell
        // last served a standard row.
        setPlain(partnerNameLabel, std::nullopt);
        setPlain(distanceLabel, std::nullopt);
        if (auto stars = starRatingView.lock()) {
            stars->setHalfStarImage(UIImage::named("ic_rating_star_12_x_12_half_filled_blue_400"));
            stars->setFilledStarImage(UIImage::named("ic_rating_star_12_x_12_filled_blue_400"));
            stars->setEmptyStarImage(UIImage::named("ic_rating_star_12_x_12_not_filled_gray_200"));
        }
        setConstant(starRatingViewWidthConstraint, 64);
        setConstant(starRatingViewHeightConstraint, 12);
        setConstant(offerTitleLabelTrailingConstraint, 16);
    } else {
        const auto& s = standardStyles();
        hide(wishButton, false);
        // The cell's dispose bag holds the binding. It drives the selected state that wishAction
        // later reads to choose between adding and removing.
        ext::disposeBag(*this)->insert(KOZWishManager::bindHeart(wishButton, a.offerID));
        // Restores the room for the heart, because the cell may have been a search row before.
        setConstant(offerTitleLabelTrailingConstraint, 48);
        placeTexts(s);
        // The dereference relies on `s` being the standard styles, the only set with a guide
        // style.
        setStyled(partnerNameLabel, a.guide ? a.guide->name : std::nullopt, *s.guide);
        setPlain(distanceLabel, a.distance.text);
    }

    if (auto tag = priceGuaranteeLabel.lock()) {
        tag->setHidden(a.isHiddenPriceGuarantee);
        // The rounding is worked out for the label's bounds at this moment, so it is done again
        // for each configuration.
        ext::roundCorners(tag->layer(), UIRectCorner::bottomRight, 2, tag->bounds());
    }
    // The test for a missing guide comes first and shields the dereference after it; no guide
    // means no badge.
    hide(kozunaguideImageView, !a.guide || a.guide->isHiddenKozunaGuide);
    hide(distanceView, a.distance.isHidden);
    hide(instantBookingImageView, a.isHiddenInstantBooking);
    hide(reviewCountLabel, a.review.isHidden);
    hide(starRatingView, a.review.isHidden);
    // Set even when the stars are hidden, so that an earlier offer's score does not stay behind.
    if (auto stars = starRatingView.lock()) stars->setValue(a.review.score);
    hide(istanbulScoreView, a.istanbulReview.isHidden);
    // Must follow the lines that hide the count and the outside score, since it reads their state.
    // With 0 reviews and an outside score of 4 the outside view is visible, so the event stack
    // stays hidden; with both at 0 the stack appears.
    const bool noReviewShown = hiddenOrGone(std::weak_ptr<UIView>(reviewCountLabel.lock())) && hiddenOrGone(istanbulScoreView);
    hide(reviewEventView, !noReviewShown);
    if (auto image = offerImageView.lock()) ext::load(*image, a.imageUrl, nullptr, true, nullptr);
    if (auto stars = starRatingView.lock()) {
        // Marking the stars first makes layoutIfNeeded do its work, so they are laid out with the
        // new value and size before this method returns.
        stars->setNeedsLayout();
        stars->layoutIfNeeded();
    }
}

// Without a login the touch only opens the sign-in screen, if one is set: the wish is not
// remembered, and the heart has to be touched again afterwards.
void KOZCountryCityOfferTableViewCell::wishAction(UIButton& button) {
    if (!model) return;
    ext::wishAction(button);
    if (!loginUser()) {
        if (const auto& signin = KOZAuthScreens::shared().presentSignin) signin();
        return;
    }
    const auto& leastOffer = model->attributes.offer;
    // Attributes made from a search hit have no record, so there is nothing to add or remove.
    if (!leastOffer) return;
    std::shared_ptr<KOZOffer> offer = KOZOffer::make(static_cast<const KOZOfferLeastProtocol&>(*leastOffer));
    if (!offer) return;
    auto heart = std::dynamic_pointer_cast<UIButton>(button.shared_from_this());
    // From here on only `done` or a new configuration turns touches back on, so the early returns
    // have to stay above this line.
    heart->setUserInteractionEnabled(false);
    // Read before the call starts, because the heart follows the wished list and may already have
    // flipped when the answer arrives.
    const bool removing = heart->isSelected();
    // Cell, heart and model are held weakly, so a slow call does not keep a closed list alive. The
    // offer is held strongly, as the handler needs it.
    std::weak_ptr<KOZCountryCityOfferTableViewCell> weak =
        std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCell>(shared_from_this());
    std::weak_ptr<UIButton> weakHeart = heart;
    // The row that asked: a cell reused for another offer meanwhile must not
    // take this answer's heart state or hand it to the other row's handler.
    std::weak_ptr<KOZCountryCityOfferTableViewCellModel> asking = model;
    auto done = [weak, weakHeart, asking, offer, removing](bool success) {
        auto button = weakHeart.lock();
        // Comes before the success check, so that a failed call also leaves a heart that can be
        // touched.
        if (button) button->setUserInteractionEnabled(true);
        if (!success) return;
        // What the heart shows is the wished list's, which the row follows.
        auto cell = weak.lock();
        auto row = asking.lock();
        // If the cell or the asking model is gone, the list has been changed all the same, but
        // neither the handler nor the toast runs.
        if (!cell || !row) return;
        // The flag is the new state: true after an add, false after a removal.
        if (row->wishActionHandler) row->wishActionHandler(offer, !removing);
        std::make_shared<KOZToast>(removing ? "위시리스트에서 제외되었습니다." : "위시리스트에 추가되었습니다.")->show();
    };
    if (removing) KOZWishManager::remove(offer, done);
    else KOZWishManager::add(offer, done);
}
