#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class NSLayoutConstraint;
class UIButton;
class UILabel;

// The row that sends the traveller to an outside partner's hotel search for
// the offer's city: the city's name, the partner page's whole address as the
// server gave it, the space above the row's content, and the handler called
// once the page has been asked for.
class KOZNewOfferDetailExternalHotelModel : public TableViewCellModel {
public:
    KOZNewOfferDetailExternalHotelModel(std::string cityName, std::string urlString, float topConstraint = 0,
                                        std::function<void()> clickHandler = nullptr);

    std::string cityName;
    std::string urlString;
    std::function<void()> clickHandler;
    float topConstraint = 0;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The external hotel row: "<city> 숙소 검색하기" and a button. The button
// presents the partner's page in the in-app web view, titled
// "<city> 숙소 예약", then calls the model's handler. The address is outside
// data: only an http or https address with a host opens, anything else
// opens nothing and calls nothing. A button touched before any model does
// nothing. The row shows no selection. Owned by its table; main thread only.
class KOZNewOfferDetailExternalHotelTableViewCell : public UITableViewCell,
                                                    public ReusableView,
                                                    public NibLoadableView {
public:
    static constexpr const char* openButtonIdentifier = "offerDetail.externalHotel";

    KOZNewOfferDetailExternalHotelTableViewCell() = default;

    std::optional<KOZNewOfferDetailExternalHotelModel> model;
    std::weak_ptr<NSLayoutConstraint> viewConstraintTop;
    std::weak_ptr<UILabel> cityNameLabel;
    std::weak_ptr<UIButton> openExternalHotelButton;

    void openExternalHotelAction();
    void configure(const KOZNewOfferDetailExternalHotelModel& model);

    void buildInterface();
    void awakeFromNib() override;
};
