/*
 * Turns calls about a traveller's reservations, cancellations, invoices and reviews into GET, PUT,
 * POST and DELETE requests. Each function builds a sub-path and parameters, then passes them with
 * the completion to a verb of the endpoint struct whose answer model fits. Several structs share
 * one path, so the choice of struct decides how the answer is read, not where the request goes.
 * Nothing is kept between calls.
 */
#include "traveler/request/endpoints/KOZRequestTrips.h"

#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZReservations.h"
#include "traveler/models/common/KOZReview.h"
#include "traveler/models/common/KOZReviewNew.h"
#include "traveler/request/core/KOZEndpoint.h"
#include "traveler/request/core/Param.h"

namespace KOZRequest::traveler {

using koz_endpoint::idPath;

namespace {

// Shared by cancel and cancelRequest, so a key changed here changes both forms. The test is for
// presence, not for content: a reason of "" with the rest missing gives one entry, "reason" with
// an empty text, and five missing values give an empty set. All five arguments have the same type,
// so two swapped at a call would still compile and send an account number under the wrong key.
KOZRequestParameters cancelParameters(std::optional<std::string> reason, std::optional<std::string> reasonItem,
                                      std::optional<std::string> bankCode, std::optional<std::string> accountNumber,
                                      std::optional<std::string> receiverName) {
    KOZRequestParameters parameters;
    if (reason) parameters["reason"] = std::move(*reason);
    if (reasonItem) parameters["reason_item"] = std::move(*reasonItem);
    if (bankCode) parameters["bank_code"] = std::move(*bankCode);
    if (accountNumber) parameters["account_number"] = std::move(*accountNumber);
    if (receiverName) parameters["receiver_name"] = std::move(*receiverName);
    return parameters;
}

}  // namespace

// ---- reservations ------------------------------------------------------------

void reservations::ongoing(KOZRequestCompletion<DataType> completionHandler) {
    get("/ongoing", std::nullopt, std::move(completionHandler));
}

// The path of finished already ends in "/finish", so no sub-path is given. The inherited get would
// read the answer as ongoing reservations.
void reservations::finish(KOZRequestCompletion<KOZReservationsFinishProtocol> completionHandler) {
    finished::get(std::nullopt, std::nullopt, std::move(completionHandler));
}

void reservations::cancel(KOZRequestCompletion<KOZReservationsProtocol> completionHandler) {
    // The overload without a page asks for the first one, as pages count from 1.
    cancel(1, std::move(completionHandler));
}

// Despite its name this cancels nothing: it lists reservations whose status is "cancel".
// Cancelling one is the work of reservation::cancel.
void reservations::cancel(std::int64_t page, KOZRequestCompletion<KOZReservationsProtocol> completionHandler) {
    KOZRequestParameters parameters;
    parameters[std::string(Param::status)] = "cancel";
    parameters[std::string(Param::page)] = page;
    // Uses list, not the inherited get: both have the same path, but list reads the answer as
    // KOZReservations.
    list::get(std::nullopt, parameters, std::move(completionHandler));
}

// For id 42 the sub-path is "/42", so the request is GET /traveler/reservations/42, read as a
// single reservation.
void reservations::ID(std::int64_t id, KOZRequestCompletion<KOZReservationProtocol> completionHandler) {
    reservation::get(idPath(id), std::nullopt, std::move(completionHandler));
}

// ---- reservation -------------------------------------------------------------

void reservations::reservation::cancel(std::int64_t ID, std::optional<std::string> reason,
                                       std::optional<std::string> reasonItem, std::optional<std::string> bankCode,
                                       std::optional<std::string> accountNumber,
                                       std::optional<std::string> receiverName,
                                       KOZRequestCompletion<DataType> completionHandler) {
    // For ID 42 this is PUT on "/42/cancel". The std::nullopt after the form means no image parts;
    // the same slot carries the photo in review::register_.
    put(idPath(ID, "/cancel"),
        cancelParameters(std::move(reason), std::move(reasonItem), std::move(bankCode), std::move(accountNumber),
                         std::move(receiverName)),
        std::nullopt, std::move(completionHandler));
}

// Takes the same form as cancel but differs in verb and suffix: POST on "/cancel-request" against
// PUT on "/cancel". Keep the pair together, since the form alone does not tell the server which
// one is meant.
void reservations::reservation::cancelRequest(std::int64_t ID, std::optional<std::string> reason,
                                              std::optional<std::string> reasonItem,
                                              std::optional<std::string> bankCode,
                                              std::optional<std::string> accountNumber,
                                              std::optional<std::string> receiverName,
                                              KOZRequestCompletion<DataType> completionHandler) {
    post(idPath(ID, "/cancel-request"),
         cancelParameters(std::move(reason), std::move(reasonItem), std::move(bankCode), std::move(accountNumber),
                          std::move(receiverName)),
         std::nullopt, std::move(completionHandler));
}

// Without a message the PUT still goes out, with an empty parameter set; the sub-path alone
// carries the request.
void reservations::reservation::waitInvoice(std::int64_t ID, std::optional<std::string> message,
                                            KOZRequestCompletion<DataType> completionHandler) {
    KOZRequestParameters parameters;
    if (message) parameters["message"] = std::move(*message);
    put(idPath(ID, "/wait-invoice"), parameters, std::nullopt, std::move(completionHandler));
}

// The address is a required argument, so "email" is present in each request, even when the text is
// empty.
void reservations::reservation::sendInvoiceMail(std::int64_t ID, const std::string& email,
                                                KOZRequestCompletion<DataType> completionHandler) {
    KOZRequestParameters parameters;
    parameters[std::string(Param::email)] = email;
    post(idPath(ID, "/send-invoice-mail"), parameters, std::nullopt, std::move(completionHandler));
}

// ---- review --------------------------------------------------------------------

void reservations::review::get(std::int64_t reservationID, KOZRequestCompletion<DataType> completionHandler) {
    get(idPath(reservationID, "/review"), std::nullopt, std::move(completionHandler));
}

// Builds the form in two parts: message, score and photo_destroy are set on each call, while
// keywords, the comment to the guide and the photo are added when given. The photo and
// isDeletePhoto are independent, and neither is checked against the other.
void reservations::review::register_(std::int64_t reservationID, const std::string& message, std::int64_t score,
                                     std::optional<Data> photo, bool isDeletePhoto,
                                     std::optional<std::vector<std::string>> keywords,
                                     std::optional<std::string> commentToGuide,
                                     KOZRequestCompletion<DataType> completionHandler) {
    KOZRequestParameters parameters;
    parameters["message"] = message;
    parameters["score"] = score;
    // The server reads this flag as text.
    parameters["photo_destroy"] = isDeletePhoto ? "true" : "false";
    // A missing list leaves the key out, while an empty list still sets it, so the two stay
    // distinct. Two keywords "food" and "guide" become a list of two in that order.
    if (keywords) {
        // The range constructor turns each string into a Variant, which the parameter set needs
        // for a list value.
        Variant::List list(keywords->begin(), keywords->end());
        parameters["review_keywords"] = std::move(list);
    }
    if (commentToGuide) parameters["comment_to_guide"] = std::move(*commentToGuide);
    // Stays empty without a photo, so post can tell a plain form from an upload.
    std::optional<KOZImageParameters> imageParameters;
    if (photo) imageParameters = KOZImageParameters{{"photo", std::move(*photo)}};
    // Posts to the same "/<id>/review" that get and delete_ use, so a reservation's review is
    // addressed by the reservation id throughout.
    post(idPath(reservationID, "/review"), parameters, imageParameters, std::move(completionHandler));
}

// The trailing underscore is there because delete is a C++ keyword, as register is for register_.
// This overload forwards to the inherited three-argument delete_, kept visible by the using
// declaration.
void reservations::review::delete_(std::int64_t ID, KOZRequestCompletion<DataType> completionHandler) {
    delete_(idPath(ID, "/review"), std::nullopt, std::move(completionHandler));
}

// ---- reviewNew -----------------------------------------------------------------

void reservations::reviewNew::getNewReview(std::int64_t reservationID,
                                           KOZRequestCompletion<DataType> completionHandler) {
    get(idPath(reservationID, "/review/new"), std::nullopt, std::move(completionHandler));
}

}  // namespace KOZRequest::traveler

// The standard verbs of these endpoints, made here where their models are complete.
template struct GetVerb<KOZRequest::traveler::reservations, KOZReservationsOnGoing, KOZReservationsOnGoingProtocol>;
// These lines mirror the base lists in the header, with the same three arguments: endpoint, model,
// answer type. A verb added to a struct there needs its line here too.
template struct GetVerb<KOZRequest::traveler::reservations::finished,
                        KOZReservationsFinish, KOZReservationsFinishProtocol>;
template struct GetVerb<KOZRequest::traveler::reservations::list, KOZReservations, KOZReservationsProtocol>;
// reservation derives from three verbs, so it has three lines; review likewise has GET, POST and
// DELETE.
template struct GetVerb<KOZRequest::traveler::reservations::reservation, KOZReservation, KOZReservationProtocol>;
template struct PutVerb<KOZRequest::traveler::reservations::reservation, KOZReservation, KOZReservationProtocol>;
template struct PostVerb<KOZRequest::traveler::reservations::reservation, KOZReservation, KOZReservationProtocol>;
template struct GetVerb<KOZRequest::traveler::reservations::review, KOZReview, KOZReviewProtocol>;
template struct PostVerb<KOZRequest::traveler::reservations::review, KOZReview, KOZReviewProtocol>;
template struct DeleteVerb<KOZRequest::traveler::reservations::review, KOZReview, KOZReviewProtocol>;
template struct GetVerb<KOZRequest::traveler::reservations::reviewNew, KOZReviewNew, KOZReviewNewProtocol>;
