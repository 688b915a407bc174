#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class KOZDeeplinkable;
class KOZRating;
class KOZReviewPopupReservationProtocol;
class UIViewController;

// What the home screen opens that belongs to other features or to the
// application: the application fills these at start-up (a feature never
// includes another). Each one left empty opens nothing, so the home screen
// runs on its own in tests. Main thread only.
struct KOZMainV2Screens {
    // A page of the flights web view.
    struct FlightPage {
        enum class Kind { main, myPage, list, completeReservation, custom };
        Kind kind = Kind::main;
        std::string urlString;  // for `custom`
    };

    // The route of a flights page, pushed through the navigator.
    std::function<std::unique_ptr<KOZDeeplinkable>(const FlightPage&)> flightsRoute;
    // The push-consent screen; `completion` is what it calls once answered.
    std::function<std::shared_ptr<UIViewController>(std::function<void()> completion)> makeEventAllowMessage;
    // The review-score pop-up over `parent` for a reservation; `save` gets
    // the rating the user chose when they save.
    std::function<std::shared_ptr<UIViewController>(const std::shared_ptr<UIViewController>& parent,
                                                    std::shared_ptr<KOZReviewPopupReservationProtocol> reservation,
                                                    std::function<void(const KOZRating&)> save)>
        makeRegistScorePopup;
    // The review writer (in its navigation controller) preset with a rating.
    std::function<std::shared_ptr<UIViewController>(std::shared_ptr<KOZReviewPopupReservationProtocol> reservation,
                                                    const KOZRating& rating)>
        makeRegistReview;
    // The launch splash: shown once; finishing it runs `completion` only
    // when a splash was showing.
    std::function<void()> showSplash;
    std::function<void(std::function<void()> completion)> finishSplash;
    // Development builds: the tours-and-tickets and accommodation homes.
    std::function<std::shared_ptr<UIViewController>()> makeTourTicketHome;
    std::function<std::shared_ptr<UIViewController>()> makeAccommodationHome;

    static KOZMainV2Screens& shared();
};
