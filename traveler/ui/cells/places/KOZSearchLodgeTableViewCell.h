#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZExternalHotelInfo;
class UIButton;
class UIControl;
class UIImageView;

// The hotel search row of a country page: where to stay (a city and the
// country, or the country alone), the stay's dates and a search button,
// each tap handed to the owner. In simple mode there is no city to choose.
// The partner-hotel record is the page's and is read at each configuration.
// A value copied into its cell.
class KOZSearchLodgeTableViewCellModel : public TableViewCellModel {
public:
    KOZSearchLodgeTableViewCellModel(std::string countryName, std::shared_ptr<KOZExternalHotelInfo> externalHotelInfo,
                                     bool isSimpleMode = false, std::function<void()> citySelectHandler = nullptr,
                                     std::function<void()> calendarDateSelectHandler = nullptr,
                                     std::function<void()> searchSelectHandler = nullptr);

    std::string countryName;
    std::shared_ptr<KOZExternalHotelInfo> externalHotelInfo;
    bool isSimpleMode;
    std::function<void()> citySelectHandler;
    std::function<void()> calendarDateSelectHandler;
    std::function<void()> searchSelectHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The hotel search row's cell. The city button reads "<city>, <country>"
// when the record names a city (and the row is not simple), else the
// country; the arrow beside it shows only when a city can be chosen. The
// date button reads the check-in and, after " - ", the check-out, each with
// its "-" written as "." and never parsed; without a check-in it is empty.
// Missing outlets stop the process. Main thread only.
class KOZSearchLodgeTableViewCell : public KOZSeparatorTableViewCell {
public:
    static std::string cityTitle(const KOZSearchLodgeTableViewCellModel& model);
    static std::string dateTitle(const KOZSearchLodgeTableViewCellModel& model);

    std::weak_ptr<UIButton> cityButton;
    std::weak_ptr<UIButton> calendarDateButton;
    std::weak_ptr<UIButton> searchButton;
    std::weak_ptr<UIImageView> dropdownArrowImageView;

    const std::optional<KOZSearchLodgeTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZSearchLodgeTableViewCellModel& model);
    void cityButtonAction(UIControl& sender);
    void calendarDateButtonAction(UIControl& sender);
    void searchButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZSearchLodgeTableViewCellModel> model_;
};
