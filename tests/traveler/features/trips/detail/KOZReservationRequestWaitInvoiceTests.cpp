#include "traveler/features/trips/detail/KOZReservationRequestWaitInvoice.h"

#include "tests/traveler/features/trips/PastTripsTestSupport.h"
#include "tests/traveler/features/trips/TripsTestSupport.h"

#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITextView.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIWindow.h"
#include "tests/support/BarClearance.h"
#include "tests/support/CaseTable.h"
#include "tests/support/FrameReading.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/trips/documents/KOZTripConfirmationFormViewController.h"
#include "traveler/features/trips/detail/KOZWaitInvoiceAndExtraInfoScenes.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/ToastCenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_reservation_request_wait_invoice_tests {

namespace {

using namespace past_trips_test;

constexpr const char* kPutLine = "PUT /v2/traveler/reservations/501/wait-invoice";
const std::string kHint(KOZReservationRequestWaitInvoice::placeHolderString);

// A quote document of reservation 501 at the root of a key window, from
// which the traveller asks for a revised quote; the notifications the
// document posts are recorded with what was on screen when they came.
class WaitInvoiceTest : public TripListScreenTest {
protected:
    void SetUp() override {
        TripListScreenTest::SetUp();
        registerWaitInvoiceAndExtraInfoScenes();
        ToastCenter::default_().cancelAll();
        UIView::resetAnimationRecords();
        for (auto name : {ext::NotificationName::reservationsUpdateList, ext::NotificationName::reservationsUpdateDetail}) {
            observers_.push_back(NotificationCenter::defaultCenter().addObserver(name, [this](const Notification& n) {
                events.push_back(n.name + (document->presentedViewController() ? " (request screen up)" : ""));
            }));
        }
    }
    void TearDown() override {
        for (auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
        if (auto text = textView()) text->resignFirstResponder();
        ToastCenter::default_().cancelAll();
        screen.reset();
        document.reset();
        rootScreen.reset();
        TripListScreenTest::TearDown();
    }

    // Presents the document for the reservation (none: without one), then
    // asks for a revision from it.
    void open(bool withReservation = true) {
        rootScreen = std::make_shared<KOZViewController>();
        show(rootScreen);
        document = std::make_shared<KOZTripConfirmationFormViewController>();
        if (withReservation)
            document->data = KOZTripConfirmationFormViewController::Data{
                trips_test::reservationModel(trips_test::reservation(501, "tour", "wait_invoice")),
                KOZTripConfirmationFormViewModel::FormType::invoice, true};
        rootScreen->present(std::make_shared<KOZNavigationController>(document), false);
        document->requestEditEstimate();
        auto stack = std::dynamic_pointer_cast<UINavigationController>(document->presentedViewController());
        ASSERT_TRUE(stack);
        screen = std::dynamic_pointer_cast<KOZReservationRequestWaitInvoice>(stack->viewControllers().front());
        ASSERT_TRUE(screen);
        settleRequestsForTesting();
    }
    std::shared_ptr<UITextView> textView() const { return screen ? screen->textView.lock() : nullptr; }
    std::shared_ptr<UIButton> barButton(bool right) const {
        auto item = right ? screen->navigationItem()->rightBarButtonItem() : screen->navigationItem()->leftBarButtonItem();
        return item ? std::dynamic_pointer_cast<UIButton>(item->customView) : nullptr;
    }
    void tapApply() { barButton(true)->sendActions(UIControlEvents::touchUpInside); }
    void answer(int status) {
        apiServer().setReply(kPutLine, ApiTestServer::envelope(status, status == 200 ? "" : "점검 중입니다.",
                                                               status == 200 ? R"({"id": 501})" : "{}"));
    }
    std::size_t putCount() const {
        std::size_t count = 0;
        for (const auto& line : requestLines()) count += line == kPutLine;
        return count;
    }
    // What the text view shows: "hint" for the placeholder in light gray,
    // else the text in quotes and "gray800" or the colour's difference.
    std::string shown() const {
        auto text = textView();
        if (text->textColor == UIColor::lightGray()) return text->text() == kHint ? "hint" : "gray:" + text->text();
        return "\"" + text->text() + "\"" + (text->textColor == ColorName::gray800.color() ? "" : " (other colour)");
    }

    std::shared_ptr<KOZViewController> rootScreen;
    std::shared_ptr<KOZTripConfirmationFormViewController> document;
    std::shared_ptr<KOZReservationRequestWaitInvoice> screen;
    std::vector<std::string> events;

private:
    std::vector<NotificationToken> observers_;
};

TEST_F(WaitInvoiceTest, OpensFromTheQuoteWithTheReservationTheKeyboardAndAnEmptyText) {
    open();
    EXPECT_EQ(screen->reservationID, 501);
    EXPECT_EQ(screen->delegate.lock().get(), static_cast<KOZReservationRequestWaitInvoiceDelegate*>(document.get()));
    auto title = std::dynamic_pointer_cast<UILabel>(screen->navigationItem()->titleView());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), std::optional<std::string>("견적서 수정 요청하기"));
    EXPECT_EQ(barButton(false)->title(UIControlState::normal), std::optional<std::string>("취소"));
    EXPECT_EQ(barButton(true)->title(UIControlState::normal), std::optional<std::string>("적용"));
    EXPECT_TRUE(textView()->isFirstResponder());
    EXPECT_EQ(shown(), "\"\"");
    EXPECT_TRUE(requestLines().empty());
}

struct PlaceholderCase {
    const char* name;
    std::function<void(UITextView&)> edit;
    const char* shown;
    std::int64_t caret;  // -1: not checked
};

const PlaceholderCase kPlaceholderCases[] = {
    {"TypedTextIsGray800", [](UITextView& t) { t.simulateTyping("부산"); }, "\"부산\"", 2},
    {"DeletingTheLastCharacterShowsTheHintWithTheCaretAtTheStart",
     [](UITextView& t) {
         t.simulateTyping("a");
         t.deleteBackward();
     },
     "hint", 0},
    {"DeletingAWholeEmojiLastShowsTheHint",
     [](UITextView& t) {
         t.simulateTyping("😀");
         t.deleteBackward();
     },
     "hint", 0},
    {"TypingOverTheHintLeavesJustThatCharacter",
     [](UITextView& t) {
         t.simulateTyping("a");
         t.deleteBackward();
         t.simulateTyping("가");
     },
     "\"가\"", 1},
    {"TypingWithTheCaretInsideTheHintLeavesJustThatCharacter",
     [](UITextView& t) {
         t.simulateTyping("a");
         t.deleteBackward();
         t.setSelectedRange({10, 0});
         t.simulateTyping("b");
     },
     "\"b\"", 1},
    {"DeletingWhileTheHintShowsAtTheStartDoesNothing",
     [](UITextView& t) {
         t.simulateTyping("a");
         t.deleteBackward();
         t.deleteBackward();
     },
     "hint", 0},
    {"ReplacingEverythingWithNothingShowsTheHint",
     [](UITextView& t) {
         t.simulateTyping("두 명 더");
         t.setSelectedRange({0, 5});
         t.deleteBackward();
     },
     "hint", 0},
    {"EndingEditingEmptyShowsTheHint", [](UITextView& t) { t.resignFirstResponder(); }, "hint", -1},
    {"EndingEditingWithTextKeepsIt",
     [](UITextView& t) {
         t.simulateTyping("abc");
         t.resignFirstResponder();
     },
     "\"abc\"", -1},
    {"BeginningAgainClearsTheHint",
     [](UITextView& t) {
         t.resignFirstResponder();
         t.becomeFirstResponder();
     },
     "\"\"", -1},
};

class WaitInvoicePlaceholderTest : public WaitInvoiceTest, public WithCase<PlaceholderCase> {};

CASE_TEST(WaitInvoicePlaceholderTest, ShowsTheHintExactlyWhenTheTextWouldBeEmpty) {
    const auto& c = GetParam();
    open();
    c.edit(*textView());
    EXPECT_EQ(shown(), c.shown);
    EXPECT_EQ(screen->isShowingPlaceholder(), std::string(c.shown) == "hint");
    if (c.caret >= 0) {
        EXPECT_EQ(textView()->selectedRange(), (NSRange{c.caret, 0}));
    }
}

INSTANTIATE_CASES(Cases, WaitInvoicePlaceholderTest, kPlaceholderCases,
                  [](const auto& info) { return std::string(info.param.name); });

struct SendCase {
    const char* name;
    std::function<void(UITextView&)> edit;
    std::optional<std::string> message;  // none: nothing is sent
};

const std::string kLongMessage = [] {
    std::string text;
    for (int i = 0; i < 1500; ++i) text += "일정 변경 ";
    return text;
}();

const SendCase kSendCases[] = {
    {"TheTextGoesUntrimmedWithItsLineBreaks", [](UITextView& t) { t.simulateTyping("  2인 추가 & 픽업=호텔\n부탁해요  "); },
     "  2인 추가 & 픽업=호텔\n부탁해요  "},
    {"ALongTextGoesWhole", [](UITextView& t) { t.simulateTyping(kLongMessage); }, kLongMessage},
    {"NothingForAnEmptyText", [](UITextView&) {}, std::nullopt},
    {"NothingWhileTheHintShows",
     [](UITextView& t) {
         t.simulateTyping("a");
         t.deleteBackward();
     },
     std::nullopt},
    {"NothingWhileTheRestOfACutHintShows",
     [](UITextView& t) {
         t.resignFirstResponder();  // the hint, in light gray
         t.setSelectedRange({0, 4});
         t.deleteBackward();
     },
     std::nullopt},
};

class WaitInvoiceSendTest : public WaitInvoiceTest, public WithCase<SendCase> {};

CASE_TEST(WaitInvoiceSendTest, PutsTheMessageAsAFormAndNeverLogsItInTheClear) {
    const auto& c = GetParam();
    open();
    answer(200);
    c.edit(*textView());
    ScopedKOZLogCapture log;
    tapApply();
    if (!c.message) {
        settleRequestsForTesting();
        EXPECT_TRUE(requestLines().empty());
        EXPECT_FALSE(screen->indicator && screen->indicator->isAnimating());
        EXPECT_EQ(document->presentedViewController().get() != nullptr, true) << "the screen stays";
        return;
    }
    ASSERT_TRUE(waitForRequests(1));
    ASSERT_EQ(requestLines(), std::vector<std::string>{kPutLine});
    const auto request = apiServer().requests().front();
    EXPECT_EQ(request.headers.at("content-type").rfind("application/x-www-form-urlencoded", 0), 0u);
    EXPECT_EQ(request.formItems, (std::vector<std::pair<std::string, std::string>>{{"message", *c.message}}));
    EXPECT_EQ(request.body.find(" "), std::string::npos) << "the body is encoded";
    bool loggedTheRequest = false;
    for (const auto& line : log.lines()) {
        loggedTheRequest = loggedTheRequest || line.find("wait-invoice") != std::string::npos;
        EXPECT_EQ(line.find("2인 추가"), std::string::npos) << line;
        EXPECT_EQ(line.find("일정 변경"), std::string::npos) << line;
    }
    EXPECT_TRUE(loggedTheRequest);
}

INSTANTIATE_CASES(Cases, WaitInvoiceSendTest, kSendCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitInvoiceTest, ADocumentWithoutAReservationOpensTheScreenButSendsNothing) {
    open(false);
    EXPECT_EQ(screen->reservationID, 0);
    textView()->simulateTyping("수정해주세요");
    tapApply();
    settleRequestsForTesting();
    EXPECT_TRUE(requestLines().empty());
}

// The text stands below the navigation bar over the screen, 20 points in
// from each side, down to 20 above the screen's bottom or the keyboard's top.
TEST_F(WaitInvoiceTest, TheTextStandsBelowTheBarDownToTheKeyboardAtScreenWidth) {
    open();
    auto window = screen->view()->window();
    ASSERT_TRUE(window);
    window->layoutIfNeeded();
    EXPECT_EQ(bar_clearance::underBars(*screen), std::vector<std::string>{});
    using frame_reading::frameText;
    using frame_reading::onScreen;
    const CGSize size = UIWindow::screenBounds().size;
    const CGFloat below = onScreen(*screen->view()).minY() + screen->view()->safeAreaInsets().top;
    EXPECT_EQ(frameText(onScreen(*textView())), frameText({20, below + 20, size.width - 40, size.height - below - 40}));
    UIApplication::shared().simulateKeyboardShow({0, size.height - 260, size.width, 260}, 0);
    window->layoutIfNeeded();
    EXPECT_EQ(frameText(onScreen(*textView())),
              frameText({20, below + 20, size.width - 40, size.height - 260 - below - 40}));
}

TEST_F(WaitInvoiceTest, EachKeyboardFrameMovesTheBottomSpaceWithTheKeyboardsDuration) {
    open();
    auto bottom = screen->outerViewBottomSpaceConstraint.lock();
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->constant(), 0);

    UIApplication::shared().simulateKeyboardShow({0, 407, 375, 260}, 0.3);
    EXPECT_EQ(bottom->constant(), 260);
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.3);

    UIApplication::shared().simulateKeyboardFrameChange({0, 371, 375, 296}, 0.1);
    EXPECT_EQ(bottom->constant(), 296);
    EXPECT_EQ(UIView::lastAnimation()->duration, 0.1);

    // The keyboard going away changes its frame to nothing; a notice
    // without a frame changes nothing.
    UIApplication::shared().simulateKeyboardHide();
    EXPECT_EQ(bottom->constant(), 0);
    UIApplication::shared().simulateKeyboardShow({0, 407, 375, 260}, 0.3);
    NotificationCenter::defaultCenter().post(UIKeyboardWillShowNotification, nullptr, {{"other", Variant(1)}});
    EXPECT_EQ(bottom->constant(), 260);

    // Once the screen is gone nobody listens.
    barButton(false)->sendActions(UIControlEvents::touchUpInside);
    settleRequestsForTesting();
    std::weak_ptr<KOZReservationRequestWaitInvoice> gone = screen;
    screen.reset();
    settleRequestsForTesting();
    EXPECT_TRUE(gone.expired());
    UIApplication::shared().simulateKeyboardShow({0, 407, 375, 260}, 0.3);
}

TEST_F(WaitInvoiceTest, AFailureKeepsTheScreenAndItsTextShowsTheToastAndASecondTapSendsAgain) {
    open();
    answer(400);
    textView()->simulateTyping("3일차 일정 빼주세요");
    tapApply();
    EXPECT_TRUE(screen->indicator && screen->indicator->isAnimating());
    ASSERT_TRUE(waitForRequests(1));
    runMainUntil([&] { return !screen->isRequesting(); });

    EXPECT_FALSE(screen->indicator->isAnimating());
    auto toast = ToastCenter::default_().currentToast();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->text(), std::optional<std::string>("견적서 재요청을 실패하였습니다."));
    EXPECT_EQ(toast->duration(), 1.5);
    EXPECT_NE(document->presentedViewController(), nullptr);
    EXPECT_EQ(shown(), "\"3일차 일정 빼주세요\"");
    EXPECT_TRUE(events.empty());

    answer(200);
    tapApply();
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(putCount(), 2u);
}

TEST_F(WaitInvoiceTest, ASecondTapWhileTheFirstIsUnderWaySendsNothingMore) {
    open();
    answer(200);
    textView()->simulateTyping("인원 추가");
    tapApply();
    tapApply();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(putCount(), 1u);
}

TEST_F(WaitInvoiceTest, ASuccessDismissesFirstThenTheDocumentRefreshesListThenDetailAndGoesBack) {
    open();
    answer(200);
    textView()->simulateTyping("픽업 장소 변경");
    tapApply();
    ASSERT_TRUE(waitForRequests(1));
    runMainUntil([&] { return events.size() >= 2; });

    EXPECT_EQ(events, (std::vector<std::string>{"ReservationsUpdateList", "ReservationsUpdateDetail"}));
    settleRequestsForTesting();
    EXPECT_EQ(rootScreen->presentedViewController(), nullptr) << "the document went back";
    EXPECT_FALSE(screen->isRequesting());
}

TEST_F(WaitInvoiceTest, ASuccessWithoutADelegateOnlyDismisses) {
    open();
    answer(200);
    screen->delegate.reset();
    textView()->simulateTyping("픽업 장소 변경");
    tapApply();
    ASSERT_TRUE(waitForRequests(1));
    runMainUntil([&] { return document->presentedViewController() == nullptr; });
    settleRequestsForTesting();
    EXPECT_EQ(document->presentedViewController(), nullptr);
    EXPECT_NE(rootScreen->presentedViewController(), nullptr) << "the document stays";
    EXPECT_TRUE(events.empty());
}

TEST_F(WaitInvoiceTest, CancelDismissesWithoutARequestOrTheDelegate) {
    open();
    textView()->simulateTyping("취소할래요");
    barButton(false)->sendActions(UIControlEvents::touchUpInside);
    settleRequestsForTesting();
    EXPECT_EQ(document->presentedViewController(), nullptr);
    EXPECT_FALSE(textView()->isFirstResponder());
    EXPECT_TRUE(requestLines().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(WaitInvoiceTest, AnAnswerAfterTheScreenHasGoneIsDropped) {
    open();
    answer(400);
    textView()->simulateTyping("변경 요청");
    tapApply();
    std::weak_ptr<KOZReservationRequestWaitInvoice> weak = screen;
    screen->dismiss(false);
    screen.reset();
    settleRequestsForTesting();
    ASSERT_TRUE(weak.expired());
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(ToastCenter::default_().currentToast(), nullptr);
    EXPECT_TRUE(events.empty());
}

}  // namespace

}  // namespace koz_reservation_request_wait_invoice_tests
