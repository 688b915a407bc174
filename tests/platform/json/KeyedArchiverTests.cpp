/*
 * Checks that a JSON value survives archive followed by unarchive, and that bytes which are no
 * such archive give std::nullopt. An archive is JSON text: an object with exactly $archiver, $root
 * and $version, the value itself being under $root. Several of the rejected inputs miss that form
 * by a single detail, and two are made by spoiling the output of a real archive call.
 */
#include "platform/json/KeyedArchiver.h"

#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

namespace {

// An authentication record as the server sends it: every JSON kind, nesting,
// nulls and Korean text, which must all come back unchanged.
JSON authRecord() {
    auto parsed = JSON::parse(R"({
        "token": "tok-123",
        "user": {"id": 42, "name": "김여행", "email": null, "rating": 4.5, "verified": true,
                 "sns": [{"provider": "naver"}, {"provider": "facebook"}]},
        "expires_in": 1209600,
        "flags": [],
        "settings": {}
    })");
    return parsed.value_or(JSON());
}

TEST(KeyedArchiver, ARecordComesBackUnchanged) {
    const JSON record = authRecord();
    // authRecord gives null if its text fails to parse, and a null would pass the round trip
    // without testing the record.
    ASSERT_TRUE(record.isObject());
    auto back = KeyedArchiver::unarchive(KeyedArchiver::archive(record));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, record);
    EXPECT_EQ((*back)["user"]["id"].optInt(), 42);
    EXPECT_EQ((*back)["user"]["rating"].optDouble(), 4.5);
    // Reading email gives null whether it was stored as null or lost; contains tells the two
    // apart.
    EXPECT_TRUE((*back)["user"].contains("email"));
}

TEST(KeyedArchiver, RootsOfEveryKindComeBack) {
    for (const JSON& root : {JSON(), JSON(true), JSON(7), JSON(2.5), JSON("텍스트"), JSON::array(), JSON::object()}) {
        auto back = KeyedArchiver::unarchive(KeyedArchiver::archive(root));
        // Tests that something came back, not what it is: a null root returns as a filled optional
        // holding null, which differs from std::nullopt.
        ASSERT_TRUE(back) << root.rawString();
        EXPECT_EQ(*back, root) << root.rawString();
    }
}

struct ForeignCase {
    const char* name;
    std::string bytes;
    friend void PrintTo(const ForeignCase& c, std::ostream* os) { *os << c.name; }
};

class KeyedArchiverForeignBytes : public CaseTest<ForeignCase> {};

CASE_TEST(KeyedArchiverForeignBytes, GiveNothing) {
    EXPECT_EQ(KeyedArchiver::unarchive(dataFromString(GetParam().bytes)), std::nullopt);
}

std::string truncatedArchive() {
    std::string text = stringFromData(KeyedArchiver::archive(authRecord()));
    text.pop_back();
    return text;
}

template <std::size_t N>
std::string bytes(const char (&literal)[N]) {
    // N includes the literal's closing zero, so binaryNoise has N = 6 and gives 5 bytes. Built
    // from the pointer alone, the string would end at its first zero byte and be empty.
    return std::string(literal, N - 1);
}

const ForeignCase kForeignCases[] = {
    {"empty", ""},
    {"binaryNoise", bytes("\x00\x01\xfe\xff\x80")},
    {"platformBinaryArchive", bytes("bplist00\xd4\x01\x02\x03\x04\x05\x06\x07\x0a" "X$versionY$archiver")},
    {"bareRecord", R"({"token":"tok-123","user":{"id":42}})"},
    {"otherArchiver", R"({"$archiver":"NSKeyedArchiver","$root":{"token":"x"},"$version":1})"},
    {"futureVersion", R"({"$archiver":"KOZKeyedArchiver","$root":{"token":"x"},"$version":2})"},
    {"versionAsText", R"({"$archiver":"KOZKeyedArchiver","$root":{"token":"x"},"$version":"1"})"},
    {"noRoot", R"({"$archiver":"KOZKeyedArchiver","$top":{"token":"x"},"$version":1})"},
    {"extraMember", R"({"$archiver":"KOZKeyedArchiver","$objects":[],"$root":{},"$version":1})"},
    {"truncated", truncatedArchive()},
    {"trailingGarbage", stringFromData(KeyedArchiver::archive(JSON(1))) + "}"},
    {"envelopeInAList", R"([{"$archiver":"KOZKeyedArchiver","$root":{},"$version":1}])"},
};

INSTANTIATE_CASES(Cases, KeyedArchiverForeignBytes, kForeignCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
