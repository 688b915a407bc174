#include "traveler/features/wishlist/KOZWishlistTopInfoCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include "platform/ui/drawing/CALayer.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <algorithm>

namespace {

// The server writes days year first; the row drops the century's "20".
std::string shortDay(const std::optional<std::string>& day) {
    if (!day) return {};
    return day->starts_with("20") ? day->substr(2) : *day;
}

std::string dotted(std::string text) {
    std::replace(text.begin(), text.end(), '-', '.');
    return text;
}

}  // namespace

KOZWishlistTopInfoCell::DateButtonLook KOZWishlistTopInfoCell::lookFor(const std::optional<std::string>& start,
                                                                      const std::optional<std::string>& end) {
    const std::string first = shortDay(start);
    const std::string last = shortDay(end);
    if (start && end && !first.empty() && !last.empty() && !ext::equalsIgnoreCase(first, std::string_view(last)))
        return {true, dotted(first + " ~ " + last), ColorName::blue500, ColorName::blue400, 175};
    if (start) return {true, dotted(first), ColorName::blue500, ColorName::blue400, 102};
    return {false, "언제 떠나시나요?", ColorName::gray600, ColorName::gray300, 143};
}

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
    date->layer().borderWidth = 1;
    date->layer().cornerRadius = 16;
    // The menu of the city's wishes (delete them all), shown by its dots.
    auto more = std::make_shared<UIButton>(CGRect{width - 48, 24, 32, 32});
    more->setImage(UIImage::named("ic_more"), UIControlState::normal);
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
    // The date button stands by its pins, so its width follows the title it
    // shows.
    using A = NSLayoutAttribute;
    pinConstraint(date, A::left, content, A::left, 16);
    pinConstraint(date, A::top, content, A::top, 62);
    sizeConstraint(date, A::height, 32);
    dateButtonConstraintWidth = sizeConstraint(date, A::width, 143);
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
    const auto look = lookFor(model->startDateAt, model->endDateAt);
    button->setSelected(look.selected);
    button->setTitle(look.title, UIControlState::normal);
    button->setTitleColor(look.titleColor.color(), UIControlState::normal);
    button->layer().borderColor = look.borderColor.color();
    setConstant(dateButtonConstraintWidth, look.width);
    button->setEnabled(!model->isMultiItem);
    button->setAlpha(model->isMultiItem ? 0.4 : 1.0);
}

void KOZWishlistTopInfoCell::dateButtonAction() {
    if (model && model->dateButtonHandler) model->dateButtonHandler();
}

void KOZWishlistTopInfoCell::moreButtonAction() {
    if (model && model->moreButtonHandler) model->moreButtonHandler();
}
