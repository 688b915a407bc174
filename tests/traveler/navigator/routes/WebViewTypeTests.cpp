#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"
#include "traveler/config/settings/KOZKeys.h"
#include "traveler/config/settings/KOZUserDefault.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/navigator/routes/WebViewType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

struct WebKindRow {
    const char* name;
    std::function<WebViewType()> kind;
    const char* title;
    std::optional<std::string> url;  // none: the kind has no address
};

// Addresses are on "web.example", the web host these tests store.
const WebKindRow kWebKindRows[] = {
    {"TermsPolicy", [] { return WebViewType(WebViewType::accessTerms{TermType::policy}); }, "이용 약관",
     "https://web.example/instants/terms/policy"},
    {"TermsLocation", [] { return WebViewType(WebViewType::accessTerms{TermType::locationPolicy}); }, "이용 약관",
     "https://web.example/instants/terms/location_policy"},
    {"TermsInvite", [] { return WebViewType(WebViewType::accessTerms{TermType::inviteFriend}); }, "친구 초대 약관",
     "https://web.example/instants/terms/invite_friends"},
    {"CancelPolicy", [] { return WebViewType(WebViewType::cancelRefundRelation{9000000000}); }, "취소 및 환불 규정",
     "https://web.example/instants/offers/9000000000/cancel-policy"},
    {"TourBooking",
     [] {
         return WebViewType(WebViewType::reserveTourByDovarevev{KOZOffer::make(42), 7, 3, "2024-05-01"});
     },
     "예약하기",
     "https://web.example/instants/offers/42/reservations/new?choice_set%5Bbegin_at%5D=2024-05-01"
     "&choice_set%5Bchoices%5D%5B%5D%5Bkey%5D=7&choice_set%5Bchoices%5D%5B%5D%5Btravelers%5D=3"},
    {"TourBookingWithoutOffer", [] { return WebViewType(WebViewType::reserveTourByDovarevev{nullptr, 1, 1, "d"}); },
     "예약하기",
     "https://web.example/instants/offers/0/reservations/new?choice_set%5Bbegin_at%5D=d"
     "&choice_set%5Bchoices%5D%5B%5D%5Bkey%5D=1&choice_set%5Bchoices%5D%5B%5D%5Btravelers%5D=1"},
    {"Payment",
     [] { return WebViewType(WebViewType::reserveTourFromConfirmationByDovarevev{KOZOffer::make(42), 55, {}}); },
     "결제하기", "https://web.example/instants/offers/42/reservations/55/payment"},
    {"Ticket", [] { return WebViewType(WebViewType::reserveTicketByDovarevev{KOZOffer::make(8)}); }, "구매하기",
     "https://web.example/instants/offers/8/reservations/ticket-form"},
    {"CustomWithTitle",
     [] { return WebViewType(WebViewType::customUrl{"http://other.example:81/a/b?q=1#top", "최저가 보장제"}); },
     "최저가 보장제", "http://other.example:81/a/b?q=1#top"},
    {"CustomWithoutTitle", [] { return WebViewType(WebViewType::customUrl{"https://x.example/p", std::nullopt}); },
     "코주나", "https://x.example/p"},
    {"CustomUnreadable", [] { return WebViewType(WebViewType::customUrl{"https://x.example/a b", "t"}); }, "t",
     std::nullopt},
    {"InviteEvent", [] { return WebViewType(WebViewType::inviteFriendEvent{"https://e.example/event?c=1"}); },
     "친구초대", "https://e.example/event?c=1"},
    {"InviteEventUnreadable", [] { return WebViewType(WebViewType::inviteFriendEvent{"https://e.example/a b"}); },
     "친구초대", "https://web.example"},
    {"AboutCompany", [] { return WebViewType(WebViewType::aboutCompany{}); }, "회사 소개",
     "https://web.example/about/company"},
    {"AboutService", [] { return WebViewType(WebViewType::aboutService{}); }, "서비스 소개",
     "https://web.example/about/introduce"},
    {"Faq", [] { return WebViewType(WebViewType::faq{}); }, "자주 묻는 질문", "https://web.example/instants/faqs"},
    {"Contact", [] { return WebViewType(WebViewType::contactToConsumer{}); }, "고객센터 문의",
     "https://web.example/instants/contacts/phone"},
    {"FirstReview", [] { return WebViewType(WebViewType::firstReviewEvent{}); }, "첫 후기 이벤트",
     "https://web.example/blog/review"},
    {"Guide", [] { return WebViewType(WebViewType::kozunaGuide{}); }, "코주나가이드",
     "https://web.example/about/kozunaguide"},
    {"DeeplinkTest", [] { return WebViewType(WebViewType::testForDeeplink{}); }, "코주나",
     "https://web.example/instants/campaigns/hongkong-test"},
    {"InstantBooking", [] { return WebViewType(WebViewType::instantBooking{}); }, "바로사용",
     "https://web.example/instants/about/instantbooking"},
    {"None", [] { return WebViewType(); }, "코주나", "https://web.example"},
};

class WebKindTest : public CaseTest<WebKindRow> {
protected:
    void SetUp() override {
        KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string("web.example"));
        // A stored client token never reaches a kind's own address.
        KOZUserDefault::setValue(KOZKeys::token, std::string("tok"));
    }
    ScopedTempHome home_;
};

CASE_TEST(WebKindTest, TitleAddressAndLink) {
    const auto& row = GetParam();
    const WebViewType kind = row.kind();
    EXPECT_EQ(kind.title(), row.title);
    auto url = kind.url();
    EXPECT_EQ(url ? std::optional<std::string>(url->absoluteString()) : std::nullopt, row.url);
    EXPECT_EQ(KOZWebLink(kind).deeplink(), row.url ? "koz://web?url=" + *row.url : std::string("koz://web"));
}

INSTANTIATE_CASES(Kinds, WebKindTest, kWebKindRows,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(WebKindTest, AWebHostWithAPortKeepsItInTheAddress) {
    ScopedTempHome home;
    KOZUserDefault::setValue(KOZKeys::debugWebHost, std::string("web.test:8443"));
    EXPECT_EQ(WebViewType(WebViewType::faq{}).url()->absoluteString(), "https://web.test:8443/instants/faqs");
}

TEST(WebKindTest, TermRawValuesReadBackExactly) {
    for (TermType term : {TermType::policy, TermType::locationPolicy, TermType::privacy, TermType::traveler,
                          TermType::guide, TermType::inviteFriend}) {
        EXPECT_EQ(TermType::fromRawValue(term.rawValue()), term);
    }
    EXPECT_EQ(TermType::inviteFriend.rawValue(), "invite_friends");
    EXPECT_FALSE(TermType::fromRawValue("Policy"));
    EXPECT_FALSE(TermType::fromRawValue("inviteFriend"));
}

struct CompletedBookings : KOZWebViewControllerDelegate {
    int count = 0;
    void completeReserve() override { ++count; }
};

TEST(WebKindTest, BookingKindsCarryTheirOfferAndAWeakDelegate) {
    auto offer = KOZOffer::make(42);
    auto delegate = std::make_shared<CompletedBookings>();
    const WebViewType payment = WebViewType::reserveTourFromConfirmationByDovarevev{offer, 5, delegate};
    const WebViewType copy = payment;  // a plain value: the copy shares offer and delegate
    EXPECT_TRUE(copy.isBookingKind());
    EXPECT_EQ(copy.offer(), offer);
    EXPECT_EQ(copy.offerID(), 42);
    const auto* carried = std::get_if<WebViewType::reserveTourFromConfirmationByDovarevev>(&copy.value());
    ASSERT_TRUE(carried);
    carried->delegate.lock()->completeReserve();
    EXPECT_EQ(delegate->count, 1);
    delegate.reset();
    EXPECT_TRUE(carried->delegate.expired());

    EXPECT_TRUE(WebViewType(WebViewType::reserveTicketByDovarevev{nullptr}).isBookingKind());
    EXPECT_EQ(WebViewType(WebViewType::reserveTicketByDovarevev{nullptr}).offerID(), 0);
    for (const WebViewType& other : {WebViewType(WebViewType::cancelRefundRelation{42}), WebViewType(),
                                     WebViewType(WebViewType::customUrl{"https://x.example", std::nullopt})}) {
        EXPECT_FALSE(other.isBookingKind());
        EXPECT_FALSE(other.offer());
        EXPECT_FALSE(other.offerID());
    }
}

}  // namespace
