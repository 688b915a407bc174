/*
 * Turns an offer into the rows of the course page: meeting time, meeting place, then the courses
 * in their order. Loading the view creates the table, and viewDidLoad creates the view model,
 * whose constructor fills the table at once from the offer held at that moment. Map rows are given
 * three actions: opening the in-app map needs the living controller and goes through a weak
 * pointer, while the other two are static and need none. The in-app map screen comes from a maker
 * kept in the process-wide KOZOfferDetailScreens.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailCourseItemsViewController.h"

#include "platform/ui/app/UIPasteboard.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/maps/MKMapItem.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/offer_detail/KOZOfferDetailScreens.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseContentTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseImageTableViewCell.h"
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseMapViewTableViewCell.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/common/KOZCourse.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {

using CourseContentModel = KOZNewOfferDetailCourseContentTableViewModel;

// The medium address of a photo, when it has one.
std::optional<std::string> courseMediumPhotoURL(const std::shared_ptr<KOZPhotoProtocol>& photo) {
    auto urls = photo ? photo->urls() : nullptr;
    return urls ? urls->medium() : std::nullopt;
}

// Absent text and text of only spaces or line breaks count alike: " \n" trims to nothing and is
// blank.
bool courseTextIsBlank(const std::optional<std::string>& text) {
    return ext::trimWhiteSpaceAndNewLine(text.value_or("")).empty();
}

// The page's prototype cells: what its interface file held, built in code.
template <class Cell>
void registerCoursePrototype(UITableView& tableView) {
    // The factory builds the views before awakeFromNib, which by UIKit convention runs once a
    // cell's parts exist. The reuse identifier is the type name, so rows must ask for their cells
    // by that same name.
    tableView.registerCell(
        [] {
            auto cell = std::make_shared<Cell>();
            cell->buildInterface();
            cell->awakeFromNib();
            return cell;
        },
        ext::typeName<Cell>());
}

}  // namespace

// Created on the first call and shared from then on, so a maker set here is seen by later callers.
KOZOfferDetailScreens& KOZOfferDetailScreens::shared() {
    static KOZOfferDetailScreens screens;
    return screens;
}

// A UIKit table holds its delegate weakly, so the caller must keep the returned pointer; the view
// model does so in tableViewDelegate.
std::shared_ptr<KOZNewOfferDetailCourseItemsViewDelegate> KOZNewOfferDetailCourseItemsViewDelegate::make(
    const std::shared_ptr<UITableView>& tableView) {
    auto delegate = std::make_shared<KOZNewOfferDetailCourseItemsViewDelegate>(tableView);
    if (tableView) tableView->setDelegate(delegate);
    return delegate;
}

// The initializers read this->tableView because the parameter of the same name has already been
// moved from and is empty. Members are initialized in declaration order, so tableView has to be
// declared before the data source and the delegate.
KOZNewOfferDetailCourseItemsViewModel::KOZNewOfferDetailCourseItemsViewModel(
    std::shared_ptr<KOZOfferProtocol> offer, std::shared_ptr<UITableView> tableView,
    LocationAction pushGoogleMapViewController, LocationAction executeAppleMapApplication,
    ClipboardAction clipboardActionHandler)
    : offer(std::move(offer)), tableView(std::move(tableView)),
      tableViewDataSource(TableViewDataSource::make(this->tableView)),
      tableViewDelegate(KOZNewOfferDetailCourseItemsViewDelegate::make(this->tableView)),
      pushGoogleMapViewController(std::move(pushGoogleMapViewController)),
      executeAppleMapApplication(std::move(executeAppleMapApplication)),
      clipboardActionHandler(std::move(clipboardActionHandler)) {
    // Comes first so that the reload at the end of updateData already works with automatic row
    // heights.
    setupTableView();
    updateData();
}

void KOZNewOfferDetailCourseItemsViewModel::setupTableView() {
    if (!tableView) return;
    tableView->estimatedRowHeight = 600;
    tableView->rowHeight = UITableViewAutomaticDimension;
    tableView->setContentInset({8, 0, 50, 0});
}

// Rebuilds everything from the offer, so calling it again replaces the rows. Without an offer the
// table is emptied and still reloaded, or the old cells would stay on screen.
void KOZNewOfferDetailCourseItemsViewModel::updateData() {
    tableViewDataSource->removeAllSections();
    if (!offer) {
        tableViewDataSource->reloadData();
        return;
    }
    // The same footer model goes into several sections, so it can carry nothing that belongs to
    // one row.
    const auto footer = std::make_shared<KOZNewOfferDetailCourseFooterTableViewModel>();
    CourseContentModel::Position position = CourseContentModel::Position::first;
    // Hands the current position to the new row, then advances it, so only content rows count and
    // the first one made gets Position::first. With no meeting time, that is the meeting place
    // row, or the first course if there is no meeting place text either. The position is captured
    // by reference, so this closure must not outlive the method.
    auto content = [&position](CourseContentModel::CourseType type) {
        auto model = std::make_shared<CourseContentModel>(std::move(type), position);
        position.next();
        return model;
    };

    const auto meetingTime = offer->meetingTime();
    const auto meetingTimeExtra = offer->meetingTimeExtra();
    // One filled text is enough: a blank time with an extra note still gives the row.
    if (!courseTextIsBlank(meetingTime) || !courseTextIsBlank(meetingTimeExtra)) {
        auto section = tableViewDataSource->addSection(0);
        section->append(content(CourseContentModel::MeetingTime{meetingTime, meetingTimeExtra}));
    }

    if (auto location = offer->location()) {
        auto section = tableViewDataSource->addSection(0);
        if (!courseTextIsBlank(location->meetingPoint()))
            section->append(content(CourseContentModel::MeetingLocation{location}));
        // A zero in either coordinate counts as no position, so latitude 37.5 with longitude 0
        // adds no map row.
        if (location->lat() != 0 && location->lng() != 0) {
            section->append(std::make_shared<KOZNewOfferDetailCourseMapViewTableViewModel>(
                KOZNewOfferDetailCourseMapViewTableViewModel::CellType::mapView(location), pushGoogleMapViewController,
                executeAppleMapApplication, clipboardActionHandler));
        }
        if (auto url = courseMediumPhotoURL(location->meetingPointPhoto()))
            section->append(std::make_shared<KOZNewOfferDetailCourseImageTableViewModel>(*url));
        section->append(footer);
    }

    if (auto courses = offer->courses()) {
        for (const auto& course : *courses) {
            // A null entry is passed over and uses up no position.
            if (!course) continue;
            auto section = tableViewDataSource->addSection(0);
            section->append(content(CourseContentModel::Course{course}));
            // The footer comes only with a photo; a course without one is followed directly by the
            // next course's text.
            if (auto url = courseMediumPhotoURL(course->photo())) {
                section->append(std::make_shared<KOZNewOfferDetailCourseImageTableViewModel>(*url));
                section->append(footer);
            }
        }
    }

    // The table never ends with a footer.
    const auto& sections = tableViewDataSource->sections();
    // Looks at the last section only and removes at most one row. If the last course has a photo,
    // its rows are text, image and footer, and the footer goes; without a photo the last row is
    // the text and stays. This must happen before the reload, so the table never counts the
    // removed row.
    if (!sections.empty() && !sections.back()->items.empty() &&
        std::dynamic_pointer_cast<KOZNewOfferDetailCourseFooterTableViewModel>(sections.back()->items.back()))
        sections.back()->items.pop_back();
    tableViewDataSource->reloadData();
}

void KOZNewOfferDetailCourseItemsViewController::registerPrototypeCells(UITableView& tableView) {
    registerCoursePrototype<KOZNewOfferDetailCourseContentTableViewCell>(tableView);
    registerCoursePrototype<KOZNewOfferDetailCourseMapViewTableViewCell>(tableView);
    registerCoursePrototype<KOZNewOfferDetailCourseImageTableViewCell>(tableView);
    registerCoursePrototype<KOZNewOfferDetailCourseFooterTableViewCell>(tableView);
}

void KOZNewOfferDetailCourseItemsViewController::loadView() {
    // The table is the page's whole view, so it takes the page's frame.
    auto table = std::make_shared<UITableView>(CGRect{0, 0, SCREEN_WIDTH(), SCREEN_HEIGHT()});
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    table->setBackgroundColor(ColorName::white.color());
    // Done before the view model exists, because its constructor reloads the table and the cells
    // must be known by then.
    registerPrototypeCells(*table);
    setView(table);
    tableView = table;
}

void KOZNewOfferDetailCourseItemsViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setupViewModel();
}

void KOZNewOfferDetailCourseItemsViewController::setupViewModel() {
    auto table = tableView.lock();
    if (!table) return;
    // The controller owns the view model, which keeps this action, so a strong capture would tie
    // the two together.
    std::weak_ptr<KOZNewOfferDetailCourseItemsViewController> weak =
        std::static_pointer_cast<KOZNewOfferDetailCourseItemsViewController>(sharedController());
    viewModel_ = std::make_shared<KOZNewOfferDetailCourseItemsViewModel>(
        offer_, table,
        [weak](const std::shared_ptr<KOZLocationProtocol>& location) {
            if (auto self = weak.lock()) self->pushGoogleMapViewController(location);
        },
        &KOZNewOfferDetailCourseItemsViewController::executeAppleMapApplication,
        &KOZNewOfferDetailCourseItemsViewController::copyMeetingPoint);
}

// A tap does nothing when the location, the navigation controller or the maker is missing, or when
// the maker returns no screen.
void KOZNewOfferDetailCourseItemsViewController::pushGoogleMapViewController(
    const std::shared_ptr<KOZLocationProtocol>& location) {
    if (!location) return;
    auto navigation = navigationController();
    const auto& make = KOZOfferDetailScreens::shared().makeMeetingPlaceMap;
    if (!navigation || !make) return;
    if (auto map = make(CLLocationCoordinate2D{location->lat(), location->lng()})) navigation->pushViewController(map, true);
}

void KOZNewOfferDetailCourseItemsViewController::executeAppleMapApplication(
    const std::shared_ptr<KOZLocationProtocol>& location) {
    if (!location) return;
    const CLLocationCoordinate2D coordinate{location->lat(), location->lng()};
    // The distance is in metres, used north to south and east to west; MapKit turns it into a span
    // in degrees around the meeting place, which sets the zoom of the opened map.
    const auto region = MKCoordinateRegionMakeWithDistance(coordinate, appleMapDistance, appleMapDistance);
    MKMapItem item(std::make_shared<MKPlacemark>(coordinate));
    item.name = "만나는 장소";
    MKLaunchOptions options;
    options.mapCenter = region.center;
    options.mapSpan = region.span;
    // Whether the maps application could open is of no use to the page.
    (void)item.openInMaps(options);
}

void KOZNewOfferDetailCourseItemsViewController::copyMeetingPoint(const std::optional<std::string>& text) {
    UIPasteboard::general().setString(text);
    std::make_shared<KOZToast>(std::string(copiedToastText))->show();
}
