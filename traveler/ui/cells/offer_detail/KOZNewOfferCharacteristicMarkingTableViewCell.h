#pragma once

#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>

class KOZOfferProtocol;
class UIButton;
class UIControl;
class UIImageView;
class UIStackView;

// The marks row above an offer's title: the price-guarantee mark and the
// instant-booking mark with its icon and a small about button. The screen
// adds it only for an offer with at least one of the two. A tap on the
// about button hands that button to `presentAboutLayerHandler`, so the
// screen can anchor its explanation to it; without a handler the tap does
// nothing. A value: the section and the cell each keep a copy.
class KOZNewOfferCharacteristicMarkingTableViewCellModel : public TableViewCellModel {
public:
    using PresentAboutLayerHandler = std::function<void(const std::shared_ptr<UIView>&)>;

    explicit KOZNewOfferCharacteristicMarkingTableViewCellModel(std::shared_ptr<KOZOfferProtocol> offer,
                                                                PresentAboutLayerHandler presentAboutLayerHandler = nullptr);
    KOZNewOfferCharacteristicMarkingTableViewCellModel(const KOZNewOfferCharacteristicMarkingTableViewCellModel&) = default;

    PresentAboutLayerHandler presentAboutLayerHandler;
    std::shared_ptr<KOZOfferProtocol> offer;

    // Read from the offer each time.
    bool isHiddenPriceGuaranteeView() const;
    bool isHiddenInstantBookingView() const;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The marks row's cell: both marks in a stack view that closes the gap of a
// hidden one. The about button carries `aboutButtonIdentifier` for the
// console. Each binding sets all four visibilities; binding no model
// changes nothing.
class KOZNewOfferCharacteristicMarkingTableViewCell : public KOZTableViewCell {
public:
    static constexpr const char* aboutButtonIdentifier = "offerDetail.instantBooking";

    std::weak_ptr<UIStackView> stackView;
    std::weak_ptr<UIView> priceGuaranteeView;
    std::weak_ptr<UIView> instantBookingView;
    std::weak_ptr<UIImageView> instantBookingImageView;
    std::weak_ptr<UIButton> aboutInstantBookingButton;

    const std::optional<KOZNewOfferCharacteristicMarkingTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZNewOfferCharacteristicMarkingTableViewCellModel> model);
    void configureWithModel(const KOZNewOfferCharacteristicMarkingTableViewCellModel& model) { setModel(model); }
    // The about button's action.
    void instantBookingButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZNewOfferCharacteristicMarkingTableViewCellModel> model_;
};
