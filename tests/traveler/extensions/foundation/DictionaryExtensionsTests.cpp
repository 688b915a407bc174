/*
 * Pins the dictionary helpers of ext: joining parameters into a query-like text, dropping empty
 * values, merging one dictionary into another, and making an updated copy. The first two run from
 * tables of Variant maps, the others are plain tests. add changes its receiver in place, while
 * updatedValue must leave its receiver as it was. The merge is checked on text attributes too, so
 * it is not tied to Variant maps.
 */
#include "traveler/extensions/foundation/DictionaryExtensions.h"

#include "platform/ui/text/NSAttributedString.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Has no description of its own, so the joined text falls back to the module and type name.
class KOZLandmark : public Object {};

struct ParameterCase {
    std::string name;
    // The value's kind shapes its text: the integer 2 gives "2", the real 2.0 gives "2.0" and a
    // flag gives "true" or "false". The literals in the rows must therefore keep their type.
    Variant::Map parameters;
    std::string expected;
};

// Variant maps iterate in key order, so each row has one right answer.
const ParameterCase kParameterCases[] = {
    {"Empty", {}, ""},
    {"Texts", {{"country", "japan"}, {"city", "osaka"}}, "city=osaka&country=japan"},
    {"NumbersAndFlags", {{"page", 2}, {"instant", true}, {"lat", 37.5}}, "instant=true&lat=37.5&page=2"},
    {"WholeRealKeepsPointZero", {{"zoom", 2.0}, {"lng", 126.9780}}, "lng=126.978&zoom=2.0"},
    {"NegativeNumbers", {{"min", -1}, {"offset", -0.25}}, "min=-1&offset=-0.25"},
    {"NothingIsEscaped", {{"q", "a b&c=d?#서울"}}, "q=a b&c=d?#서울"},
    {"FalseAndEmptyText", {{"a", false}, {"b", ""}}, "a=false&b="},
    {"NullObject", {{"n", nullptr}}, "n=<null>"},
    {"ObjectAsModuleAndTypeName", {{"landmark", Variant(std::make_shared<KOZLandmark>())}},
     "landmark=KozunaTraveler.KOZLandmark"},
    {"ListByDescription", {{"ids", Variant::List{1, 2}}}, "ids=[1, 2]"},
};

class ParameterString : public CaseTest<ParameterCase> {};

CASE_TEST(ParameterString, JoinsEntriesUnescaped) {
    // Keys and values are joined as they stand, so an "&" or "=" inside a value cannot be told
    // from a separator afterwards.
    EXPECT_EQ(ext::parameterString(GetParam().parameters), GetParam().expected);
}

INSTANTIATE_CASES(DictionaryExtensions, ParameterString, kParameterCases,
                  [](const auto& info) { return info.param.name; });

struct NullsCase {
    std::string name;
    Variant::Map parameters;
    Variant::Map expected;
};

// Null and the text of length zero are dropped. Zero, false, an empty list, an empty map and a
// single blank are values and stay, so a general test for emptiness would remove too much.
const NullsCase kNullsCases[] = {
    {"Empty", {}, {}},
    {"DropsNullAndEmptyTextOnly",
     {{"a", ""}, {"b", nullptr}, {"c", 0}, {"d", "x"}, {"e", Variant::List{}}},
     {{"c", 0}, {"d", "x"}, {"e", Variant::List{}}}},
    {"KeepsFalseZeroAndEmptyMap",
     {{"f", false}, {"r", 0.0}, {"m", Variant::Map{}}, {"s", " "}},
     {{"f", false}, {"r", 0.0}, {"m", Variant::Map{}}, {"s", " "}}},
    {"AllEmpty", {{"a", ""}, {"b", nullptr}}, {}},
};

class NullsRemoved : public CaseTest<NullsCase> {};

CASE_TEST(NullsRemoved, KeepsOnlyValuesWithContent) {
    EXPECT_EQ(ext::nullsRemoved(GetParam().parameters), GetParam().expected);
}

INSTANTIATE_CASES(DictionaryExtensions, NullsRemoved, kNullsCases,
                  [](const auto& info) { return info.param.name; });

TEST(DictionaryExtensionsTest, AddLetsTheArgumentWinAndKeepsTheRest) {
    Variant::Map receiver{{"a", 1}, {"b", 1}};
    // "a" is in both maps and takes the argument's 2. "b" is in the receiver alone and stays 1.
    ext::add(receiver, Variant::Map{{"a", 2}});
    EXPECT_EQ(receiver, (Variant::Map{{"a", 2}, {"b", 1}}));
    ext::add(receiver, Variant::Map{});
    EXPECT_EQ(receiver, (Variant::Map{{"a", 2}, {"b", 1}}));

    // Text attributes merge the same way.
    NSAttributes attributes{{std::string(NSAttributedStringKey::kern), 1.0}};
    ext::add(attributes, NSAttributes{{std::string(NSAttributedStringKey::kern), 2.0},
                                      {std::string(NSAttributedStringKey::link), std::string("https://x")}});
    EXPECT_EQ(attributeNumber(attributes, NSAttributedStringKey::kern), std::optional<double>(2.0));
    // The spacing was replaced and the link added, so one entry has become two and not three.
    EXPECT_EQ(attributes.size(), 2u);
}

TEST(DictionaryExtensionsTest, UpdatedValueLeavesTheReceiverAlone) {
    const std::map<std::string, std::string> receiver{{"a", "1"}};
    // The new value comes before the key: this stores "2" under "b". Both are strings, so swapped
    // arguments would still compile.
    const auto added = ext::updatedValue(receiver, std::string("2"), std::string("b"));
    const auto replaced = ext::updatedValue(receiver, std::string("9"), std::string("a"));
    EXPECT_EQ(added, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(replaced, (std::map<std::string, std::string>{{"a", "9"}}));
    EXPECT_EQ(receiver, (std::map<std::string, std::string>{{"a", "1"}}));
}

}  // namespace
