#include "traveler/features/trips/detail/KOZReservationDetailViewModel.h"

#include "tests/support/ScreenTest.h"
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ApplicationState.h"
#include "tests/traveler/features/trips/detail/ReservationDetailTestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/CaseTable.h"
#include "traveler/features/trips/detail/KOZReservationDetailProgressTableViewCell.h"
#include "traveler/features/trips/detail/KOZReservationDetailRowNibs.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_detail_view_model_tests {

namespace {

using namespace reservation_detail_test;
using Section = KOZReservationDetailViewModel::Section;
using FormType = KOZReservationDetailViewModel::FormType;

std::string sectionName(Section section) {
    switch (section) {
        case Section::progress: return "progress";
        case Section::confirmationForm: return "confirmationForm";
        case Section::information: return "information";
        case Section::receipt: return "receipt";
        case Section::cancelPolicy: return "cancelPolicy";
    }
    return "?";
}

// A confirmed tour: every section has rows.
const std::string kConfirmedTour =
    reservationJSON("Tour", "confirm", R"(, "cancel_info": {"allow_traveler_cancel": true}, "offer": {"id": 9})");

// The view model over a table with the detail's rows, against the test API, with a key window for the
// request layer's alerts.
class ReservationDetailViewModelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        root = std::make_shared<UIViewController>();
        window.show(root);
        RunLoop::main().drain();
        table = std::make_shared<UITableView>(CGRect{0, 0, 375, 667});
        registerReservationDetailNibs();
        registerReservationDetailRows(*table);
    }
    void TearDown() override {
        model.reset();
        ScreenTest::TearDown();
    }

    void make(std::optional<std::int64_t> id = 501) {
        model = std::make_shared<KOZReservationDetailViewModel>(id, table);
    }
    static void reply(std::int64_t id, const std::string& data, int status = 200,
                      const std::string& message = "") {
        apiServer().setReply("GET /v2/traveler/reservations/" + std::to_string(id),
                             ApiTestServer::envelope(status, message, data));
    }
    // Asks, counting completions into `completions`, and waits for the answer.
    void load(std::optional<std::int64_t> id, int& completions) {
        const int before = completions;
        model->request(id, [&completions] { ++completions; });
        ASSERT_TRUE(runMainUntil([&] { return completions > before; }));
    }

    // "kind:sortOrder/rows" for every section, in table order.
    std::string sections() const {
        std::string out;
        const auto& shown = model->dataSource->sections();
        if (shown.size() != model->sections().size()) return "kinds and sections differ";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!out.empty()) out += " ";
            out += sectionName(model->sections()[i]) + ":" + std::to_string(shown[i]->sortOrder) + "/" +
                   std::to_string(shown[i]->items.size());
        }
        return out;
    }
    std::shared_ptr<UIAlertController> shownAlert() const {
        return std::dynamic_pointer_cast<UIAlertController>(root->presentedViewController());
    }
    std::shared_ptr<KOZReservationDetailProgressTableViewCellModel> progressRow() const {
        return std::dynamic_pointer_cast<KOZReservationDetailProgressTableViewCellModel>(
            model->dataSource->item(IndexPath(0, 0)));
    }

    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<KOZReservationDetailViewModel> model;
};

TEST_F(ReservationDetailViewModelTest, LoadsTheReservationWithOneGetAndShowsEverySectionInOrder) {
    reply(501, kConfirmedTour);
    make();
    EXPECT_TRUE(apiServer().requests().empty()) << "made, it sends nothing";
    EXPECT_EQ(table->dataSource(), model->dataSource);
    int completions = 0;
    load(501, completions);
    EXPECT_EQ(requestLines(), std::vector<std::string>{"GET /v2/traveler/reservations/501"});
    EXPECT_EQ(sortedQuery(apiServer().requests()[0]), "");
    ASSERT_TRUE(model->reservation());
    EXPECT_EQ(model->reservation()->ID(), 501);
    EXPECT_EQ(sections(), "progress:0/1 confirmationForm:1/1 information:2/5 receipt:3/1 cancelPolicy:4/2");
    EXPECT_EQ(table->numberOfSections(), 5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shownAlert(), nullptr);
}

struct SectionCase {
    const char* name;
    const char* type;
    const char* status;
    const char* more;
    const char* sections;
};

const SectionCase kSectionCases[] = {
    {"informationRightUnderProgress", "DeliveryTicket", "wait_payment", "", "progress:0 information:1"},
    {"ticketsThenInformationThenCancelling", "ETicket", "wait_confirm",
     R"(, "invoice_urls": ["a"], "cancel_info": {"allow_traveler_cancel_request": true})",
     "progress:0 confirmationForm:1 information:2 cancelPolicy:3"},
    {"finishedHasItsReceiptButNoCancelling", "Lodging", "finish", R"(, "cancel_info": {"allow_traveler_cancel": true})",
     "progress:0 confirmationForm:1 information:2 receipt:3"},
    {"cancelledHasProgressAndInformation", "Tour", "cancel", R"(, "cancel_info": {"canceled": true})",
     "progress:0 information:1"},
};

class ReservationDetailSectionsTest : public ReservationDetailViewModelTest,
                                      public WithCase<SectionCase> {};

CASE_TEST(ReservationDetailSectionsTest, LeavesOutEmptySectionsAndNumbersTheRest) {
    const auto& c = GetParam();
    make();
    model->setReservation(reservation(c.type, c.status, c.more));
    std::string shown;
    for (std::size_t i = 0; i < model->sections().size(); ++i)
        shown += (i ? " " : "") + sectionName(model->sections()[i]) + ":" +
                 std::to_string(model->dataSource->sections()[i]->sortOrder);
    EXPECT_EQ(shown, c.sections);
    EXPECT_EQ(model->dataSource->sections().size(), model->sections().size());
}

INSTANTIATE_CASES(Reservations, ReservationDetailSectionsTest, kSectionCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReservationDetailViewModelTest, ReloadsTheHeldReservationElseTheOneItWasMadeForElseSendsNothing) {
    reply(501, kConfirmedTour);
    reply(777, reservationJSON("Lodging", "confirm", "", 777));
    make(501);
    EXPECT_EQ(model->reservationID(), 501);
    int completions = 0;
    // Nothing loaded yet (a failed first load, say): the id it was made for.
    load(std::nullopt, completions);
    load(777, completions);
    EXPECT_EQ(model->reservationID(), 777);
    load(std::nullopt, completions);
    EXPECT_EQ(requestLines(),
              (std::vector<std::string>{"GET /v2/traveler/reservations/501", "GET /v2/traveler/reservations/777",
                                        "GET /v2/traveler/reservations/777"}));
    EXPECT_EQ(completions, 3);

    make(std::nullopt);
    EXPECT_EQ(model->reservationID(), std::nullopt);
    int nothing = 0;
    model->request(std::nullopt, [&nothing] { ++nothing; });
    EXPECT_EQ(nothing, 0) << "never inside the call";
    RunLoop::main().drain();
    EXPECT_EQ(nothing, 1) << "the caller still leaves its loading state";
    settleRequestsForTesting();
    EXPECT_EQ(apiServer().requests().size(), 3u);
    EXPECT_TRUE(model->dataSource->sections().empty());
}

TEST_F(ReservationDetailViewModelTest, AFailureShowsTheAlertAndKeepsTheTable) {
    make();
    reply(501, "{}", 404, "예약을 찾을 수 없습니다.");
    int completions = 0;
    load(501, completions);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(model->dataSource->sections().empty()) << "a failed first load leaves the table empty";
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("예약을 찾을 수 없습니다."));
    root->dismiss(false);
    RunLoop::main().drain();

    reply(501, kConfirmedTour);
    load(501, completions);
    const auto shown = model->dataSource->sections();
    const auto held = model->reservation();
    const auto reloads = table->reloadDataCount();

    reply(501, "{}", 404, "예약을 찾을 수 없습니다.");
    load(std::nullopt, completions);
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(model->dataSource->sections(), shown);
    EXPECT_EQ(model->reservation(), held);
    EXPECT_EQ(table->reloadDataCount(), reloads);
    EXPECT_TRUE(shownAlert());
}

TEST_F(ReservationDetailViewModelTest, ASuccessWithoutAReservationKeepsTheTable) {
    make();
    reply(501, kConfirmedTour);
    int completions = 0;
    load(501, completions);
    const auto shown = model->dataSource->sections();
    reply(501, "null");
    load(501, completions);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(model->dataSource->sections(), shown);
    EXPECT_EQ(model->reservation()->ID(), 501);
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(ReservationDetailViewModelTest, AnAnswerAfterTheModelHasGoneShowsNothingAndStillCompletes) {
    make();
    reply(501, "{}", 404, "예약을 찾을 수 없습니다.");
    int completions = 0;
    model->request(501, [&completions] { ++completions; });
    std::weak_ptr<KOZReservationDetailViewModel> gone = model;
    model.reset();
    EXPECT_TRUE(gone.expired()) << "the request does not keep the model";
    ASSERT_TRUE(runMainUntil([&] { return completions == 1; }));
    EXPECT_EQ(shownAlert(), nullptr);
}

TEST_F(ReservationDetailViewModelTest, OnlyTheLatestRequestsAnswerIsShown) {
    make();
    reply(501, kConfirmedTour);
    reply(502, reservationJSON("Lodging", "wait_confirm", "", 502));
    int completions = 0;
    model->request(501, [&completions] { ++completions; });
    model->request(502, [&completions] { ++completions; });
    ASSERT_TRUE(runMainUntil([&] { return completions == 2; })) << "every call completes, a dropped one too";
    EXPECT_EQ(model->reservation()->ID(), 502);
    EXPECT_EQ(model->reservationID(), 502);
}

TEST_F(ReservationDetailViewModelTest, APushedReservationIsNotReplacedByAnAnswerAskedBeforeIt) {
    make();
    reply(501, kConfirmedTour);
    int completions = 0;
    model->request(501, [&completions] { ++completions; });
    // The cancellation screen hands the cancelled reservation in while the
    // load is still on its way.
    model->setReservation(reservation("Tour", "cancel"));
    EXPECT_EQ(sections(), "progress:0/1 information:1/5");
    ASSERT_TRUE(runMainUntil([&] { return completions == 1; }));
    EXPECT_EQ(model->reservation()->status(), ReservationStatus::cancel);
    EXPECT_EQ(sections(), "progress:0/1 information:1/5");

    model->setReservation(nullptr);
    EXPECT_EQ(model->reservation(), nullptr);
    EXPECT_EQ(sections(), "progress:0/1 information:1/5") << "none keeps the table";
}

TEST_F(ReservationDetailViewModelTest, EachReservationReplacesTheWholeTable) {
    make();
    model->setReservation(reservation("Tour", "confirm", R"(, "cancel_info": {})"));
    const auto first = model->dataSource->sections();
    const auto reloads = table->reloadDataCount();
    model->setReservation(reservation("Tour", "confirm", R"(, "cancel_info": {})"));
    ASSERT_EQ(model->dataSource->sections().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NE(model->dataSource->sections()[i], first[i]);
    EXPECT_EQ(table->reloadDataCount(), reloads + 1);
}

TEST_F(ReservationDetailViewModelTest, TheProgressRowsActionsReachTheHandlersAndAskForTheQuote) {
    make();
    model->setReservation(reservation("Tour", "confirm", R"(, "offer": {"id": 9, "guide": {"id": 4}})"));
    auto row = progressRow();
    ASSERT_TRUE(row);
    // Nothing is installed yet: the actions do nothing.
    row->offerTouchHandler(model->reservation()->offer());
    row->presentEstimateSheetHandler();

    std::vector<std::string> calls;
    model->pushOfferActionHandler = [&](const std::shared_ptr<KOZOfferProtocol>& offer) {
        calls.push_back("offer " + std::to_string(offer ? offer->ID() : 0));
    };
    model->pushGuideActionHandler = [&](const std::shared_ptr<KOZGuideProtocol>& guide) {
        calls.push_back("guide " + std::to_string(guide ? guide->ID() : 0));
    };
    model->presentFormActionHandler = [&](FormType type) {
        calls.push_back(std::string("form ") + std::string(KOZTripConfirmationFormViewModel::title(type)));
    };
    model->registReviewActionHandler = [&] { calls.push_back("review"); };
    row->offerTouchHandler(model->reservation()->offer());
    row->guideTouchHandler(model->reservation()->offer()->guide());
    row->presentEstimateSheetHandler();
    row->writeReviewHandler();
    EXPECT_EQ(calls, (std::vector<std::string>{"offer 9", "guide 4", "form 여행견적서", "review"}));

    // The row does not keep the model: once it has gone, the actions do nothing.
    calls.clear();
    model.reset();
    row->offerTouchHandler(nullptr);
    row->presentEstimateSheetHandler();
    row->writeReviewHandler();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ReservationDetailViewModelTest, WithoutATableNothingIsShown) {
    model = std::make_shared<KOZReservationDetailViewModel>(501, nullptr);
    EXPECT_EQ(model->dataSource, nullptr);
    model->setReservation(reservation("Tour", "confirm"));
    EXPECT_TRUE(model->sections().empty());
    EXPECT_EQ(model->reservationID(), 501);
}

}  // namespace

}  // namespace koz_reservation_detail_view_model_tests
