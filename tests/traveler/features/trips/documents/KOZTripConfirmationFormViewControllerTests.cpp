#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"
#include "tests/traveler/features/trips/documents/TripDocumentTestSupport.h"
#include "tests/support/CaseTable.h"
#include "traveler/auth/KOZWriteSettlement.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/LostAnswers.h"
#include "traveler/extensions/ui/Util.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "tests/support/FrameReading.h"

#include "platform/foundation/system/Device.h"
#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/features/trips/cancel/KOZReservationCancelRequestViewController.h"
#include "traveler/features/trips/documents/KOZReservationDocumentContent.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormFooterViews.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormSubTitleWithDetailTableViewCell.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <algorithm>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_trip_confirmation_form_view_controller_tests {

namespace {

using namespace past_trips_test;
using FormType = KOZTripConfirmationFormViewModel::FormType;

constexpr const char* kMailLine = "POST /v2/traveler/reservations/501/send-invoice-mail";
constexpr const char* kFetchLine = "GET /v2/traveler/reservations/501";

std::string reservationJSON(std::int64_t id, const std::string& status, const std::string& more = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "code": "R-)" + std::to_string(id) +
           R"(", "type": "TourReservation", "status": ")" + status + R"(", "number_of_people": 2)" + more +
           // Last, so that it is the offer read even when `more` has one.
           R"(, "offer": {"id": 9001, "title": "서울 야경 투어", "guide": {"id": 3, "name": "김가이드"}}})";
}

std::shared_ptr<KOZReservation> booked(std::int64_t id, const std::string& status, const std::string& more = "") {
    return reservation(reservationJSON(id, status, more));
}

// The rows a document table shows, registered as the screen registers them.
void registerDocumentRows(UITableView& table) {
    ext::register_<KOZReservationDetailBasicTableViewCell>(table);
    ext::register_<KOZTripConfirmationFormSubTitleTableViewCell>(table);
    ext::register_<KOZTripConfirmationFormReceiptTableViewCell>(table);
    ext::register_<KOZDefaultTableView2Cell>(table);
}

// Records what the payment footer asks of the screen.
class RecordingDocument : public KOZTripConfirmationFormViewController {
public:
    void payment() override { asked.push_back("payment"); }
    void requestEditEstimate() override { asked.push_back("requestEditEstimate"); }
    std::vector<std::string> asked;
};

// A document presented in its own stack over a root screen in a key window,
// against the test API, with every document nib and builder installed.
class TripDocumentScreenTest : public TripListScreenTest {
protected:
    void SetUp() override {
        TripListScreenTest::SetUp();
        registerCellNibs();  // the kit's plain row, as the application registers it
        registerTripDocuments();
        ToastCenter::default_().cancelAll();
    }
    void TearDown() override {
        ToastCenter::default_().cancelAll();
        document.reset();
        rootScreen.reset();
        UIDevice::current().setModelName(previousModel_);
        TripListScreenTest::TearDown();
    }
    // `recording`: a document that records its footer's requests instead of
    // acting on them (its own segues are then not registered).
    void open(std::shared_ptr<KOZReservationProtocol> reservation, FormType type, bool completly = true,
              bool recording = true) {
        rootScreen = std::make_shared<KOZViewController>();
        show(rootScreen);
        document = recording ? std::make_shared<RecordingDocument>() : std::make_shared<KOZTripConfirmationFormViewController>();
        document->data = KOZTripConfirmationFormViewController::Data{std::move(reservation), type, completly};
        rootScreen->present(std::make_shared<KOZNavigationController>(document), false);
        settleRequestsForTesting();
    }
    bool isShown() const { return rootScreen && rootScreen->presentedViewController() != nullptr; }
    void scrollTo(CGFloat y) {
        auto table = document->tableView();
        table->setContentOffset(CGPoint{0, y});
        document->scrollViewDidScroll(*table);
    }
    void useModel(const std::string& model) {
        previousModel_ = UIDevice::current().modelName();
        UIDevice::current().setModelName(model);
    }

    std::shared_ptr<KOZViewController> rootScreen;
    std::shared_ptr<KOZTripConfirmationFormViewController> document;
    std::vector<std::string> asked() const {
        auto recorder = std::dynamic_pointer_cast<RecordingDocument>(document);
        return recorder ? recorder->asked : std::vector<std::string>{"(not recording)"};
    }

private:
    std::string previousModel_ = UIDevice::current().modelName();
};

TEST_F(TripDocumentScreenTest, ShowsTheHeaderTitleAndTheDocumentOfTheGivenRecord) {
    open(booked(501, "confirm", trip_document_test::kEverything), FormType::confirmationForm);
    EXPECT_EQ(labelText(document->customNavigationViewLabel), "여행확인증");
    EXPECT_EQ(labelText(document->headerOfferTitleLabel), "서울 야경 투어");
    EXPECT_EQ(labelText(document->headerGuideNameLabel), "김가이드");
    EXPECT_TRUE(document->isHiddenNavigationView());
    auto source = document->viewModel()->dataSource;
    ASSERT_EQ(source->sections().size(), 4u);
    EXPECT_EQ(source->section(3)->headerTitle, std::optional<std::string>("여행 비용"));
    EXPECT_TRUE(requestLines().empty());  // a complete record is not fetched again
    auto table = document->tableView();
    ASSERT_TRUE(table->attachedParallaxHeader());
    EXPECT_EQ(table->attachedParallaxHeader()->height(), 244);
    EXPECT_EQ(table->separatorStyle, UITableViewCellSeparatorStyle::singleLine);
}

TEST_F(TripDocumentScreenTest, AnIncompleteRecordIsFetchedFirstAndAFailureKeepsTheEmptyDocument) {
    reply("/v2/traveler/reservations/501", reservationJSON(501, "confirm"));
    open(booked(501, "confirm"), FormType::invoice, false);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(requestLines(), (std::vector<std::string>{kFetchLine}));
    runMainUntil([&] { return !document->viewModel()->dataSource->sections().empty(); });
    EXPECT_EQ(document->viewModel()->dataSource->sections().size(), 4u);

    apiServer().reset();
    reply("/v2/traveler/reservations/502", "{}", 500);
    open(booked(502, "confirm"), FormType::invoice, false);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_TRUE(document->viewModel()->dataSource->sections().empty());
    EXPECT_EQ(document->viewModel()->reservation->ID(), 502);
}

// A failed fetch heals: asked once when the network answers, at once while
// the document shows, else when it is shown again; then never again.
struct DocumentHealCase {
    const char* name;
    bool onScreen;
};

const DocumentHealCase kDocumentHealCases[] = {{"OnScreen", true}, {"UnderAnotherScreen", false}};

class TripDocumentHealTest : public TripDocumentScreenTest, public WithCase<DocumentHealCase> {
protected:
    std::size_t fetches() const {
        const auto lines = requestLines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), std::string(kFetchLine)));
    }
    void settle() {
        settleRequestsForTesting();
        RunLoop::main().drain();
    }
};

CASE_TEST(TripDocumentHealTest, AFailedFetchIsAskedOnceWhenTheNetworkAnswersAndFills) {
    reply("/v2/traveler/reservations/501", "{}", 500);
    open(booked(501, "confirm"), FormType::invoice, false);
    ASSERT_TRUE(waitForRequests(1));
    settle();
    ASSERT_TRUE(document->viewModel()->dataSource->sections().empty());
    auto navigation = document->navigationController();
    ASSERT_TRUE(navigation);
    if (!GetParam().onScreen) navigation->pushViewController(std::make_shared<UIViewController>(), false);

    reply("/v2/traveler/reservations/501", reservationJSON(501, "confirm"));
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    settle();
    EXPECT_EQ(fetches(), GetParam().onScreen ? 2u : 1u) << "asked at once only where it shows";
    if (!GetParam().onScreen) {
        (void)navigation->popViewController(false);
        settle();
        EXPECT_EQ(fetches(), 2u) << "shown again, it asks what the heal passed by";
    }
    ASSERT_TRUE(runMainUntil([&] { return !document->viewModel()->dataSource->sections().empty(); }));

    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    navigation->pushViewController(std::make_shared<UIViewController>(), false);
    (void)navigation->popViewController(false);
    settle();
    EXPECT_EQ(fetches(), 2u) << "an answered fetch is not asked again";
}

INSTANTIATE_CASES(Shown, TripDocumentHealTest, kDocumentHealCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(TripDocumentScreenTest, FooterHeightsAndThePaymentFooterFollowTheKindAndStatus) {
    struct Case {
        const char* name;
        const char* status;
        const char* more;
        FormType type;
        CGFloat section3Footer;
        bool paymentFooter;
    } cases[] = {
        {"custom quote waiting for payment", "wait_payment", R"(, "custom": true)", FormType::invoice, 203, true},
        {"quote waiting for payment, not custom", "wait_payment", "", FormType::invoice, 0, false},
        {"confirmed confirmation form", "confirm", "", FormType::confirmationForm, 203, false},
        {"cancelled", "cancel", R"(, "custom": true)", FormType::invoice, 0, false},
        {"receipt", "confirm", "", FormType::receipt, 0.1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(booked(501, c.status, c.more), c.type);
        auto& table = *document->tableView();
        EXPECT_EQ(document->heightForFooterInSection(table, 3), c.section3Footer);
        EXPECT_EQ(document->heightForFooterInSection(table, 1), c.type == FormType::receipt ? 0.1 : 0);
        auto footer = std::dynamic_pointer_cast<KOZTripConfirmationFormPaymentView>(document->viewForFooterInSection(table, 3));
        EXPECT_EQ(footer != nullptr, c.paymentFooter);
        EXPECT_EQ(document->viewForFooterInSection(table, 2), nullptr);
        if (footer) {
            EXPECT_EQ(footer->frame(), (CGRect{0, 0, table.bounds().size.width, 203}));
            tap(footer, "document.pay");
            tap(footer, "document.revise");
            EXPECT_EQ(asked(), (std::vector<std::string>{"payment", "requestEditEstimate"}));
            EXPECT_EQ(footer->paymentButton.lock()->layer().cornerRadius, 2);
        }
    }
}

TEST_F(TripDocumentScreenTest, AFooterWithoutItsDelegateDoesNothing) {
    auto footer = KOZTripConfirmationFormPaymentView::make(CGRect{0, 0, 320, 203});
    EXPECT_EQ(footer->subviews().at(0)->frame(), (CGRect{0, 0, 320, 203}));
    {
        auto delegate = std::make_shared<RecordingDocument>();
        footer->delegate = delegate;
    }
    tap(footer, "document.pay");  // the screen is gone: no call, no crash
    KOZTripConfirmationFormPaymentView archived;
    EXPECT_TRUE(archived.subviews().empty());
    EXPECT_FALSE(archived.paymentButton.lock());
}

// A footer is made at its table's width: its buttons keep their margins
// inside it, on the narrow screen as on the wide ones.
TEST_F(TripDocumentScreenTest, TheFootersButtonsKeepTheirMarginsAtEveryWidth) {
    for (const CGFloat width : {320.0, 375.0, 414.0}) {
        SCOPED_TRACE(width);
        auto payment = KOZTripConfirmationFormPaymentView::make(CGRect{0, 0, width, 203});
        auto cancel = KOZTripConfirmationFormCancelView::make(CGRect{0, 0, width, 92});
        for (const auto& [footer, button] : std::initializer_list<std::pair<std::shared_ptr<UIView>, std::shared_ptr<UIButton>>>{
                 {payment, payment->paymentButton.lock()},
                 {payment, payment->requestEditEstimateButton.lock()},
                 {cancel, cancel->cancelButton.lock()}}) {
            const CGRect frame = button->convert(button->bounds(), footer.get());
            EXPECT_EQ(frame.minX(), 20) << button->accessibilityIdentifier();
            EXPECT_EQ(frame.maxX(), width - 20) << button->accessibilityIdentifier();
        }
    }
}

TEST_F(TripDocumentScreenTest, ScrollingSwitchesTheLooksAtTheirBoundaries) {
    struct Case {
        const char* model;
        CGFloat y;
        bool hiddenNavigation;
        CGFloat alpha;
    } cases[] = {
        {"iPhone 8", -244, true, 1}, {"iPhone 8", -230, true, 1},      {"iPhone 8", -229.5, true, 0},
        {"iPhone 8", -108, true, 0}, {"iPhone 8", -107.5, false, 0},   {"iPhone X", -143, true, 0},
        {"iPhone X", -142.5, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.y));
        useModel(c.model);
        open(booked(501, "confirm"), FormType::confirmationForm);
        scrollTo(c.y);
        EXPECT_EQ(document->isHiddenNavigationView(), c.hiddenNavigation);
        EXPECT_EQ(document->headerContentsAlpha(), c.alpha);
        auto navigation = document->customNavigationView.lock();
        EXPECT_EQ(navigation->backgroundColor(), c.hiddenNavigation ? UIColor::clear() : UIColor::white());
    }
}

TEST_F(TripDocumentScreenTest, OpeningALongTextReloadsOnlyItsRowAndFreezesTheLooksMeanwhile) {
    open(booked(501, "confirm", trip_document_test::kEverything), FormType::confirmationForm);
    auto source = document->viewModel()->dataSource;
    const IndexPath place(2, 2);  // 만나는 장소
    auto row = std::dynamic_pointer_cast<KOZTripConfirmationFormSubTitleTableViewCellModel>(source->item(place));
    ASSERT_TRUE(row);
    ASSERT_FALSE(row->open());
    document->didSelectRowAt(*document->tableView(), place);
    EXPECT_TRUE(row->open());
    scrollTo(-50);  // during the reload: no change
    EXPECT_TRUE(document->isHiddenNavigationView());
    settleRequestsForTesting();
    scrollTo(-50);
    EXPECT_FALSE(document->isHiddenNavigationView());
    document->didSelectRowAt(*document->tableView(), place);  // stays open
    EXPECT_TRUE(row->open());
}

TEST_F(TripDocumentScreenTest, PullingTheHeaderFarDownClosesThePage) {
    for (auto [y, closes] : {std::pair{CGFloat(-279.5), false}, std::pair{CGFloat(-280), true}}) {
        SCOPED_TRACE(y);
        open(booked(501, "confirm"), FormType::receipt);
        document->tableView()->setContentOffset(CGPoint{0, y});
        document->scrollViewDidEndDragging(*document->tableView(), false);
        settleRequestsForTesting();
        EXPECT_EQ(isShown(), !closes);
    }
    open(booked(501, "confirm"), FormType::receipt);
    tap(document->view(), "document.close");
    settleRequestsForTesting();
    EXPECT_FALSE(isShown());
}

TEST_F(TripDocumentScreenTest, MailsTheTypedAddressUnchangedAndToastsTheOutcome) {
    struct Case {
        const char* name;
        FormType type;
        const char* address;
        int status;
        const char* toast;
    } cases[] = {
        {"quote sent", FormType::invoice, "me@koz.kr", 200, "여행견적서이 성공적으로 전송됐습니다."},
        {"empty address refused", FormType::invoice, "", 400, "여행견적서메일 전송이 실패했습니다."},
        {"receipt sent", FormType::receipt, " a@b ", 200, "영수증이 성공적으로 전송됐습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        apiServer().setReply(kMailLine, ApiTestServer::envelope(c.status, c.status == 200 ? "" : "잘못된 주소", R"({"id": 501})"));
        ToastCenter::default_().cancelAll();
        open(booked(501, "confirm"), c.type);
        tap(document->view(), "document.mail");
        auto alert = std::dynamic_pointer_cast<UIAlertController>(document->presentedViewController());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), std::optional<std::string>("이메일 주소를 입력해주세요."));
        ASSERT_EQ(alert->textFields().size(), 1u);
        EXPECT_EQ(alert->textFields()[0]->keyboardType, UIKeyboardType::emailAddress);
        alert->textFields()[0]->setText(std::string(c.address));
        ScopedKOZLogCapture log;
        ASSERT_TRUE(alert->tapAction("확인"));
        ASSERT_TRUE(waitForRequests(1));
        if (*c.address != '\0') {
            // The address never reaches the request log.
            EXPECT_FALSE(log.lines().empty());
            for (const auto& line : log.lines()) EXPECT_EQ(line.find(c.address), std::string::npos) << line;
        }
        const auto request = apiServer().requests().at(0);
        EXPECT_EQ(request.method + " " + request.path, kMailLine);
        EXPECT_EQ(request.form, (std::map<std::string, std::string>{{"email", c.address}}));
        runMainUntil([] { return ToastCenter::default_().currentToast() != nullptr; }, 1);
        auto toast = ToastCenter::default_().currentToast();
        ASSERT_TRUE(toast);
        EXPECT_EQ(toast->text(), std::optional<std::string>(c.toast));
    }
}

// A mail whose answers were all lost is not known yet, never said failed;
// once the network answers it is asked again with its key, the server
// answers what it did (one mail, not two), and that is the one toast.
TEST_F(TripDocumentScreenTest, AMailLostOnEveryTryIsAskedAgainWithItsKeyOnceTheNetworkAnswers) {
    open(booked(501, "confirm"), FormType::invoice);
    ShortClientTimeout quick;
    LostAnswers network({{kMailLine, ApiTestServer::envelope(200, "", R"({"id": 501})")}});
    ToastCenter::default_().cancelAll();
    tap(document->view(), "document.mail");
    auto form = std::dynamic_pointer_cast<UIAlertController>(document->presentedViewController());
    ASSERT_TRUE(form);
    form->textFields()[0]->setText(std::string("me@koz.kr"));
    ASSERT_TRUE(form->tapAction("확인"));
    auto shownAlert = [&] { return std::dynamic_pointer_cast<UIAlertController>(Util::topViewController()); };
    ASSERT_TRUE(runMainUntil([&] { return shownAlert() != nullptr; }));
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>(kUnconfirmedWriteMessage));
    settle();
    EXPECT_EQ(ToastCenter::default_().currentToast(), nullptr) << "not known yet is no failure";
    (void)shownAlert()->tapAction(0);
    EXPECT_EQ(network.tries(kMailLine), 1 + kCallerRetries);

    network.answerAgain();
    NotificationCenter::defaultCenter().post(ext::NotificationName::networkAnswersAgain);
    ASSERT_TRUE(runMainUntil([&] { return ToastCenter::default_().currentToast() != nullptr; }));
    EXPECT_EQ(ToastCenter::default_().currentToast()->text(), std::optional<std::string>("여행견적서이 성공적으로 전송됐습니다."));
    EXPECT_EQ(network.tries(kMailLine), 2 + kCallerRetries);
    EXPECT_EQ(network.done(kMailLine), 1) << "asked again under its key: one mail";
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_TRUE(KOZWriteSettlement::wasTold(network.keys(kMailLine).front())) << "the application says no more of it";
}

TEST_F(TripDocumentScreenTest, ActsOnCancellationsOfItsOwnReservationOnly) {
    open(booked(501, "confirm", R"(, "cancel_info": {"allow_traveler_cancel_request": true})"), FormType::confirmationForm);
    EXPECT_EQ(document->viewModel()->dataSource->sections().size(), 5u);
    // Another reservation's request and cancellation change nothing.
    post(ext::NotificationName::reservationsFinishedCancelRequest,
         {{"reservationID", Variant(std::int64_t{777})}, {"reservation", Variant(booked(777, "confirm"))},
          {"type", Variant(std::string("CancelRequest"))}});
    post(ext::NotificationName::reservationsFinishedCancel, {{"reservationID", Variant(std::int64_t{777})}});
    EXPECT_EQ(document->viewModel()->reservation->ID(), 501);
    EXPECT_FALSE(document->isCanceled());
    // Its own request rebuilds the document from the returned record.
    auto requested = booked(501, "confirm", R"(, "cancel_info": {"cancel_requested": true})");
    post(ext::NotificationName::reservationsFinishedCancelRequest,
         {{"reservationID", Variant(std::int64_t{501})}, {"reservation", Variant(requested)}});
    EXPECT_EQ(document->viewModel()->reservation, requested);
    auto last = document->viewModel()->dataSource->section(4);
    ASSERT_TRUE(last);
    EXPECT_EQ(dynamic_cast<KOZReservationDetailRowModelProtocol&>(*last->items.back()).row(),
              KOZReservationDetailRow::cancelComplete);
    // Its own cancellation closes the page once it appears again.
    post(ext::NotificationName::reservationsFinishedCancel, {{"reservationID", Variant(std::int64_t{501})}});
    EXPECT_TRUE(document->isCanceled());
    EXPECT_TRUE(isShown());
    document->viewWillAppear(false);
    settleRequestsForTesting();
    EXPECT_FALSE(isShown());
}

TEST_F(TripDocumentScreenTest, TheCancelRowsOpenTheCancelFlowForThisReservation) {
    open(booked(501, "confirm", R"(, "cancel_info": {"allow_traveler_cancel": true})"), FormType::invoice, true, false);
    document->didSelectRowAt(*document->tableView(), IndexPath(1, 4));
    auto stack = std::dynamic_pointer_cast<UINavigationController>(document->presentedViewController());
    ASSERT_TRUE(stack);
    auto cancel = std::dynamic_pointer_cast<KOZReservationCancelRequestViewController>(stack->viewControllers().front());
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->reservation(), document->viewModel()->reservation);
}

// --- view model ---------------------------------------------------------------

// The guide's local contact row as the document shows it at the screen's
// width (375, and 320 and 414 in the other runs): the detail beside the
// title, each whole, the row as tall as the detail's lines.
struct ContactRowCase {
    const char* name;
    FormType type;
    std::string contacts;
};

const ContactRowCase kContactRowCases[] = {
    {"OneContactOnTheConfirmation", FormType::confirmationForm,
     R"([{"city_name": "오사카", "phone_icc": 81, "phone_number": "90-1234-5678"}])"},
    {"OneContactOnTheQuote", FormType::invoice,
     R"([{"city_name": "오사카", "phone_icc": 81, "phone_number": "90-1234-5678"}])"},
    {"ThreeContactsOneALine", FormType::confirmationForm,
     R"([{"city_name": "서울", "phone_icc": 82, "phone_number": "10-1234"}, {"phone_number": "555"},
         {"city_name": "부산", "phone_number": "777"}])"},
    {"ACityTooLongForOneLine", FormType::invoice,
     R"([{"city_name": "샌프란시스코 베이 에어리어 북부 해안", "phone_icc": 1, "phone_number": "415-555-0123"}])"},
};

class ContactRowAtScreenWidth : public TripDocumentScreenTest, public WithCase<ContactRowCase> {
protected:
    void SetUp() override {
        TripDocumentScreenTest::SetUp();
        UIImage::registerAsset("ic_phone", {20, 20});  // the row's icon takes its room before the title
    }
    void TearDown() override {
        TripDocumentScreenTest::TearDown();
        UIImage::removeAllAssets();
    }
};

CASE_TEST(ContactRowAtScreenWidth, ShowsTheDetailBesideTheTitleWholeInARowAsTallAsItNeeds) {
    const auto& c = GetParam();
    open(booked(501, "confirm", R"(, "guide_contact": {"contact_infos": )" + c.contacts + "}"), c.type);
    auto table = document->tableView();
    std::optional<IndexPath> where;
    std::shared_ptr<KOZDefaultTableView2CellModel> model;
    const auto sections = document->viewModel()->dataSource->sections();
    for (std::size_t s = 0; s < sections.size() && !model; ++s)
        for (std::size_t r = 0; r < sections[s]->items.size() && !model; ++r)
            if ((model = std::dynamic_pointer_cast<KOZDefaultTableView2CellModel>(sections[s]->items[r])))
                where = IndexPath(static_cast<int>(r), static_cast<int>(s));
    ASSERT_TRUE(model);
    // The row brought to the top of the list, where it is laid out.
    table->setContentOffset(CGPoint{0, table->rectForRow(*where).minY() - table->adjustedContentInset().top});
    table->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<KOZDefaultTableView2Cell>(table->cellForRow(*where));
    ASSERT_TRUE(cell);
    auto title = cell->textLabel();
    auto detail = cell->detailLabel.lock();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->text(), model->data.detail);
    const CGFloat width = UIWindow::screenBounds().size.width;
    EXPECT_EQ(cell->bounds().size.width, width);
    constexpr CGFloat kAny = 1e6;
    const CGRect titleFrame = title->convert(title->bounds(), cell.get());
    const CGRect detailFrame = detail->convert(detail->bounds(), cell.get());
    SCOPED_TRACE("title " + frame_reading::frameText(titleFrame) + ", detail " + frame_reading::frameText(detailFrame));
    EXPECT_GE(titleFrame.size.width + 0.5, title->sizeThatFits({kAny, kAny}).width);
    ASSERT_GT(detailFrame.size.width, 0);
    EXPECT_GE(detailFrame.size.height + 0.5, detail->sizeThatFits({detailFrame.size.width, kAny}).height);
    EXPECT_GE(detailFrame.minX(), titleFrame.maxX());
    EXPECT_LE(detailFrame.maxX(), width);
    EXPECT_TRUE(frame_reading::within(detailFrame, cell->bounds()));
    EXPECT_TRUE(frame_reading::within(titleFrame, cell->bounds()));
    EXPECT_EQ(detail->font(), ext::font::medium(14));
}

INSTANTIATE_CASES(Rows, ContactRowAtScreenWidth, kContactRowCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(TripDocumentFormType, IsMadeOnlyFromAnExactTitle) {
    struct Case {
        const char* text;
        std::optional<FormType> type;
    } cases[] = {
        {"여행확인증", FormType::confirmationForm}, {"여행견적서", FormType::invoice}, {"영수증", FormType::receipt},
        {"none", FormType::none}, {" 여행견적서", std::nullopt}, {"receipt", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto made = KOZTripConfirmationFormViewModel::fromRawValue(c.text);
        EXPECT_EQ(made.has_value(), c.type.has_value());
        if (made && c.type) {
            EXPECT_EQ(*made, *c.type);
            EXPECT_EQ(KOZTripConfirmationFormViewModel::title(*made), c.text);
        }
    }
}

TEST_F(TripDocumentScreenTest, TheViewModelSetsTheTableForEachKindAndReplacesItsSections) {
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    registerDocumentRows(*table);
    auto record = booked(501, "confirm");
    auto model = std::make_shared<KOZTripConfirmationFormViewModel>(record, FormType::invoice, table);
    model->setup();
    model->setup();
    EXPECT_EQ(model->dataSource->sections().size(), 4u);
    EXPECT_EQ(table->contentInset().bottom, 80);  // each build adds its 40 points
    EXPECT_TRUE(table->allowsSelection);
    model->type = FormType::receipt;
    model->setup();
    EXPECT_EQ(model->dataSource->sections().size(), 1u);
    EXPECT_FALSE(table->allowsSelection);
    EXPECT_EQ(table->separatorStyle, UITableViewCellSeparatorStyle::none);
    model->type = FormType::none;
    model->setup();
    EXPECT_TRUE(model->dataSource->sections().empty());
    EXPECT_EQ(table->separatorStyle, UITableViewCellSeparatorStyle::none);
    EXPECT_EQ(table->contentInset().bottom, 80);
}

TEST_F(TripDocumentScreenTest, AFetchWithoutAReservationOrFailedKeepsTheDocumentAndStillCompletes) {
    auto table = std::make_shared<UITableView>(CGRect{0, 0, 375, 600});
    registerDocumentRows(*table);
    auto record = booked(501, "confirm");
    auto model = std::make_shared<KOZTripConfirmationFormViewModel>(record, FormType::invoice, table);
    model->setup();
    struct Case {
        const char* name;
        const char* data;
        int status;
    } cases[] = {
        {"an empty record", "{}", 200},
        {"another reservation", R"({"id": 777, "status": "cancel"})", 200},
        {"a failure", "{}", 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apiServer().reset();
        reply("/v2/traveler/reservations/501", c.data, c.status);
        bool completed = false;
        model->request([&completed] { completed = true; });
        ASSERT_TRUE(runMainUntil([&] { return completed; }));
        EXPECT_EQ(requestLines(), (std::vector<std::string>{kFetchLine}));
        EXPECT_EQ(model->reservation, record);
        EXPECT_EQ(model->dataSource->sections().size(), 4u);
    }
}

}  // namespace

namespace {

// The analytics lines a block wrote to the log.
std::vector<std::string> statisticsLines(const ScopedKOZLogCapture& log) {
    std::vector<std::string> found;
    for (const auto& line : log.lines())
        if (line.find("KOZStatisticsData") != std::string::npos) found.push_back(line);
    return found;
}

bool anyHas(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(TripDocumentScreenTest, ReportsItsScreenByKindAndEveryEventUnderTheConfirmationsName) {
    struct Case {
        FormType type;
        const char* screen;  // null: none reported
    } cases[] = {
        {FormType::confirmationForm, "tour_confirmation"},
        {FormType::invoice, "tour_quotation"},
        {FormType::receipt, "receipt"},
        {FormType::none, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen ? c.screen : "none");
        ScopedKOZLogCapture log;
        open(booked(501, "confirm", R"(, "cancel_info": {"allow_traveler_cancel_request": true})"), c.type, true,
             false);
        const auto lines = statisticsLines(log);
        EXPECT_EQ(anyHas(lines, "koz_screen_view"), c.screen != nullptr);
        if (c.screen) {
            EXPECT_TRUE(anyHas(lines, std::string("\\\"screen_name\\\": \\\"") + c.screen + "\\\"")) << lines.size();
        }
    }
    ScopedKOZLogCapture log;
    open(booked(501, "confirm", R"(, "cancel_info": {"allow_traveler_cancel_request": true})"), FormType::invoice, true,
         false);
    document->didSelectRowAt(*document->tableView(), IndexPath(0, 4));  // the policy row
    document->shareByEmailButtonAction();
    const auto lines = statisticsLines(log);
    for (const char* event : {"click_crpolicy", "share_mail"}) {
        SCOPED_TRACE(event);
        EXPECT_TRUE(anyHas(lines, std::string(event) + ", {\\\"firebase_screen\\\": \\\"tour_confirmation\\\"}"));
    }
}

TEST_F(TripDocumentScreenTest, AFinishedPaymentClosesThePageWithoutTellingOfThePaymentAgain) {
    int purchases = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(
        ext::NotificationName::reservationsFinishedPurchase, [&purchases](const Notification&) { ++purchases; });
    open(booked(501, "wait_payment", R"(, "custom": true)"), FormType::invoice, true, false);
    document->completeReserve();
    settleRequestsForTesting();
    NotificationCenter::defaultCenter().removeObserver(token);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(purchases, 0);  // the payment page has told of it already
}

}  // namespace

}  // namespace koz_trip_confirmation_form_view_controller_tests
