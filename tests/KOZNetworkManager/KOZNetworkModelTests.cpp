/*
 * Feeds literal JSON bodies to KOZResponseWrapper and checks the result fields and folded data it
 * exposes, then checks how KOZError bridges to a domain and number and which keys ext::allKeys
 * finds. The envelope checks are table-driven: each row's body goes through parse into a wrapper,
 * and one test body compares the wrapper with the row's other fields. The remaining tests carry
 * their own inputs.
 */
#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "KOZNetworkManager/KOZNetworkModel.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <optional>
#include <string>

// A namespace of its own: the program compiles its sources in unity batches.
namespace koz_network_model_tests {

namespace {

JSON parse(const char* text) { return JSON::parse(text).value(); }

struct EnvelopeCase {
    const char* name;
    const char* body;
    std::int64_t status;
    std::optional<std::string> message;
    std::int64_t code;
    const char* data;  // compact JSON of `data` after folding
};

// Absent or mistyped fields fall back to status 0, no message and code -1; the text "12" as a code
// is not converted. Only object data takes in the result: {"id":1} with no result gains
// "result":null, while [1,2] stays as it is.
const EnvelopeCase kEnvelopeCases[] = {
    {"FullResult", R"({"result":{"status":200,"message":"m","code":7},"data":{"id":1}})", 200, "m", 7,
     R"({"id":1,"result":{"code":7,"message":"m","status":200}})"},
    {"ResultReplacesDataResult", R"({"result":{"status":201},"data":{"result":"old"}})", 201, std::nullopt, -1,
     R"({"result":{"status":201}})"},
    {"ObjectDataWithoutResult", R"({"data":{"id":1}})", 0, std::nullopt, -1, R"({"id":1,"result":null})"},
    {"ListDataUnchanged", R"({"result":{"status":200},"data":[1,2]})", 200, std::nullopt, -1, "[1,2]"},
    {"TextDataUnchanged", R"({"result":{"status":200},"data":"t"})", 200, std::nullopt, -1, R"("t")"},
    {"NoDataIsNull", R"({"result":{"status":200}})", 200, std::nullopt, -1, "null"},
    {"CodeAsTextReadsMinusOne", R"({"result":{"status":200,"code":"12"}})", 200, std::nullopt, -1, "null"},
    {"MessageNotTextIsNone", R"({"result":{"status":200,"message":5}})", 200, std::nullopt, -1, "null"},
    {"BodyIsList", R"([1,2])", 0, std::nullopt, -1, "null"},
    {"BodyIsFragment", R"(3)", 0, std::nullopt, -1, "null"},
};

class EnvelopeTest : public CaseTest<EnvelopeCase> {};

CASE_TEST(EnvelopeTest, ReadsResultAndFoldsItIntoObjectData) {
    const EnvelopeCase& c = GetParam();
    KOZResponseWrapper wrapper(parse(c.body));
    // Dereferenced below, so a null must stop the case here; even the body [1,2] has to yield a
    // result object.
    ASSERT_TRUE(wrapper.result());
    EXPECT_EQ(wrapper.result()->status(), c.status);
    EXPECT_EQ(wrapper.result()->message(), c.message);
    EXPECT_EQ(wrapper.result()->code(), c.code);
    // Missing data is expected as a present JSON null, not as an empty optional.
    ASSERT_TRUE(wrapper.data().has_value());
    // Compared as text, so key order counts: code, message, status.
    EXPECT_EQ(wrapper.data()->rawString(), c.data);
}

INSTANTIATE_CASES(Bodies, EnvelopeTest, kEnvelopeCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(KOZErrorTest, BridgesWithModuleDomainAndDeclarationPosition) {
    const std::pair<KOZError, int> cases[] = {
        {KOZError::resultIsNil(std::nullopt), 0},
        {KOZError::resultError(500, 1, "r", "u", JSON()), 1},
        {KOZError::httpError(404, "r", "u"), 2},
        {KOZError::notReachable(), 3},
        {KOZError::urlIsNil(), 4},
        {KOZError::cancelled(), 5},
        {KOZError::timedOut(), 6},
        {KOZError::unknown(), 7},
    };
    for (const auto& [error, code] : cases) {
        SCOPED_TRACE(std::string(error.kindName()));
        EXPECT_EQ(error.bridged().domain, "KOZNetworkManager.KOZError");
        EXPECT_EQ(error.bridged().code, code);
        // The enum's own value must match too, so reordering the kinds fails here.
        EXPECT_EQ(static_cast<int>(error.kind()), code);
    }
}

TEST(AllKeysTest, KeysWithEqualValueInIterationOrder) {
    // std::map iterates in key order, so the keys holding 1 come out as a, then c.
    const std::map<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 1}};
    EXPECT_EQ(ext::allKeys(map, 1), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(ext::allKeys(map, 9).empty());
}

}  // namespace

}  // namespace koz_network_model_tests
