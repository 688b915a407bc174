// What a tap on a row of the reservation detail opens, and what each of its
// segues hands to the next screen.

#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/features/trips/KOZTripsScreens.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailETicketListViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewModel.h"
#include "traveler/features/trips/detail/KOZReservationPriceDetailViewController.h"
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraRequiredInfoViewController.h"
#include "traveler/models/trips/KOZPayment.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/support/KOZReservationDetailRow.h"

namespace {

using Row = KOZReservationDetailRow;

// Every click event posted from this file passes this name, so the taps are reported under one and
// the same screen.
constexpr std::string_view kActionsScreenName = StatPropertyValue::mytrip_detail;

// Scene registration and the check in openSegue both take the name from here. If the two differed,
// hasScene would look in another storyboard and the tap would open nothing.
std::string reservationStoryboardName() { return std::string(Storyboard::reservation.filename()); }

// The sub-screens of the detail that are scenes of "Reservation": their
// segues make them from there, so a scene not registered opens nothing.
constexpr std::string_view kSceneBackedSegues[] = {
    "KOZReservationPriceDetailViewController",
    "KOZReservationDetailETicketListViewController",
    "KOZReservationExtraRequiredInfoViewController",
};

// Exact, case-sensitive match against the short list above. openSegue uses it to decide whether a
// registered segue also needs a registered scene.
bool isSceneBacked(std::string_view identifier) {
    for (auto scene : kSceneBackedSegues)
        if (scene == identifier) return true;
    return false;
}

// The documents of an e-ticket or e-voucher offer; any other offer gives
// `none`. Without addresses or an offer the list is left as it is.
void handOverTickets(const KOZReservationProtocol& reservation, KOZReservationDetailETicketListViewController& list) {
    using TicketType = KOZReservationDetailETicketListViewController::TicketType;
    // A local copy, so moving the addresses into the list below leaves the reservation's own
    // untouched.
    auto urls = reservation.invoiceUrls();
    auto offer = reservation.offer();
    if (!urls || !offer) return;
    // ticketType() is asked for only after isTicket() has said yes; the && in both branches keeps
    // that order.
    const auto kind = offer->offerType();
    // The leading :: picks the global TicketType of the offer. Without it the name would mean the
    // alias above, which is the list screen's own type.
    if (kind.isTicket() && kind.ticketType() == ::TicketType::eTicket)
        list.ticketType = TicketType::eTicket{std::move(*urls)};
    else if (kind.isTicket() && kind.ticketType() == ::TicketType::eVoucher)
        list.ticketType = TicketType::eVoucher{std::move(*urls)};
    else
        list.ticketType = TicketType::none{};
}

}  // namespace

// Has to run before the first tap, since openSegue ignores an identifier that has no registered
// segue. The segues are registered for this class as their source, which is what hasSegue(*this,
// ...) looks up.
void KOZReservationDetailViewController::registerStoryboard() {
    using Self = KOZReservationDetailViewController;
    // The factories in the loop below capture this string by value, because they run long after
    // this function has returned.
    const auto storyboard = reservationStoryboardName();
    UIStoryboard::registerScene(storyboard, ext::typeName<Self>(), [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<Self>());
    });
    // The form is wrapped in a navigation controller of its own, so the segue's destination is
    // that wrapper. prepare therefore goes through destinationFirstController() to reach the form.
    // The cancel request below is built the same way.
    UIStoryboardSegue::registerSegue<Self>(ext::typeName<KOZTripConfirmationFormViewController>(), [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNavigationController>(std::make_shared<KOZTripConfirmationFormViewController>()));
    });
    UIStoryboardSegue::registerSegue<Self>(ext::typeName<KOZReservationCancelRequestViewController>(), [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<KOZNavigationController>(std::make_shared<KOZReservationCancelRequestViewController>()));
    });
    // These factories look the scene up in the storyboard when the segue is performed, not now.
    // The scenes can thus be registered after this call, as long as they are there by the time of
    // the tap.
    for (auto scene : kSceneBackedSegues) {
        const std::string identifier(scene);
        UIStoryboardSegue::registerSegue<Self>(identifier, [storyboard, identifier] {
            return UIStoryboard(storyboard).instantiateViewController(identifier);
        });
    }
}

// Opens a segue only when everything it needs is registered, and otherwise returns silently. The
// confirmation form and the cancel request are made directly by their factories, so for them the
// first check is enough; the price, e-ticket and extra info screens must pass both.
void KOZReservationDetailViewController::openSegue(const std::string& identifier) {
    if (!UIStoryboardSegue::hasSegue(*this, identifier)) return;
    if (isSceneBacked(identifier) && !UIStoryboard::hasScene(reservationStoryboardName(), identifier)) return;
    // The destination gets its data in prepare, which recognises it by this same identifier.
    performSegue(identifier);
}

// Turns the tapped row's kind into a click event and a screen. The event is posted before the
// attempt to open, so a tap is counted even when openSegue or openCancelPolicy then finds nothing
// to open.
void KOZReservationDetailViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    // Comes before the early returns, so a row that opens nothing does not stay highlighted.
    table.deselectRow(indexPath, true);
    auto source = viewModel_ ? viewModel_->dataSource : nullptr;
    // A null source, a missing item and an item of another type all end as a null model here, so
    // one check covers the three.
    auto model = std::dynamic_pointer_cast<KOZReservationDetailRowModelProtocol>(source ? source->item(indexPath) : nullptr);
    if (!model) return;
    using Builder = KOZStatistics2::EventBuilder;
    switch (model->row()) {
    case Row::confirmationForm:
        Builder::click_confirmation(kActionsScreenName).post();
        presentForm(FormType::confirmationForm);
        return;
    // This row posts its event inside openETicket, because without invoice addresses the tap is
    // not counted.
    case Row::eTicket: openETicket(); return;
    case Row::extraRequired:
        Builder::click_userinfo(kActionsScreenName).post();
        openSegue("KOZReservationExtraRequiredInfoViewController");
        return;
    case Row::price:
        Builder::click_price(kActionsScreenName).post();
        openSegue("KOZReservationPriceDetailViewController");
        return;
    case Row::receipt:
        Builder::click_receipt(kActionsScreenName).post();
        presentForm(FormType::receipt);
        return;
    case Row::cancelPolicy:
        Builder::click_crpolicy(kActionsScreenName).post();
        openCancelPolicy();
        return;
    // Both kinds lead to the same request screen and count as the same event.
    case Row::cancel:
    case Row::cancelRequest:
        Builder::click_requestcancel(kActionsScreenName).post();
        openSegue(ext::typeName<KOZReservationCancelRequestViewController>());
        return;
    // Rows that just show information: no event and no screen. There is no default, so a new kind
    // has to be given its own case to do anything.
    case Row::progress:
    case Row::number:
    case Row::date:
    case Row::traveler:
    case Row::concept_:
    case Row::options:
    case Row::account:
    case Row::cancelComplete:
    case Row::cancelDisable:
    case Row::notUse: return;
    }
}

// Chooses between web view and list by the number of addresses. One non-empty address goes to the
// web view; two addresses, an empty list, or a single empty string go to the list screen. No
// addresses at all (nullopt) ends the tap before the event.
void KOZReservationDetailViewController::openETicket() {
    auto reservation = viewModel_ ? viewModel_->reservation() : nullptr;
    const auto urls = reservation ? reservation->invoiceUrls() : std::nullopt;
    if (!urls) return;
    KOZStatistics2::EventBuilder::click_voucher(kActionsScreenName).post();
    // The size is tested first because front() on an empty vector is undefined.
    if (urls->size() == 1 && !urls->front().empty()) {
        // One ticket opens in the in-app web view, titled with the offer;
        // an address that is not a web address opens nothing.
        auto offer = reservation->offer();
        // Returns without falling back to the list; the click has already been posted by then.
        if (!offer || !ext::isWebAddress(urls->front())) return;
        (void)navigator().push(KOZWebLink(WebViewType(WebViewType::customUrl{urls->front(), offer->title()})));
        return;
    }
    // The literal must stay equal to ext::typeName of the list class, since prepare compares with
    // that. If they drift apart, the list opens without its tickets.
    openSegue("KOZReservationDetailETicketListViewController");
}

// The policy page is found by the offer's ID, not the reservation's, so a reservation without an
// offer opens nothing.
void KOZReservationDetailViewController::openCancelPolicy() {
    auto reservation = viewModel_ ? viewModel_->reservation() : nullptr;
    auto offer = reservation ? reservation->offer() : nullptr;
    if (!offer) return;
    (void)navigator().push(KOZWebLink(WebViewType(WebViewType::cancelRefundRelation{offer->ID()})));
}

// Hands the destination its data before it is shown. Each branch casts the destination and skips
// it on a type mismatch, and without a reservation nothing is handed over, so the next screen
// keeps its own defaults.
void KOZReservationDetailViewController::prepare(UIStoryboardSegue& segue, const std::any&) {
    const auto& identifier = segue.identifier();
    auto reservation = viewModel_ ? viewModel_->reservation() : nullptr;
    if (!reservation) return;
    auto first = segue.destinationFirstController();
    if (identifier == ext::typeName<KOZTripConfirmationFormViewController>()) {
        // shouldPresentFormType is read at this moment, so it has to be set before the segue is
        // performed; it decides which form the shared screen shows.
        if (auto form = std::dynamic_pointer_cast<KOZTripConfirmationFormViewController>(first))
            form->data = KOZTripConfirmationFormViewController::Data{reservation, shouldPresentFormType, true};
    } else if (identifier == ext::typeName<KOZReservationPriceDetailViewController>()) {
        if (auto price = std::dynamic_pointer_cast<KOZReservationPriceDetailViewController>(first)) {
            price->totalPrice = reservation->totalPrice();
            price->couponCode = reservation->couponCode();
            // A reservation may have no payment. The null price passed on then makes the price
            // screen show "0원" as the paid amount.
            auto payment = reservation->payment();
            price->paymentPrice = payment ? payment->price() : nullptr;
            price->userPoint = reservation->userPoint();
        }
    } else if (identifier == ext::typeName<KOZReservationCancelRequestViewController>()) {
        if (auto cancel = std::dynamic_pointer_cast<KOZReservationCancelRequestViewController>(first))
            cancel->setReservation(reservation);
    } else if (identifier == "KOZRegistReviewViewController") {
        // A hook set from outside, so it may be empty; the review screen is then opened without
        // the reservation's ID.
        const auto& prepareReview = KOZTripsScreens::shared().prepareRegistReview;
        if (prepareReview && first) prepareReview(*first, reservation->ID());
    } else if (identifier == ext::typeName<KOZReservationDetailETicketListViewController>()) {
        if (auto list = std::dynamic_pointer_cast<KOZReservationDetailETicketListViewController>(first))
            handOverTickets(*reservation, *list);
    } else if (identifier == ext::typeName<KOZReservationExtraRequiredInfoViewController>()) {
        auto extra = std::dynamic_pointer_cast<KOZReservationExtraRequiredInfoViewController>(first);
        // Both are checked so that missing infos leave the screen's own value in place.
        if (auto infos = reservation->extraInfos(); extra && infos) extra->reservationExtraInfos = std::move(infos);
    }
}
