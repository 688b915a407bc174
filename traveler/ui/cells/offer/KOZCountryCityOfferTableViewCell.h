#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include <memory>

class KOZCountryCityOfferTableViewCellModel;
class KOZOffer;
class NSLayoutConstraint;
class StarRatingView;
class UIButton;
class UIImageView;
class UILabel;
class UIStackView;
class UIView;

// The row of one offer in any offer list: photo, category line, title,
// guide, prices, stars or outside score, badges and distance. Outside the
// search layout its heart follows the wished offer ids for as long as the
// cell shows the same offer (the binding ends when the cell is reused) and
// adds or removes the offer; while that call runs the heart takes no touch.
// Every configuration sets every element, so nothing of an earlier row
// stays. Main thread only.
class KOZCountryCityOfferTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZCountryCityOfferTableViewCell() = default;

    // The offer `cell` shows when it is an offer row with a model; else null.
    static std::shared_ptr<KOZOffer> offerOf(const std::shared_ptr<UITableViewCell>& cell);

    std::shared_ptr<KOZCountryCityOfferTableViewCellModel> model;

    std::weak_ptr<UIImageView> offerImageView;
    std::weak_ptr<UILabel> offerType;
    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UIStackView> noReviewInfoView;
    std::weak_ptr<NSLayoutConstraint> offerTitleLabelTrailingConstraint;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UILabel> cancelPriceLabel;
    std::weak_ptr<NSLayoutConstraint> priceLabelTrailingConstraint;
    std::weak_ptr<UIImageView> instantBookingImageView;
    std::weak_ptr<UILabel> reviewCountLabel;
    std::weak_ptr<UILabel> partnerNameLabel;
    std::weak_ptr<UIButton> wishButton;
    std::weak_ptr<UILabel> priceGuaranteeLabel;
    std::weak_ptr<StarRatingView> starRatingView;
    std::weak_ptr<NSLayoutConstraint> starRatingViewWidthConstraint;
    std::weak_ptr<NSLayoutConstraint> starRatingViewHeightConstraint;
    std::weak_ptr<UIView> istanbulScoreView;
    std::weak_ptr<UILabel> istanbulScoreLabel;
    std::weak_ptr<UIStackView> reviewEventView;
    std::weak_ptr<UIView> distanceView;
    std::weak_ptr<UILabel> distanceLabel;
    std::weak_ptr<UIImageView> kozunaguideImageView;

    // A null model leaves the cell as it is.
    void configureWithModel(const std::shared_ptr<KOZCountryCityOfferTableViewCellModel>& model);
    // The heart's touch-up-inside action.
    void wishAction(UIButton& button);

    void awakeFromNib() override;
    void buildInterface();
};
