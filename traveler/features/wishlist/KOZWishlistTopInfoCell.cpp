#include "traveler/features/wishlist/KOZWishlistTopInfoCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <algorithm>

namespace {

std::string dottedDay(std::string day) {
    std::replace(day.begin(), day.end(), '-', '.');
    return day;
}

std::string travelDatesTitle(const std::optional<std::string>& start, const std::optional<std::string>& end) {
    if (!start) return "언제 떠나시나요?";
    if (end && !end->empty() && *end != *start) return dottedDay(*start + " ~ " + *end);
    return dottedDay(*start);
}

}  // namespace

KOZWishlistTopInfoCellModel::KOZWishlistTopInfoCellModel(std::optional<std::string> cityName,
                                                         std::optional<std::string> startDateAt,
                                                         std::optional<std::string> endDateAt, bool isMultiItem,
                                                         std::function<void()> dateButtonHandler,
                                                         std::function<void()> moreButtonHandler)
    : TableViewCellModel(std::string(kKOZWishlistTopInfoCell)) {
    set(std::move(cityName), std::move(startDateAt), std::move(endDateAt), std::move(dateButtonHandler),
        std::move(moreButtonHandler));
    this->isMultiItem = isMultiItem;
}

void KOZWishlistTopInfoCellModel::set(std::optional<std::string> cityName, std::optional<std::string> startDateAt,
                                      std::optional<std::string> endDateAt, std::function<void()> dateButtonHandler,
                                      std::function<void()> moreButtonHandler) {
    if (cityName) this->cityName = std::move(cityName);
    this->startDateAt = std::move(startDateAt);
    this->endDateAt = std::move(endDateAt);
    if (dateButtonHandler) this->dateButtonHandler = std::move(dateButtonHandler);
    if (moreButtonHandler) this->moreButtonHandler = std::move(moreButtonHandler);
}

std::shared_ptr<UITableViewCell> KOZWishlistTopInfoCellModel::cellForTableView(UITableView& tableView,
                                                                              const IndexPath& indexPath) {
    auto cell = dequeue<KOZWishlistTopInfoCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZWishlistTopInfoCellModel>());
    return cell;
}

void KOZWishlistTopInfoCell::buildInterface() {
    const CGFloat width = SCREEN_WIDTH();
    auto content = contentView();
    auto title = std::make_shared<UILabel>(CGRect{16, 24, width - 32, 30});
    title->setText(std::string("여행 일정"));
    title->setFont(ext::font::bold(22));
    title->setTextColor(ColorName::gray800.color());
    auto date = std::make_shared<UIButton>(CGRect{16, 62, 143, 32});
    date->setAccessibilityIdentifier("wishCity.calendar");
    auto more = std::make_shared<UIButton>(CGRect{width - 48, 24, 32, 32});
    more->setAccessibilityIdentifier("wishCity.deleteAll");
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    auto on = [weak](void (KOZWishlistTopInfoCell::*action)()) {
        return [weak, action](UIControl&) {
            if (auto cell = std::dynamic_pointer_cast<KOZWishlistTopInfoCell>(weak.lock())) ((*cell).*action)();
        };
    };
    date->addTarget(on(&KOZWishlistTopInfoCell::dateButtonAction), UIControlEvents::touchUpInside);
    more->addTarget(on(&KOZWishlistTopInfoCell::moreButtonAction), UIControlEvents::touchUpInside);
    content->addSubview(title);
    content->addSubview(date);
    content->addSubview(more);
    titleLabel = title;
    dateButton = date;
    moreButton = more;
}

void KOZWishlistTopInfoCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZWishlistTopInfoCell::configureWithModel(const std::shared_ptr<KOZWishlistTopInfoCellModel>& newModel) {
    model = newModel;
    auto button = dateButton.lock();
    if (!button || !model) return;
    const bool chosen = model->startDateAt.has_value();
    button->setSelected(chosen);
    button->setTitle(travelDatesTitle(model->startDateAt, model->endDateAt), UIControlState::normal);
    button->setTitleColor((chosen ? ColorName::blue500 : ColorName::gray600).color(), UIControlState::normal);
    button->setEnabled(!model->isMultiItem);
    button->setAlpha(model->isMultiItem ? 0.4 : 1.0);
}

void KOZWishlistTopInfoCell::dateButtonAction() {
    if (model && model->dateButtonHandler) model->dateButtonHandler();
}

void KOZWishlistTopInfoCell::moreButtonAction() {
    if (model && model->moreButtonHandler) model->moreButtonHandler();
}
