/*
 * Presents a hotel search form in a table row: a destination button, a dates button and a search
 * button. The model carries the texts' sources and three callbacks, dequeues a cell and configures
 * it with itself. The cell stores a copy, derives both changing titles through static helpers and
 * sends taps to the stored callbacks. Simple mode turns the destination into plain text, with no
 * arrow and no reaction to taps. The interface has to be built before configuration.
 */
#include "traveler/ui/cells/places/KOZSearchLodgeTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/accommodation/KOZExternalHotelInfo.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"

namespace {

constexpr std::string_view kSearchLodgeCell = "KOZSearchLodgeTableViewCell";

// Takes the day by value because the replacement edits the string in place; the caller's string
// stays as it was.
std::string dotted(std::string day) {
    ext::replace(day, "-", ".");
    return day;
}

}  // namespace

KOZSearchLodgeTableViewCellModel::KOZSearchLodgeTableViewCellModel(
    std::string countryName, std::shared_ptr<KOZExternalHotelInfo> externalHotelInfo, bool isSimpleMode,
    std::function<void()> citySelectHandler, std::function<void()> calendarDateSelectHandler,
    std::function<void()> searchSelectHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZSearchLodgeTableViewCell>()), countryName(std::move(countryName)),
      externalHotelInfo(std::move(externalHotelInfo)), isSimpleMode(isSimpleMode),
      citySelectHandler(std::move(citySelectHandler)), calendarDateSelectHandler(std::move(calendarDateSelectHandler)),
      searchSelectHandler(std::move(searchSelectHandler)) {}

std::shared_ptr<UITableViewCell> KOZSearchLodgeTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                  const IndexPath& indexPath) {
    auto cell = dequeue<KOZSearchLodgeTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// The city is named when simple mode is off and the hotel info has a non-empty city name;
// otherwise the country stands alone. City "Lyon" and country "France" give "Lyon, France", or
// just "France" in simple mode. Being static, it depends on the model alone and not on the cell's
// views.
std::string KOZSearchLodgeTableViewCell::cityTitle(const KOZSearchLodgeTableViewCellModel& model) {
    if (model.isSimpleMode || !model.externalHotelInfo) return model.countryName;
    const auto city = model.externalHotelInfo->cityName();
    if (!city || city->empty()) return model.countryName;
    return *city + ", " + model.countryName;
}

// Check-in decides whether there is a title at all: without it the result is empty even if a
// check-out is present. With check-in alone the title is that one day, and with both it is the two
// days joined by " - ". The hyphens inside the days are turned into dots first, so the one between
// them stands out.
std::string KOZSearchLodgeTableViewCell::dateTitle(const KOZSearchLodgeTableViewCellModel& model) {
    if (!model.externalHotelInfo) return {};
    const auto checkin = model.externalHotelInfo->checkin();
    if (!checkin) return {};
    std::string title = dotted(*checkin);
    if (const auto checkout = model.externalHotelInfo->checkout()) title += " - " + dotted(*checkout);
    return title;
}

void KOZSearchLodgeTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto city = std::make_shared<UIButton>();
    city->setAccessibilityIdentifier("place.hotelDestination");
    city->titleLabel()->setFont(ext::font::medium(14));
    city->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    auto arrow = std::make_shared<UIImageView>();
    arrow->setImage(UIImage::named("icArrowDownGray"));
    auto dates = std::make_shared<UIButton>();
    dates->setAccessibilityIdentifier("place.hotelDates");
    dates->titleLabel()->setFont(ext::font::medium(14));
    dates->setTitleColor(ColorName::gray800.color(), UIControlState::normal);
    auto search = std::make_shared<UIButton>();
    search->setTitle(std::string("호텔 검색"), UIControlState::normal);
    search->setBackgroundColor(ColorName::blue400.color());
    // The mask is switched off for all four views before they are pinned, since constraints made
    // from it would conflict with the ones below.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{city, arrow, dates, search}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    // The vertical pins form one unbroken chain from the content's top to its bottom, which lets
    // the row's height follow from its contents: 16 + 8 + 16 + 48 + 24 = 112 points plus the
    // heights of the destination and dates buttons. Removing a link would leave the height
    // undetermined.
    pinConstraint(city, A::top, content, A::top, 16);
    pinConstraint(city, A::left, content, A::left, 16);
    pinConstraint(content, A::right, arrow, A::right, 16);
    // The arrow has no top pin of its own; it follows the middle of the destination button.
    pinConstraint(arrow, A::centerY, city, A::centerY);
    pinConstraint(dates, A::top, city, A::bottom, 8);
    pinConstraint(dates, A::left, content, A::left, 16);
    pinConstraint(search, A::top, dates, A::bottom, 16);
    pinConstraint(search, A::left, content, A::left, 16);
    pinConstraint(content, A::right, search, A::right, 16);
    pinConstraint(content, A::bottom, search, A::bottom, 24);
    sizeConstraint(search, A::height, 48);
    // The actions are connected once, when the interface is built. They read the stored model at
    // the time of the tap, so configuring a reused cell changes the callbacks without connecting
    // again.
    connectAction(*this, *city, &KOZSearchLodgeTableViewCell::cityButtonAction);
    connectAction(*this, *dates, &KOZSearchLodgeTableViewCell::calendarDateButtonAction);
    connectAction(*this, *search, &KOZSearchLodgeTableViewCell::searchButtonAction);

    cityButton = city;
    dropdownArrowImageView = arrow;
    calendarDateButton = dates;
    searchButton = search;
}

void KOZSearchLodgeTableViewCell::awakeFromNib() {
    // The base class goes first so that its own setup cannot undo the two settings below.
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZSearchLodgeTableViewCell::configureWithModel(const KOZSearchLodgeTableViewCellModel& model) {
    // Looked up before the model is stored, as these are the views that change with it. The search
    // button is left out because its title is fixed when it is built.
    auto city = koz_cells::outlet(cityButton, kSearchLodgeCell, "cityButton");
    auto dates = koz_cells::outlet(calendarDateButton, kSearchLodgeCell, "calendarDateButton");
    auto arrow = koz_cells::outlet(dropdownArrowImageView, kSearchLodgeCell, "dropdownArrowImageView");
    model_ = model;
    city->setTitle(cityTitle(model), UIControlState::normal);
    // Written for both modes, so a cell reused from a simple row gets its arrow back.
    arrow->setHidden(model.isSimpleMode);
    dates->setTitle(dateTitle(model), UIControlState::normal);
}

void KOZSearchLodgeTableViewCell::cityButtonAction(UIControl&) {
    // The button itself stays enabled in simple mode, so the tap still arrives here and is
    // dropped, in line with the hidden arrow. Tapping before any configuration is dropped as well.
    if (!model_ || model_->isSimpleMode) return;
    if (model_->citySelectHandler) model_->citySelectHandler();
}

void KOZSearchLodgeTableViewCell::calendarDateButtonAction(UIControl&) {
    // Simple mode does not matter here or for the search button: both forward the tap whenever a
    // model is stored and its callback is not empty.
    if (model_ && model_->calendarDateSelectHandler) model_->calendarDateSelectHandler();
}

void KOZSearchLodgeTableViewCell::searchButtonAction(UIControl&) {
    if (model_ && model_->searchSelectHandler) model_->searchSelectHandler();
}
