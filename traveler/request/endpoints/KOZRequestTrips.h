#pragma once

#include "traveler/request/core/KOZRequest.h"

#include <cstdint>
#include <string>
#include <vector>

class KOZReservation;
class KOZReservationProtocol;
class KOZReservations;
class KOZReservationsFinish;
class KOZReservationsFinishProtocol;
class KOZReservationsOnGoing;
class KOZReservationsOnGoingProtocol;
class KOZReservationsProtocol;
class KOZReview;
class KOZReviewNew;
class KOZReviewNewProtocol;
class KOZReviewProtocol;

namespace KOZRequest::traveler {

// The traveller's own trips. Five of these endpoints share the path
// "/traveler/reservations" and differ in their verbs, their answer model and
// the sub-path the service functions add: "/" and the reservation id in
// decimal, then a fixed suffix where there is one. Reservation ids are
// integers, so every sub-path built here is safe. Refund account fields and
// e-mail addresses are sent as given and never logged here (the request log
// masks them).
struct reservations : GetVerb<reservations, KOZReservationsOnGoing, KOZReservationsOnGoingProtocol> {
    static constexpr std::string_view path = "/traveler/reservations";

    // GET /traveler/reservations/ongoing.
    static void ongoing(KOZRequestCompletion<DataType> completionHandler);
    // GET /traveler/reservations/finish.
    static void finish(KOZRequestCompletion<KOZReservationsFinishProtocol> completionHandler);
    // GET /traveler/reservations with "status" = "cancel" and "page" (1
    // when not given).
    static void cancel(KOZRequestCompletion<KOZReservationsProtocol> completionHandler);
    static void cancel(std::int64_t page, KOZRequestCompletion<KOZReservationsProtocol> completionHandler);
    // GET /traveler/reservations/<id>.
    static void ID(std::int64_t id, KOZRequestCompletion<KOZReservationProtocol> completionHandler);

    struct finished : GetVerb<finished, KOZReservationsFinish, KOZReservationsFinishProtocol> {
        static constexpr std::string_view path = "/traveler/reservations/finish";
    };

    struct list : GetVerb<list, KOZReservations, KOZReservationsProtocol> {
        static constexpr std::string_view path = "/traveler/reservations";
    };

    struct reservation : GetVerb<reservation, KOZReservation, KOZReservationProtocol>,
                         PutVerb<reservation, KOZReservation, KOZReservationProtocol>,
                         PostVerb<reservation, KOZReservation, KOZReservationProtocol> {
        static constexpr std::string_view path = "/traveler/reservations";
        // Every change of one reservation (its cancellation, its request,
        // its invoice) is "reservation:<id>".
        static std::string subjectOf(const std::optional<std::string>& subPath) {
            return koz_subject::withID("reservation", subPath, path);
        }

        // PUT /traveler/reservations/<ID>/cancel. Each text goes under its key
        // ("reason", "reason_item", "bank_code", "account_number",
        // "receiver_name") exactly when given, an empty text as empty.
        static void cancel(std::int64_t ID, std::optional<std::string> reason, std::optional<std::string> reasonItem,
                           std::optional<std::string> bankCode, std::optional<std::string> accountNumber,
                           std::optional<std::string> receiverName, KOZRequestCompletion<DataType> completionHandler);
        // POST /traveler/reservations/<ID>/cancel-request, the same form.
        static void cancelRequest(std::int64_t ID, std::optional<std::string> reason,
                                  std::optional<std::string> reasonItem, std::optional<std::string> bankCode,
                                  std::optional<std::string> accountNumber, std::optional<std::string> receiverName,
                                  KOZRequestCompletion<DataType> completionHandler);
        // PUT /traveler/reservations/<ID>/wait-invoice, "message" when given.
        static void waitInvoice(std::int64_t ID, std::optional<std::string> message,
                                KOZRequestCompletion<DataType> completionHandler);
        // POST /traveler/reservations/<ID>/send-invoice-mail with "email".
        static void sendInvoiceMail(std::int64_t ID, const std::string& email,
                                    KOZRequestCompletion<DataType> completionHandler);
    };

    struct review : GetVerb<review, KOZReview, KOZReviewProtocol>,
                    PostVerb<review, KOZReview, KOZReviewProtocol>,
                    DeleteVerb<review, KOZReview, KOZReviewProtocol> {
        static constexpr std::string_view path = "/traveler/reservations";
        // A reservation's review, posted or deleted: "review:<reservation id>".
        static std::string subjectOf(const std::optional<std::string>& subPath) {
            return koz_subject::withID("review", subPath, path);
        }
        using GetVerb::get;
        using DeleteVerb::delete_;

        // GET /traveler/reservations/<reservationID>/review.
        static void get(std::int64_t reservationID, KOZRequestCompletion<DataType> completionHandler);
        // POST /traveler/reservations/<reservationID>/review with "message",
        // "score", "photo_destroy" ("true"/"false"), "review_keywords" (when
        // a list is given, even empty) and "comment_to_guide" (when given). A
        // photo makes it a multipart upload with the image part "photo".
        static void register_(std::int64_t reservationID, const std::string& message, std::int64_t score,
                              std::optional<Data> photo, bool isDeletePhoto,
                              std::optional<std::vector<std::string>> keywords,
                              std::optional<std::string> commentToGuide,
                              KOZRequestCompletion<DataType> completionHandler);
        // DELETE /traveler/reservations/<ID>/review (ID is the reservation's).
        static void delete_(std::int64_t ID, KOZRequestCompletion<DataType> completionHandler);
    };

    struct reviewNew : GetVerb<reviewNew, KOZReviewNew, KOZReviewNewProtocol> {
        static constexpr std::string_view path = "/traveler/reservations";

        // GET /traveler/reservations/<reservationID>/review/new.
        static void getNewReview(std::int64_t reservationID, KOZRequestCompletion<DataType> completionHandler);
    };
};

}  // namespace KOZRequest::traveler
