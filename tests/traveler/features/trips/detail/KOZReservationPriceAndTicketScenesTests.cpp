#include "traveler/features/trips/detail/KOZReservationPriceAndTicketScenes.h"

#include "tests/traveler/features/trips/detail/ReservationSubScreenTestSupport.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "traveler/features/trips/detail/KOZReservationDetailETicketListViewController.h"
#include "traveler/features/trips/detail/KOZReservationPriceDetailViewController.h"

#include <gtest/gtest.h>

#include <typeindex>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_price_and_ticket_scenes_tests {

namespace {

using namespace reservation_sub_test;

// A screen made directly, outside any storyboard.
class DetachedOpener : public KOZViewController {};

TEST_F(ReservationSubScreenTest, BothScreensAreScenesAndSeguesByTheirClassNamesFromEitherKindOfSource) {
    const UIStoryboard reservation("Reservation");
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZReservationPriceDetailViewController>(
        reservation.instantiateViewController("KOZReservationPriceDetailViewController")));
    EXPECT_TRUE(std::dynamic_pointer_cast<KOZReservationDetailETicketListViewController>(
        reservation.instantiateViewController("KOZReservationDetailETicketListViewController")));

    auto detached = std::make_shared<DetachedOpener>();
    navigation->pushViewController(detached, false);
    EXPECT_FALSE(UIStoryboardSegue::hasSegue(*detached, "KOZReservationPriceDetailViewController"));
    registerReservationPriceAndTicketScenes(std::type_index(typeid(DetachedOpener)));
    for (auto* source : {static_cast<UIViewController*>(opener.get()), static_cast<UIViewController*>(detached.get())}) {
        EXPECT_TRUE(UIStoryboardSegue::hasSegue(*source, "KOZReservationPriceDetailViewController"));
        EXPECT_TRUE(UIStoryboardSegue::hasSegue(*source, "KOZReservationDetailETicketListViewController"));
    }
    detached->performSegue("KOZReservationDetailETicketListViewController");
    auto list = std::dynamic_pointer_cast<KOZReservationDetailETicketListViewController>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->storyboardName(), "Reservation");
}

}  // namespace

}  // namespace koz_reservation_price_and_ticket_scenes_tests
