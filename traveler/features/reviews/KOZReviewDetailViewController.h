#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/features/reviews/KOZReviewDetailViewModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>
#include <optional>

class KOZReservationProtocol;

// The name of the screen's nib.
extern const std::string kKOZReviewDetailViewController;

// "나의 후기": the traveller's own review of one finished trip, with the
// trip's summary above it and the guide's answer below it when there is one
// (rows and deletion: KOZReviewDetailViewModel). The opener sets
// `viewModel->setReservation(...)` before the view loads.
//
// Modify posts the "write review from my trips" click and presents the
// review writer, the scene "KOZRegistReviewNavigationController" of the
// "Reservation" storyboard, for the trip; without that scene nothing opens.
// "ReservationsFinishedWriteReview" carrying a review ("review") with the
// shown review's id replaces the shown review and rebuilds the rows; any
// other is ignored. Owned by its navigation stack; main thread only.
class KOZReviewDetailViewController : public KOZViewController, public UITableViewDelegate {
public:
    KOZReviewDetailViewController();
    ~KOZReviewDetailViewController() override;

    std::weak_ptr<UITableView> tableView;
    const std::shared_ptr<KOZReviewDetailViewModel> viewModel;

    RequestState state() const { return state_; }
    // Loading starts the indicator, loaded stops it.
    void setState(RequestState state);

    virtual void didFinishRegistReview(const Notification& notification);
    virtual void setup(const std::shared_ptr<UITableView>& tableView);
    virtual void setupViewModel();
    virtual void goToWriteReview(std::int64_t reservationID = -1,
                                 std::shared_ptr<KOZReservationProtocol> reservation = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    RequestState state_ = RequestState::notLoaded;
    std::optional<NotificationToken> observer_;
};
