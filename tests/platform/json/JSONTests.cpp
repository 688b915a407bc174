/*
 * Pins down how JSON text is parsed, read, changed and carried to and from Variant. Bad text is
 * refused by JSON::parse and JSON::read, while reading a parsed value as the wrong kind, or a
 * member that is missing, gives null or a plain default. The conversions run from a table in which
 * one row lists what six reads return for one value. The depth tests build their input from
 * JSON::maximumDepth, so that it falls on either side of the limit.
 */
#include "platform/json/JSON.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

// Bad text records a failure and gives a null JSON, so the calling test carries on instead of
// stopping here.
JSON parsed(const char* text) {
    auto j = JSON::parse(text);
    EXPECT_TRUE(j.has_value()) << text;
    return j.value_or(JSON());
}

struct ReadCase {
    const char* name;
    const char* json;  // the value under test, as JSON text
    // Filled for JSON numbers and for no other kind: the text "42" and the flag true leave it
    // empty, yet intValue turns them into 42 and 1.
    std::optional<std::int64_t> optInt;
    std::int64_t intValue;
    std::optional<std::string> optString;
    std::string stringValue;
    bool boolValue;
    std::size_t arrayCount;
};

class JSONReads : public CaseTest<ReadCase> {};

CASE_TEST(JSONReads, NeverThrowAndConvertAsDocumented) {
    const auto& c = GetParam();
    JSON v = parsed(c.json);
    EXPECT_EQ(v.optInt(), c.optInt);
    EXPECT_EQ(v.intValue(), c.intValue);
    EXPECT_EQ(v.optString(), c.optString);
    EXPECT_EQ(v.stringValue(), c.stringValue);
    EXPECT_EQ(v.boolValue(), c.boolValue);
    EXPECT_EQ(v.arrayValue().size(), c.arrayCount);
}

// Truth depends on the kind: a number is true unless it is zero, but among the texts here "true"
// alone is, so "42" reads false. The number 2.5 gives the integer 2, and 3.0 is written "3". An
// object counts no array elements even when it has members.
const ReadCase kReadCases[] = {
    {"integer", "1234", 1234, 1234, std::nullopt, "1234", true, 0},
    {"negative", "-3", -3, -3, std::nullopt, "-3", true, 0},
    {"zero", "0", 0, 0, std::nullopt, "0", false, 0},
    {"real", "2.5", 2, 2, std::nullopt, "2.5", true, 0},
    {"wholeReal", "3.0", 3, 3, std::nullopt, "3", true, 0},
    {"numericText", "\"42\"", std::nullopt, 42, "42", "42", false, 0},
    {"plusText", "\"+7\"", std::nullopt, 7, "+7", "+7", false, 0},
    {"wordText", "\"abc\"", std::nullopt, 0, "abc", "abc", false, 0},
    {"trueText", "\"true\"", std::nullopt, 0, "true", "true", true, 0},
    {"flagTrue", "true", std::nullopt, 1, std::nullopt, "true", true, 0},
    {"flagFalse", "false", std::nullopt, 0, std::nullopt, "false", false, 0},
    {"null", "null", std::nullopt, 0, std::nullopt, "", false, 0},
    {"array", "[1,2]", std::nullopt, 0, std::nullopt, "", false, 2},
    {"object", "{\"a\":1}", std::nullopt, 0, std::nullopt, "", false, 0},
};

INSTANTIATE_CASES(Cases, JSONReads, kReadCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(JSON, ParseAllowsFragmentsAndRejectsGarbage) {
    EXPECT_EQ(JSON::parse("\"x\"")->stringValue(), "x");
    EXPECT_EQ(JSON::parse("7")->intValue(), 7);
    EXPECT_TRUE(JSON::parse("null")->isNull());
    for (const char* bad : {"", "{", "<html>", "{\"a\":}", "[1,]"}) EXPECT_FALSE(JSON::parse(bad).has_value()) << bad;
}

std::string nested(std::size_t depth, std::string_view inner = "") {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
}

TEST(JSON, TextNestedDeeperThanTheLimitIsRefusedWithAReason) {
    // One level past the limit is the shallowest text refused; the second depth shows that far
    // deeper text also ends in an error and not in a crash.
    for (std::size_t depth : {JSON::maximumDepth + 1, std::size_t{100'000}}) {
        SCOPED_TRACE(depth);
        EXPECT_FALSE(JSON::parse(nested(depth)).has_value());
        auto read = JSON::read(nested(depth));
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error(), "nested deeper than 512 levels");
    }
    // Objects count as arrays do, and depth counts, not the number of brackets.
    std::string objects;
    for (std::size_t i = 0; i <= JSON::maximumDepth; ++i) objects += "{\"a\":";
    objects += "1" + std::string(JSON::maximumDepth + 1, '}');
    EXPECT_FALSE(JSON::parse(objects).has_value());
    std::string wide = "[";
    // The finished text has 4001 opening brackets but is only 3 levels deep, so counting brackets
    // instead of depth would refuse it.
    for (int i = 0; i < 2000; ++i) wide += std::string(i ? "," : "") + "[[1]]";
    EXPECT_TRUE(JSON::parse(wide + "]").has_value());
    EXPECT_EQ(JSON::read("<html>").error(), "not JSON");
}

TEST(JSON, TextAtTheLimitIsReadAndEveryWalkOfItWorks) {
    auto deepest = JSON::parse(nested(JSON::maximumDepth, "\"[[[{\""));
    ASSERT_TRUE(deepest.has_value()) << "brackets inside a text are not nesting";
    JSON copy = *deepest;
    copy.append(1);
    EXPECT_EQ(deepest->rawString(), nested(JSON::maximumDepth, "\"[[[{\""));
    EXPECT_TRUE(deepest->toVariant().list());
    EXPECT_EQ(JSON::fromVariant(deepest->toVariant()), *deepest);
}

TEST(JSON, AVariantNestedDeeperThanTheLimitBecomesNull) {
    Variant deep = Variant::List{};
    // The empty list is already one level, so maximumDepth wraps make one too many.
    for (std::size_t i = 0; i < JSON::maximumDepth; ++i) deep = Variant::List{deep};
    EXPECT_TRUE(JSON::fromVariant(deep).isNull());
    Variant atLimit = Variant::Map{{"a", Variant::List{}}};
    // Starts at 2 because the map and the list inside it are two levels; the wraps then reach
    // exactly maximumDepth, with a list outermost.
    for (std::size_t i = 2; i < JSON::maximumDepth; ++i) atLimit = Variant::List{atLimit};
    EXPECT_TRUE(JSON::fromVariant(atLimit).isArray());
}

TEST(JSON, MemberAndIndexReadsGiveNullWhenMissingOrOfAnotherKind) {
    JSON body = parsed(R"({"result":{"status":200},"data":[{"id":1}],"text":"t"})");
    EXPECT_EQ(body["result"]["status"].intValue(), 200);
    EXPECT_EQ(body["data"][0]["id"].intValue(), 1);
    // The first miss gives a null JSON and indexing that gives null again, so a chain of reads
    // needs no checks between its steps. An index of -1 is a miss too, not the last element.
    EXPECT_TRUE(body["missing"]["deeper"].isNull());
    EXPECT_TRUE(body["text"]["x"].isNull());
    EXPECT_TRUE(body["data"][5].isNull());
    EXPECT_TRUE(body["data"][-1].isNull());
    EXPECT_TRUE(body["result"][0].isNull());
}

TEST(JSON, SetWritesOnlyObjectsAndCopiesOnWrite) {
    JSON body = parsed(R"({"result":{"status":200},"data":{"id":1}})");
    JSON data = body["data"];
    data.set("result", body["result"]);
    EXPECT_EQ(data.rawString(), R"({"id":1,"result":{"status":200}})");
    EXPECT_EQ(body["data"].rawString(), R"({"id":1})") << "writing a member copy must not change the tree it came from";

    // On an array or a null, set does nothing; in particular a null does not turn into an object.
    JSON list = parsed("[1]");
    list.set("a", JSON(1));
    EXPECT_EQ(list.rawString(), "[1]");
    JSON null;
    null.set("a", JSON(1));
    EXPECT_TRUE(null.isNull());
}

TEST(JSON, EmptinessAndVariantRoundTrip) {
    EXPECT_TRUE(JSON().isEmpty());
    EXPECT_TRUE(parsed("{}").isEmpty());
    EXPECT_TRUE(parsed("[]").isEmpty());
    EXPECT_FALSE(parsed("0").isEmpty());

    Variant v = Variant::Map{{"page", 1}, {"ratio", 2.5}, {"on", true}, {"tags", Variant::List{"a", "b"}}};
    JSON j = JSON::fromVariant(v);
    // Members are written in key order, whatever order they were given in, so the text can be
    // compared literally. Equality ignores member order as well, as the last check shows.
    EXPECT_EQ(j.rawString(), R"({"on":true,"page":1,"ratio":2.5,"tags":["a","b"]})");
    EXPECT_EQ(j.toVariant(), v);
    EXPECT_EQ(j, parsed(R"({"tags":["a","b"],"ratio":2.5,"page":1,"on":true})"));
}

}  // namespace
