// The reservations tab's list: its sections, rows, headers and the taps
// its rows report.
#include "traveler/features/trips/KOZTravelerReadyViewController.h"

#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/trips/KOZReadyTripEmptyTableViewCell.h"
#include "traveler/features/trips/KOZReservationOnGoingTableViewCell.h"
#include "traveler/features/trips/KOZReservationPlannedTableViewCell.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservations.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/request/core/KOZEndpoint.h"

namespace {

constexpr CGFloat kTravelerReadyHeaderHeight = 36;
// Stands in for the header height of a section without trips: too thin to be seen, yet still above
// zero.
constexpr CGFloat kTravelerReadyNoHeaderHeight = 0.005;
// viewForHeaderInSection finds the title and card by these tags, so the prototype below and that
// lookup have to use the same two numbers.
constexpr std::int64_t kTravelerReadyHeaderTitleTag = 100;
constexpr std::int64_t kTravelerReadyHeaderCardTag = 101;

// The header prototype: a card background (tag 101) holding the title (tag 100).
std::shared_ptr<UITableViewCell> travelerReadyHeaderCell() {
    auto cell = std::make_shared<UITableViewCell>(CGRect{0, 0, SCREEN_WIDTH(), kTravelerReadyHeaderHeight});
    auto card = std::make_shared<UIView>(CGRect{0, 0, SCREEN_WIDTH(), kTravelerReadyHeaderHeight});
    card->setTag(kTravelerReadyHeaderCardTag);
    card->setBackgroundColor(ColorName::white.color());
    // The title is inset by 20 on both sides: on a screen 375 wide it is 335 wide. Its 20 points
    // of height start at 10, leaving 6 below it within the 36 of the header.
    auto title = std::make_shared<UILabel>(CGRect{20, 10, SCREEN_WIDTH() - 40, 20});
    title->setTag(kTravelerReadyHeaderTitleTag);
    title->setFont(ext::font::semiBold(14));
    title->setTextColor(ColorName::gray600.color());
    card->addSubview(title);
    cell->contentView()->addSubview(card);
    return cell;
}

}  // namespace

void KOZTravelerReadyViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    // The controller hands itself over under two of its base types. These conversions need a
    // shared pointer to it, so this runs from viewDidLoad, once the controller is owned, and not
    // from the constructor.
    auto self = std::static_pointer_cast<KOZTravelerReadyViewController>(sharedController());
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 298;
    for (std::string_view nib : {kKOZReadyTripEmptyTableViewCell, kKOZReservationOnGoingTableViewCell,
                                 kKOZReservationPlannedTableViewCell}) {
        // One string serves as nib name and reuse identifier. The cell builders dequeue by the
        // same constants, so a new kind of row needs an entry in this list before it is first
        // asked for.
        table->registerNib(std::string(nib), std::string(nib));
    }
    // Registers a function that builds the header in code instead of a nib. viewForHeaderInSection
    // dequeues by this identifier and gives no header if no cell comes back.
    table->registerCell(&travelerReadyHeaderCell, kHeaderCell);
    table->sectionHeaderHeight = kTravelerReadyHeaderHeight;
}

// Both sections exist as soon as there is one trip of either kind, so section 0 stays ongoing and
// section 1 upcoming. With 0 ongoing and 3 upcoming trips, section 0 is simply empty; dropping it
// would shift the indexes that the rows, headers and presentConfirmationForm rely on.
int KOZTravelerReadyViewController::numberOfSections(UITableView&) { return showsTrips() ? 2 : 1; }

// The order of the checks matters. Loading or a shown failure gives 0 rows, even though the lists
// may be empty too; only a finished load without trips reaches the single row for the empty cell.
// With 2 ongoing and 3 upcoming trips the sections give 2 and 3.
int KOZTravelerReadyViewController::numberOfRowsInSection(UITableView&, int section) {
    if (!isLoaded || showsFailure_) return 0;
    if (total() == 0) return section == 0 ? 1 : 0;
    return static_cast<int>(section == 0 ? ongoingReservations.size() : upcommingTravels.size());
}

std::shared_ptr<UITableViewCell> KOZTravelerReadyViewController::cellForRowAt(UITableView& table,
                                                                             const IndexPath& indexPath) {
    // Uses the same test as numberOfSections, so the kind of cell agrees with the layout: without
    // trips the only row is the empty trips cell.
    if (showsTrips()) {
        return indexPath.section == 0 ? ongoingCell(table, indexPath) : plannedCell(table, indexPath);
    }
    return emptyCell(table, indexPath);
}

std::shared_ptr<UITableViewCell> KOZTravelerReadyViewController::ongoingCell(UITableView& table,
                                                                            const IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(std::string(kKOZReservationOnGoingTableViewCell), indexPath);
    auto card = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(cell);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A cell still has to be returned when the cast fails or the row is past the list, so the
    // dequeued one goes back unfilled instead of a null pointer.
    if (!card || row >= ongoingReservations.size()) return cell;
    card->setReservation(ongoingReservations[row]);
    // Set on every pass because cells are recycled. Through it a tap on the card arrives at
    // didSelectCell.
    card->delegate = std::static_pointer_cast<KOZTravelerReadyViewController>(sharedController());
    return card;
}

std::shared_ptr<UITableViewCell> KOZTravelerReadyViewController::plannedCell(UITableView& table,
                                                                            const IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(std::string(kKOZReservationPlannedTableViewCell), indexPath);
    auto card = std::dynamic_pointer_cast<KOZReservationPlannedTableViewCell>(cell);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Rows count from zero within each section, so the index applies to the upcoming list
    // directly, with no offset for the ongoing cards above.
    if (!card || row >= upcommingTravels.size()) return cell;
    card->setUpcommingTravel(upcommingTravels[row]);
    card->setDelegate(std::static_pointer_cast<KOZTravelerReadyViewController>(sharedController()));
    return card;
}

std::shared_ptr<UITableViewCell> KOZTravelerReadyViewController::emptyCell(UITableView& table,
                                                                          const IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(std::string(kKOZReadyTripEmptyTableViewCell), indexPath);
    auto empty = std::dynamic_pointer_cast<KOZReadyTripEmptyTableViewCell>(cell);
    if (!empty) return cell;
    // The cities are read whenever the cell is built, not kept by the controller. That is why
    // processGetPopularCities ends in a reload: a cell built before the answer would otherwise go
    // on showing none.
    empty->setCities(popularCities());
    empty->delegate = std::static_pointer_cast<KOZTravelerReadyViewController>(sharedController());
    return empty;
}

std::optional<CGFloat> KOZTravelerReadyViewController::heightForHeaderInSection(UITableView&, int section) {
    // The same test opens viewForHeaderInSection. The two have to change together, or a section
    // would reserve 36 points for no view or squeeze a real header into the sliver.
    if ((section == 0 && ongoingReservations.empty()) || (section == 1 && upcommingTravels.empty()))
        return kTravelerReadyNoHeaderHeight;
    return kTravelerReadyHeaderHeight;
}

std::shared_ptr<UIView> KOZTravelerReadyViewController::viewForHeaderInSection(UITableView& table, int section) {
    if ((section == 0 && ongoingReservations.empty()) || (section == 1 && upcommingTravels.empty())) return nullptr;
    if (!showsTrips()) return nullptr;
    // Both sections share this prototype, so the title is written each time and not in the
    // builder. Only the content view is returned; the shared pointer keeps it alive after the
    // local cell is released.
    auto cell = table.dequeueReusableCell(kHeaderCell);
    if (!cell) return nullptr;
    auto content = cell->contentView();
    if (auto card = content->viewWithTag(kTravelerReadyHeaderCardTag)) koz_trips::cardShadow(*card);
    if (auto title = std::dynamic_pointer_cast<UILabel>(content->viewWithTag(kTravelerReadyHeaderTitleTag)))
        title->setText(std::string(section == 0 ? "확정 전 여행" : "확정된 여행"));
    return content;
}

void KOZTravelerReadyViewController::didSelectCell(const std::shared_ptr<UITableViewCell>& cell) {
    auto card = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(cell);
    // Any cell other than an ongoing card ends here, as does a card without a reservation, so the
    // ID below is read from a real one.
    if (!card || !card->reservation()) return;
    const std::int64_t id = card->reservation()->ID();
    KOZLog("onGoing Reservation ID : " + std::to_string(id));
    KOZStatistics2::Event::make.select_reservation("mytrip").post();
    (void)navigator().pushURL(URLConvertible("koz://reservations/" + std::to_string(id)));
}

void KOZTravelerReadyViewController::didSelectCity(const std::string& cityKeyName, const std::string&) {
    // The key becomes a segment of the city's link: one that is not a single
    // segment would open another page, so it opens none.
    if (!koz_endpoint::isSafePathID(cityKeyName)) return;
    (void)navigator().push(*KOZCity::make(cityKeyName));
}

void KOZTravelerReadyViewController::didSelect(const std::shared_ptr<KOZCityProtocol>& city,
                                              const std::shared_ptr<KOZCountryProtocol>&) {
    // The null test has to come first, as the key is read from the city. The country plays no
    // part: the page is pushed from the city object alone.
    if (!city || !koz_endpoint::isSafePathID(city->keyName())) return;
    (void)navigator().push(*city);
}
