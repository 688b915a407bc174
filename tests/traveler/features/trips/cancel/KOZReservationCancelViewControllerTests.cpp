#include "traveler/features/trips/cancel/KOZReservationCancelViewController.h"

#include "tests/traveler/features/trips/cancel/CancelTestSupport.h"

#include "tests/support/HeldWrites.h"

#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/BarClearance.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/features/trips/cancel/KOZReservationCancelFinishViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_cancel_view_controller_tests {

namespace {

using namespace cancel_test;
using Screen = KOZReservationCancelViewController;

const std::string kScreen = "KOZReservationCancelViewController";
const std::string kFinish = "KOZReservationCancelFinishViewController";
const std::string kPutLine = "PUT /v2/traveler/reservations/520/cancel";

// The older cancel screen made from its scene and presented in its own stack,
// for reservation 520 of offer 1520, paid by virtual account (which this
// screen never asks about).
class FreeTextCancelTest : public CancelFlowTest {
protected:
    void TearDown() override {
        if (auto text = textView()) text->resignFirstResponder();
        screen.reset();
        CancelFlowTest::TearDown();
    }
    void open() {
        screen = std::dynamic_pointer_cast<Screen>(UIStoryboard("Reservation").instantiateViewController(kScreen));
        ASSERT_TRUE(screen);
        screen->setReservation(trips_test::reservationModel(trips_test::reservation(
            520, "TourReservation", "wait_confirm",
            R"(, "offer_id": 1520, "payment": {"status": "paid", "payment_method": "virtual_account"})")));
        present(screen);
    }
    std::shared_ptr<UITextView> textView() const { return screen ? screen->textView.lock() : nullptr; }
    void type(const std::string& text) {
        auto view = textView();
        ASSERT_TRUE(view->becomeFirstResponder());
        ASSERT_TRUE(view->simulateTyping(text));
    }
    void tapApply() { barButton(*screen, true)->sendActions(UIControlEvents::touchUpInside); }
    void answer(int status, const std::string& data) {
        apiServer().setReply(kPutLine, ApiTestServer::envelope(status, status == 200 ? "" : "취소할 수 없습니다.", data));
    }
    void applyAndWait() {
        const auto before = apiServer().requests().size();
        tapApply();
        ASSERT_TRUE(waitForRequests(before + 1));
        settle();
    }
    bool showsPlaceholder() const {
        auto view = textView();
        return view->textColor == UIColor::lightGray() && view->text() == std::string(Screen::placeHolderString);
    }

    std::shared_ptr<Screen> screen;
};

struct ReasonCase {
    const char* name;
    const char* typed;
    bool sent;
};

const ReasonCase kReasonCases[] = {
    {"NineCharactersAreTooFew", "일정이 바뀌었어요", false},
    {"TenCharactersAreEnough", "일정이바뀌었습니다!", true},
    {"NineWithTwoSpaces", "여행 일정이 바뀜", false},
    {"FiveSyllablesSpaceFourMore", "일정이바뀐 사정있음", true},
    {"TenSpacesPass", "          ", true},
    {"EmojiWithModifiersCountOneEach", "👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽👍🏽", false},
};

class FreeTextReasonTest : public FreeTextCancelTest, public WithCase<ReasonCase> {};

CASE_TEST(FreeTextReasonTest, AReasonNeedsTenCharactersAndGoesUnchangedAndAlone) {
    const auto& c = GetParam();
    open();
    answer(200, R"({"id": 520, "status": "cancel"})");
    type(c.typed);
    if (!c.sent) {
        tapApply();
        EXPECT_EQ(alert(), "사유를 자세히 입력해주세요.");
        settle();
        EXPECT_TRUE(sent().empty());
        return;
    }
    applyAndWait();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].method + " " + sent()[0].path, kPutLine);
    EXPECT_EQ(formOf(sent()[0]), std::string("reason=") + c.typed);
}

INSTANTIATE_CASES(Reasons, FreeTextReasonTest, kReasonCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The reason's box stands below the navigation bar over the screen, the
// policy table below it down to the screen's bottom edge.
TEST_F(FreeTextCancelTest, TheReasonAndThePolicyStandBelowTheBarAtScreenWidth) {
    open();
    screen->view()->window()->layoutIfNeeded();
    EXPECT_EQ(bar_clearance::underBars(*screen), std::vector<std::string>{});
    const CGSize size = UIWindow::screenBounds().size;
    const CGFloat below = frame_reading::onScreen(*screen->view()).minY() + screen->view()->safeAreaInsets().top;
    using frame_reading::frameText;
    using frame_reading::onScreen;
    EXPECT_EQ(frameText(onScreen(*textView())), frameText({20, below + 20, size.width - 40, 160}));
    EXPECT_EQ(frameText(onScreen(*screen->tableView.lock())),
              frameText({0, below + 200, size.width, size.height - below - 200}));
}

TEST_F(FreeTextCancelTest, ThePlaceholderIsNeverSentNorAnEmptiedOrUntouchedReason) {
    open();
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_TRUE(screen->isPlaceHolder());
    tapApply();
    EXPECT_EQ(alert(), "사유를 자세히 입력해주세요.");
    closeAlert();

    type("ab");
    auto view = textView();
    view->deleteBackward();
    view->deleteBackward();
    EXPECT_TRUE(showsPlaceholder());
    EXPECT_EQ(view->selectedRange().location, 0);
    view->resignFirstResponder();
    tapApply();
    EXPECT_EQ(alert(), "사유를 자세히 입력해주세요.");
    closeAlert();

    ASSERT_TRUE(view->becomeFirstResponder());
    view->resignFirstResponder();
    EXPECT_TRUE(showsPlaceholder());
    tapApply();
    EXPECT_EQ(alert(), "사유를 자세히 입력해주세요.");
    settle();
    EXPECT_TRUE(sent().empty());
}

TEST_F(FreeTextCancelTest, ASuccessPushesTheFinishedScreenThenAnnouncesTheCancellation) {
    open();
    answer(200, R"({"id": 520, "status": "cancel"})");
    type("개인 사정으로 취소합니다");
    tapApply();
    EXPECT_FALSE(barButton(*screen, true)->isEnabled());
    tapApply();
    ASSERT_TRUE(waitForRequests(1));
    runMainUntil([this] { return !notified.empty(); }, 2);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(notified, (std::vector<std::string>{"ReservationsFinishedCancel id=520 record=520 reason=개인 사정으로 취소합니다 "
                                                  "(3 keys) over " + kFinish}));
    auto finish = std::dynamic_pointer_cast<KOZReservationCancelFinishViewController>(stack()->topViewController());
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->finishType, FinishType::cancel);
}

struct FreeTextAnswerCase {
    const char* name;
    int status;
    const char* data;
    const char* alert;
};

const FreeTextAnswerCase kFreeTextAnswerCases[] = {
    {"AnotherReservation", 200, R"({"id": 521})", "서버요청에 실패하였습니다."},
    {"NoReservation", 200, "null", "서버요청에 실패하였습니다."},
    {"ServerRefusal", 422, "{}", "취소할 수 없습니다."},
};

class FreeTextAnswerTest : public FreeTextCancelTest, public WithCase<FreeTextAnswerCase> {};

CASE_TEST(FreeTextAnswerTest, AnUnconfirmedCancellationIsToldAndTheReasonStays) {
    const auto& c = GetParam();
    open();
    answer(c.status, c.data);
    type("개인 사정으로 취소합니다");
    applyAndWait();
    EXPECT_EQ(alert(), c.alert);
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(top(), kScreen);
    EXPECT_EQ(textView()->text(), "개인 사정으로 취소합니다");
    EXPECT_TRUE(barButton(*screen, true)->isEnabled());
}

INSTANTIATE_CASES(Answers, FreeTextAnswerTest, kFreeTextAnswerCases,
                  [](const auto& info) { return std::string(info.param.name); });

// The server cancelled the trip and refunded it, and the answers were lost:
// the screen says it is not known yet, never that it failed; 적용 again sends
// nothing and says so again; once the network answers, the outbox asks it
// again with its key and the server's kept answer finishes the cancellation
// on the form, told by it.
TEST_F(FreeTextCancelTest, ACancellationWhoseAnswersWereLostGoesOnOnceTheOutboxSettlesIt) {
    open();
    ShortClientTimeout quick;
    HeldWrite server(kPutLine, ApiTestServer::envelope(200, "", R"({"id": 520, "status": "cancel"})"),
                     1 + kCallerRetries);
    type("개인 사정으로 취소합니다");
    tapApply();
    ASSERT_TRUE(runMainUntil([&] { return !alert().empty(); })) << "the outcome is said";
    EXPECT_EQ(alert(), "요청 결과를 확인하고 있습니다.");
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(top(), kScreen);
    closeAlert();
    const auto tries = server.keys().size();
    tapApply();
    settle();
    EXPECT_EQ(alert(), "요청 결과를 확인하고 있습니다.") << "applied again while it is not known";
    EXPECT_EQ(server.keys().size(), tries) << "nothing more is sent";

    server.release();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([this] { return !notified.empty(); }));
    settle();
    auto finish = std::dynamic_pointer_cast<KOZReservationCancelFinishViewController>(stack()->topViewController());
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->finishType, FinishType::cancel);
    EXPECT_EQ(alert(), "") << "the not-known-yet alert no longer stands";
    EXPECT_EQ(server.done(), 1) << "the cancellation is not done twice";
    for (const auto& key : server.keys()) EXPECT_EQ(key, server.keys().front());
    EXPECT_TRUE(KOZWriteSettlement::wasTold(server.keys().front())) << "the form told it";
}

TEST_F(FreeTextCancelTest, ThePolicyRowClosesTheKeyboardAndOpensTheOffersRules) {
    open();
    type("사유");
    auto table = screen->tableView.lock();
    table->layoutIfNeeded();
    ASSERT_TRUE(table->userSelectRow(IndexPath(0, 0)));
    EXPECT_FALSE(textView()->isFirstResponder());
    EXPECT_EQ(opened, (std::vector<std::string>{"policy 1520"}));
}

}  // namespace

}  // namespace koz_reservation_cancel_view_controller_tests
