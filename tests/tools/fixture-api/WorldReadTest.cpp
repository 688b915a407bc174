// The readers every read of the world goes through: a member of the kind
// read is answered, one absent or of any other kind (or asked of what is no
// object) answers the fallback, and none throws.
#include "tools/fixture-api/world/WorldRead.h"
#include "tools/fixture-api/world/FixtureWorld.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace koz_world_read_tests {

using Json = nlohmann::ordered_json;

struct ReadCase {
    const char* name;
    // The object read, as JSON text.
    const char* object;
    // What each read answers with its fallback ("-", 0, false, [], {}).
    std::string text;
    long whole;
    double real;
    bool flag;
    Json list;
    Json map;
};

const ReadCase kReadCases[] = {
    {"Text", R"({"m": "서울"})", "서울", 0, 0, false, Json::array(), Json::object()},
    {"WholeNumber", R"({"m": 7})", "-", 7, 7, false, Json::array(), Json::object()},
    {"Real", R"({"m": 2.5})", "-", 2, 2.5, false, Json::array(), Json::object()},
    {"RealBeyondAWholeNumber", R"({"m": 1e300})", "-", 0, 1e300, false, Json::array(), Json::object()},
    {"Flag", R"({"m": true})", "-", 0, 0, true, Json::array(), Json::object()},
    {"Null", R"({"m": null})", "-", 0, 0, false, Json::array(), Json::object()},
    {"List", R"({"m": [1]})", "-", 0, 0, false, Json::array({1}), Json::object()},
    {"Object", R"({"m": {"a": 1}})", "-", 0, 0, false, Json::array(), Json::object({{"a", 1}})},
    {"Absent", R"({"n": "x"})", "-", 0, 0, false, Json::array(), Json::object()},
    {"NoObjectAtAll", R"(["m"])", "-", 0, 0, false, Json::array(), Json::object()},
    {"AText", R"("m")", "-", 0, 0, false, Json::array(), Json::object()},
};

class WorldReadTest : public CaseTest<ReadCase> {};

CASE_TEST(WorldReadTest, AnswersTheMemberOfTheKindReadElseTheFallback) {
    const ReadCase& c = GetParam();
    const Json object = Json::parse(c.object);
    EXPECT_EQ(worldValue(object, "m", "-"), c.text);
    EXPECT_EQ(worldValue(object, "m", 0L), c.whole);
    EXPECT_EQ(worldValue(object, "m", 0.0), c.real);
    EXPECT_EQ(worldValue(object, "m", false), c.flag);
    EXPECT_EQ(worldValue(object, "m", Json::array()), c.list);
    EXPECT_EQ(worldValue(object, "m", Json::object()), c.map);
    // A null fallback takes the member of whatever kind it is.
    EXPECT_EQ(worldValue(object, "m", Json()), object.is_object() && object.contains("m") ? object["m"] : Json());
}

INSTANTIATE_CASES(Members, WorldReadTest, kReadCases, [](const auto& info) { return std::string(info.param.name); });

// A whole number kept past the range of the kind read has no reading, as a
// real past it has none: the library would wrap it to another number (a
// score of 4294967301 read as 32 bits is 5), so the read answers the fallback.
struct RangeCase {
    const char* name;
    const char* number;
    // What each kind reads; none where the number is out of its range.
    std::optional<int> asInt;
    std::optional<unsigned> asUnsigned;
    std::optional<std::int64_t> asInt64;
    std::optional<std::uint64_t> asUint64;
};

constexpr auto none = std::nullopt;

const RangeCase kRangeCases[] = {
    {"Zero", "0", 0, 0u, 0, 0u},
    {"IntMaximum", "2147483647", 2147483647, 2147483647u, 2147483647, 2147483647u},
    {"PastIntMaximum", "2147483648", none, 2147483648u, 2147483648, 2147483648u},
    {"IntMinimum", "-2147483648", -2147483647 - 1, none, -2147483648LL, none},
    {"BelowIntMinimum", "-2147483649", none, none, -2147483649LL, none},
    {"MinusOne", "-1", -1, none, -1, none},
    {"UnsignedMaximum", "4294967295", none, 4294967295u, 4294967295LL, 4294967295u},
    {"PastUnsignedMaximumByFive", "4294967301", none, none, 4294967301LL, 4294967301u},
    {"Int64Maximum", "9223372036854775807", none, none, INT64_MAX, 9223372036854775807u},
    {"PastInt64Maximum", "9223372036854775808", none, none, none, 9223372036854775808u},
    {"Uint64Maximum", "18446744073709551615", none, none, none, UINT64_MAX},
    {"Int64Minimum", "-9223372036854775808", none, none, INT64_MIN, none},
    {"RealCutToItsWhole", "2.75", 2, 2u, 2, 2u},
    {"SmallNegativeReal", "-0.5", 0, none, 0, none},
    {"RealPastEveryKind", "1e300", none, none, none, none},
    {"RealPastInt", "3e9", none, 3000000000u, 3000000000LL, 3000000000u},
};

class WorldReadRangeTest : public CaseTest<RangeCase> {};

CASE_TEST(WorldReadRangeTest, AWholeNumberPastItsKindsRangeReadsAsTheFallback) {
    const RangeCase& c = GetParam();
    const Json object = Json::parse(std::string(R"({"m": )") + c.number + "}");
    EXPECT_EQ(worldRead<int>(object, "m"), c.asInt);
    EXPECT_EQ(worldRead<unsigned>(object, "m"), c.asUnsigned);
    EXPECT_EQ(worldRead<std::int64_t>(object, "m"), c.asInt64);
    EXPECT_EQ(worldRead<std::uint64_t>(object, "m"), c.asUint64);
    EXPECT_EQ(worldValue(object, "m", 5), c.asInt.value_or(5));
    EXPECT_EQ(worldValue(object, "m", 7u), c.asUnsigned.value_or(7u));
    // Every one of them is a number all the same.
    EXPECT_TRUE(worldRead<double>(object, "m").has_value());
}

INSTANTIATE_CASES(Numbers, WorldReadRangeTest, kRangeCases, [](const auto& info) { return std::string(info.param.name); });

// A request's number field past a long's range is no number the world reads:
// it reads as the fallback, never as the long's edge.
TEST(WorldRequestNumberTest, AFieldPastALongsRangeReadsAsTheFallback) {
    const std::pair<const char*, long> rows[] = {
        {"7", 7},  {"-3", -3}, {"9223372036854775807", 9223372036854775807L}, {"9223372036854775808", 5},
        {"-9223372036854775809", 5}, {"99999999999999999999999", 5}, {"4294967301", 4294967301L}, {"7x", 5}, {"", 5},
    };
    for (const auto& [text, read] : rows) {
        WorldRequest request;
        request.fields = {{"n", text}};
        EXPECT_EQ(request.number("n", 5), read) << text;
    }
}

}  // namespace koz_world_read_tests
