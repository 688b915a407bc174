/*
 * Checks the state that decides which address a search goes to, without any network. Server
 * answers are built from JSON and handed to setLastestSearchPaths, with null standing for a failed
 * request; the tests then read back the templates in force, the filled address and the recommended
 * keywords. A template counts only on the API's own origin, and one that was accepted outlives a
 * later failure as the fallback. Answers therefore act in sequence, and each test starts from a
 * fresh state object.
 */
#include "platform/json/JSON.h"
#include "tests/support/CaseTable.h"
#include "traveler/models/search/KOZSearchForPath.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Found by argument-dependent lookup, so beside the type.
void PrintTo(const SearchPathSet& s, std::ostream* os) {
    *os << "{" << s.all << ", " << s.offers << ", " << s.reviews << ", " << s.photoReviews << "}";
}

namespace {

// The JSON texts below spell this host out again, so a change here has to be made there too, or
// their templates stop being on the API origin.
constexpr const char* kBase = "https://api.kozuna.test";

// Bad JSON is reported and gives null, which setLastestSearchPaths would take for a failed
// request. Without the expectation a typing error in a table could pass as that case.
std::shared_ptr<KOZSearchForPathProtocol> answer(const std::string& jsonText) {
    auto json = JSON::parse(jsonText);
    EXPECT_TRUE(json) << jsonText;
    return json ? makeModel<KOZSearchForPath>(*json) : nullptr;
}

// The expected built-in templates, spelled out independently of the state under test. The one for
// "all" has no page placeholder, since that search is not paged.
SearchPathSet builtIns(const std::string& base) {
    return {base + "/search/v/any/all/q/:query", base + "/search/v/any/offers/q/:query/p/:page",
            base + "/search/v/any/reviews/q/:query/p/:page", base + "/search/v/any/photo-reviews/q/:query/p/:page"};
}

// ---- Which server templates may be used ----------------------------------------

struct TemplateCase {
    const char* name;
    // Varies by row because the origin includes the port: two rows need an API base that has a
    // port of its own.
    const char* apiBase;
    // Also the expected result of an accepted row, so a template must come back exactly as
    // written, capital letters in the host included.
    const char* searchTemplate;
    bool accepted;
};

// Origin means scheme, host and port together. Port 443 is the https default, so writing it out
// changes nothing, while leaving the port out is a mismatch when the API listens on 8443. The host
// must match as a whole: a longer name that starts or ends with it is another host. A user part
// before "@" is refused even though the host after it is the right one.
const TemplateCase kTemplateCases[] = {
    {"HttpsOnTheAPIHost", kBase, "https://api.kozuna.test/s/offers/:query/:page", true},
    {"HostComparedWithoutCase", kBase, "https://API.Kozuna.TEST/s/:query", true},
    {"DefaultPortWrittenOut", kBase, "https://api.kozuna.test:443/s/:query", true},
    {"APIHostWithItsPort", "https://127.0.0.1:8443", "https://127.0.0.1:8443/s/:query", true},
    {"Http", kBase, "http://api.kozuna.test/s/:query", false},
    {"OtherScheme", kBase, "koz://api.kozuna.test/s/:query", false},
    {"OtherHost", kBase, "https://evil.test/s/:query", false},
    {"APIHostAsPrefixOfOtherHost", kBase, "https://api.kozuna.test.evil.test/s/:query", false},
    {"SubdomainOfAPIHost", kBase, "https://x.api.kozuna.test/s/:query", false},
    {"OtherPort", kBase, "https://api.kozuna.test:8443/s/:query", false},
    {"DefaultPortWhereTheAPIHasAnother", "https://127.0.0.1:8443", "https://127.0.0.1/s/:query", false},
    {"UserPartBeforeTheAPIHost", kBase, "https://evil.test@api.kozuna.test/s/:query", false},
    {"QueryPlaceholderInUserPart", kBase, "https://:query@api.kozuna.test/s", false},
    {"NoHost", kBase, "https:///s/:query", false},
    {"RelativePath", kBase, "/search/v/any/offers/q/:query/p/:page", false},
    {"NotAnAddress", kBase, "https://api.kozuna.test/s q/:query", false},
    {"Empty", kBase, "", false},
};

class TemplateAcceptanceTest : public CaseTest<TemplateCase> {};

// A template is used while it is the answer's, and kept as the fallback
// after a failure, only when it stays on the API origin.
CASE_TEST(TemplateAcceptanceTest, ServerTemplateUsedOnlyOnTheAPIOrigin) {
    const TemplateCase& c = GetParam();
    KOZSearchPaths state(c.apiBase);
    const SearchPathSet defaults = builtIns(c.apiBase);
    // A refused template leaves the built-in one for offers in force, both while the answer is
    // held and after it is dropped.
    const std::string expected = c.accepted ? c.searchTemplate : defaults.offers;

    // Builds {"paths_template": {"offers": ...}} as objects, so the template text needs no JSON
    // escaping.
    JSON offers = JSON::object();
    offers.set("offers", std::string(c.searchTemplate));
    JSON data = JSON::object();
    data.set("paths_template", offers);
    state.setLastestSearchPaths(makeModel<KOZSearchForPath>(data));
    EXPECT_EQ(state.searchPaths().offers, expected);

    // Null drops the answer. An accepted template must still be returned, now from the fallbacks
    // it was written into.
    state.setLastestSearchPaths(nullptr);
    EXPECT_EQ(state.searchPaths().offers, expected);
    EXPECT_EQ(state.isOnAPIOrigin(c.searchTemplate), c.accepted);
}

INSTANTIATE_CASES(Templates, TemplateAcceptanceTest, kTemplateCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST(TemplateAcceptance, ServerFallbackForAllFollowsTheSameRule) {
    // Both answers go to the same state: the refused fallback must leave the built-in one in
    // place, and the accepted one must then replace it.
    KOZSearchPaths state(kBase);
    state.setLastestSearchPaths(answer(R"({"fallback_paths_template":{"all":"https://evil.test/a/:query"}})"));
    EXPECT_EQ(state.searchPaths().all, builtIns(kBase).all);
    state.setLastestSearchPaths(answer(R"({"fallback_paths_template":{"all":"https://api.kozuna.test/a/:query"}})"));
    EXPECT_EQ(state.searchPaths().all, "https://api.kozuna.test/a/:query");
}

// ---- Filling a template -----------------------------------------------------------

struct FillCase {
    const char* name;
    const char* answerJSON;  // nullptr: no answer yet
    // The query is inserted as given: "%ED%95%9C" appears unchanged in the address, so encoding is
    // up to whoever builds the search type.
    SearchType searchType;
    const char* address;     // after the base
};

// Filling replaces each occurrence of a placeholder. With offers("k", 3),
// "/o/:query?page=:page&again=:page" becomes "/o/k?page=3&again=3". A search for all carries no
// page, so a ":page" in its template stays as literal text.
const FillCase kFillCases[] = {
    {"OffersFallbackGetsQueryAndPage", nullptr, SearchType::offers("abc", 2), "/search/v/any/offers/q/abc/p/2"},
    {"AllFallbackGetsQueryOnly", nullptr, SearchType::all("abc"), "/search/v/any/all/q/abc"},
    {"ReviewsFallback", nullptr, SearchType::reviews("%ED%95%9C", 1), "/search/v/any/reviews/q/%ED%95%9C/p/1"},
    {"PhotoReviewsFallback", nullptr, SearchType::photoReviews("x", 10), "/search/v/any/photo-reviews/q/x/p/10"},
    {"AllKeepsPageAndFillsEveryQuery",
     R"({"paths_template":{"all":"https://api.kozuna.test/u/:query/:query?p=:page"}})", SearchType::all("k"),
     "/u/k/k?p=:page"},
    {"OffersFillsEveryPlaceholder",
     R"({"paths_template":{"offers":"https://api.kozuna.test/o/:query?page=:page&again=:page"}})",
     SearchType::offers("k", 3), "/o/k?page=3&again=3"},
    {"KindMissingInAnswerUsesFallback", R"({"paths_template":{"offers":"https://api.kozuna.test/o/:query"}})",
     SearchType::reviews("k", 4), "/search/v/any/reviews/q/k/p/4"},
    {"RefusedTemplateUsesFallback", R"({"paths_template":{"offers":"https://evil.test/o/:query/:page"}})",
     SearchType::offers("k", 5), "/search/v/any/offers/q/k/p/5"},
};

class FillTest : public CaseTest<FillCase> {};

CASE_TEST(FillTest, AddressIsTheTemplateOfTheKindFilled) {
    const FillCase& c = GetParam();
    KOZSearchPaths state(kBase);
    // A row without an answer leaves the state as constructed, which is not the same step as
    // reporting a failure to it.
    if (c.answerJSON) state.setLastestSearchPaths(answer(c.answerJSON));
    EXPECT_EQ(state.address(c.searchType), std::string(kBase) + c.address);
}

INSTANTIATE_CASES(Addresses, FillTest, kFillCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- How answers update the state -----------------------------------------------

constexpr const char* kFull = R"({
  "paths_template": {"all": "https://api.kozuna.test/A/:query", "offers": "https://api.kozuna.test/O/:query",
                     "reviews": "https://api.kozuna.test/R/:query", "photo_reviews": "https://api.kozuna.test/P/:query"},
  "fallback_paths_template": {"all": "https://api.kozuna.test/FA/:query", "offers": "https://api.kozuna.test/FO/:query"},
  "recommended_keyword": ["도쿄", "파리"]})";

struct UpdateCase {
    const char* name;
    // Applied in order to one state, so a row can describe an answer followed by a failure.
    std::vector<const char*> answers;  // nullptr: a failed request
    // Paths after the base; "" means the built-in template of that kind.
    SearchPathSet expected;
    std::vector<std::string> keywords;
};

const std::vector<std::string> kBuiltInKeywords = {"가족과 가기 좋은 일본 온천", "그랜드캐년 캠핑카",
                                                   "홍콩 디즈니랜드 입장권", "프라하 가이드투어"};

// The row with a full answer and then a failure shows where fallbacks come from. Offers ends at
// "/O", the answer's own template, and not at the server's fallback "/FO". All ends at "/FA",
// because for that kind the server's fallback is taken. Keywords behave differently: a failure
// leaves them alone, but an answer without a list empties them.
const UpdateCase kUpdateCases[] = {
    {"AtLaunch", {}, {}, kBuiltInKeywords},
    {"FailureBeforeAnyAnswerChangesNothing", {nullptr}, {}, kBuiltInKeywords},
    {"AnswerIsFollowedKindByKind", {kFull}, {"/A/:query", "/O/:query", "/R/:query", "/P/:query"}, {"도쿄", "파리"}},
    {"MissingReviewsStaysAtFallback",
     {R"({"paths_template":{"offers":"https://api.kozuna.test/O/:query"},"recommended_keyword":["a"]})"},
     {"", "/O/:query", "", ""},
     {"a"}},
    {"ServerFallbackTakenOnlyForAll",
     {R"({"fallback_paths_template":{"all":"https://api.kozuna.test/FA/:query","offers":"https://api.kozuna.test/FO/:query"}})"},
     {"/FA/:query", "", "", ""},
     {}},
    {"FailureAfterAnswerKeepsWhatItWroteIntoFallbacks",
     {kFull, nullptr},
     {"/FA/:query", "/O/:query", "/R/:query", "/P/:query"},
     {"도쿄", "파리"}},
    {"AnswerWithoutKeywordsEmptiesThem", {R"({"paths_template":{}})"}, {}, {}},
    {"EmptyTemplateObjectsGiveFallbacks", {R"({"paths_template":{},"fallback_paths_template":{},"recommended_keyword":["k"]})"},
     {},
     {"k"}},
    {"NullTemplatesGiveFallbacks",
     {R"({"paths_template":{"offers":null,"all":null},"recommended_keyword":null})"},
     {},
     {}},
};

class UpdateTest : public CaseTest<UpdateCase> {};

CASE_TEST(UpdateTest, TemplatesAndKeywordsInForce) {
    const UpdateCase& c = GetParam();
    KOZSearchPaths state(kBase);
    for (const char* text : c.answers) state.setLastestSearchPaths(text ? answer(text) : nullptr);

    const SearchPathSet defaults = builtIns(kBase);
    // Turns a row's short form into a full template: "/O/:query" gets the base in front, and ""
    // becomes the built-in template of that kind.
    auto pick = [](const std::string& path, const std::string& fallback) {
        return path.empty() ? fallback : std::string(kBase) + path;
    };
    const SearchPathSet expected{pick(c.expected.all, defaults.all), pick(c.expected.offers, defaults.offers),
                                 pick(c.expected.reviews, defaults.reviews),
                                 pick(c.expected.photoReviews, defaults.photoReviews)};
    // Compares the four templates as one value; on a mismatch the PrintTo above shows them all.
    EXPECT_EQ(state.searchPaths(), expected);
    EXPECT_EQ(state.recommendedKeywords(), c.keywords);
}

INSTANTIATE_CASES(Answers, UpdateTest, kUpdateCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace
