/*
 * Checks which endpoint concepts a type satisfies and how getPath() joins a path with a sub-path.
 * The concept checks run while compiling, so a broken one stops the build instead of failing a
 * test; the joining is checked at run time from a table.
 */
#include "traveler/models/core/Requestable.h"

#include "tests/support/CaseTable.h"
#include "traveler/models/common/KOZPagination.h"

#include <gtest/gtest.h>

namespace {

struct OffersEndpoint : Gettable<OffersEndpoint>, Postable<OffersEndpoint> {
    static constexpr std::string_view path = "/offers";
    using DataType = KOZPaginationProtocol;
    // The bodies stay empty because no test here calls them; the declarations alone serve the
    // concept checks.
    static void get(std::optional<std::string>, std::optional<KOZRequestParameters>,
                    KOZRequestCompletion<DataType>) {}
    static void post(std::optional<std::string>, std::optional<KOZRequestParameters>,
                     std::optional<KOZImageParameters>, KOZRequestCompletion<DataType>) {}
};

struct PathOnly : Requestable<PathOnly> {
    static constexpr std::string_view path = "/landmarks";
};

static_assert(GettableEndpoint<OffersEndpoint>);
static_assert(PostableEndpoint<OffersEndpoint>);
static_assert(!PuttableEndpoint<OffersEndpoint>);
static_assert(!DeletableEndpoint<OffersEndpoint>);
static_assert(RequestableEndpoint<PathOnly>);
static_assert(!GettableEndpoint<PathOnly>);

struct PathCase {
    const char* name;
    std::optional<std::string> subPath;
    const char* expected;
};

// No slash is added and nothing is escaped: "nearby" gives "/offersnearby", so the caller has to
// bring the leading slash. An empty sub-path and an absent one give the same result.
const PathCase kPathCases[] = {
    {"none", std::nullopt, "/offers"},
    {"empty", "", "/offers"},
    {"with_slash", "/nearby", "/offers/nearby"},
    {"id", "/12/reviews", "/offers/12/reviews"},
    {"without_slash", "nearby", "/offersnearby"},
    {"kept_as_is", "/a b?x=1", "/offers/a b?x=1"},
};

class RequestableGetPath : public CaseTest<PathCase> {};

CASE_TEST(RequestableGetPath, AppendsTheSubPathUnchanged) {
    EXPECT_EQ(OffersEndpoint::getPath(GetParam().subPath), GetParam().expected);
}

INSTANTIATE_CASES(Paths, RequestableGetPath, kPathCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(Requestable, DefaultSubPathIsNone) { EXPECT_EQ(PathOnly::getPath(), "/landmarks"); }

}  // namespace
