#pragma once

#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class NSLayoutConstraint;
class UIButton;
class UILabel;

inline constexpr std::string_view kKOZWishlistTopInfoCell = "KOZWishlistTopInfoCell";

// The first row of one wished city's page: the city's travel dates on a
// date button, and a more button. The row decides nothing: both buttons
// hand their tap to the model's handlers. The screen keeps the model in its
// table and changes it in place with `set(...)`, then reloads. Main thread
// only.
class KOZWishlistTopInfoCellModel : public TableViewCellModel {
public:
    KOZWishlistTopInfoCellModel(std::optional<std::string> cityName, std::optional<std::string> startDateAt,
                                std::optional<std::string> endDateAt, bool isMultiItem = false,
                                std::function<void()> dateButtonHandler = nullptr,
                                std::function<void()> moreButtonHandler = nullptr);

    std::optional<std::string> cityName;
    std::optional<std::string> startDateAt;
    std::optional<std::string> endDateAt;
    // A page of several cities: the date button is off.
    bool isMultiItem = false;
    std::function<void()> dateButtonHandler;
    std::function<void()> moreButtonHandler;

    // The name and each handler only when given; both dates always (none
    // clears one).
    void set(std::optional<std::string> cityName, std::optional<std::string> startDateAt,
             std::optional<std::string> endDateAt, std::function<void()> dateButtonHandler = nullptr,
             std::function<void()> moreButtonHandler = nullptr);

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The row's cell: the date button ("wishCity.calendar") shows the dates
// with the leading "20" of each dropped and "." for "-": "begin ~ end" for
// two different days, one day otherwise, or "언제 떠나시나요?" without a
// start;
// the more button is "wishCity.deleteAll". Every configure sets the button
// anew from its model. Built in code (buildInterface) under its class name.
class KOZWishlistTopInfoCell : public KOZSeparatorTableViewCell {
public:
    KOZWishlistTopInfoCell() = default;

    std::shared_ptr<KOZWishlistTopInfoCellModel> model;
    std::weak_ptr<NSLayoutConstraint> dateButtonConstraintWidth;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIButton> dateButton;
    std::weak_ptr<UIButton> moreButton;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZWishlistTopInfoCellModel>& model);
    void dateButtonAction();
    void moreButtonAction();

    // What the date button shows for the two days the server wrote.
    struct DateButtonLook {
        bool selected;
        std::string title;
        ColorName titleColor;
        ColorName borderColor;
        CGFloat width;
    };
    static DateButtonLook lookFor(const std::optional<std::string>& start, const std::optional<std::string>& end);
};
