// A value of the catalogue compared with the text a request carries (an id
// in a path, a query's field): worldTextIs agrees with worldText's text for
// every kind of scalar the catalogue writes.
#include "tools/fixture-api/world/WorldCards.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <string>

namespace world_text_tests {

namespace {

struct WorldTextCase {
    const char* name;
    const char* json;
    const char* text;
    bool same;
};

const WorldTextCase kWorldTextCases[] = {
    {"AWholeNumber", "101", "101", true},
    {"AWholeNumberAndALongerText", "101", "1010", false},
    {"AWholeNumberAndAShorterText", "101", "10", false},
    {"ANegativeNumber", "-7", "-7", true},
    {"ALargeUnsignedNumber", "18446744073709551615", "18446744073709551615", true},
    {"ZeroAndAnEmptyText", "0", "", false},
    {"AText", R"("osaka")", "osaka", true},
    {"ATextOfDigits", R"("101")", "101", true},
    {"ATextIsNotItsQuotedForm", R"("osaka")", R"("osaka")", false},
    {"AReal", "1.5", "1.5", true},
    {"AFlag", "true", "true", true},
    {"Null", "null", "null", true},
    {"NullAndAnEmptyText", "null", "", false},
};

class WorldTextTest : public CaseTest<WorldTextCase> {};

CASE_TEST(WorldTextTest, ComparesAsTheValuesTextDoes) {
    const auto value = WorldJson::parse(GetParam().json);
    EXPECT_EQ(worldText(value) == GetParam().text, GetParam().same);
    EXPECT_EQ(worldTextIs(value, GetParam().text), GetParam().same);
}

INSTANTIATE_CASES(Values, WorldTextTest, kWorldTextCases, [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace world_text_tests
