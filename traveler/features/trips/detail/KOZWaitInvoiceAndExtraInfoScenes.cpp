/*
 * Tells the storyboard layer how to make two screens by name; a screen is built only when its
 * factory runs. Each name serves as both scene and segue identifier. The quote request comes in
 * two forms, bare as a scene and inside a navigation controller as a segue's destination, while
 * the extra information screen is the same in both.
 */
#include "traveler/features/trips/detail/KOZWaitInvoiceAndExtraInfoScenes.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "traveler/config/Storyboard.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoice.h"
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraInfosTableViewCell.h"
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraRequiredInfoViewController.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/CellNib.h"

namespace {

// Each call makes a new screen in a new stack, so text from an earlier presentation does not carry
// over.
std::shared_ptr<UIViewController> makeWaitInvoiceStack() {
    return std::make_shared<KOZNavigationController>(std::make_shared<KOZReservationRequestWaitInvoice>());
}

std::shared_ptr<UIViewController> makeExtraRequiredInfo() {
    return std::make_shared<KOZReservationExtraRequiredInfoViewController>();
}

}  // namespace

void registerWaitInvoiceAndExtraInfoScenes() {
    const std::string storyboard(Storyboard::reservation.filename());
    const std::string waitInvoice = "KOZReservationRequestWaitInvoice";
    const std::string extraInfo = "KOZReservationExtraRequiredInfoViewController";
    // The scene is the bare screen, so code that asks for it by name gets the class whose fields
    // it has to set, not a navigation controller around it.
    UIStoryboard::registerScene(storyboard, waitInvoice,
                                [] { return std::make_shared<KOZReservationRequestWaitInvoice>(); });
    UIStoryboard::registerScene(storyboard, extraInfo, makeExtraRequiredInfo);
    UIStoryboardSegue::registerStoryboardSegue(storyboard, waitInvoice, makeWaitInvoiceStack);
    // Not wrapped, because a navigation controller cannot be pushed onto another one's stack.
    UIStoryboardSegue::registerStoryboardSegue(storyboard, extraInfo, makeExtraRequiredInfo);
    // The document screen is also made outside the storyboard (the
    // reservations tab presents it directly).
    UIStoryboardSegue::registerSegue<KOZTripConfirmationFormViewController>(waitInvoice, makeWaitInvoiceStack);
    registerCellNib<KOZReservationExtraInfosTableViewCell>();
}
