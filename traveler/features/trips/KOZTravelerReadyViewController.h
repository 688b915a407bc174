#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/trips/KOZReadyTripEmptyTableViewCell.h"
#include "traveler/features/trips/internal/KOZPastTripLists.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/failure/KOZLoadHeal.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZNoDataEmptyView;
class KOZPopularsProtocol;
class KOZReservationProtocol;
class KOZReservationsOnGoingProtocol;
class KOZUpcommingTravelProtocol;
class UIRefreshControl;

// The reservations tab: the signed-in traveller's reservations not yet
// confirmed ("확정 전 여행", ongoing cards) and confirmed upcoming travels
// ("확정된 여행", one card per country), else one empty trips cell with the
// popular cities. The title counts the trips; the bar button opens the
// flight reservation list.
//
// Requests: the trips when the view loads, on pull-to-refresh and on
// refresh() (login, authentication refresh, purchase, list update); the
// popular cities once when the view loads and the process-wide list is
// empty. An answer for a request that a newer one replaced is dropped.
// Until the first answer the list is one empty section; a failure before
// any trips have loaded shows the failure with a retry (never the empty
// trips cell), a later failure keeps the rows. Logout empties the lists and
// shows the empty trips cell.
//
// Every failed load heals: the failure shown is the placeholder's load of
// the kit's heal; trips failed under the rows and the popular cities are
// loads of the screen's own heal (KOZLoadHeal, watching the list). When the
// network answers again each is asked once, at once while the tab shows,
// else when it is shown again (viewWillAppear); appearing again asks nothing
// while nothing failed.
//
// Rows report taps themselves: a card opens its reservation's detail
// ("koz://reservations/<id>"), a preview button the quote document, a city
// its page. Made by the tab bar through the application; observers and
// request completions hold it weakly. Main thread only.
class KOZTravelerReadyViewController : public KOZViewController,
                                       public UITableViewDataSource,
                                       public UITableViewDelegate,
                                       public KOZCommonTableViewCellDelegate,
                                       public KOZReadyTripEmptyTableViewCellDelegate {
public:
    using TripsResult = std::expected<std::shared_ptr<KOZReservationsOnGoingProtocol>, KOZErrorData>;
    using PopularsResult = std::expected<std::shared_ptr<KOZPopularsProtocol>, KOZErrorData>;

    KOZTravelerReadyViewController();
    ~KOZTravelerReadyViewController() override;

    std::weak_ptr<UITableView> tableView;
    const std::string kHeaderCell = "kHeaderCell";
    std::vector<std::shared_ptr<KOZReservationProtocol>> ongoingReservations;
    std::vector<std::shared_ptr<KOZUpcommingTravelProtocol>> upcommingTravels;
    bool isLoaded = false;
    const std::shared_ptr<UIRefreshControl> refreshControl;
    // Shown in place of the rows when the trips could not be loaded before
    // any had been.
    std::weak_ptr<KOZNoDataEmptyView> failureView;

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void request();
    void refresh();
    void requestGetPopularCities();
    void processRequest(const TripsResult& result);
    void processGetPopularCities(const PopularsResult& result);
    void updateNavigationBar();
    void updateRightBarButton();
    void presentFlightReservationList();
    void setupTableView();
    void registerNotification();

    // Notification handlers.
    void loginSuccess();
    void logoutSuccess();
    void presentConfirmationForm(const Notification& notification);
    void didSuccessPurchase();
    void didCancelReservation(const Notification& notification);

    // Whether the failure of a first load is on screen.
    bool isShowingFailure() const { return showsFailure_; }

    // UITableViewDataSource
    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    // UITableViewDelegate
    std::optional<CGFloat> heightForHeaderInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UIView> viewForHeaderInSection(UITableView& tableView, int section) override;
    // KOZCommonTableViewCellDelegate
    void didSelectCell(const std::shared_ptr<UITableViewCell>& cell) override;
    // KOZReadyTripEmptyTableViewCellDelegate
    void didSelectCity(const std::string& cityKeyName, const std::string& countryKeyName) override;
    void didSelect(const std::shared_ptr<KOZCityProtocol>& city,
                   const std::shared_ptr<KOZCountryProtocol>& country) override;

private:
    std::shared_ptr<UITableViewCell> ongoingCell(UITableView& tableView, const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> plannedCell(UITableView& tableView, const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> emptyCell(UITableView& tableView, const IndexPath& indexPath);
    std::size_t total() const { return ongoingReservations.size() + upcommingTravels.size(); }
    bool showsTrips() const { return isLoaded && total() > 0; }
    void setShowsFailure(bool shows, const KOZErrorData* error = nullptr);
    void reloadTable();
    std::weak_ptr<KOZTravelerReadyViewController> weakSelf();

    std::vector<NotificationToken> observers_;
    // Every trip's reservation and review: a cancellation or a review
    // the outbox settled reads the list again.
    KOZOutboxWatch outboxWatch_;
    koz_past_trips::LatestRequest latestRequest_;
    KOZLoadHeal heal_;
    bool hasLoadedTrips_ = false;
    bool showsFailure_ = false;
};
