#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"

#include "tests/traveler/features/trips/cancel/CancelTestSupport.h"

#include "platform/text/UnicodeText.h"
#include "platform/ui/app/Keyboard.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "platform/ui/text/TextMeasurer.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "tests/support/CaseTable.h"
#include "tests/support/HeldWrites.h"
#include "platform/foundation/system/DataDirectory.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "traveler/request/core/KOZOutbox.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewController.h"
#include "traveler/features/trips/detail/KOZReservationDetailViewModel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/trips/cancel/KOZReservationCancelFinishViewController.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestBanksViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_cancel_request_view_controller_tests {

namespace {

using namespace cancel_test;
using Screen = KOZReservationCancelRequestViewController;

const std::string kScreen = "KOZReservationCancelRequestViewController";
const std::string kFinish = "KOZReservationCancelFinishViewController";

// Reservation 510 of offer 1510 in `status`; `payment` is the payment record's
// members, none for no record.
std::string cancelReservation(const std::string& status, const std::string& payment = "") {
    return trips_test::reservation(510, "TourReservation", status,
                                   R"(, "offer_id": 1510)" + (payment.empty() ? "" : R"(, "payment": {)" + payment + "}"));
}
const std::string kPaidByVirtualAccount = R"("status": "paid", "payment_method": "virtual_account")";

class CancelRequestScreenTest : public CancelFlowTest {
protected:
    void SetUp() override {
        CancelFlowTest::SetUp();
        for (const char* name : {"ic_radio_selected", "ic_radiobt", "ic_check"}) UIImage::registerAsset(name, {24, 24});
    }
    void TearDown() override {
        screen.reset();
        CancelFlowTest::TearDown();
    }
    void open(const std::string& reservationJSON) {
        screen = std::make_shared<Screen>();
        screen->setReservation(trips_test::reservationModel(reservationJSON));
        present(screen);
    }
    std::shared_ptr<UITableView> table() const { return screen->tableView.lock(); }
    std::shared_ptr<UITableViewCell> cell(int section, int row) const {
        auto shown = table();
        shown->scrollToRow(IndexPath(row, section), UITableViewScrollPosition::middle, false);
        shown->layoutIfNeeded();
        return shown->cellForRow(IndexPath(row, section));
    }
    void tapRow(int section, int row) {
        cell(section, row);
        ASSERT_TRUE(table()->userSelectRow(IndexPath(row, section)));
        settle();
    }
    std::shared_ptr<UITextField> field(int row) const {
        auto shown = cell(1, row);
        return shown ? std::dynamic_pointer_cast<UITextField>(shown->viewWithTag(101)) : nullptr;
    }
    void type(int row, const std::string& text) {
        auto input = field(row);
        ASSERT_TRUE(input);
        ASSERT_TRUE(input->becomeFirstResponder());
        ASSERT_TRUE(input->simulateTyping(text));
    }
    void erase(int row) {
        auto input = field(row);
        ASSERT_TRUE(input);
        ASSERT_TRUE(input->replace({0, text::utf16Count(input->text())}, ""));
    }
    // Opens the bank picker from the bank row and taps the bank at `position`.
    void chooseBank(int position) {
        tapRow(1, 1);
        auto picker = std::dynamic_pointer_cast<KOZReservationCancelRequestBanksViewController>(stack()->topViewController());
        ASSERT_TRUE(picker);
        auto banks = picker->tableView.lock();
        banks->scrollToRow(IndexPath(position, 0), UITableViewScrollPosition::middle, false);
        banks->layoutIfNeeded();
        ASSERT_TRUE(banks->userSelectRow(IndexPath(position, 0)));
        runMainUntil([this] { return top() == kScreen; }, 2);
    }
    void tapApply() { barButton(*screen, true)->sendActions(UIControlEvents::touchUpInside); }
    void answer(const std::string& line, int status, const std::string& data) {
        apiServer().setReply(line, ApiTestServer::envelope(status, status == 200 ? "" : "취소할 수 없습니다.", data));
    }
    // Applies and waits until the answer has been handled.
    void applyAndWait() {
        const auto before = apiServer().requests().size();
        tapApply();
        ASSERT_TRUE(waitForRequests(before + 1));
        settle();
    }
    std::string title() const {
        auto label = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
        return label ? label->text().value_or("") : "(none)";
    }

    std::shared_ptr<Screen> screen;
};

// ---- mode by status ---------------------------------------------------------------------

struct ModeCase {
    const char* name;
    const char* status;  // "" leaves the status out
    const char* title;
    const char* header;
    const char* line;
    const char* finishTitle;
};

const ModeCase kModeCases[] = {
    {"WaitConfirmCancels", "wait_confirm", "취소하기", "취소 사유", "PUT /v2/traveler/reservations/510/cancel", "취소 완료"},
    {"NoStatusCountsAsTempAndCancels", "", "취소하기", "취소 사유", "PUT /v2/traveler/reservations/510/cancel", "취소 완료"},
    {"WaitPaymentCancels", "wait_payment", "취소하기", "취소 사유", "PUT /v2/traveler/reservations/510/cancel", "취소 완료"},
    {"ConfirmAsks", "confirm", "취소 요청", "취소요청 사유", "POST /v2/traveler/reservations/510/cancel-request",
     "취소요청 완료"},
    {"FinishAsks", "finish", "취소 요청", "취소요청 사유", "POST /v2/traveler/reservations/510/cancel-request",
     "취소요청 완료"},
    {"CancelAsks", "cancel", "취소 요청", "취소요청 사유", "POST /v2/traveler/reservations/510/cancel-request",
     "취소요청 완료"},
};

class CancelModeTest : public CancelRequestScreenTest, public WithCase<ModeCase> {};

CASE_TEST(CancelModeTest, TheStatusFixesTitleHeaderEndpointAndEnding) {
    const auto& c = GetParam();
    std::string json = cancelReservation(c.status);
    if (std::string(c.status).empty()) json.replace(json.find(R"("status": "", )"), 14, "");
    open(json);
    EXPECT_EQ(title(), c.title);
    EXPECT_EQ(screen->titleForHeaderInSection(*table(), 0), std::optional<std::string>(c.header));
    EXPECT_EQ(table()->numberOfSections(), 2);
    EXPECT_EQ(barButton(*screen, false)->title(UIControlState::normal), std::optional<std::string>("취소"));
    EXPECT_EQ(barButton(*screen, true)->title(UIControlState::normal), std::optional<std::string>("적용"));

    const std::string line = c.line;
    answer(line, 200, R"({"id": 510, "status": "cancel"})");
    tapRow(0, 5);
    applyAndWait();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].method + " " + sent()[0].path, line);
    EXPECT_EQ(formOf(sent()[0]), "reason_item=health_problem");
    runMainUntil([this] { return top() == kFinish; }, 2);
    auto finish = std::dynamic_pointer_cast<KOZReservationCancelFinishViewController>(stack()->topViewController());
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->finishType.title(), c.finishTitle);
}

INSTANTIATE_CASES(Statuses, CancelModeTest, kModeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- refund form by payment -------------------------------------------------------------

struct RefundFormCase {
    const char* name;
    const char* payment;
    bool shown;
};

const RefundFormCase kRefundFormCases[] = {
    {"PaidVirtualAccount", R"("status": "paid", "payment_method": "virtual_account")", true},
    {"PaidOwnAccount", R"("status": "paid", "payment_method": "own_account")", true},
    {"MethodInCapitals", R"("status": "paid", "payment_method": "Virtual_Account")", true},
    {"StatusInCapitalsIsNotPaid", R"("status": "Paid", "payment_method": "virtual_account")", false},
    {"NotYetPaid", R"("status": "ready", "payment_method": "virtual_account")", false},
    {"PaidByCard", R"("status": "paid", "payment_method": "card")", false},
    {"NoMethod", R"("status": "paid")", false},
    {"NoPaymentRecord", "", false},
};

class RefundFormTest : public CancelRequestScreenTest, public WithCase<RefundFormCase> {};

CASE_TEST(RefundFormTest, OnlyABankTransferPaidAsksForAnAccountAndSendsIt) {
    const auto& c = GetParam();
    open(cancelReservation("wait_confirm", c.payment));
    EXPECT_EQ(table()->numberOfSections(), c.shown ? 3 : 2);
    tapRow(0, 0);
    if (c.shown) {
        EXPECT_EQ(screen->titleForHeaderInSection(*table(), 1), std::optional<std::string>("환불 정보"));
        type(0, "홍길동");
        chooseBank(0);
        type(2, "110-123-456");
    }
    applyAndWait();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(formOf(sent()[0]), c.shown ? "account_number=110-123-456&bank_code=03&reason_item=traveler_personal_reason"
                                           "&receiver_name=홍길동"
                                         : "reason_item=traveler_personal_reason");
}

INSTANTIATE_CASES(Payments, RefundFormTest, kRefundFormCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- the form's rows --------------------------------------------------------------------

TEST_F(CancelRequestScreenTest, RowsShowReasonsRefundFieldsAndPolicyAndOneRadioMark) {
    open(cancelReservation("wait_confirm", kPaidByVirtualAccount));
    std::vector<std::string> reasons;
    for (int row = 0; row < table()->numberOfRows(0); ++row) reasons.push_back(cell(0, row)->textLabel()->text().value_or(""));
    EXPECT_EQ(reasons, (std::vector<std::string>{"여행자 개인 사정", "모객 마감", "모객 부족", "가이드 일정 불가", "가이드 무응답",
                                                 "건강상의 이유", "재예약 진행을 위해", "천재지변(기상악화/테러/시설운휴 등)"}));
    EXPECT_EQ(field(0)->placeholder(), std::optional<std::string>("홍길동"));
    EXPECT_FALSE(field(1)->isEnabled());
    EXPECT_EQ(field(2)->placeholder(), std::optional<std::string>("000000000000 (-없이 입력)"));
    EXPECT_EQ(field(2)->keyboardType, UIKeyboardType::numberPad);
    auto policy = cell(2, 0);
    EXPECT_EQ(policy->textLabel()->text(), std::optional<std::string>("취소 및 환불정책"));
    EXPECT_EQ(policy->imageView()->image(), nullptr);

    tapRow(0, 1);
    tapRow(0, 3);
    auto marks = [&] {
        std::string out;
        for (int row = 0; row < 8; ++row) {
            auto image = cell(0, row)->imageView()->image();
            out += image && image->name() == "ic_radio_selected" ? "x" : "-";
        }
        return out;
    };
    EXPECT_EQ(marks(), "---x----");
    EXPECT_EQ(screen->cancelReasonIndex(), 3);
    // Rebuilding the rows keeps the mark on the chosen reason.
    table()->reloadData();
    EXPECT_EQ(marks(), "---x----");
}

TEST_F(CancelRequestScreenTest, ThePolicyRowOpensTheOffersRulesAndTheFieldRowsOpenNothing) {
    open(cancelReservation("wait_confirm", kPaidByVirtualAccount));
    tapRow(1, 0);
    tapRow(1, 2);
    EXPECT_TRUE(opened.empty());
    tapRow(2, 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"policy 1510"}));
    EXPECT_TRUE(sent().empty());
}

// ---- checks and alerts ------------------------------------------------------------------

TEST_F(CancelRequestScreenTest, TheReasonIsCheckedFirstThenEveryRefundPartAnEmptiedFieldCountingAsMissing) {
    open(cancelReservation("wait_confirm", kPaidByVirtualAccount));
    tapApply();
    EXPECT_EQ(alert(), "사유를 선택해주세요.");
    closeAlert();

    tapRow(0, 7);
    type(0, "홍길동");
    type(2, "1");
    erase(2);
    chooseBank(25);
    EXPECT_EQ(field(1)->text(), "신한은행");
    tapApply();
    EXPECT_EQ(alert(), "환불 정보를 정확히 입력해주세요.");
    closeAlert();
    EXPECT_TRUE(sent().empty());

    answer("PUT /v2/traveler/reservations/510/cancel", 200, R"({"id": 510, "status": "cancel"})");
    type(2, "110-123");
    applyAndWait();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(formOf(sent()[0]), "account_number=110-123&bank_code=88&reason_item=disaster&receiver_name=홍길동");
}

TEST_F(CancelRequestScreenTest, ComingBackFromThePickerPostsTheScreenViewAgain) {
    open(cancelReservation("confirm", kPaidByVirtualAccount));
    auto views = [] {
        int count = 0;
        for (const auto& event : FIRAnalytics::loggedEvents()) {
            auto name = event.parameters.find("screen_name");
            count += name != event.parameters.end() && name->second.text() && *name->second.text() == "request_cancel";
        }
        return count;
    };
    EXPECT_EQ(views(), 1);
    chooseBank(11);
    EXPECT_EQ(views(), 2);
    EXPECT_EQ(screen->accountInfo().bank, std::optional<std::string>("(구)신한은행"));
    EXPECT_EQ(screen->accountInfo().code, std::optional<std::string>("26"));
}

TEST_F(CancelRequestScreenTest, TheRefundAccountSentNeverReachesTheLog) {
    open(cancelReservation("confirm", kPaidByVirtualAccount));
    answer("POST /v2/traveler/reservations/510/cancel-request", 200, R"({"id": 510, "status": "confirm"})");
    ScopedKOZLogCapture log;
    tapRow(0, 1);
    type(0, "김비밀");
    chooseBank(23);
    type(2, "999888777666");
    applyAndWait();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(formOf(sent()[0]), "account_number=999888777666&bank_code=81&reason_item=over_traveler&receiver_name=김비밀");
    bool parametersLogged = false;
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("999888777666"), std::string::npos) << line;
        EXPECT_EQ(line.find("김비밀"), std::string::npos) << line;
        EXPECT_EQ(line.find("bank_code=81"), std::string::npos) << line;
        parametersLogged = parametersLogged || line.find("account_number=") != std::string::npos;
    }
    // The parameter lines were written, each value only as its length.
    EXPECT_TRUE(parametersLogged);
}

// ---- sending and answers ----------------------------------------------------------------

TEST_F(CancelRequestScreenTest, ASecondPressWhileTheRequestIsUnderWaySendsNothing) {
    open(cancelReservation("wait_confirm"));
    answer("PUT /v2/traveler/reservations/510/cancel", 200, R"({"id": 510, "status": "cancel"})");
    tapRow(0, 2);
    tapApply();
    EXPECT_TRUE(screen->isRequesting());
    EXPECT_FALSE(barButton(*screen, true)->isEnabled());
    tapApply();
    ASSERT_TRUE(waitForRequests(1));
    runMainUntil([this] { return top() == kFinish; }, 2);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_TRUE(barButton(*screen, true)->isEnabled());
}

TEST_F(CancelRequestScreenTest, ACancellationIsAnnouncedWithFourKeysBeforeTheFinishedScreenOpens) {
    open(cancelReservation("wait_confirm"));
    answer("PUT /v2/traveler/reservations/510/cancel", 200, R"({"id": 510, "status": "cancel"})");
    tapRow(0, 7);
    applyAndWait();
    runMainUntil([this] { return top() == kFinish; }, 2);
    EXPECT_EQ(notified, (std::vector<std::string>{"ReservationsFinishedCancel id=510 record=510 type=Cancel "
                                                  "reason=천재지변(기상악화/테러/시설운휴 등) (4 keys) over " + kScreen}));
    EXPECT_EQ(top(), kFinish);
}

TEST_F(CancelRequestScreenTest, ARequestIsAnnouncedWithThreeKeysAndNoReason) {
    open(cancelReservation("confirm"));
    answer("POST /v2/traveler/reservations/510/cancel-request", 200, R"({"id": 510, "status": "confirm"})");
    tapRow(0, 0);
    applyAndWait();
    runMainUntil([this] { return top() == kFinish; }, 2);
    EXPECT_EQ(notified, (std::vector<std::string>{
                            "ReservationsFinishedCancelRequest id=510 record=510 type=CancelRequest (3 keys) over " + kScreen}));
}

struct AnswerCase {
    const char* name;
    int status;
    const char* data;
    const char* alert;
};

const AnswerCase kAnswerCases[] = {
    {"AnotherReservation", 200, R"({"id": 999, "status": "cancel"})", "서버요청에 실패하였습니다."},
    {"NoReservation", 200, "null", "서버요청에 실패하였습니다."},
    {"ServerRefusal", 422, "{}", "취소할 수 없습니다."},
};

class CancelAnswerTest : public CancelRequestScreenTest, public WithCase<AnswerCase> {};

CASE_TEST(CancelAnswerTest, AnUnconfirmedCancellationIsToldAndTheFormStaysWhole) {
    const auto& c = GetParam();
    open(cancelReservation("wait_confirm", kPaidByVirtualAccount));
    answer("PUT /v2/traveler/reservations/510/cancel", c.status, c.data);
    tapRow(0, 4);
    type(0, "홍길동");
    chooseBank(1);
    type(2, "123");
    applyAndWait();
    EXPECT_EQ(alert(), c.alert);
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(top(), kScreen);
    EXPECT_FALSE(screen->isRequesting());
    EXPECT_TRUE(barButton(*screen, true)->isEnabled());
    EXPECT_EQ(screen->cancelReasonIndex(), 4);
    EXPECT_EQ(field(0)->text(), "홍길동");
    EXPECT_EQ(field(1)->text(), "국민은행");
    EXPECT_EQ(field(2)->text(), "123");

    // The traveller can send again.
    closeAlert();
    answer("PUT /v2/traveler/reservations/510/cancel", 200, R"({"id": 510, "status": "cancel"})");
    applyAndWait();
    EXPECT_EQ(sent().size(), 2u);
    runMainUntil([this] { return top() == kFinish; }, 2);
    EXPECT_EQ(top(), kFinish);
}

INSTANTIATE_CASES(Answers, CancelAnswerTest, kAnswerCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- a cancellation not known yet -------------------------------------------------------

struct LostCancelCase {
    const char* name;
    const char* status;
    const char* payment;  // "" for no payment record: no refund form
    const char* line;
    const char* answered;
    const char* notified;
    const char* finishTitle;
};

const LostCancelCase kLostCancelCases[] = {
    {"ACancellationRequest", "confirm", "", "POST /v2/traveler/reservations/510/cancel-request",
     R"({"id": 510, "status": "confirm"})", "ReservationsFinishedCancelRequest id=510 type=CancelRequest (2 keys) over ",
     "취소요청 완료"},
    // The refund account is a secret: held by the outbox in memory only.
    {"AnOutrightCancellationWithARefundAccount", "wait_confirm", R"("status": "paid", "payment_method": "virtual_account")",
     "PUT /v2/traveler/reservations/510/cancel", R"({"id": 510, "status": "cancel"})",
     "ReservationsFinishedCancel id=510 type=Cancel reason=모객 부족 (3 keys) over ", "취소 완료"},
};

// Every file of the data folder, read whole.
std::string dataFolderText() {
    std::string folder;
    const auto home = DataDirectory::path();
    if (!home || !std::filesystem::exists(*home)) return folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(*home)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        folder += std::string(std::istreambuf_iterator<char>(file), {});
    }
    return folder;
}

class LostCancelTest : public CancelRequestScreenTest, public WithCase<LostCancelCase> {};

// The server did the cancellation and the answers were lost: the form says it
// is not known yet, and 적용 again sends nothing (a second cancellation would
// meet "이미 취소를 요청한 예약입니다."); once the network answers the outbox
// asks it again under its key and the form goes on as on the direct answer,
// told by it. Nothing of the refund account is kept in any file.
CASE_TEST(LostCancelTest, ACancellationLostAfterTheServerDidItGoesOnOnceSettled) {
    const auto& c = GetParam();
    const bool refund = std::string(c.payment).size() > 0;
    open(cancelReservation(c.status, c.payment));
    ShortClientTimeout quick;
    HeldWrite server(c.line, ApiTestServer::envelope(200, "", c.answered), 1 + kCallerRetries);
    tapRow(0, 2);
    if (refund) {
        type(0, "홍길동");
        chooseBank(0);
        type(2, "110987654321");
    }
    tapApply();
    ASSERT_TRUE(runMainUntil([&] { return !alert().empty(); })) << "the outcome is said";
    EXPECT_EQ(alert(), "요청 결과를 확인하고 있습니다.");
    closeAlert();
    const auto tries = server.keys().size();
    tapApply();
    settle();
    EXPECT_EQ(alert(), "요청 결과를 확인하고 있습니다.") << "applied again while it is not known";
    closeAlert();
    EXPECT_EQ(server.keys().size(), tries) << "nothing more is sent";
    EXPECT_TRUE(notified.empty());
    EXPECT_EQ(top(), kScreen);
    for (const char* secret : {"110987654321", "홍길동", "%ED%99%8D%EA%B8%B8%EB%8F%99"})
        EXPECT_EQ(dataFolderText().find(secret), std::string::npos) << "kept: " << secret;

    server.release();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([this] { return top() == kFinish; })) << "the form goes on";
    settle();
    auto finish = std::dynamic_pointer_cast<KOZReservationCancelFinishViewController>(stack()->topViewController());
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->finishType.title(), c.finishTitle);
    EXPECT_EQ(notified, (std::vector<std::string>{std::string(c.notified) + kScreen}));
    EXPECT_EQ(alert(), "") << "the not-known-yet alert no longer stands";
    EXPECT_EQ(server.done(), 1) << "cancelled once";
    ASSERT_FALSE(server.keys().empty());
    for (const auto& key : server.keys()) EXPECT_EQ(key, server.keys().front());
    EXPECT_TRUE(KOZWriteSettlement::wasTold(server.keys().front())) << "the form told it";
    for (const char* secret : {"110987654321", "홍길동", "%ED%99%8D%EA%B8%B8%EB%8F%99"})
        EXPECT_EQ(dataFolderText().find(secret), std::string::npos) << "kept: " << secret;
}

INSTANTIATE_CASES(Cancellations, LostCancelTest, kLostCancelCases,
                  [](const auto& info) { return std::string(info.param.name); });

// A form opened again while the cancellation the first one sent is still in
// the outbox sends nothing either; the settling is not its to tell.
TEST_F(CancelRequestScreenTest, AFormOpenedWhileItsCancellationIsPendingSendsNothing) {
    open(cancelReservation("confirm"));
    ShortClientTimeout quick;
    HeldWrite server("POST /v2/traveler/reservations/510/cancel-request",
                     ApiTestServer::envelope(200, "", R"({"id": 510, "status": "confirm"})"), 1 + kCallerRetries);
    tapRow(0, 1);
    tapApply();
    ASSERT_TRUE(runMainUntil([&] { return !alert().empty(); }));
    closeAlert();
    root->dismiss(false);
    settle();
    ASSERT_FALSE(KOZOutbox::shared().pending("reservation:510").empty()) << "the outbox holds it";

    root.reset();
    open(cancelReservation("confirm"));
    const auto tries = server.keys().size();
    tapRow(0, 3);
    tapApply();
    settle();
    EXPECT_EQ(alert(), "요청 결과를 확인하고 있습니다.");
    EXPECT_EQ(server.keys().size(), tries) << "nothing more is sent";
    closeAlert();

    server.release();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return KOZOutbox::shared().pending("reservation:510").empty(); }));
    settle();
    EXPECT_EQ(server.done(), 1);
    EXPECT_EQ(top(), kScreen) << "the form that did not ask stays";
    EXPECT_EQ(alert(), "");
    EXPECT_FALSE(KOZWriteSettlement::wasTold(server.keys().front())) << "the application tells it";
}

// ---- a cancellation the application ended with --------------------------------------

struct RelaunchCase {
    const char* name;
    const char* status;
    const char* payment;
    const char* line;
    const char* outcome;  // of the settling at the next launch
    bool sentAgain;
};

const RelaunchCase kRelaunchCases[] = {
    // Kept in its row: the next launch asks it again under its key.
    {"ARequestKeptInItsRow", "confirm", "", "POST /v2/traveler/reservations/510/cancel-request", "done", true},
    // Its refund account was held in memory only: the next launch cannot send
    // it and says the outcome could not be learned.
    {"ARefundHeldInMemoryOnly", "wait_confirm", R"("status": "paid", "payment_method": "virtual_account")",
     "PUT /v2/traveler/reservations/510/cancel", "unknown", false},
};

class RelaunchCancelTest : public CancelRequestScreenTest, public WithCase<RelaunchCase> {};

// A cancellation lost, the form closed and the application ended before it
// settled: the next run settles it at its start, keeps nothing of the refund
// account, and the reservation's detail opened then shows what the server
// holds, read as it appears.
CASE_TEST(RelaunchCancelTest, ACancellationTheApplicationEndedWithSettlesAtTheNextLaunch) {
    const auto& c = GetParam();
    open(cancelReservation(c.status, c.payment));
    std::optional<ShortClientTimeout> quick(std::in_place);
    HeldWrite server(c.line, ApiTestServer::envelope(200, "", R"({"id": 510, "status": "cancel"})"),
                     1 + kCallerRetries);
    tapRow(0, 2);
    if (std::string(c.payment).size() > 0) {
        type(0, "홍길동");
        chooseBank(0);
        type(2, "110987654321");
    }
    tapApply();
    ASSERT_TRUE(runMainUntil([&] { return !alert().empty(); }));
    closeAlert();
    root->dismiss(false);
    screen.reset();
    root.reset();
    settle();
    ASSERT_FALSE(server.keys().empty());
    const std::string key = server.keys().front();
    const auto tries = server.keys().size();
    quick.reset();
    server.release();

    std::string outcome;
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::writeSettled, [&](const Notification& n) {
            const auto found = n.userInfo.find("key");
            if (found != n.userInfo.end() && found->second.text() && *found->second.text() == key)
                outcome = n.userInfo.at("outcome").text() ? *n.userInfo.at("outcome").text() : "?";
        });
    netManager().outbox().relaunchForTesting();
    netManager().settleUnsettledWrites();
    ASSERT_TRUE(runMainUntil([&] { return !outcome.empty(); }));
    settle();
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(server.keys().size() > tries, c.sentAgain);
    EXPECT_EQ(server.done(), 1);
    EXPECT_TRUE(netManager().outbox().pending("reservation:510").empty());
    for (const char* secret : {"110987654321", "홍길동", "%ED%99%8D%EA%B8%B8%EB%8F%99"})
        EXPECT_EQ(dataFolderText().find(secret), std::string::npos) << "kept: " << secret;

    const auto reads = apiServer().requests().size();
    reply("/v2/traveler/reservations/510", cancelReservation("cancel"));
    auto detail = std::make_shared<KOZReservationDetailViewController>();
    detail->reservationID = 510;
    show(detail);
    ASSERT_TRUE(waitForRequests(reads + 1));
    settle();
    ASSERT_TRUE(detail->viewModel() && detail->viewModel()->reservation());
    EXPECT_EQ(detail->viewModel()->reservation()->statusString(), "cancel");
}

INSTANTIATE_CASES(Relaunches, RelaunchCancelTest, kRelaunchCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(CancelRequestScreenTest, AnAnswerAfterTheScreenHasGoneIsDropped) {
    open(cancelReservation("wait_confirm"));
    answer("PUT /v2/traveler/reservations/510/cancel", 200, R"({"id": 510, "status": "cancel"})");
    tapRow(0, 0);
    tapApply();
    barButton(*screen, false)->sendActions(UIControlEvents::touchUpInside);
    std::weak_ptr<Screen> gone = screen;
    screen.reset();
    ASSERT_TRUE(waitForRequests(1));
    runMainUntil([&] { return gone.expired(); }, 2);
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(notified.empty());
    EXPECT_FALSE(root->presentedViewController());
}

// The table ends on the keyboard's top as it shows, takes another height and
// hides: the platform's one rule, heard once, with no observer of its own.
TEST_F(CancelRequestScreenTest, TheTableEndsAboveTheKeyboardAndComesBackWhenItHides) {
    open(cancelReservation("wait_confirm"));
    auto bottom = screen->tableViewBottomSpaceConstraint.lock();
    auto table = screen->tableView.lock();
    ASSERT_TRUE(bottom && table);
    const CGRect screenBounds = UIWindow::screenBounds();
    for (const CGFloat height : {267.0, 216.0}) {
        SCOPED_TRACE(height);
        UIApplication::shared().simulateKeyboardShow(Keyboard::frameOfHeight(height));
        settle();
        screen->view()->layoutIfNeeded();
        EXPECT_EQ(bottom->constant(), height);
        EXPECT_EQ(table->convert(table->bounds(), static_cast<const UIView*>(nullptr)).maxY(),
                  screenBounds.size.height - height);
    }
    UIApplication::shared().simulateKeyboardHide();
    settle();
    EXPECT_EQ(bottom->constant(), 0);
}


// Every reason shows whole, on as many lines as it takes, and each refund
// field runs from its title's column to the row's margin, inside the row
// and the screen, at the screen's width.
TEST_F(CancelRequestScreenTest, EveryRowHoldsItsTextAndFieldInsideTheScreenAtScreenWidth) {
    open(cancelReservation("wait_confirm", kPaidByVirtualAccount));
    const CGFloat width = UIWindow::screenBounds().size.width;
    const auto window = screen->view()->window();
    ASSERT_TRUE(window);
    for (int row = 0; row < table()->numberOfRows(0); ++row) {
        const auto reason = cell(0, row);
        ASSERT_TRUE(reason);
        const auto label = reason->textLabel();
        SCOPED_TRACE(label->text().value_or(""));
        const CGRect frame = label->convert(label->bounds(), window.get());
        // The whole text laid out at the label's width, on every line it needs.
        const NSAttributes font{{std::string(NSAttributedStringKey::font), label->font()}};
        const CGRect whole = TextMeasurer::boundingRect(label->text().value_or(""), CGSize{frame.size.width, 0}, font);
        EXPECT_GE(frame.size.height + 0.5, whole.size.height) << "the reason is cut";
        EXPECT_LE(frame.maxX(), width + 0.5);
        EXPECT_LE(label->frame().maxY(), reason->contentView()->bounds().size.height + 0.5) << "past its row";
    }
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE("refund field " + std::to_string(row));
        const auto input = field(row);
        ASSERT_TRUE(input);
        const auto title = std::dynamic_pointer_cast<UILabel>(cell(1, row)->viewWithTag(100));
        ASSERT_TRUE(title);
        const CGRect frame = input->convert(input->bounds(), window.get());
        EXPECT_GE(frame.minX(), title->convert(title->bounds(), window.get()).maxX()) << "over its title";
        EXPECT_LE(frame.maxX(), width - 16 + 0.5) << "past the row's margin";
        EXPECT_GT(frame.size.width, 0);
    }
}

}  // namespace

}  // namespace koz_reservation_cancel_request_view_controller_tests
