#include "platform/net/HTTPSession.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    Variant::Map parameters;
    const char* expected;
};

const Case kCases[] = {
    {"KeysInByteOrder", {{"b", 1}, {"a", 2}, {"B", 3}}, "B=3&a=2&b=1"},
    {"ListAsRepeatedBracketKeys", {{"ids", Variant::List{1, 2}}}, "ids%5B%5D=1&ids%5B%5D=2"},
    {"KeyAlreadyEndingInBrackets", {{"tags[]", Variant::List{"a"}}}, "tags%5B%5D%5B%5D=a"},
    {"EmptyListLeavesNoPair", {{"e", Variant::List{}}, {"k", "v"}}, "k=v"},
    {"BooleansAsOneAndZero", {{"a", true}, {"b", false}}, "a=1&b=0"},
    {"BooleansInsideList", {{"f", Variant::List{true, false}}}, "f%5B%5D=1&f%5B%5D=0"},
    {"RealsShortestRoundTrip", {{"x", 2.5}, {"y", 0.1}, {"z", 1.0}}, "x=2.5&y=0.1&z=1"},
    {"NegativeInteger", {{"n", -42}}, "n=-42"},
    {"NestedMapAsBracketedSubKeys", {{"user", Variant::Map{{"name", "kim"}, {"age", 3}}}},
     "user%5Bage%5D=3&user%5Bname%5D=kim"},
    {"ListOfMaps", {{"r", Variant::List{Variant::Map{{"id", 7}}}}}, "r%5B%5D%5Bid%5D=7"},
    {"HangulAndReservedCharacters", {{"q", "서울 & 부산/?=+"}},
     "q=%EC%84%9C%EC%9A%B8%20%26%20%EB%B6%80%EC%82%B0%2F%3F%3D%2B"},
    {"UnreservedCharactersKept", {{"k", "A-z_0.9~"}}, "k=A-z_0.9~"},
    {"ReservedCharactersInKey", {{"a b&c", "1"}}, "a%20b%26c=1"},
    {"NullAndDataLeftOut", {{"n", nullptr}, {"d", Data{1, 2}}, {"k", "v"}}, "k=v"},
    {"EmptyText", {{"k", ""}}, "k="},
    {"EmptyMap", {}, ""},
};

class URLFormEncoding : public CaseTest<Case> {};

CASE_TEST(URLFormEncoding, EncodesAsDocumented) {
    EXPECT_EQ(urlFormEncode(GetParam().parameters), GetParam().expected);
}

INSTANTIATE_CASES(Cases, URLFormEncoding, kCases,
                  [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
