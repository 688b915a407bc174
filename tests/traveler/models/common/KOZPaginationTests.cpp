/*
 * Checks the paging rule that another page exists while the current page is below the total. Rows
 * of JSON are parsed, built into models and asked hasMore() twice, once as the class and once
 * through KOZPaginationProtocol. Two further tests pin the starting value from make() and the
 * protocol's own default answer.
 */
#include "traveler/models/common/KOZPagination.h"

#include "tests/support/CaseTable.h"
#include "tests/traveler/models/ModelTestSupport.h"

#include <gtest/gtest.h>

using modeltest::parse;

namespace {

struct MoreCase {
    const char* name;
    const char* json;
    bool hasMore;
};

// The comparison is strict and nothing is clamped: 2 < 3 gives true, 3 < 3 gives false and -1 < 0
// gives true. A missing total counts as 0, so page 1 has nothing after it.
const MoreCase kMoreCases[] = {
    {"before_last_page", R"({"current_page": 2, "total_pages": 3})", true},
    {"last_page", R"({"current_page": 3, "total_pages": 3})", false},
    {"past_last_page", R"({"current_page": 4, "total_pages": 3})", false},
    {"no_total", R"({"current_page": 1})", false},
    {"no_current", R"({"total_pages": 2})", true},
    {"negative_current", R"({"current_page": -1, "total_pages": 0})", true},
};

class KOZPaginationHasMore : public CaseTest<MoreCase> {};

CASE_TEST(KOZPaginationHasMore, ComparesCurrentWithTotalPages) {
    auto pagination = makeModel<KOZPagination>(parse(GetParam().json));
    ASSERT_TRUE(pagination);
    EXPECT_EQ(pagination->hasMore(), GetParam().hasMore);
    // Held through its protocol, the class's own answer still counts.
    std::shared_ptr<KOZPaginationProtocol> held = pagination;
    EXPECT_EQ(held->hasMore(), GetParam().hasMore);
}

INSTANTIATE_CASES(Pages, KOZPaginationHasMore, kMoreCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZPagination, MakeIsPageOneWithNothingKnown) {
    auto pagination = KOZPagination::make();
    ASSERT_TRUE(pagination);
    EXPECT_EQ(pagination->json(), parse(R"({"current_page": 1})"));
    EXPECT_EQ(pagination->currentPage(), 1);
    EXPECT_EQ(pagination->totalPages(), 0);
    EXPECT_EQ(pagination->totalCount(), 0);
    EXPECT_FALSE(pagination->hasMore());
    EXPECT_NE(KOZPagination::make(), pagination);
}

// Page 1 of 5 would mean more by the comparison above, so the false expected here shows that the
// protocol's default ignores the numbers.
TEST(KOZPagination, OtherAdoptersAnswerNoMoreByDefault) {
    class OtherPaging : public KOZResponse, public virtual KOZPaginationProtocol {};
    auto other = makeModel<OtherPaging>(parse(R"({"current_page": 1, "total_pages": 5})"));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->hasMore());
}

}  // namespace
