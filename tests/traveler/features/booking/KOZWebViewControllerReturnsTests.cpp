#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/traveler/features/booking/KOZWebViewScreenFixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// "<p>입금 확인</p>" in code page 949, as the bank's gateway answers.
const std::string kBankPageCP949 = "<p>\xc0\xd4\xb1\xdd \xc8\xae\xc0\xce</p>";
// The same page in UTF-8. Comparing the loaded html with this one proves that the answer was
// converted and not passed through as raw bytes.
const std::string kBankPage = "<p>입금 확인</p>";
// The percent escapes show whether the body was decoded or encoded again on its way out, and the
// account value is something to search the log for.
const std::string kReturnQuery = "bankpaycode=000&bankpaymsg=%EC%84%B1%EA%B3%B5&account=1234567";

// The payment page of a booking, handed to the bank-transfer application
// with the result address on the API stand-in (https, this run's CA).
class PaymentReturnTest : public WebViewScreenTest {
protected:
    // Requests are settled before the reset, so a late one from the base set-up cannot be counted
    // among those of the test.
    void SetUp() override {
        WebViewScreenTest::SetUp();
        settleRequestsForTesting();
        apiServer().reset();
        install({"kftc-bankpay", "ispmobile"});
        show(tourBooking());
    }
    void TearDown() override {
        settleRequestsForTesting();
        WebViewScreenTest::TearDown();
    }

    // The path has to stay the same as in the setReply keys and in the filter of posts().
    std::string resultAddress() const { return "https://" + apiServer().host() + "/bankpay/result"; }
    // The link is cancelled as a navigation because it belongs to another application. Its
    // callbackparam1 becomes bankPayUrlString, the address a later return posts to.
    void handOverBankTransfer() {
        ASSERT_EQ(page->tapLink("kftc-bankpay://pay?callbackparam1=" + resultAddress()),
                  WKNavigationActionPolicy::cancel);
        ASSERT_TRUE(screen->isPurchasing);
        ASSERT_EQ(screen->bankPayUrlString, resultAddress());
    }
    // Counts by path, so other requests the screen makes do not disturb the number.
    std::size_t posts() const {
        std::size_t count = 0;
        for (const auto& request : apiServer().requests()) count += request.path == "/bankpay/result" ? 1 : 0;
        return count;
    }
    // Waits until the gateway's answer has been handled (the indicator the
    // request shows is gone or the result loaded).
    void awaitAnswer(std::size_t loadsBefore) {
        // Two ways out are needed. A good answer adds a load while the indicator is still up, and
        // a failed one adds no load but takes the indicator down. This relies on the indicator
        // being up as soon as requestBankPayResult returns, and on loadsBefore being read before
        // that call.
        EXPECT_TRUE(runMainUntil([&] {
            return screen->wkWebView->loads().size() > loadsBefore || !indicatorShown();
        }));
        RunLoop::main().drain();
    }
};

TEST_F(PaymentReturnTest, TheBankResultIsPostedOnceAndShownAsKoreanText) {
    handOverBankTransfer();
    apiServer().setReply("POST /bankpay/result", {200, kBankPageCP949});
    const auto loadsBefore = screen->wkWebView->loads().size();

    screen->requestBankPayResult(kReturnQuery);
    EXPECT_TRUE(indicatorShown());
    awaitAnswer(loadsBefore);

    const auto requests = apiServer().requests();
    ASSERT_EQ(posts(), 1u);
    EXPECT_EQ(requests.back().method, "POST");
    EXPECT_EQ(requests.back().body, kReturnQuery) << "posted as it came, escapes and all";
    EXPECT_FALSE(requests.back().header("KOZ-API-Auth-Token")) << "no API header reaches the gateway";
    ASSERT_EQ(screen->wkWebView->loads().size(), loadsBefore + 1);
    const auto& shown = screen->wkWebView->loads().back();
    EXPECT_EQ(shown.html, kBankPage);
    EXPECT_FALSE(shown.baseURL);
    // The address is used up by a successful answer, which is why the second return below posts
    // nothing.
    EXPECT_FALSE(screen->bankPayUrlString);
    // The indicator outlives the answer and goes when the page load it started has finished.
    page->finishPending();
    EXPECT_FALSE(indicatorShown());

    // What the gateway answered and what the return carried stay out of the log.
    const std::string logged = logText();
    // The logged size is that of the converted text: 20 bytes in UTF-8, where the code page 949
    // answer had 16.
    EXPECT_NE(logged.find("responseString : [****(" + std::to_string(kBankPage.size()) + ")]"), std::string::npos)
        << logged;
    for (const char* secret : {"입금", "1234567", "bankpaycode=000"})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;

    // A second return without a new hand-off has nowhere to post.
    screen->requestBankPayResult(kReturnQuery);
    // That nothing was sent can be judged only once everything in flight has settled.
    settleRequestsForTesting();
    EXPECT_EQ(posts(), 1u);
    EXPECT_FALSE(indicatorShown());
}

TEST_F(PaymentReturnTest, AReturnWhileTheFirstIsUnansweredPostsNothingMore) {
    handOverBankTransfer();
    apiServer().setReply("POST /bankpay/result", {200, kBankPageCP949});
    const auto loadsBefore = screen->wkWebView->loads().size();
    screen->requestBankPayResult(kReturnQuery);
    screen->requestBankPayResult(kReturnQuery);
    awaitAnswer(loadsBefore);
    // awaitAnswer stops at the first load, so a second post could still be under way without this.
    settleRequestsForTesting();
    EXPECT_EQ(posts(), 1u);
    EXPECT_EQ(screen->wkWebView->loads().size(), loadsBefore + 1);
}

struct BankFailureRow {
    const char* name;
    int status;
    std::string body;
};

// The first two rows carry a readable page, so the status alone makes them fail. In the last row
// the status is fine, but 0xb0 opens a two-byte character and a space cannot complete it.
const BankFailureRow kBankFailureRows[] = {
    {"ServerError", 500, kBankPageCP949},
    {"NotFound", 404, kBankPageCP949},
    {"EmptyAnswer", 200, ""},
    {"NotKoreanText", 200, "<p>\xb0\x20</p>"},
};

class BankResultFailure : public PaymentReturnTest, public WithCase<BankFailureRow> {};

CASE_TEST(BankResultFailure, ShowsNothingStopsTheIndicatorAndKeepsTheAddressForALaterReturn) {
    const auto& row = GetParam();
    handOverBankTransfer();
    apiServer().setReply("POST /bankpay/result", {row.status, row.body});
    const auto loadsBefore = screen->wkWebView->loads().size();
    screen->requestBankPayResult(kReturnQuery);
    awaitAnswer(loadsBefore);
    EXPECT_EQ(screen->wkWebView->loads().size(), loadsBefore);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(screen->bankPayUrlString, resultAddress());

    // The failure added no load, so loadsBefore still holds for the second attempt. The two posts
    // expected below are the failed one and this one.
    apiServer().setReply("POST /bankpay/result", {200, kBankPageCP949});
    screen->requestBankPayResult(kReturnQuery);
    awaitAnswer(loadsBefore);
    EXPECT_EQ(posts(), 2u);
    ASSERT_EQ(screen->wkWebView->loads().size(), loadsBefore + 1);
    EXPECT_EQ(screen->wkWebView->loads().back().html, kBankPage);
}

INSTANTIATE_CASES(Answers, BankResultFailure, kBankFailureRows,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaymentReturnTest, AnUnreachableGatewayStopsTheIndicator) {
    handOverBankTransfer();
    // The hand-off is still needed for isPurchasing; just the address is replaced, by a local port
    // where no gateway answers.
    screen->bankPayUrlString = "https://127.0.0.1:1/bankpay/result";
    const auto loadsBefore = screen->wkWebView->loads().size();
    screen->requestBankPayResult(kReturnQuery);
    awaitAnswer(loadsBefore);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(screen->wkWebView->loads().size(), loadsBefore);
}

// Returns act only for a page that handed a payment over and waits for it,
// and only towards https addresses.
TEST_F(PaymentReturnTest, ReturnsActOnlyWhileWaitingAndOnlyOverHttps) {
    // The address is set by hand without a hand-off, so the missing waiting state is the one thing
    // that stops these returns.
    const auto loadsBefore = screen->wkWebView->loads().size();
    screen->bankPayUrlString = resultAddress();
    screen->requestBankPayResult(kReturnQuery);
    screen->requestIspPayResult("https://pay.example/isp/result?r=1");
    settleRequestsForTesting();
    EXPECT_EQ(posts(), 0u) << "not waiting: nothing sent";
    EXPECT_EQ(screen->wkWebView->loads().size(), loadsBefore);
    EXPECT_FALSE(indicatorShown());

    ASSERT_EQ(page->tapLink("ispmobile://pay"), WKNavigationActionPolicy::cancel);
    ASSERT_TRUE(screen->isPurchasing);
    // Now the screen is waiting, so what refuses these three returns is the address itself: plain
    // http twice, then text that is no address.
    screen->bankPayUrlString = "http://" + apiServer().host() + "/bankpay/result";
    screen->requestBankPayResult(kReturnQuery);
    screen->requestIspPayResult("http://pay.example/isp/result?r=1");
    screen->requestIspPayResult("not an address");
    settleRequestsForTesting();
    EXPECT_EQ(posts(), 0u);
    EXPECT_EQ(screen->wkWebView->loads().size(), loadsBefore);
    EXPECT_FALSE(indicatorShown());

    // The refused returns have not ended the waiting. The address is loaded whole, including the
    // second https address inside its query.
    screen->requestIspPayResult("https://pay.example/isp/result?r=1&next=https://x.example");
    ASSERT_EQ(screen->wkWebView->loads().size(), loadsBefore + 1);
    const auto& load = screen->wkWebView->loads().back();
    ASSERT_TRUE(load.request);
    EXPECT_EQ(load.request->url.absoluteString(), "https://pay.example/isp/result?r=1&next=https://x.example");
    EXPECT_EQ(load.request->httpMethod, HTTPMethod::GET);
    EXPECT_TRUE(indicatorShown());
    // The result page's own navigation decision ends the indicator.
    page->tapLink("https://pay.example/isp/done");
    EXPECT_FALSE(indicatorShown());
}

}  // namespace
