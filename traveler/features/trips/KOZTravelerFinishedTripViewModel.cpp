/*
 * Keeps finished trips in two lists, unreviewed and reviewed, and turns them into the rows of four
 * table sections. An answer runs from request() through the ticket check to processGET, which
 * replaces both lists, has the screen update its background and then rebuilds the sections in
 * updateNewValue(). Row actions travel the other way, through weak pointers to this model and to
 * its delegate. setupTableViewSection() must come before any row can show; until then
 * updateNewValue() returns at once and the lists just wait.
 */
#include "traveler/features/trips/KOZTravelerFinishedTripViewModel.h"

#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/trips/KOZTravelerFinishedTripViewController.h"
#include "traveler/features/trips/rows/KOZFinishedTripSectionHeaderTableViewCell.h"
#include "traveler/features/trips/rows/KOZFinishedTripTableViewCell.h"
#include "traveler/features/trips/rows/KOZHomeInduceEpilogueTableViewCell.h"
#include "traveler/models/trips/KOZReservations.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestTrips.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "platform/ui/controls/UIRefreshControl.h"

#include <string>

namespace {

using FinishedTripSection = KOZTravelerFinishedTripViewModel::Section;

// The enumerator's value is the section number used for adding, for looking up and for the
// banner's index paths, so changing the enum's values changes all three.
constexpr int finishedTripSectionIndex(FinishedTripSection section) { return static_cast<int>(section); }

}  // namespace

void KOZTravelerFinishedTripViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    tableViewDataSource = TableViewDataSource::make(tableView);
    // Clears the data source before adding, so a second setup does not double the sections. All
    // four are added even while they have no rows, which keeps their numbers fixed when the banner
    // or the header is absent.
    tableViewDataSource->removeAllSections();
    for (auto section : {FinishedTripSection::banner, FinishedTripSection::unreviewedReservations,
                         FinishedTripSection::reviewedReservationsSection, FinishedTripSection::reviewedReservations})
        tableViewDataSource->addSection(finishedTripSectionIndex(section));
    updateNewValue();
}

std::shared_ptr<KOZFinishedTripModel> KOZTravelerFinishedTripViewModel::tripModel(
    const std::shared_ptr<KOZReservationProtocol>& reservation, bool reviewed) {
    std::weak_ptr<KOZTravelerFinishedTripViewModel> weak = weak_from_this();
    // Each closure reaches the screen through this model, both held weakly;
    // the trip itself is the closure's own.
    auto call = [weak, reservation](void (KOZTravelerFinishedTripViewController::*operation)(
                    const std::shared_ptr<KOZReservationProtocol>&)) {
        return [weak, reservation, operation] {
            auto self = weak.lock();
            auto screen = self ? self->delegate.lock() : nullptr;
            if (screen) ((*screen).*operation)(reservation);
        };
    };
    using Screen = KOZTravelerFinishedTripViewController;
    // An unreviewed trip gets a callable that does nothing for its review. Both branches are
    // wrapped in Handler because two different closure types have no common type for the
    // conditional.
    return std::make_shared<KOZFinishedTripModel>(
        reservation, call(&Screen::goToReservationDetail), call(&Screen::goToWriteReview),
        reviewed ? KOZFinishedTripModel::Handler(call(&Screen::goToReviewDetail)) : KOZFinishedTripModel::Handler([] {}));
}

void KOZTravelerFinishedTripViewModel::updateNewValue() {
    if (!tableViewDataSource) return;
    // Rows are rebuilt from nothing each time; without this, a second call would append the same
    // trips again.
    for (const auto& section : tableViewDataSource->sections()) section->removeAll();
    auto sectionAt = [this](FinishedTripSection section) {
        return tableViewDataSource->section(finishedTripSectionIndex(section));
    };
    const bool hasTrips = !unreviewedReservations.empty() || !reviewedReservations.empty();
    if (isOpenedSuggestReviewCell && hasTrips) {
        std::weak_ptr<KOZTravelerFinishedTripViewModel> weak = weak_from_this();
        if (auto banner = sectionAt(FinishedTripSection::banner)) {
            // The model holds the data source, which holds this row and its closure, so a strong
            // pointer here would be a cycle.
            banner->append(std::make_shared<KOZHomeInduceEpilogueModel>([weak] {
                auto self = weak.lock();
                if (!self) return;
                KOZLog("isOpenedSuggestReviewCell");
                // Cleared first, so a later updateNewValue() does not bring the banner back.
                self->isOpenedSuggestReviewCell = false;
                self->removeBannerModel();
            }));
        }
    }
    if (auto section = sectionAt(FinishedTripSection::unreviewedReservations)) {
        for (const auto& reservation : unreviewedReservations) section->append(tripModel(reservation, false));
    }
    // The count header appears only with reviewed trips: three of them give "작성된 후기(3)", and none
    // leaves both sections empty.
    if (!reviewedReservations.empty()) {
        if (auto header = sectionAt(FinishedTripSection::reviewedReservationsSection)) {
            header->append(std::make_shared<KOZFinishedTripSectionHeaderModel>(
                "작성된 후기(" + std::to_string(reviewedReservations.size()) + ")"));
        }
        if (auto section = sectionAt(FinishedTripSection::reviewedReservations)) {
            for (const auto& reservation : reviewedReservations) section->append(tripModel(reservation, true));
        }
    }
    // One reload after all sections are filled, so the table does not see a half-built list.
    tableViewDataSource->reloadData();
}

void KOZTravelerFinishedTripViewModel::removeBannerModel() {
    if (!tableViewDataSource) return;
    auto banner = tableViewDataSource->section(finishedTripSectionIndex(FinishedTripSection::banner));
    if (!banner || banner->items.empty()) return;
    // The paths are collected while the items are still there, since their number sets how many
    // rows to delete.
    std::vector<IndexPath> rows;
    for (int row = 0; row < static_cast<int>(banner->items.size()); ++row)
        rows.emplace_back(row, finishedTripSectionIndex(FinishedTripSection::banner));
    // processGET reads this setting again at the next answer, so without this line a reload would
    // bring the closed banner back.
    setShouldOpenSuggestReviewCellForTravelerMenu(false);
    // The items go before the table deletes its rows: it compares row counts afterwards, and one
    // deleted row must take the section from 1 to 0.
    banner->removeAll();
    if (auto table = tableViewDataSource->tableView()) table->deleteRows(rows, UITableViewRowAnimation::automatic);
}

void KOZTravelerFinishedTripViewModel::request(bool isRefresh) {
    // isRefresh decides only about the indicator; the request is sent either way, even with the
    // screen gone.
    if (auto screen = delegate.lock(); screen && !isRefresh) screen->startIndicator();
    const auto ticket = latestRequest_.begin();
    std::weak_ptr<KOZTravelerFinishedTripViewModel> weak = weak_from_this();
    KOZRequest::traveler::reservations::finish(
        [weak, ticket, isRefresh](const KOZRequestResult<KOZReservationsFinishProtocol>& result) {
            auto self = weak.lock();
            // An answer whose ticket is no longer current stops here, before it can touch the
            // lists or the indicator.
            if (!self || !self->latestRequest_.finish(ticket)) return;
            self->processGET(result, isRefresh);
        });
}

void KOZTravelerFinishedTripViewModel::cancelRequest() { latestRequest_.cancel(); }

bool KOZTravelerFinishedTripViewModel::isRequesting() const { return latestRequest_.inFlight(); }

// The flag goes unused: the indicator and the spinner are both ended, whichever of them was
// started.
void KOZTravelerFinishedTripViewModel::processGET(const KOZRequestResult<KOZReservationsFinishProtocol>& result,
                                                  bool) {
    auto screen = delegate.lock();
    if (screen) {
        screen->stopIndicator();
        screen->refreshControl->endRefreshing();
        // Set before the result is examined, so a failure counts as handled too, and the
        // background update below already sees it.
        screen->isLoaded = true;
    }
    if (!result) {
        KOZNetManager::showErrorAlertIfNeeded(result.error());
        // Rows already shown stay; with none, the failure takes their place.
        if (screen && unreviewedReservations.empty() && reviewedReservations.empty())
            screen->showLoadFailure(result.error());
        return;
    }
    const auto& model = *result;
    // A success without a model keeps the rows on hand.
    if (!model) return;
    unreviewedReservations.clear();
    reviewedReservations.clear();
    if (auto unreviewed = model->unreviewedReservations()) {
        // The saved setting decides about the banner only when the answer has an unreviewed list;
        // without one the banner stays away even if there are reviewed trips.
        isOpenedSuggestReviewCell = shouldOpenSuggestReviewCellForTravelerMenu();
        unreviewedReservations = *unreviewed;
    } else {
        isOpenedSuggestReviewCell = false;
    }
    if (auto reviewed = model->reviewedReservations()) reviewedReservations = *reviewed;
    // Comes after both lists are assigned, because the screen reads them to tell whether it is
    // empty.
    if (screen) screen->updateBackgroundViewInTableView();
    updateNewValue();
}
