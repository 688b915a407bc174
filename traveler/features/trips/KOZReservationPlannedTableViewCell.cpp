/*
 * Shows one upcoming trip as a photo header above a nested, non-scrolling table of reservation
 * cards. Setting the trip runs bind, which fills the header, measures every reservation on a
 * shared off-screen card, gives the table the summed height and reloads it; the table then asks
 * this cell for its rows. The measuring card comes from setupTableView, which has to run before a
 * trip is set, or the sum stays 0 and the table has no height. The delegate is kept here and
 * copied to each card as it is handed out.
 */
#include "traveler/features/trips/KOZReservationPlannedTableViewCell.h"

#include "platform/foundation/dates/DateFormatter.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/features/trips/KOZReservationOnGoingTableViewCell.h"
#include "traveler/features/trips/internal/KOZTripCardSupport.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/places/KOZLandscape.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservations.h"

#include <cmath>

namespace {
using koz_trips::pin;
using PlannedA = NSLayoutAttribute;
constexpr CGFloat kPlannedCardPhotoHeight = 160;
}  // namespace

// One static pointer serves all cells of this class. It is null until the first setupTableView,
// and each later setup replaces it with a card from its own table. As bind rewrites the card's
// contents for each measurement, nothing should rely on what it showed before.
std::shared_ptr<KOZReservationOnGoingTableViewCell>& KOZReservationPlannedTableViewCell::sizingCell() {
    static std::shared_ptr<KOZReservationOnGoingTableViewCell> cell;
    return cell;
}

std::optional<std::string> KOZReservationPlannedTableViewCell::dDayText(std::string_view beginAt) {
    auto start = koz_trips::serverDay(beginAt);
    if (!start) return std::nullopt;
    DateFormatter formatter;
    // A fixed locale keeps the "yyyy-MM-dd" pattern independent of the user's regional settings.
    formatter.setLocale(Locale::enUSPOSIX());
    formatter.setDateFormat("yyyy-MM-dd");
    // Formatting and parsing again drops the time of day, so the difference is taken from the
    // start of today and does not shrink as the day goes on.
    auto today = formatter.date(formatter.string(Date::now()));
    if (!today) return std::nullopt;
    const auto seconds = static_cast<std::int64_t>(start->timeIntervalSince(*today));
    // Whole days by integer division: 259200 seconds give 72 hours, then 3, shown as "D - 3". Zero
    // and negative results both take the "D - Day" branch.
    const std::int64_t days = seconds / 3600 / 24;
    // A trip that has begun counts as its day.
    return days > 0 ? "D - " + std::to_string(days) : std::string("D - Day");
}

// The labels are added after the photo so that they draw on top of it. The cell's height is the
// photo's 160, the table's height and 10 below; the table starts at 0 and grows in bind.
void KOZReservationPlannedTableViewCell::buildInterface() {
    auto content = contentView();
    const CGFloat width = SCREEN_WIDTH();
    auto photo = std::make_shared<UIImageView>(CGRect{0, 0, width, kPlannedCardPhotoHeight});
    photo->setClipsToBounds(true);
    auto title = std::make_shared<UILabel>(CGRect{20, 20, width - 120, 24});
    title->setFont(ext::font::bold(20));
    title->setTextColor(ColorName::white.color());
    auto dDay = std::make_shared<UILabel>(CGRect{width - 100, 20, 80, 24});
    dDay->setFont(ext::font::semiBold(15));
    dDay->setTextColor(ColorName::white.color());
    dDay->setTextAlignment(NSTextAlignment::right);
    auto hello = std::make_shared<UILabel>(CGRect{20, 52, width - 40, 40});
    hello->setFont(ext::font::regular(14));
    hello->setTextColor(ColorName::white.color());
    hello->setNumberOfLines(0);
    auto table = std::make_shared<UITableView>(CGRect{0, kPlannedCardPhotoHeight, width, 0});
    // The table is made as tall as its rows, so the outer list does the scrolling.
    table->isScrollEnabled = false;
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{photo, title, dDay, hello, table})
        content->addSubview(view);

    (void)koz_trips::size(photo, PlannedA::height, NSLayoutRelation::equal, kPlannedCardPhotoHeight);
    pin(photo, PlannedA::top, content, PlannedA::top, 0);
    koz_trips::pinSides(photo, content, 0);
    pin(table, PlannedA::top, photo, PlannedA::bottom, 0);
    koz_trips::pinSides(table, content, 0);
    pin(content, PlannedA::bottom, table, PlannedA::bottom, 10);
    tableViewHeightConstraint = koz_trips::size(table, PlannedA::height, NSLayoutRelation::equal, 0);

    countryImageView = photo;
    titleLabel = title;
    dDayLabel = dDay;
    helloMessageLabel = hello;
    tableView = table;
}

void KOZReservationPlannedTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    setupTableView();
}

// Needs the table from buildInterface and otherwise returns without touching the measuring card.
// The card class has to be registered before the dequeue at the end, which looks it up by the same
// identifier.
void KOZReservationPlannedTableViewCell::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 298;
    table->scrollsToTop = false;
    const std::string identifier(kKOZReservationOnGoingTableViewCell);
    table->registerNib(identifier, identifier);
    table->setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(shared_from_this()));
    sizingCell() = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(table->dequeueReusableCell(identifier));
}

void KOZReservationPlannedTableViewCell::setDelegate(std::weak_ptr<KOZCommonTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
    if (auto table = tableView.lock()) {
        // Only cards on display need the new delegate here; the others receive it in cellForRowAt.
        for (const auto& cell : table->visibleCells()) {
            if (auto card = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(cell)) card->delegate = delegate_;
        }
    }
}

void KOZReservationPlannedTableViewCell::setUpcommingTravel(std::shared_ptr<KOZUpcommingTravelProtocol> travel) {
    // Binding comes first because the move on the next line empties the pointer. A null trip skips
    // it, so the header and rows keep their contents while the stored trip becomes null.
    if (travel) bind(*travel);
    upcommingTravel_ = std::move(travel);
}

void KOZReservationPlannedTableViewCell::bind(const KOZUpcommingTravelProtocol& travel) {
    auto country = travel.country();
    std::string name;
    if (country) name = country->name();
    if (auto label = titleLabel.lock()) label->setText(name + " 여행");
    if (auto label = helloMessageLabel.lock()) label->setText(country ? country->helloMessage() : std::nullopt);
    reservations_ = travel.reservations();

    std::optional<std::string> photo;
    if (country)
        if (auto landscape = country->landscape())
            if (auto urls = landscape->urls()) photo = urls->medium();
    if (auto image = countryImageView.lock()) ext::load(*image, photo);

    CGFloat total = 0;
    if (auto sizing = sizingCell()) {
        // The width must be set before measuring, since it decides where the texts wrap and so how
        // tall each card is. Two cards of 220 and 260 points give a total of 480, and with 160 for
        // the photo and 10 below, a cell of 650.
        sizing->setFrame(CGRect{0, 0, SCREEN_WIDTH(), 0});
        for (const auto& reservation : reservations_) {
            sizing->setReservation(reservation);
            sizing->layoutIfNeeded();
            total += sizing->contentView()->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
        }
    }

    // A reused card shows no earlier trip's count when this one has no day.
    std::optional<std::string> dDay;
    // Only the first reservation is read and nothing is sorted here, so the count follows the
    // order in which the trip lists them.
    if (!reservations_.empty() && reservations_.front())
        if (auto begin = reservations_.front()->beginAt()) dDay = dDayText(*begin);
    if (auto label = dDayLabel.lock()) label->setText(dDay);

    if (tableViewHeightConstraint) tableViewHeightConstraint->setConstant(total);
    if (auto table = tableView.lock()) {
        CGRect frame = table->frame();
        frame.size.height = total;
        table->setFrame(frame);
        // The table gets its full height before the reload, so that the reload finds room for all
        // the rows rather than for the previous trip's number.
        layoutIfNeeded();
        table->reloadData();
    }
}

int KOZReservationPlannedTableViewCell::numberOfRowsInSection(UITableView&, int) {
    return static_cast<int>(reservations_.size());
}

std::shared_ptr<UITableViewCell> KOZReservationPlannedTableViewCell::cellForRowAt(UITableView& table,
                                                                                  const IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<KOZReservationOnGoingTableViewCell>(
        table.dequeueReusableCell(std::string(kKOZReservationOnGoingTableViewCell), indexPath));
    if (!cell) return std::make_shared<UITableViewCell>();
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Covers a row requested from an older count: reservations_ is replaced early in bind, but the
    // table reloads only at its end.
    if (row >= reservations_.size()) return cell;
    const auto& reservation = reservations_[row];
    cell->setReservation(reservation);
    cell->delegate = delegate_;
    const auto& last = reservations_.back();
    // The last card is recognised by ID, not by row. With IDs 7, 8 and 9, the first two are linked
    // and the third is not; an earlier card that shares the last one's ID is unlinked too. Setting
    // this on every request also clears the state left on a reused card.
    cell->setLinked(!(reservation && last && reservation->ID() == last->ID()));
    return cell;
}
