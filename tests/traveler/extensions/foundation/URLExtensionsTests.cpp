/*
 * Reads the query of each link with three readers and compares the resulting maps whole, so an
 * extra or missing key fails a row just as a wrong value does. A row carries the link and the
 * three expected maps, and one parameterised test runs them all. The readers differ in how they
 * treat repeated names, names without a value and bracketed list names.
 */
#include "traveler/extensions/foundation/URLExtensions.h"

#include "platform/foundation/url/URL.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using TextMap = std::map<std::string, std::string>;

// A link that fails to parse is reported without stopping the test; the fallback takes its place
// so the row's comparisons still run.
URL url(std::string_view text) {
    auto made = URL::fromString(text);
    EXPECT_TRUE(made.has_value()) << text;
    return made.value_or(*URL::fromString("koz://x"));
}

// One row per link, with what each of the three readers makes of it. The
// platform's URL refuses raw "[" and "]" in a query, so list names arrive
// encoded (%5B%5D), as links built by URL components write them.
struct QueryCase {
    std::string name;
    std::string link;
    // Decoded once. A later value replaces an earlier one, and a name without a value erases what
    // was stored, so a=1&a ends empty.
    TextMap items;
    // Repeats are joined with a caret, and an empty or missing value after the first is written as
    // a space. A name seen earlier in another letter case still brings the caret though it gets
    // its own key, hence ^OKA under TO.
    TextMap concat;
    // Decoded twice: 50%2525 becomes 50%25 and then 50%, while 50%25 becomes 50%, which cannot be
    // decoded again, so the item is dropped. Names ending in [] collect into a list under the
    // lower-cased name without brackets.
    Variant::Map withArray;
};

const QueryCase kQueryCases[] = {
    {"NoQuery", "koz://x", {}, {}, {}},
    {"EmptyQuery", "koz://x?", {}, {}, {}},
    {"LaterValueWinsValuelessStoresNothing", "koz://x?city=osaka&city=kyoto&flag",
     {{"city", "kyoto"}}, {{"city", "osaka^kyoto"}}, {{"city", "kyoto"}}},
    {"ValuelessRemovesEarlierEntry", "koz://x?a=1&a", {}, {{"a", "1^ "}}, {{"a", "1"}}},
    {"ValuelessFirstStoresNothing", "koz://x?a&a=1", {{"a", "1"}}, {{"a", "1"}}, {{"a", "1"}}},
    {"EmptyValueIsKept", "koz://x?a=&b=2", {{"a", ""}, {"b", "2"}}, {{"a", ""}, {"b", "2"}},
     {{"a", ""}, {"b", "2"}}},
    {"CaretJoinedFlights", "koz://flights?to=NRT&to=KIX&to=&TO=OKA",
     {{"to", ""}, {"TO", "OKA"}}, {{"to", "NRT^KIX^ "}, {"TO", "^OKA"}},
     {{"to", ""}, {"TO", "OKA"}}},
    {"BracketListsAndDoubleDecoding", "koz://hotels?tags%5B%5D=pool&Tags%5B%5D=spa&city=Osaka&city=Kyoto&note=50%2525&flag",
     {{"tags[]", "pool"}, {"Tags[]", "spa"}, {"city", "Kyoto"}, {"note", "50%25"}},
     {{"tags[]", "pool"}, {"Tags[]", "^spa"}, {"city", "Osaka^Kyoto"}, {"note", "50%25"}},
     {{"tags", Variant::List{"pool", "spa"}}, {"city", "Kyoto"}, {"note", "50%"}}},
    {"SecondDecodingFailureSkips", "koz://x?note=50%25", {{"note", "50%"}}, {{"note", "50%"}}, {}},
    {"PlainReplacesList", "koz://x?id%5B%5D=1&id=2", {{"id[]", "1"}, {"id", "2"}}, {{"id[]", "1"}, {"id", "2"}},
     {{"id", "2"}}},
    {"ListReplacesPlain", "koz://x?id=2&id%5B%5D=1", {{"id", "2"}, {"id[]", "1"}}, {{"id", "2"}, {"id[]", "1"}},
     {{"id", Variant::List{"1"}}}},
    {"ListNamesLowerCasedPlainNamesKeepCase", "koz://x?TAGS%5B%5D=a&City=Seoul",
     {{"TAGS[]", "a"}, {"City", "Seoul"}}, {{"TAGS[]", "a"}, {"City", "Seoul"}},
     {{"tags", Variant::List{"a"}}, {"City", "Seoul"}}},
    {"EncodedHangulAndPlusStays", "koz://x?q=%EC%84%9C%EC%9A%B8+tour",
     {{"q", "서울+tour"}}, {{"q", "서울+tour"}}, {{"q", "서울+tour"}}},
    // Decoded twice, the name's brackets may come doubly encoded too.
    {"DoublyEncodedBracketsInName", "koz://x?ids%255B%255D=7", {{"ids%5B%5D", "7"}}, {{"ids%5B%5D", "7"}},
     {{"ids", Variant::List{"7"}}}},
    {"BrokenEscapeInNameSkips", "koz://x?a%2525zz%25=1&b=2", {{"a%25zz%", "1"}, {"b", "2"}},
     {{"a%25zz%", "1"}, {"b", "2"}}, {{"b", "2"}}},
};

class QueryItems : public CaseTest<QueryCase> {};

CASE_TEST(QueryItems, ReadsTheLinkQuery) {
    const auto& c = GetParam();
    const URL link = url(c.link);
    EXPECT_EQ(ext::queryItems(link), c.items);
    EXPECT_EQ(ext::queryItemsConcat(link), c.concat);
    EXPECT_EQ(ext::queryItemsWithArray(link), c.withArray);
}

INSTANTIATE_CASES(URLExtensions, QueryItems, kQueryCases,
                  [](const auto& info) { return info.param.name; });

}  // namespace
