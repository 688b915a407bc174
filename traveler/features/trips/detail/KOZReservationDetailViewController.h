#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/ui/base/KOZViewController.h"
#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZGuideProtocol;
class KOZLoadFailureView;
class KOZOfferProtocol;
class KOZReservationDetailViewModel;
class KOZReservationProtocol;

// One reservation of the signed-in traveller, "예약 상세": its progress,
// documents and e-tickets, information, price and receipt rows and its
// cancellation policy with the cancel actions, and "고객센터" in the bar.
//
// Openers set `reservationID` only, then push it or present it as the root
// of a navigation stack. Its view model loads the reservation once; the
// screen reloads it on "ReservationsUpdateDetail" and
// "ReservationsFinishedWriteReview", redraws it without a request from the
// reservation a "ReservationsFinishedCancel(Request)" carries under
// "reservation" — only when that is this screen's reservation — and closes
// on "ReservationsDismissDetail". Without an id it sends nothing and shows
// an empty table.
//
// A tap is decided by the tapped row's kind, never its position; each that
// leads somewhere posts its event first. Sub-screens are reached by segues
// named after their classes (registerStoryboard()); a scene that is not
// there opens nothing. Owned by its navigation stack; the view model, its
// handlers and the observers hold it weakly. Main thread only.
class KOZReservationDetailViewController : public KOZViewController, public UITableViewDelegate {
public:
    using FormType = KOZTripConfirmationFormViewModel::FormType;

    KOZReservationDetailViewController();
    ~KOZReservationDetailViewController() override;

    std::optional<std::int64_t> reservationID;
    // The document the next segue to the trip document screen shows.
    FormType shouldPresentFormType = FormType::confirmationForm;

    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    const std::shared_ptr<KOZReservationDetailViewModel>& viewModel() const { return viewModel_; }
    // Over the table: why the reservation failed to load while none shows;
    // the screen asks again when it is shown again.
    const std::shared_ptr<KOZLoadFailureView>& loadFailureView() const { return loadFailureView_; }

    virtual void setupViewModel();
    virtual void didCancelReservation(const Notification& notification);
    virtual void didCancelRequestReservation(const Notification& notification);
    // Shows the reservation at once, without a request, then scrolls to the
    // top on the next turn of the main queue.
    virtual void update(const std::shared_ptr<KOZReservationProtocol>& reservation);
    // Loads the held reservation again.
    virtual void refresh();
    // The customer service screen, pushed without the tab bar.
    void rightButtonAction() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void prepare(UIStoryboardSegue& segue, const std::any& sender) override;

    // UITableViewDelegate
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

    // The scene of "Reservation" and the segues this screen performs to the
    // screens of its own feature. The review form's segue, which belongs to
    // another feature, is registered by the application.
    static void registerStoryboard();

private:
    void setupTableView();
    // Once a load has ended: says its failure while no reservation shows.
    void showLoadFailure();
    void registerNotifications();
    void takeCanceledReservation(const Notification& notification);
    // Performs the segue when its destination can be made; otherwise nothing.
    void openSegue(const std::string& identifier);
    void pushOffer(const std::shared_ptr<KOZOfferProtocol>& offer);
    void pushGuide(const std::shared_ptr<KOZGuideProtocol>& guide);
    void presentForm(FormType type);
    void presentRegistReview();
    void openETicket();
    void openCancelPolicy();

    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<KOZLoadFailureView> loadFailureView_;
    std::shared_ptr<KOZReservationDetailViewModel> viewModel_;
    std::vector<NotificationToken> observers_;
    // This reservation and its review: a write of either the outbox
    // settled reads the reservation again.
    KOZOutboxWatch outboxWatch_;
};
