#include "tools/fixture-api/FixtureState.h"

#include "tests/tools/fixture-api/FixtureFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

constexpr const char* kToken = "traveller-token";

const std::map<std::string, std::string> kFiles = {
    {"session.json",
     R"({"data":{"api_client":{"token":"traveller-token","push_settings":{"reservation":true,"event":true}},
         "user":{"name":"김여행","oauth_providers":[]}}})"},
    {"auth.json", R"({"data":{"api_client":{"token":"guest"}}})"},
    {"offers.json", R"({"data":{"offers":[{"id":101,"title":"야경 투어"},{"id":102,"title":"입장권"}],"wished":[]}})"},
    {"home.json", R"({"data":{"sections":[{"offers":[{"id":"201","title":"민박","main_price":{"present":"₩ 1"}}]}]}})"},
    {"offer_detail.json", R"({"result":{"status":200},"data":{"offer":{"id":0,"title":"","duration":"2시간"}}})"},
    {"wishes.json", R"({"data":{"total_count":2,"groups":[{"city":{"id":5}},{"city":{"id":6}}]}})"},
    {"room.json", R"({"data":{"messages":[{"id":"1","content":"예약해 주셔서 감사합니다!"}]}})"},
    {"sent.json",
     R"({"data":{"message":{"id":"{{serial}}","content":"{{field:content}}","content_type":"{{field:content_type}}",
         "created_at":"{{now}}","score":"{{number:score}}"}}})"},
    {"empty.json", R"({"data":{}})"},
    {"credentials.json", R"({"password":"secret1"})"},
    {"trips.json", R"({"data":{"unreviewed":[{"id":9101},{"id":9102}],"reviewed":[{"id":9001,"review":{"id":1}}]}})"},
    {"review.json", R"({"data":{"id":"{{serial}}","message":"{{field:message}}","score":"{{number:score}}"}})"},
    {"refused.json", R"({"result":{"status":422},"data":null})"},
    {"routes.json", R"({
      "GET /v2/auth": {"file": "auth.json", "signedIn": "session.json"},
      "PUT /v2/auth": {"file": "auth.json", "signedIn": "session.json", "effects": [
          {"set": "session.json", "at": "data.api_client.push_settings", "member": "reservation",
           "value": "{{field:push_settings[reservation]}}"},
          {"set": "session.json", "at": "data.api_client.push_settings", "member": "event",
           "value": "{{field:push_settings[event]}}"}]},
      "GET /v2/offers/*": {"detail": {"template": "offer_detail.json", "into": "data.offer",
          "from": {"offers.json": "data.offers.*", "home.json": "data.sections.*.offers.*"}}},
      "GET /v2/offers": {"file": "offers.json", "insert": [
          {"at": "data", "member": "wished", "from": "wishes.json", "of": "data.groups"}]},
      "GET /v2/wishes": {"file": "wishes.json", "traveller": true},
      "PUT /v2/wishes/*/hide": {"file": "empty.json", "effects": [
          {"remove": "wishes.json", "at": "data.groups", "where": "city.id", "equals": "{{segment}}"}]},
      "DELETE /v2/wishes/*": {"file": "empty.json", "traveller": true, "effects": [
          {"remove": "wishes.json", "at": "data.groups", "where": "city.id", "equals": "{{segment}}"},
          {"count": "wishes.json", "at": "data", "member": "total_count", "of": "data.groups"}]},
      "DELETE /v2/wishes": {"file": "empty.json", "effects": [
          {"remove": "wishes.json", "at": "data.groups", "where": "city.id", "equals": "{{field:ids[]}}"}]},
      "POST /v2/rooms/1/messages": {"file": "sent.json", "effects": [
          {"add": "room.json", "at": "data.messages", "first": true, "value": "{{answer:data.message}}"}]},
      "GET /v2/rooms/1": "room.json",
      "POST /v2/login": {"file": "refused.json", "status": 422,
          "query": {"password={{held:credentials.json:password}}": "session.json"}},
      "PUT /v2/password": {"file": "empty.json", "traveller": true, "effects": [
          {"set": "credentials.json", "at": "", "member": "password", "value": "{{field:password}}"}]},
      "POST /v2/wished": {"file": "empty.json", "effects": [
          {"add": "wishes.json", "at": "data.groups", "entryOf": "GET /v2/offers/*", "equals": "{{field:ids[]}}",
           "where": "main_price.present", "is": "₩ 1"}]},
      "GET /v2/trips": "trips.json",
      "POST /v2/trips/*": {"file": "review.json", "effects": [
          {"move": "trips.json", "at": "data.unreviewed", "where": "id", "equals": "{{segment}}", "to": "data.reviewed",
           "first": true, "member": "review", "value": "{{answer:data}}"},
          {"count": "session.json", "at": "data.user", "member": "waiting", "in": "trips.json", "of": "data.unreviewed"},
          {"count": "session.json", "at": "data.user", "member": "trips", "in": ["trips.json", "wishes.json"],
           "of": "data.*"}]},
      "POST /v2/coupons": {"file": "empty.json", "query": {"code=USED": {"file": "refused.json", "status": 422}},
          "effects": [{"clear": "wishes.json", "at": "data.groups"}]}
    })"},
};

FixtureRequest request(std::string method, std::string path,
                       std::vector<std::pair<std::string, std::string>> fields = {}, std::string token = kToken) {
    return {std::move(method), std::move(path), std::move(fields), std::move(token), "127.0.0.1:1"};
}

class FixtureStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(state.load(folder.path(), error)) << error;
    }

    // The answer's body, with its status checked.
    std::string body(const FixtureRequest& asked, int status = 200) {
        auto answer = state.answer(asked, 1797483000.0);
        if (!answer) {
            ADD_FAILURE() << "no route for " << asked.method << " " << asked.path;
            return "";
        }
        EXPECT_EQ(answer->status, status) << asked.method << " " << asked.path;
        return answer->body;
    }

    FixtureFolder folder{kFiles};
    FixtureState state;
};

TEST_F(FixtureStateTest, AnOfferOpensTheDetailOfItsOwnListEntryAndAnUnknownIdIsNotFound) {
    struct Case {
        const char* path;
        int status;
        const char* holds;
    };
    const Case cases[] = {
        {"/v2/offers/101", 200, R"("offer":{"id":101,"title":"야경 투어","duration":"2시간"})"},
        {"/v2/offers/102", 200, R"("id":102,"title":"입장권")"},
        // Found in a list nested two levels deep, its text id kept as the list has it.
        {"/v2/offers/201", 200, R"("id":"201","title":"민박","duration":"2시간","main_price":{"present":"₩ 1"})"},
        {"/v2/offers/999999", 404, R"("status":404,"message":"요청하신 정보를 찾을 수 없습니다.")"},
    };
    for (const auto& item : cases) {
        EXPECT_NE(body(request("GET", item.path), item.status).find(item.holds), std::string::npos) << item.path;
    }
    // Reading a detail leaves the template as it was.
    EXPECT_EQ(body(request("GET", "/v2/offers/102")).find("야경"), std::string::npos);
}

TEST_F(FixtureStateTest, TheTravellersOwnDataAnswers401WithoutTheTravellersToken) {
    for (const std::string token : {"", "someone-else"}) {
        const std::string answer = body(request("GET", "/v2/wishes", {}, token), 401);
        EXPECT_NE(answer.find(R"("result":{"status":401)"), std::string::npos) << answer;
        EXPECT_NE(answer.find(R"("data":null)"), std::string::npos) << answer;
        // A refused change changes nothing.
        body(request("DELETE", "/v2/wishes/5", {}, token), 401);
    }
    EXPECT_NE(body(request("GET", "/v2/wishes")).find(R"({"city":{"id":5}})"), std::string::npos);
    // A route answering both ways still answers the guest.
    EXPECT_NE(body(request("GET", "/v2/auth", {}, "")).find("guest"), std::string::npos);
}

TEST_F(FixtureStateTest, ASettingChangedStaysForEveryLaterReadAndOnlyWhatTheFormNames) {
    const std::string changed = body(request("PUT", "/v2/auth", {{"push_settings[reservation]", "false"}}));
    EXPECT_NE(changed.find(R"("push_settings":{"reservation":false,"event":true})"), std::string::npos) << changed;
    // A later change of another setting keeps the first.
    body(request("PUT", "/v2/auth", {{"push_settings[event]", "false"}}));
    EXPECT_NE(body(request("GET", "/v2/auth")).find(R"("push_settings":{"reservation":false,"event":false})"),
              std::string::npos);
    // A guest's request changes none of the traveller's documents.
    EXPECT_NE(body(request("PUT", "/v2/auth", {{"push_settings[event]", "true"}}, "")).find("guest"),
              std::string::npos);
    EXPECT_NE(body(request("GET", "/v2/auth")).find(R"("event":false)"), std::string::npos);
}

TEST_F(FixtureStateTest, ARemovedEntryIsGoneFromItsListAndItsCountFollows) {
    body(request("DELETE", "/v2/wishes/5"));
    EXPECT_EQ(body(request("GET", "/v2/wishes")), R"({"data":{"total_count":1,"groups":[{"city":{"id":6}}]}})");
    // Every value of a repeated form field chooses; an unknown one removes nothing.
    body(request("DELETE", "/v2/wishes", {{"ids[]", "6"}, {"ids[]", "77"}}));
    EXPECT_NE(body(request("GET", "/v2/wishes")).find(R"("groups":[])"), std::string::npos);
}

TEST_F(FixtureStateTest, ASentMessageAnswersWithItsOwnFieldsAndTimeAndJoinsTheHistory) {
    const std::string sent = body(request("POST", "/v2/rooms/1/messages",
                                          {{"content", "짧은 메시지"}, {"content_type", "talk"}, {"score", "5"}}));
    EXPECT_NE(sent.find(R"("content":"짧은 메시지","content_type":"talk","created_at":1797483000.0,"score":5)"),
              std::string::npos)
        << sent;
    const std::string second = body(request("POST", "/v2/rooms/1/messages",
                                            {{"content", "두 번째"}, {"content_type", "talk"}, {"score", "1"}}));
    const std::string history = body(request("GET", "/v2/rooms/1"));
    const auto newest = history.find("두 번째");
    const auto older = history.find("짧은 메시지");
    const auto oldest = history.find("예약해 주셔서");
    ASSERT_NE(newest, std::string::npos) << history;
    EXPECT_LT(newest, older);
    EXPECT_LT(older, oldest);
    // Each message has an id of its own.
    EXPECT_NE(sent.substr(sent.find("\"id\""), 16), second.substr(second.find("\"id\""), 16));
}

TEST_F(FixtureStateTest, AnAddedEntryIsTheListsOwnEntryOfItsIdWhereItsMemberHolds) {
    // 201 costs "₩ 1"; 101 has no such price, 999 is in no list.
    body(request("POST", "/v2/wished", {{"ids[]", "101"}, {"ids[]", "201"}, {"ids[]", "999"}}));
    EXPECT_NE(body(request("GET", "/v2/wishes")).find(R"({"city":{"id":6}},{"id":"201","title":"민박")"),
              std::string::npos);
    EXPECT_EQ(body(request("GET", "/v2/wishes")).find("야경"), std::string::npos);
}

TEST_F(FixtureStateTest, TheTravellersHeldDataJoinsTheAnswersForTheTravellerAlone) {
    body(request("DELETE", "/v2/wishes/5"));
    EXPECT_NE(body(request("GET", "/v2/offers")).find(R"("wished":[{"city":{"id":6}}])"), std::string::npos);
    EXPECT_EQ(body(request("GET", "/v2/offers", {}, "")), kFiles.at("offers.json"));
}

TEST_F(FixtureStateTest, AWrittenReviewMovesItsTripToTheReviewedAndAnotherDocumentCountsWhatIsLeft) {
    body(request("POST", "/v2/trips/9102", {{"message", "좋았어요"}, {"score", "4"}}));
    EXPECT_EQ(body(request("GET", "/v2/trips")),
              R"({"data":{"unreviewed":[{"id":9101}],"reviewed":[{"id":9102,"review":{"id":"100001","message":"좋았어요",)"
              R"("score":4}},{"id":9001,"review":{"id":1}}]}})");
    // Counted in another document, and over several: 1 + 2 trips, 2 groups (a number is no array).
    EXPECT_NE(body(request("GET", "/v2/auth")).find(R"("waiting":1,"trips":5)"), std::string::npos);
    // A trip no list holds moves nothing.
    body(request("POST", "/v2/trips/77", {{"message", "?"}, {"score", "1"}}));
    EXPECT_NE(body(request("GET", "/v2/trips")).find(R"("unreviewed":[{"id":9101}])"), std::string::npos);
}

TEST_F(FixtureStateTest, AStarBeforeTheLastSegmentStandsForItsSegmentAndAnExactPathWins) {
    body(request("PUT", "/v2/wishes/6/hide"));
    EXPECT_EQ(body(request("GET", "/v2/wishes")).find(R"({"city":{"id":6}})"), std::string::npos);
    EXPECT_NE(body(request("GET", "/v2/wishes")).find(R"({"city":{"id":5}})"), std::string::npos);
    // Only one segment: no route for two, none for another ending.
    EXPECT_FALSE(state.answer(request("PUT", "/v2/wishes/6/7/hide"), 0));
    EXPECT_FALSE(state.answer(request("PUT", "/v2/wishes/6/show"), 0));
    EXPECT_NE(body(request("GET", "/v2/offers/101")).find("야경 투어"), std::string::npos);
}

TEST_F(FixtureStateTest, APairMayWantAHeldValueSoAChangedPasswordLogsInAndTheOldOneNoLonger) {
    body(request("POST", "/v2/login", {{"password", "secret1"}}));
    body(request("POST", "/v2/login", {{"password", "other"}}), 422);
    body(request("PUT", "/v2/password", {{"password", "other"}}));
    body(request("POST", "/v2/login", {{"password", "other"}}));
    body(request("POST", "/v2/login", {{"password", "secret1"}}), 422);
}

TEST_F(FixtureStateTest, AFailedChangeChangesNothingAndASucceededOneDoes) {
    body(request("POST", "/v2/coupons", {{"code", "USED"}}), 422);
    EXPECT_NE(body(request("GET", "/v2/wishes")).find(R"({"city":{"id":6}})"), std::string::npos);
    body(request("POST", "/v2/coupons", {{"code", "NEW"}}));
    EXPECT_NE(body(request("GET", "/v2/wishes")).find(R"("groups":[])"), std::string::npos);
}

TEST_F(FixtureStateTest, ANewStateStartsFromTheFiles) {
    body(request("DELETE", "/v2/wishes/5"));
    FixtureState fresh;
    std::string error;
    ASSERT_TRUE(fresh.load(folder.path(), error)) << error;
    auto answer = fresh.answer(request("GET", "/v2/wishes"), 0);
    ASSERT_TRUE(answer);
    // An answer nothing changed is the file as written.
    EXPECT_EQ(answer->body, kFiles.at("wishes.json"));
    EXPECT_FALSE(fresh.answer(request("GET", "/v2/nothing"), 0));
}

TEST(FixtureStateLoadTest, AManifestNamingWhatIsNotThereIsRefusedWithTheRoute) {
    struct Case {
        const char* name;
        const char* routes;
        const char* message;
    };
    const Case cases[] = {
        {"not an object", "[]", "routes.json is not a JSON object"},
        {"missing file", R"({"GET /a": "gone.json"})", "route GET /a names no readable JSON fixture"},
        {"missing template", R"({"GET /a/*": {"detail": {"template": "gone.json"}}})", "detail names no readable"},
        {"missing effect document", R"({"PUT /a": {"file": "a.json", "effects": [{"set": "gone.json"}]}})",
         "effect set names no readable"},
        {"effect of no kind", R"({"PUT /a": {"file": "a.json", "effects": [{"at": "data"}]}})", "names no kind"},
        {"status no number", R"({"GET /a": {"file": "a.json", "status": "ok"}})", "status is not a number"},
        {"entry of no detail", R"({"PUT /a": {"file": "a.json", "effects": [{"add": "a.json", "entryOf": "GET /b"}]}})",
         "entryOf names no detail route GET /b"},
    };
    for (const auto& item : cases) {
        FixtureFolder folder({{"routes.json", item.routes}, {"a.json", "{}"}});
        FixtureState state;
        std::string error;
        EXPECT_FALSE(state.load(folder.path(), error)) << item.name;
        EXPECT_NE(error.find(item.message), std::string::npos) << item.name << ": " << error;
    }
}

TEST(FixtureInstantTest, ThePhonesClockSettingNamesItsInstantOrNone) {
    struct Case {
        const char* text;
        std::optional<double> instant;
    };
    const Case cases[] = {
        {"2026-12-17T13:50:00+09:00", 1797483000.0},
        {"2026-12-17T04:50:00+00:00", 1797483000.0},
        {"2026-12-16T23:50:00-05:00", 1797483000.0},
        {"1797483000", 1797483000.0},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
        {"2026-12-17T13:50:00", std::nullopt},
        {"2026-12-17T13:50:00+09:00 and more", std::nullopt},
    };
    for (const auto& item : cases) EXPECT_EQ(fixtureInstant(item.text), item.instant) << '"' << item.text << '"';
}

}  // namespace
