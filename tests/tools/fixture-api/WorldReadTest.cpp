// The readers every read of the world goes through: a member of the kind
// read is answered, one absent or of any other kind (or asked of what is no
// object) answers the fallback, and none throws.
#include "tools/fixture-api/world/WorldRead.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace koz_world_read_tests
