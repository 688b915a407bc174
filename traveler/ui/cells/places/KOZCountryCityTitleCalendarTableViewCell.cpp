#include "traveler/ui/cells/places/KOZCountryCityTitleCalendarTableViewCell.h"

#include "platform/foundation/dates/DateFormatter.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {

constexpr std::string_view kTitleCalendarCell = "KOZCountryCityTitleCalendarTableViewCell";

// The date button's title: medium 12, centred, white, kern -0.3.
TextStyle calendarButtonStyle() {
    auto style = ext::textStyle::font(ext::font::medium(12));
    style.name = "calendarButtonStyle";
    ext::textStyle::align(style, NSTextAlignment::center);
    ext::textStyle::colorName(style, ColorName::white);
    return ext::textStyle::kern(style, -0.3f);
}

// One planned day as the row writes it, or none when it does not read.
std::optional<std::string> travelDay(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    DateFormatter reader;
    reader.setDateFormat("yyyy-MM-dd");
    auto date = reader.date(*text);
    if (!date) return std::nullopt;
    DateFormatter writer;
    writer.setDateFormat("MM월d일");
    std::string written = writer.string(*date);
    if (written.starts_with("0")) written.erase(0, 1);
    return written;
}

}  // namespace

KOZCountryCityTitleCalendarTableViewCellModel::KOZCountryCityTitleCalendarTableViewCellModel(
    std::shared_ptr<KOZCountryProtocol> country, std::shared_ptr<KOZCityProtocol> city,
    std::optional<std::string> startDate, std::optional<std::string> endDate, std::function<void()> citySelectHandler,
    std::function<void()> calendarSelectHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZCountryCityTitleCalendarTableViewCell>()), country(std::move(country)),
      city(std::move(city)), startDate(std::move(startDate)), endDate(std::move(endDate)),
      citySelectHandler(std::move(citySelectHandler)), calendarSelectHandler(std::move(calendarSelectHandler)) {}

std::shared_ptr<UITableViewCell> KOZCountryCityTitleCalendarTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZCountryCityTitleCalendarTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

std::string KOZCountryCityTitleCalendarTableViewCell::dateString(const std::optional<std::string>& startDate,
                                                                 const std::optional<std::string>& endDate) {
    if (!startDate && !endDate) return std::string(Constants::StringValue::registTravelSchedule);
    const auto start = travelDay(startDate);
    const auto end = travelDay(endDate);
    if (start && end && !ext::equalsIgnoreCase(*start, *end)) return *start + " - " + *end;
    if (start) return *start;
    return {};
}

void KOZCountryCityTitleCalendarTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto country = std::make_shared<UILabel>();
    country->setFont(ext::font::medium(14));
    country->setTextColor(ColorName::gray600.color());
    auto city = std::make_shared<UIButton>();
    city->setAccessibilityIdentifier("place.city");
    city->titleLabel()->setFont(ext::font::bold(30));
    city->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    auto arrow = std::make_shared<UIImageView>();
    arrow->setImage(UIImage::named("icArrowDownBlack"));
    auto calendarView = std::make_shared<UIView>();
    calendarView->setBackgroundColor(ColorName::blue400.color());
    auto calendar = std::make_shared<UIButton>();
    calendar->setAccessibilityIdentifier("place.calendar");
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{country, city, arrow, calendarView}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    addFilling(calendarView, calendar);
    pinConstraint(country, A::top, content, A::top, 24);
    pinConstraint(country, A::left, content, A::left, 16);
    pinConstraint(city, A::top, country, A::bottom, 4);
    pinConstraint(city, A::left, content, A::left, 16);
    pinConstraint(arrow, A::left, city, A::right, 4);
    pinConstraint(arrow, A::centerY, city, A::centerY);
    sizeConstraint(calendarView, A::height, 32);
    pinConstraint(content, A::right, calendarView, A::right, 16);
    connectAction(*this, *city, &KOZCountryCityTitleCalendarTableViewCell::cityButtonAction);
    connectAction(*this, *calendar, &KOZCountryCityTitleCalendarTableViewCell::calendarButtonAction);

    countryLabel = country;
    cityButton = city;
    arrowImageView = arrow;
    calendarButton = calendar;
    calendarViewConstraintWidth = sizeConstraint(calendarView, A::width, 39);
    calendarViewConstraintTop = pinConstraint(calendarView, A::top, content, A::top, 34);
    calendarViewConstraintBottom = pinConstraint(content, A::bottom, calendarView, A::bottom, 35);
}

void KOZCountryCityTitleCalendarTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZCountryCityTitleCalendarTableViewCell::configureWithModel(
    const KOZCountryCityTitleCalendarTableViewCellModel& model) {
    koz_cells::outlet(arrowImageView, kTitleCalendarCell, "arrowImageView");
    auto country = koz_cells::outlet(countryLabel, kTitleCalendarCell, "countryLabel");
    auto city = koz_cells::outlet(cityButton, kTitleCalendarCell, "cityButton");
    auto calendar = koz_cells::outlet(calendarButton, kTitleCalendarCell, "calendarButton");
    auto width = koz_cells::outlet(calendarViewConstraintWidth, kTitleCalendarCell, "calendarViewConstraintWidth");
    auto top = koz_cells::outlet(calendarViewConstraintTop, kTitleCalendarCell, "calendarViewConstraintTop");
    auto bottom = koz_cells::outlet(calendarViewConstraintBottom, kTitleCalendarCell, "calendarViewConstraintBottom");

    model_ = model;
    country->setText(model.country ? model.country->name() : std::string());
    calendar->setTitle(std::string(), UIControlState::normal);
    calendar->setAttributedTitle(calendarButtonStyle().apply(dateString(model.startDate, model.endDate)),
                                 UIControlState::normal);
    width->setConstant(calendar->intrinsicContentSize().width + 39);
    city->setTitle(model.city ? model.city->name().value_or("") : std::string(), UIControlState::normal);
    city->setContentEdgeInsets(UIEdgeInsets{0, 0, 0, 0});
    const CGFloat room = SCREEN_WIDTH() - 16 - 16 - 25 - width->constant();
    const bool below = city->intrinsicContentSize().width > room;
    top->setConstant(below ? 93 : 34);
    bottom->setConstant(below ? 24 : 35);
}

void KOZCountryCityTitleCalendarTableViewCell::cityButtonAction(UIControl&) {
    if (model_ && model_->citySelectHandler) model_->citySelectHandler();
}

void KOZCountryCityTitleCalendarTableViewCell::calendarButtonAction(UIControl&) {
    if (model_ && model_->calendarSelectHandler) model_->calendarSelectHandler();
}
