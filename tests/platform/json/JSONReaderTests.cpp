// The fast reader must accept exactly the texts nlohmann-json accepts and read
// them to the same values, and the tree it builds must behave as one value
// under writes. nlohmann-json itself is the reference here.
#include "platform/json/JSON.h"

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <random>
#include <thread>

namespace {

// What nlohmann-json makes of the text: its compact dump, or none when refused.
std::optional<std::string> reference(std::string_view text) {
    // The false turns exceptions off, so a refused text gives a discarded value to test instead of
    // a throw.
    auto tree = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    return tree.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void expectSameAsReference(std::string_view text) {
    const auto expected = reference(text);
    const auto read = JSON::read(text);
    // The text is printed through an ASCII-escaping dump so that control and broken bytes stay
    // readable in a failure message. ASSERT_EQ returns only from this helper, so a caller that
    // loops has to look for failures itself.
    ASSERT_EQ(read.has_value(), expected.has_value()) << nlohmann::json(std::string(text)).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (expected) {
        EXPECT_EQ(read->rawString(), *expected);
    } else {
        EXPECT_EQ(read.error(), "not JSON");
    }
}

struct ReferenceCase {
    const char* name;
    // This is a std::string because a plain pointer would end at the first NUL, and some rows
    // carry bytes beyond one: [1], the NUL and the word trailing make 12.
    std::string text;
};

class JSONReaderAgainstReference : public CaseTest<ReferenceCase> {};

CASE_TEST(JSONReaderAgainstReference, AcceptsAndReadsAsNlohmannJSONDoes) { expectSameAsReference(GetParam().text); }

// Rows give no expected result; the reference supplies it. The row manyKeysOutOfOrder writes 40
// distinct keys with i running down from 40, then k3_3 once more: i = 3 already gave it the value
// 3, so the later text has to replace a number.
const ReferenceCase kReferenceCases[] = {
    {"duplicateKeysKeepTheLast", R"({"a":1,"b":2,"a":3})"},
    {"duplicateKeysNested", R"([{"k":[1],"k":{"x":null},"j":0,"k":"last"}])"},
    {"keysOutOfOrder", R"({"zeta":1,"alpha":{"y":2,"b":3},"Mid":true,"":0})"},
    {"manyKeysOutOfOrder", [] {
         std::string t = "{";
         for (int i = 40; i > 0; --i) t += "\"k" + std::to_string(i % 17) + "_" + std::to_string(i) + "\":" + std::to_string(i) + (i > 1 ? "," : "");
         return t + ",\"k3_3\":\"again\"}";
     }()},
    {"byteOrderMark", "\xEF\xBB\xBF{\"a\":1}"},
    {"textEndsAtNul", std::string("[1]\0trailing", 12)},
    {"nulInsideText", std::string("\"a\0b\"", 5)},
    {"escapedNul", R"(["\u0000"])"},
    {"uint64Max", "18446744073709551615"},
    {"beyondUint64", "[18446744073709551616]"},
    {"int64Min", "-9223372036854775808"},
    {"belowInt64", "-9223372036854775809"},
    {"thirtyDigits", "123456789012345678901234567890"},
    {"negativeZero", "[-0,-0.0,0.0,-0e5]"},
    {"underflowsToZero", "1e-400"},
    {"overflows", "1e400"},
    {"exponents", "[1E+2,1e-5,0.0001,1e21,123456789012345680000,4.7,0.1e1]"},
    {"longFraction", "3.14159265358979323846264338327950288419716939937510"},
    {"subnormal", "4.9e-324"},
    {"surrogatePair", R"("\ud83d\ude00")"},
    {"loneHighSurrogate", R"("\ud800")"},
    {"loneLowSurrogate", R"("\udc00x")"},
    {"highSurrogateThenLetter", R"("\ud800\u0041")"},
    {"invalidUTF8", "\"\xC0\xAF\""},
    {"encodedSurrogate", "\"\xED\xA0\x80\""},
    {"beyondUnicode", "\"\xF4\x90\x80\x80\""},
    {"controlCharacter", "\"a\x01\""},
    {"delCharacter", "\"\x7F\""},
    {"badEscape", R"("\x41")"},
    {"escapes", R"(["\"\\\/\b\f\n\r\t\u00e9\u4e2d"])"},
    {"korean", R"({"title":"서울 야경 투어","present":"₩45,000"})"},
    {"twoValues", "1 2"},
    {"trailingGarbage", "[1] x"},
    {"formFeedIsNoSpace", "\f1"},
    {"whitespace", " \t\r\n[ 1 , { \"a\" : [ ] } ]\n"},
    {"empty", ""},
    {"onlySpace", "   "},
    {"unterminated", "\"abc"},
    {"leadingZero", "01"},
    {"bareMinus", "-"},
    {"trailingComma", "[1,]"},
    {"literals", "[true,false,null]"},
    {"brokenLiteral", "[tru]"},
    {"nullTopLevel", "null"},
};

INSTANTIATE_CASES(Cases, JSONReaderAgainstReference, kReferenceCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Texts near valid answers, changed a byte or a few at a time: whatever the
// change, both readers agree.
TEST(JSONReader, AgreesWithTheReferenceOnMutatedAnswers) {
    const std::string seeds[] = {
        R"({"result":{"status":200,"message":"ok"},"data":{"offers":[{"id":1,"score":4.7,"title":"서울"}],"more":false}})",
        R"([1,-2,3.5e3,"a\"b\\c\u00e9",true,null,{"k":[[],{}]},18446744073709551615])",
        R"({"a":{"a":{"a":[0.1,-0,"\ud83d\ude00"]}},"b":"x","a":1})",
    };
    // These bytes are likely to matter to a parser: structure marks, number and escape characters,
    // NUL, a control byte, and lead or continuation bytes that break UTF-8 when they stand alone.
    const char specials[] = {'{', '}', '[', ']', '"', '\\', ',', ':', '-', '.', 'e', '0', '9', 'u', ' ', '\0', '\x01', '\xC3', '\xA9', '\xED', 'n', 't'};
    // A fixed seed makes each run repeat the same texts, so the round number in a failure names
    // one reproducible input. The engine's output is fixed by the standard, and taking remainders
    // avoids the distributions, whose results may differ between libraries.
    std::mt19937 random(20261217);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = seeds[round % std::size(seeds)];
        const int edits = 1 + static_cast<int>(random() % 3);
        // Truncating at position 0 or erasing the last remaining byte empties the text, and a
        // remainder by size 0 would be undefined.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            const char c = specials[random() % std::size(specials)];
            switch (random() % 4) {
            case 0: text[at] = c; break;
            case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
            case 2: text.erase(at, 1); break;
            default: text.resize(at); break;
            }
        }
        SCOPED_TRACE(round);
        expectSameAsReference(text);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
        accepted += reference(text).has_value() ? 1 : 0;
    }
    EXPECT_GT(accepted, 100) << "the mutations should leave some texts valid";
}

TEST(JSONReader, DeepTextIsRefusedWhicheverReaderMeetsItFirst) {
    // Deeper than the limit and broken besides: the depth is the reason given.
    auto broken = JSON::read(std::string(600, '[') + "1,]");
    ASSERT_FALSE(broken.has_value());
    EXPECT_EQ(broken.error(), "nested deeper than 512 levels");
    // With the limit at 512, 511 arrays round one object reach it exactly, so an object counts
    // towards the depth as an array does.
    std::string atLimit = std::string(JSON::maximumDepth - 1, '[') + "{\"a\":1}" + std::string(JSON::maximumDepth - 1, ']');
    EXPECT_TRUE(JSON::read(atLimit).has_value());

    // The limit holds once the reader has grown for a large answer, and for
    // an answer too large to keep a reader for.
    const std::string tooDeep = std::string(JSON::maximumDepth + 1, '[') + std::string(JSON::maximumDepth + 1, ']');
    // The sizes lie on either side of 1 << 20 bytes. Spaces in front of the nested text make the
    // whole input large without adding depth, and the last read shows that a refusal does not
    // spoil the next one.
    for (std::size_t padding : {std::size_t{300'000}, std::size_t{1'200'000}}) {
        SCOPED_TRACE(padding);
        const std::string spaces(padding, ' ');
        auto large = JSON::read("[\"" + spaces + "\"]");
        ASSERT_TRUE(large.has_value());
        EXPECT_EQ((*large)[0].stringValue().size(), padding);
        auto refused = JSON::read(spaces + tooDeep);
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(refused.error(), "nested deeper than 512 levels");
        EXPECT_TRUE(JSON::read(spaces + atLimit).has_value());
    }
}

TEST(JSONReader, NumbersKeepTheirKindThroughEveryRead) {
    auto value = *JSON::parse(R"({"big":18446744073709551615,"huge":18446744073709551616,"min":-9223372036854775808,)"
                              R"("whole":3.0,"neg0":-0.0,"int":-0})");
    EXPECT_EQ(value["big"].stringValue(), "18446744073709551615");
    // 18446744073709551615 is 2^64 - 1, whose 64 bits read as signed give -1; the variant's double
    // below does not wrap.
    EXPECT_EQ(value["big"].optInt(), -1) << "an unsigned beyond int64 wraps, as it always did";
    EXPECT_EQ(value["big"].toVariant().optDouble(), 18446744073709551615.0);
    EXPECT_EQ(value["huge"].stringValue(), "18446744073709551616");
    // An integer too large for 64 bits is written as a real, hence the exponent form, while
    // stringValue() above still gives the digits as they stood in the text.
    EXPECT_EQ(value["huge"].rawString(), "1.8446744073709552e+19");
    EXPECT_EQ(value["min"].intValue(), INT64_MIN);
    EXPECT_EQ(value["min"].toVariant().kind(), Variant::Kind::integer);
    EXPECT_EQ(value["whole"].toVariant().kind(), Variant::Kind::real);
    EXPECT_EQ(value["whole"].rawString(), "3.0");
    EXPECT_EQ(value["neg0"].rawString(), "-0.0");
    // Without a fraction -0 is an integer, which has no negative zero, so the sign is lost; -0.0
    // is real and keeps it.
    EXPECT_EQ(value["int"].rawString(), "0");
    EXPECT_EQ(value["int"].toVariant().kind(), Variant::Kind::integer);
    EXPECT_EQ(*JSON::parse("1"), *JSON::parse("1.0")) << "numbers compare by value across kinds";
    EXPECT_NE(*JSON::parse("1"), *JSON::parse("\"1\""));
}

TEST(JSONReader, ObjectsHoldOneMemberPerKeyInKeyOrder) {
    auto value = *JSON::parse(R"({"b":1,"a":2,"b":3,"c":null})");
    EXPECT_EQ(value.count(), 3u);
    EXPECT_EQ(value.keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(value["b"].intValue(), 3);
    EXPECT_TRUE(value.contains("c"));
    EXPECT_TRUE(value["c"].isNull());
    EXPECT_EQ(value.dictionaryValue().size(), 3u);
    EXPECT_EQ(JSON::object({{"x", JSON(1)}, {"a", JSON(2)}, {"x", JSON(3)}}).rawString(), R"({"a":2,"x":3})");
}

TEST(JSONReader, WritesGrowShrinkAndNeverReachTheValueCopiedFrom) {
    const auto parsed = *JSON::parse(R"({"list":[1,2],"m":{"k":"v"}})");
    JSON list = parsed["list"];
    // Two parsed elements plus 40 appended make 42, so index 41 holds the last i, 39.
    for (int i = 0; i < 40; ++i) list.append(JSON(i));
    EXPECT_EQ(list.count(), 42u);
    EXPECT_EQ(list[41].intValue(), 39);
    JSON object = parsed;
    // Keys arrive in descending number, so arrival order cannot serve as key order; k0, written
    // last of these, must come out first in keys().
    for (int i = 39; i >= 0; --i) object.set("k" + std::to_string(i), JSON(i));
    // The value written comes from the object being changed, so it has to survive the write that
    // replaces it.
    object.set("m", object["m"]);
    object.set("list", list);
    object.remove("k7");
    object.remove("absent");
    // The members list and m plus 40 new keys make 42, and removing k7 leaves 41; removing the
    // absent key changes nothing.
    EXPECT_EQ(object.count(), 41u);
    EXPECT_EQ(object["k10"].intValue(), 10);
    EXPECT_FALSE(object.contains("k7"));
    EXPECT_EQ(object["list"].count(), 42u);
    EXPECT_EQ(object["m"]["k"].stringValue(), "v");
    EXPECT_EQ(object.keys().front(), "k0");
    EXPECT_EQ(parsed.rawString(), R"({"list":[1,2],"m":{"k":"v"}})");
    // A value written into itself is copied first.
    JSON self = JSON::object();
    self.set("a", JSON(1));
    self.set("self", self);
    // The inner object is the state before the write, with a alone; an object holding itself would
    // have no finite text.
    EXPECT_EQ(self.rawString(), R"({"a":1,"self":{"a":1}})");
    EXPECT_EQ(*JSON::parse(object.rawString()), object);
}

TEST(JSONReader, LargeAnswersAndSeveralThreadsReadAlike) {
    std::string large = "[";
    // An element takes about 28 bytes with its comma, so 60,000 of them give some 1.7 million
    // bytes, past the 1,048,576 asserted below.
    for (int i = 0; i < 60'000; ++i) large += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"t":"abcdefgh"})";
    large += "]";
    ASSERT_GT(large.size(), std::size_t{1} << 20);
    auto value = JSON::parse(large);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->count(), 60'000u);
    EXPECT_EQ((*value)[59'999]["id"].intValue(), 59'999);

    std::vector<std::thread> threads;
    std::atomic<int> good{0};
    for (int t = 0; t < 4; ++t) {
        // The number t is captured by value because the loop changes it while threads run; good is
        // shared by reference and must be atomic.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                auto v = JSON::parse(R"({"t":)" + std::to_string(t) + R"(,"i":)" + std::to_string(i) + "}");
                if (v && (*v)["t"].intValue() == t && (*v)["i"].intValue() == i) ++good;
            }
        });
    }
    // Joining comes before the read of good, so the 200 rounds of each of the four threads are
    // complete and can sum to 800.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(good.load(), 800);
}

}  // namespace
