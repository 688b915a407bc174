#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZCityProtocol;
class KOZCountryProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// The first row of a city page: the country's name, the city's name on a
// button with an arrow, and a button with the planned travel dates
// ("yyyy-MM-dd" texts, either may be absent). A value copied into its cell;
// the country and city are the page's, read only.
class KOZCountryCityTitleCalendarTableViewCellModel : public TableViewCellModel {
public:
    KOZCountryCityTitleCalendarTableViewCellModel(std::shared_ptr<KOZCountryProtocol> country,
                                                  std::shared_ptr<KOZCityProtocol> city,
                                                  std::optional<std::string> startDate,
                                                  std::optional<std::string> endDate,
                                                  std::function<void()> citySelectHandler,
                                                  std::function<void()> calendarSelectHandler);

    std::shared_ptr<KOZCountryProtocol> country;
    std::shared_ptr<KOZCityProtocol> city;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    std::function<void()> citySelectHandler;
    std::function<void()> calendarSelectHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The city title row's cell. The date button reads "여행일정 등록" when
// neither date is given; otherwise each readable date is written "M월d일"
// in the device's locale and calendar (no year, no leading zero), two
// different days joined by " - ", one day alone, and nothing when the start
// does not read. The calendar view is as wide as the date's title plus 39;
// when the city's name is wider than what is left of the screen beside it
// (screen − 57 − that width), the calendar view moves under it (top 93,
// bottom 24), else it stays beside it (34, 35). Missing outlets stop the
// process; taps go to the model's callbacks. Main thread only.
class KOZCountryCityTitleCalendarTableViewCell : public KOZSeparatorTableViewCell {
public:
    // The date button's text for a planned trip.
    static std::string dateString(const std::optional<std::string>& startDate, const std::optional<std::string>& endDate);

    std::weak_ptr<UIImageView> arrowImageView;
    std::weak_ptr<UILabel> countryLabel;
    std::weak_ptr<UIButton> cityButton;
    std::weak_ptr<UIButton> calendarButton;
    std::weak_ptr<NSLayoutConstraint> calendarViewConstraintWidth;
    std::weak_ptr<NSLayoutConstraint> calendarViewConstraintTop;
    std::weak_ptr<NSLayoutConstraint> calendarViewConstraintBottom;

    const std::optional<KOZCountryCityTitleCalendarTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZCountryCityTitleCalendarTableViewCellModel& model);
    void cityButtonAction(UIControl& sender);
    void calendarButtonAction(UIControl& sender);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZCountryCityTitleCalendarTableViewCellModel> model_;
};
