#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "traveler/models/catalogue/OfferType.h"
#include "traveler/ui/base/KOZNewOfferDetailTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZCityProtocol;
class KOZCountryProtocol;
class KOZOfferLeastProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// The first row of an offer's main information: title, "city, country"
// beside a location icon, and the price block (main price, the struck
// list price, the discount in brackets and the unit that suits the offer's
// kind). Every text is worked out once, from the offer, when the model is
// made; the cell only shows them. A tap on the location hands the offer's
// first city and its country to `locationTouchedHandler`, which the screen
// supplies and which opens that place. Shared by its section and its cell.
class KOZNewOfferDetailTitleWithLocationAndPriceModel : public TableViewCellModel {
public:
    using LocationTouchedHandler =
        std::function<void(const std::shared_ptr<KOZCountryProtocol>&, const std::shared_ptr<KOZCityProtocol>&)>;

    KOZNewOfferDetailTitleWithLocationAndPriceModel(const KOZOfferLeastProtocol& offer,
                                                    LocationTouchedHandler touchedLocation);

    std::string offerTitle;
    std::optional<std::string> location;
    bool isHiddenLocationIcon = true;
    std::shared_ptr<KOZCityProtocol> city;
    std::shared_ptr<KOZCountryProtocol> country;
    OfferType offerType;
    std::string mainPrice;
    UIColor mainPriceTextColor;
    std::optional<std::string> cancelPrice;
    std::optional<std::string> discountRate;
    CGFloat topSpacing = 24;
    LocationTouchedHandler locationTouchedHandler;

    // "[12%]" for a list amount of 10000 against a main amount of 8750:
    // the saving in percent of the list amount, to the nearest whole number
    // (ties to even). None unless the list amount is above the main amount,
    // so an equal or dearer main price never reads as a discount.
    static std::optional<std::string> discountText(std::optional<std::int64_t> listAmount,
                                                   std::optional<std::int64_t> mainAmount);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The title row's cell. Its nib holds the labels, the icon, the location
// button laid over the location line (identifier `locationButtonIdentifier`
// for the console) and the two constraints binding sets: the space above
// the title and the main price's trailing space, which makes room for the
// fixed unit label of hot deals and tickets. Every binding sets every view
// again, so a reused cell shows nothing of its earlier offer.
class KOZNewOfferDetailTitleWithLocationAndPriceTableViewCell : public KOZNewOfferDetailTableViewCell {
public:
    static constexpr const char* locationButtonIdentifier = "offerDetail.location";
    // What the nib's fixed unit label reads.
    static constexpr const char* hotDealUnitText = "1개";

    std::weak_ptr<UILabel> offerTitleLabel;
    std::weak_ptr<UILabel> locationLabel;
    std::weak_ptr<UILabel> mainPriceLabel;
    std::weak_ptr<UILabel> normalLabel;
    std::weak_ptr<UILabel> hotDealLabel;
    std::weak_ptr<NSLayoutConstraint> mainPriceLabelTrailingConstraint;
    std::weak_ptr<UIImageView> locationIconImageView;
    std::weak_ptr<UILabel> originalPriceLabel;
    std::weak_ptr<UILabel> discountRateLabel;
    std::weak_ptr<NSLayoutConstraint> topSpacingConstraint;
    std::weak_ptr<UIButton> locationButton;

    const std::shared_ptr<KOZNewOfferDetailTitleWithLocationAndPriceModel>& model() const { return model_; }
    void configureWithModel(std::shared_ptr<KOZNewOfferDetailTitleWithLocationAndPriceModel> model);
    // The location button's action.
    void locationButtonAction(UIControl& sender);

    void buildInterface();

private:
    std::shared_ptr<KOZNewOfferDetailTitleWithLocationAndPriceModel> model_;
};
