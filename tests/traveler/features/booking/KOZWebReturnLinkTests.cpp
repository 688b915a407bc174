/*
 * Checks how KOZWebReturnLink::classify sorts a link into a kind and, for insurance and promotion
 * links, the address carried in its query. Each table row becomes a test named after it, which
 * parses the link, classifies it and compares both results. Near misses are rows too: a longer
 * path, a trailing slash, another scheme or a web address with the same path must come out as
 * other.
 */
#include "platform/foundation/url/URL.h"
#include "tests/support/CaseTable.h"
#include "traveler/features/booking/KOZWebReturnLink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Kind = KOZWebReturnLink::Kind;

struct ReturnRow {
    const char* name;
    const char* link;
    Kind kind;
    // No value means that classify gives no address at all, which differs from an empty text.
    std::optional<std::string> address;
};

const ReturnRow kReturnRows[] = {
    {"Complete", "koz://reservation/complete", Kind::complete, std::nullopt},
    {"CompleteWithQuery", "koz://reservation/complete?id=3", Kind::complete, std::nullopt},
    {"Cancel", "koz://reservation/cancel", Kind::cancel, std::nullopt},
    {"Insurance", "koz://reservation/insurance?url=https://ins.example/a", Kind::insurance, "https://ins.example/a"},
    // An address that itself holds "url=" is cut at the last one.
    {"InsuranceCutAtLastMark", "koz://reservation/insurance?url=https://ins.example/r?url=https://x.example/b",
     Kind::insurance, "https://x.example/b"},
    {"InsuranceWithoutAddress", "koz://reservation/insurance", Kind::insurance, std::nullopt},
    {"InsuranceQueryWithoutMark", "koz://reservation/insurance?https://ins.example/a", Kind::insurance,
     "https://ins.example/a"},
    {"Promotion", "koz://reservation/promotion?link=https://p.example/e", Kind::promotion, "https://p.example/e"},
    {"PromotionCutAtLastEquals", "koz://reservation/promotion?link=https://p.example/e?a=1", Kind::promotion, "1"},
    {"PromotionQueryWithoutEquals", "koz://reservation/promotion?https://p.example/e", Kind::promotion,
     "https://p.example/e"},
    {"Signup", "koz://signup", Kind::signup, std::nullopt},
    {"SignupWithInvitation", "koz://signup?invite_friend_code=K1", Kind::signup, std::nullopt},
    {"Signin", "koz://signin", Kind::signin, std::nullopt},
    {"Verification", "koz://verification", Kind::verification, std::nullopt},
    {"OtherReservationPath", "koz://reservation/completed", Kind::other, std::nullopt},
    {"TrailingSlash", "koz://reservation/complete/", Kind::other, std::nullopt},
    {"SigninWithPath", "koz://signin/x", Kind::signin, std::nullopt},
    {"VerificationWithPath", "koz://verification/phone", Kind::verification, std::nullopt},
    {"AppLink", "koz://offers/1", Kind::other, std::nullopt},
    {"WebAddress", "https://web.example/reservation/complete", Kind::other, std::nullopt},
    {"OtherScheme", "other://reservation/complete", Kind::other, std::nullopt},
};

class ReturnLinkTest : public CaseTest<ReturnRow> {};

CASE_TEST(ReturnLinkTest, Classifies) {
    const auto& row = GetParam();
    auto url = URL::fromString(row.link);
    // Ends the test on a link that does not parse, since the next line dereferences the result.
    ASSERT_TRUE(url);
    const auto link = KOZWebReturnLink::classify(*url);
    EXPECT_EQ(link.kind, row.kind);
    EXPECT_EQ(link.address, row.address);
}

INSTANTIATE_CASES(Links, ReturnLinkTest, kReturnRows,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
