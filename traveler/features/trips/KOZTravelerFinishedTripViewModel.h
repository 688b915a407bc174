#pragma once

#include "traveler/features/trips/internal/KOZPastTripLists.h"
#include "traveler/models/core/Requestable.h"

#include <memory>
#include <optional>
#include <vector>

class KOZFinishedTripModel;
class KOZReservationProtocol;
class KOZReservationsFinishProtocol;
class KOZTravelerFinishedTripViewController;
class TableViewDataSource;
class UITableView;

// The past trips list: asks for the finished trips (GET
// /traveler/reservations/finish), keeps them split into trips awaiting a
// review and reviewed trips, in the server's order, and builds the rows:
// the review banner, the unreviewed cards, the "작성된 후기(n)" header and
// the reviewed cards, each group in its own section.
//
// Every successful answer with a model replaces both lists; only the answer
// to the latest request is handled. The banner shows while it is offered,
// the process has not closed it and there is a trip at all; closing it
// keeps it away until the next launch. The screen is held weakly, and the
// rows' closures hold this model weakly: nothing here keeps the screen
// alive, and an answer or tap after it has gone changes nothing visible.
// Main thread only.
class KOZTravelerFinishedTripViewModel : public std::enable_shared_from_this<KOZTravelerFinishedTripViewModel> {
public:
    enum class Section : int { banner = 0, unreviewedReservations = 1, reviewedReservationsSection = 2, reviewedReservations = 3 };

    KOZTravelerFinishedTripViewModel() = default;
    explicit KOZTravelerFinishedTripViewModel(std::weak_ptr<KOZTravelerFinishedTripViewController> delegate)
        : delegate(std::move(delegate)) {}

    std::weak_ptr<KOZTravelerFinishedTripViewController> delegate;
    std::shared_ptr<TableViewDataSource> tableViewDataSource;
    std::vector<std::shared_ptr<KOZReservationProtocol>> unreviewedReservations;
    std::vector<std::shared_ptr<KOZReservationProtocol>> reviewedReservations;
    bool isOpenedSuggestReviewCell = false;

    // Rebuilds every row from the two lists and reloads the table.
    virtual void updateNewValue();
    // Removes a shown banner with an animation and keeps it away for the
    // rest of the process; nothing when none is shown.
    virtual void removeBannerModel();
    virtual void setupTableViewSection(const std::shared_ptr<UITableView>& tableView);
    // A first load or a reload shows the screen's full-screen indicator; a
    // refresh (isRefresh) only the pull's own spinner.
    virtual void request(bool isRefresh = false);
    virtual void processGET(const KOZRequestResult<KOZReservationsFinishProtocol>& result, bool isRefresh);

    // Forgets a request on its way, so its answer changes nothing.
    void cancelRequest();
    bool isRequesting() const;

    virtual ~KOZTravelerFinishedTripViewModel() = default;

private:
    std::shared_ptr<KOZFinishedTripModel> tripModel(const std::shared_ptr<KOZReservationProtocol>& reservation,
                                                          bool reviewed);

    koz_past_trips::LatestRequest latestRequest_;
};
