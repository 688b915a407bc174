#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"

#include "tests/support/ScreenViews.h"
#include "tests/traveler/features/trips/PastTripsTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/FIRAnalytics.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIStoryboardSegue.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "tests/support/CaseTable.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/features/trips/KOZTripsScreens.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailETicketListViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailRowNibs.h"
#include "traveler/features/trips/detail/KOZReservationPriceAndTicketScenes.h"
#include "traveler/features/trips/detail/KOZReservationPriceDetailViewController.h"
#include "traveler/features/trips/detail/KOZWaitInvoiceAndExtraInfoScenes.h"
#include "traveler/features/trips/detail/extra_required/KOZReservationExtraRequiredInfoViewController.h"
#include "traveler/models/common/KOZPrice.h"
#include "traveler/models/rewards/KOZCouponCode.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewModel.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/navigator/KOZNavigatorProtocol.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/UINavigationItemMargin.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/support/KOZReservationDetailRow.h"

#include <gtest/gtest.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_detail_view_controller_tests {

namespace {

using namespace past_trips_test;
using Row = KOZReservationDetailRow;
using FormType = KOZTripConfirmationFormViewModel::FormType;

constexpr const char* kDetailPath = "/v2/traveler/reservations/501";
constexpr const char* kAllowRequest =
    R"("cancel_info": {"allow_traveler_cancel": false, "allow_traveler_cancel_request": true})";

// One reservation 501 as the server sends it; `more` adds members.
std::string detail(const std::string& type, const std::string& status, const std::string& more = "") {
    return R"({"id": 501, "code": "KZ501", "type": ")" + type + R"(", "status": ")" + status +
           R"(", "begin_at": "2027-03-02", "number_of_people": 2,
               "offer": {"id": 101, "title": "교토 골목 투어", "type": "guide_tour", "guide": {"id": 301, "name": "사토"}},
               "payment": {"id": 9, "price": {"present": "₩ 150,000", "krw_amount": 150000}})" +
           (more.empty() ? "" : ", " + more) + "}";
}

const std::string kConfirmedTour = detail("TourReservation", "confirm", kAllowRequest);

// A scene of "Reservation" a sibling screen will provide: what it was handed.
class StandInScene : public UIViewController {};

class ReservationDetailScreenTest : public TripListScreenTest {
protected:
    void SetUp() override {
        TripListScreenTest::SetUp();
        FIRAnalytics::resetForTesting();
        registerReservationDetailNibs();
        KOZReservationDetailViewController::registerStoryboard();
        auto record = [this](std::string what) {
            return [this, what](const URLConvertible& url, const URLMatchValues&, const std::any& context) {
                const auto* link = routeContext<KOZWebLink>(context);
                const auto address = link ? link->type().url() : std::nullopt;
                routes.push_back(what + " " + (address ? address->absoluteString() + " " + link->type().title()
                                                       : url.urlStringValue()));
                return std::make_shared<StandInScene>();
            };
        };
        for (const char* pattern : kRoutes) navigator().register_(pattern, record(pattern));
    }
    void TearDown() override {
        for (const char* pattern : kRoutes) navigator().register_(pattern, nullptr);
        screen.reset();
        TripListScreenTest::TearDown();
    }

    // Opens the detail of 501 at the root of a navigation stack and waits for its answer.
    void open(const std::string& data = kConfirmedTour, int status = 200) {
        reply(kDetailPath, data, status);
        screen = std::make_shared<KOZReservationDetailViewController>();
        screen->reservationID = 501;
        show(screen);
        ASSERT_TRUE(waitForRequests(1));
    }
    // Closes the screen, so that a later one is alone in hearing notifications.
    void close() {
        std::weak_ptr<KOZReservationDetailViewController> gone = screen;
        screen.reset();
        window.close();
        navigation.reset();
        UIApplication::shared().resetForTesting();
        EXPECT_TRUE(gone.expired());
    }
    static void registerScene(const std::string& identifier) {
        UIStoryboard::registerScene(std::string(Storyboard::reservation.filename()), identifier,
                                    [] { return std::make_shared<StandInScene>(); });
    }
    // The index path of the first row of that kind.
    std::optional<IndexPath> pathOf(Row kind) const {
        const auto& sections = screen->viewModel()->dataSource->sections();
        for (std::size_t s = 0; s < sections.size(); ++s)
            for (std::size_t r = 0; r < sections[s]->items.size(); ++r)
                if (auto row = std::dynamic_pointer_cast<KOZReservationDetailRowModelProtocol>(sections[s]->items[r]);
                    row && row->row() == kind)
                    return IndexPath(static_cast<int>(r), static_cast<int>(s));
        return std::nullopt;
    }
    void tapRow(Row kind) {
        auto path = pathOf(kind);
        ASSERT_TRUE(path) << "no row of kind " << static_cast<int>(kind);
        ASSERT_TRUE(screen->tableView()->userSelectRow(*path));
        settleRequestsForTesting();
    }
    // Events other than screen views, by name: "click_price(mytrip_detail)".
    static std::string events() {
        std::string out;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            if (event.name == "koz_screen_view") continue;
            const auto found = event.parameters.find("firebase_screen");
            const auto* screenName = found == event.parameters.end() ? nullptr : found->second.text();
            out += (out.empty() ? "" : " ") + event.name + (screenName ? "(" + *screenName + ")" : "");
        }
        return out;
    }
    static std::string className(const std::shared_ptr<UIViewController>& controller) {
        return controller ? ext::unqualifiedTypeName(typeid(*controller)) : "none";
    }
    // Where the user is now: "pushed:X", "presented:nav(X)", a route the
    // navigator was asked for, or "none".
    std::string opened() const {
        if (!routes.empty()) return routes.back();
        if (auto presented = screen->presentedViewController()) {
            auto stack = std::dynamic_pointer_cast<UINavigationController>(presented);
            return "presented:" + (stack ? "nav(" + className(stack->viewControllers().front()) + ")"
                                         : className(presented));
        }
        auto top = navigation->topViewController();
        return top == screen ? "none" : "pushed:" + className(top) + (top->hidesBottomBarWhenPushed ? " no tab bar" : "");
    }
    std::shared_ptr<KOZTripConfirmationFormViewController> presentedForm() const {
        auto stack = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
        return stack ? std::dynamic_pointer_cast<KOZTripConfirmationFormViewController>(stack->viewControllers().front())
                     : nullptr;
    }

    static constexpr const char* kRoutes[] = {"koz://web", "koz://offers/<int:id>", "koz://guides/<int:id>",
                                             "koz://reservations/<int:id>/reviews/create"};
    std::shared_ptr<KOZReservationDetailViewController> screen;
    std::vector<std::string> routes;
};

// ---- loading ----------------------------------------------------------------

TEST_F(ReservationDetailScreenTest, OpeningAsksForTheReservationOnceAndEndsLoadingWhateverTheAnswer) {
    struct Case {
        const char* name;
        int status;
        bool rowsShown;
    };
    for (const Case& c : {Case{"answered", 200, true}, Case{"failed", 500, false}}) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        open(kConfirmedTour, c.status);
        runMainUntil([this] { return !screen->indicator->isAnimating(); });
        EXPECT_EQ(requestLines(), std::vector<std::string>{std::string("GET ") + kDetailPath});
        EXPECT_FALSE(screen->indicator->isAnimating());
        EXPECT_EQ(screen->viewModel()->dataSource->sections().empty(), !c.rowsShown);
        close();
    }
}

TEST_F(ReservationDetailScreenTest, WithoutAnIdNothingIsSentAndTheTableStaysEmpty) {
    screen = std::make_shared<KOZReservationDetailViewController>();
    show(screen);
    settleRequestsForTesting();
    EXPECT_TRUE(requestLines().empty());
    EXPECT_FALSE(screen->indicator->isAnimating());
    EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
    // Taps and notifications find nothing to act on.
    post("ReservationsUpdateDetail");
    screen->didSelectRowAt(*screen->tableView(), IndexPath(0, 0));
    EXPECT_TRUE(requestLines().empty());
}

// ---- bar, appearance --------------------------------------------------------

TEST_F(ReservationDetailScreenTest, ShowsItsTitleAndCustomerServiceOnAWhiteBarAndRecordsEveryAppearance) {
    open();
    EXPECT_EQ(screen->navigationItem()->title, std::nullopt);  // the title rides in the title view
    auto right = std::dynamic_pointer_cast<UIButton>(screen->navigationItem()->rightBarButtonItem()->customView);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->currentTitle(), "고객센터");
    EXPECT_EQ(ext::rightMargin(*screen->navigationItem()), 10);
    EXPECT_EQ(navigation->navigationBar()->barTintColor, ColorName::white.color());
    EXPECT_FALSE(navigation->isNavigationBarHidden());

    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    navigation->popViewController(false);
    EXPECT_EQ(sentScreenViews(), (std::vector<std::string>{"mytrip_detail", "mytrip_detail"}));
}

TEST_F(ReservationDetailScreenTest, CustomerServicePostsItsEventThenPushesTheScreenWhenThereIsOne) {
    open();
    screen->rightButtonAction();
    EXPECT_EQ(events(), "click_appbar(mytrip_detail)");
    EXPECT_EQ(opened(), "none");

    KOZTripsScreens::shared().makeCustomerService = [] { return std::make_shared<StandInScene>(); };
    screen->rightButtonAction();
    EXPECT_EQ(opened(), "pushed:StandInScene no tab bar");
    const auto& appbar = FIRAnalytics::loggedEvents().back();
    EXPECT_EQ(appbar.parameters.at("button_name").text() ? *appbar.parameters.at("button_name").text() : "", "cs");
}

// ---- notifications ----------------------------------------------------------

TEST_F(ReservationDetailScreenTest, NotificationsRedrawReloadOrLeaveTheReservationAlone) {
    struct Case {
        const char* name;
        const char* notification;
        Variant::Map userInfo;
        std::size_t requests;    // in all, the first load included
        const char* statusShown;  // of the reservation the screen holds
        bool scrolledToTop;
    };
    auto canceled = past_trips_test::reservation(detail("TourReservation", "cancel"));
    auto someoneElses = past_trips_test::reservation(R"({"id": 777, "status": "cancel"})");
    const Case cases[] = {
        {"cancelCarryingThisReservation", "ReservationsFinishedCancel", {{"reservation", Variant(canceled)}}, 1,
         "cancel", true},
        {"cancelRequestCarryingThisReservation", "ReservationsFinishedCancelRequest",
         {{"reservation", Variant(canceled)}}, 1, "cancel", true},
        {"cancelCarryingOnlyAnId", "ReservationsFinishedCancel", {{"reservationID", Variant(std::int64_t{501})}}, 1,
         "confirm", false},
        {"cancelOfAnotherReservation", "ReservationsFinishedCancel", {{"reservation", Variant(someoneElses)}}, 1,
         "confirm", false},
        {"detailUpdated", "ReservationsUpdateDetail", {}, 2, "confirm", false},
        {"reviewWritten", "ReservationsFinishedWriteReview", {}, 2, "confirm", false},
        // The outbox settled a write of this reservation or of its review.
        {"cancellationSettled", "WriteSettled", {{"subject", Variant("reservation:501")}, {"outcome", Variant("done")}}, 2,
         "confirm", false},
        {"reviewSettled", "WriteSettled", {{"subject", Variant("review:501")}, {"outcome", Variant("refused")}}, 2,
         "confirm", false},
        // A write entering the outbox or tried again says nothing the server holds.
        {"cancellationPending", "OutboxChanged", {{"subject", Variant("reservation:501")}}, 1, "confirm", false},
        {"anotherReservationSettled", "WriteSettled", {{"subject", Variant("reservation:5010")}, {"outcome", Variant("done")}},
         1, "confirm", false},
        {"wishesSettled", "WriteSettled", {{"subject", Variant("wishes")}, {"outcome", Variant("done")}}, 1, "confirm",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        open();
        settleRequestsForTesting();
        // Scrolled down as far as the reservation's rows reach, 300 points at
        // most: the rows a scroll shows are measured at the turn's layout,
        // which may end the content sooner than their estimates did.
        auto table = screen->tableView();
        CGFloat scrolled = 0;
        for (int turn = 0; turn < 3; ++turn) {
            const CGFloat end =
                table->contentSize().height + table->adjustedContentInset().bottom - table->bounds().size.height;
            scrolled = std::min<CGFloat>(300, end);
            table->setContentOffset(CGPoint{0, scrolled});
            RunLoop::main().runOnce();
        }
        ASSERT_GT(scrolled, 0);
        post(c.notification, c.userInfo);
        RunLoop::main().drain();
        waitForRequests(c.requests);
        settleRequestsForTesting();
        EXPECT_EQ(apiServer().requests().size(), c.requests);
        EXPECT_EQ(screen->viewModel()->reservation()->statusString(), c.statusShown);
        EXPECT_EQ(screen->tableView()->contentOffset().y < scrolled, c.scrolledToTop);
        close();
    }
}

TEST_F(ReservationDetailScreenTest, AReloadAnsweredAfterACancellationArrivedDoesNotBringTheOldStateBack) {
    open();
    post("ReservationsUpdateDetail");  // asks the server again: it still answers "confirm"
    post("ReservationsFinishedCancel",
         {{"reservation", Variant(past_trips_test::reservation(detail("TourReservation", "cancel")))}});
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(screen->viewModel()->reservation()->statusString(), "cancel");
}

TEST_F(ReservationDetailScreenTest, DismissDetailPopsAPushedDetailAndDismissesAPresentedOne) {
    reply(kDetailPath, kConfirmedTour);
    auto root = std::make_shared<UIViewController>();
    show(root);
    screen = std::make_shared<KOZReservationDetailViewController>();
    screen->reservationID = 501;
    navigation->pushViewController(screen, false);
    ASSERT_TRUE(waitForRequests(1));
    post("ReservationsDismissDetail");
    settleRequestsForTesting();
    EXPECT_EQ(navigation->topViewController(), root);

    auto presented = std::make_shared<KOZReservationDetailViewController>();
    presented->reservationID = 501;
    auto stack = std::make_shared<UINavigationController>(presented);
    root->present(stack, false);
    ASSERT_TRUE(waitForRequests(2));
    post("ReservationsDismissDetail");
    settleRequestsForTesting();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// ---- row taps ---------------------------------------------------------------

struct TapCase {
    const char* name;
    std::string reservation;
    Row tapped;
    const char* events;
    const char* opened;
};

class ReservationDetailRowTapTest : public ReservationDetailScreenTest,
                                    public WithCase<TapCase> {};

const std::string kETicket = "ETicketReservation";
const TapCase kTapCases[] = {
    {"confirmationForm", kConfirmedTour, Row::confirmationForm, "click_confirmation(mytrip_detail)",
     "presented:nav(KOZTripConfirmationFormViewController)"},
    {"receipt", kConfirmedTour, Row::receipt, "click_receipt(mytrip_detail)",
     "presented:nav(KOZTripConfirmationFormViewController)"},
    {"price", kConfirmedTour, Row::price, "click_price(mytrip_detail)", "pushed:StandInScene"},
    {"cancelRequest", kConfirmedTour, Row::cancelRequest, "click_requestcancel(mytrip_detail)",
     "presented:nav(KOZReservationCancelRequestViewController)"},
    {"cancel", detail("TourReservation", "confirm", R"("cancel_info": {"allow_traveler_cancel": true})"), Row::cancel,
     "click_requestcancel(mytrip_detail)", "presented:nav(KOZReservationCancelRequestViewController)"},
    {"cancelPolicy", kConfirmedTour, Row::cancelPolicy, "click_crpolicy(mytrip_detail)",
     "koz://web https://www.kozuna.com/instants/offers/101/cancel-policy 취소 및 환불 규정"},
    {"buyerInformation",
     detail("HotdealReservation", "wait_confirm", R"("extra_reservation_infos": [{"subject": "a", "content": "b"}])"),
     Row::extraRequired, "click_userinfo(mytrip_detail)", "pushed:StandInScene"},
    {"oneTicketOpensItsPage", detail(kETicket, "confirm", R"("invoice_urls": ["https://t.example.com/1.pdf"])"),
     Row::eTicket, "click_voucher(mytrip_detail)", "koz://web https://t.example.com/1.pdf 교토 골목 투어"},
    {"twoTicketsOpenTheList",
     detail(kETicket, "confirm", R"("invoice_urls": ["https://t.example.com/1.pdf", "https://t.example.com/2.pdf"])"),
     Row::eTicket, "click_voucher(mytrip_detail)", "pushed:StandInScene"},
    {"oneEmptyTicketOpensTheList", detail(kETicket, "confirm", R"("invoice_urls": [""])"), Row::eTicket,
     "click_voucher(mytrip_detail)", "pushed:StandInScene"},
    {"ticketNotOnTheWebOpensNothing", detail(kETicket, "confirm", R"x("invoice_urls": ["javascript:alert(1)"])x"),
     Row::eTicket, "click_voucher(mytrip_detail)", "none"},
    {"ticketWithoutOfferOpensNothing",
     R"({"id": 501, "type": "ETicketReservation", "status": "confirm", "invoice_urls": ["https://t.example.com/1.pdf"]})",
     Row::eTicket, "click_voucher(mytrip_detail)", "none"},
    {"number", kConfirmedTour, Row::number, "", "none"},
    {"date", kConfirmedTour, Row::date, "", "none"},
    {"account",
     detail("TourReservation", "temp",
            R"("payment": {"bank_name": "은행", "vbank_info": {"bank_name": "은행", "account_number": "1-2"}})"),
     Row::account, "", "none"},
};

CASE_TEST(ReservationDetailRowTapTest, PostsItsEventBeforeItOpensWhatTheRowKindSays) {
    const auto& c = GetParam();
    for (const char* scene : {"KOZReservationPriceDetailViewController", "KOZReservationDetailETicketListViewController",
                              "KOZReservationExtraRequiredInfoViewController"})
        registerScene(scene);
    open(c.reservation);
    tapRow(c.tapped);
    EXPECT_EQ(events(), c.events);
    EXPECT_EQ(opened(), c.opened);
    EXPECT_FALSE(screen->tableView()->indexPathForSelectedRow());
}

INSTANTIATE_CASES(Rows, ReservationDetailRowTapTest, kTapCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReservationDetailScreenTest, ASubScreenNotYetThereOpensNothingAfterItsEvent) {
    open();
    tapRow(Row::price);
    EXPECT_EQ(events(), "click_price(mytrip_detail)");
    EXPECT_EQ(opened(), "none");
}

TEST_F(ReservationDetailScreenTest, EachPathToTheDocumentsSetsTheDocumentItShows) {
    open();
    tapRow(Row::receipt);
    ASSERT_TRUE(presentedForm());
    EXPECT_EQ(presentedForm()->data->formType, FormType::receipt);
    EXPECT_EQ(presentedForm()->data->reservation->ID(), 501);
    EXPECT_TRUE(presentedForm()->data->completly);
    screen->dismiss(false);

    // The progress row's quote action asks for the quote, whatever came before.
    screen->viewModel()->presentFormActionHandler(FormType::invoice);
    ASSERT_TRUE(presentedForm());
    EXPECT_EQ(presentedForm()->data->formType, FormType::invoice);
    screen->dismiss(false);

    tapRow(Row::confirmationForm);
    ASSERT_TRUE(presentedForm());
    EXPECT_EQ(presentedForm()->data->formType, FormType::confirmationForm);
}

TEST_F(ReservationDetailScreenTest, TheCancelScreenGetsTheReservationAndKnowsItIsARequest) {
    open();
    tapRow(Row::cancelRequest);
    auto stack = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(stack);
    auto cancel = std::dynamic_pointer_cast<KOZReservationCancelRequestViewController>(stack->viewControllers().front());
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->reservationID(), 501);
    EXPECT_EQ(cancel->offerID(), 0);  // the answer names no "offer_id"
    EXPECT_TRUE(cancel->isCancelRequest());
}

// ---- hand-over without a reservation, review segue --------------------------

TEST_F(ReservationDetailScreenTest, SeguesHandOverNothingUntilTheReservationHasLoaded) {
    open(kConfirmedTour, 500);
    if (screen->presentedViewController()) screen->dismiss(false);
    screen->performSegue("KOZTripConfirmationFormViewController");
    ASSERT_TRUE(presentedForm());
    EXPECT_FALSE(presentedForm()->data);
}

TEST_F(ReservationDetailScreenTest, TheReviewSegueHandsTheReservationIdToTheReviewForm) {
    UIStoryboardSegue::registerSegue<KOZReservationDetailViewController>("KOZRegistReviewViewController", [] {
        return std::static_pointer_cast<UIViewController>(
            std::make_shared<UINavigationController>(std::make_shared<StandInScene>()));
    });
    std::optional<std::int64_t> handed;
    KOZTripsScreens::shared().prepareRegistReview = [&handed](UIViewController&, std::int64_t id) { handed = id; };
    open();
    screen->performSegue("KOZRegistReviewViewController");
    EXPECT_EQ(handed, 501);
}

// ---- what the sub-screens are handed --------------------------------------

TEST_F(ReservationDetailScreenTest, ThePriceDetailGetsTheReservationsPriceRecords) {
    registerReservationPriceAndTicketScenes();
    open(detail("TourReservation", "confirm",
                R"("total_price": {"present": "₩ 150,000"}, "coupon_code": {"code": "WELCOME"},
                   "user_point": {"point": 2000})"));
    tapRow(Row::price);
    auto price = std::dynamic_pointer_cast<KOZReservationPriceDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(price);
    EXPECT_EQ(price->totalPrice->present(), "₩ 150,000");
    EXPECT_EQ(price->couponCode->code(), "WELCOME");
    EXPECT_EQ(price->paymentPrice->present(), "₩ 150,000");  // the payment's price
    EXPECT_EQ(price->userPoint->point(), 2000);
    close();

    // Without a payment there is no paid price to hand over.
    open(R"({"id": 501, "type": "TourReservation", "status": "wait_confirm"})");
    tapRow(Row::price);
    price = std::dynamic_pointer_cast<KOZReservationPriceDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(price);
    EXPECT_FALSE(price->paymentPrice);
    EXPECT_FALSE(price->totalPrice);
}

TEST_F(ReservationDetailScreenTest, TheTicketListGetsItsKindFromTheOffer) {
    using TicketType = KOZReservationDetailETicketListViewController::TicketType;
    struct Case {
        const char* name;
        const char* offer;
        const char* kind;
    };
    const Case cases[] = {
        {"eTicket", R"({"id": 1, "type": "eticket"})", "eTicket"},
        {"eVoucher", R"({"id": 1, "type": "eticket", "voucher": true})", "eVoucher"},
        {"deliveredTicket", R"({"id": 1, "type": "deliveryticket"})", "none"},
        {"tour", R"({"id": 1, "type": "guide_tour"})", "none"},
    };
    auto kindOf = [](const TicketType& type) -> std::string {
        if (auto* t = std::get_if<TicketType::eTicket>(&type.value())) return "eTicket" + std::to_string(t->urls.size());
        if (auto* v = std::get_if<TicketType::eVoucher>(&type.value())) return "eVoucher" + std::to_string(v->urls.size());
        return "none";
    };
    registerReservationPriceAndTicketScenes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        FIRAnalytics::resetForTesting();
        open(std::string(R"({"id": 501, "type": "ETicketReservation", "status": "confirm", "offer": )") + c.offer +
             R"(, "invoice_urls": ["https://t.example.com/1.pdf", "https://t.example.com/2.pdf"]})");
        tapRow(Row::eTicket);
        auto list = std::dynamic_pointer_cast<KOZReservationDetailETicketListViewController>(
            navigation->topViewController());
        ASSERT_TRUE(list);
        EXPECT_EQ(kindOf(list->ticketType), std::string(c.kind) + (std::string(c.kind) == "none" ? "" : "2"));
        close();
    }
}

TEST_F(ReservationDetailScreenTest, TheBuyerInformationGetsTheReservationsRecordsOnlyOnceItHasLoaded) {
    registerWaitInvoiceAndExtraInfoScenes();
    open(detail("HotdealReservation", "wait_confirm",
                R"("extra_reservation_infos": [{"subject": "영문 이름", "content": "KIM"}])"));
    tapRow(Row::extraRequired);
    auto extra =
        std::dynamic_pointer_cast<KOZReservationExtraRequiredInfoViewController>(navigation->topViewController());
    ASSERT_TRUE(extra);
    ASSERT_TRUE(extra->reservationExtraInfos);
    EXPECT_EQ(extra->reservationExtraInfos->size(), 1u);
    close();

    open(kConfirmedTour, 500);
    if (screen->presentedViewController()) screen->dismiss(false);
    screen->performSegue("KOZReservationExtraRequiredInfoViewController");
    extra = std::dynamic_pointer_cast<KOZReservationExtraRequiredInfoViewController>(navigation->topViewController());
    ASSERT_TRUE(extra);
    EXPECT_FALSE(extra->reservationExtraInfos);
}

// ---- progress row actions ---------------------------------------------------

TEST_F(ReservationDetailScreenTest, ProgressActionsOpenTheOfferTheGuideAndTheReviewForm) {
    open();
    auto held = screen->viewModel()->reservation();
    screen->viewModel()->pushOfferActionHandler(held->offer());
    EXPECT_EQ(events(), "select_offer(mytrip_detail)");
    // The offer has no category information: an empty category, which the
    // sender leaves out.
    const auto& select = FIRAnalytics::loggedEvents().back();
    EXPECT_EQ(select.parameters.count("item_category"), 0u);
    EXPECT_EQ(*select.parameters.at("content_type").text(), "guide_tour");
    EXPECT_EQ(opened(), "koz://offers/<int:id> koz://offers/101");

    FIRAnalytics::resetForTesting();
    screen->viewModel()->pushGuideActionHandler(held->offer()->guide());
    EXPECT_EQ(events(), "");
    EXPECT_EQ(opened(), "koz://guides/<int:id> koz://guides/301");

    screen->viewModel()->registReviewActionHandler();
    EXPECT_EQ(opened(), "koz://reservations/<int:id>/reviews/create koz://reservations/501/reviews/create");
}

}  // namespace

}  // namespace koz_reservation_detail_view_controller_tests
