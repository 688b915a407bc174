/*
 * Runs a FixtureState over a small world written to a folder and checks its answers as a client
 * would see them. Tests build requests, pass them to the state under a fixed clock, and compare
 * status and body; later requests then show whether an earlier one changed the accounts, wishes,
 * coupons or settings. Requests within a test share one state, so their order matters, while
 * another test starts from the files again. The last test loads bad route manifests instead and
 * checks the error text.
 */
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/WorldPasswords.h"

#include "tests/tools/fixture-api/FixtureFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// The same text stands as the token of account 5001 inside the raw JSON of kFiles. Change both
// together, or the requests built with the default token turn into those of a stranger and get 401
// where the tests expect the traveller.
constexpr const char* kToken = "traveller-token";

// A small world: the traveller's account, a wish, a finished trip, and the
// documents beside them that state no fact.
const std::map<std::string, std::string> kFiles = {
    {"world/travellerAccount.json",
     R"({"accounts": {"5001": {"token": "traveller-token", "password": "secret1", "verification_code": "123456",
         "device": {"platform": "ios"}, "push_settings": {"reservation": true, "event": true, "messenger": true},
         "user": {"username": "김여행", "invite_friend_url": "https://kozuna.example/i/KOZ5001"}, "linked_accounts": [],
         "provider_logins": ["naver"],
         "subscriptions": {"push": true, "email": true, "sms": false}}},
         "membership": {"verification_code": "123456",
                        "invite_link": "https://kozuna.example/i/KOZ",
                        "verification_coupon": {"coupon_id": 84, "code": "PHONE2000", "title": "휴대폰 인증 쿠폰",
                                                "amount": 2000, "days": 30},
                        "review_coupon": {"coupon_id": 88, "code": "REVIEW1000", "title": "후기 작성 쿠폰",
                                          "amount": 1000, "days": 30},
                        "invitation_coupon": {"coupon_id": 89, "code": "FRIEND3000", "title": "친구 초대 쿠폰",
                                              "amount": 3000, "days": 30}}})"},
    {"world/offers.json",
     R"({"categories": [{"code": "guide_tour", "name": "가이드 투어", "type": "tour", "groups": ["experience"]}],
         "offers": [{"id": 101, "title": "야경 투어", "category": "guide_tour", "city": "osaka", "price": 35000},
                    {"id": 102, "title": "입장권", "category": "guide_tour", "city": "osaka", "price": 9000}]})"},
    {"world/places.json",
     R"({"countries": [{"id": 1, "key_name": "japan", "name": "일본"}],
         "cities": [{"id": 5, "key_name": "osaka", "name": "오사카", "country": "japan"}]})"},
    {"world/travellerWishes.json", heldBy("5001", R"({"wishedCities": [{"city": "osaka"}], "wishes": [{"offer": 102}]})")},
    {"world/travellerTrips.json",
     heldBy("5001", R"({"reservations": [{"id": 9101, "offer": 101, "status": "finish", "begin": -45, "days": 1, "people": 2}]})")},
    {"auth.json", R"({"data":{"api_client":{"token":"guest"}}})"},
    {"refused.json", R"({"result":{"status":409,"message":"비밀번호가 일치하지 않습니다."},"data":null})"},
    {"code_refused.json", R"({"result":{"status":400,"message":"인증번호가 일치하지 않습니다."},"data":null})"},
    {"offer_130.json", R"({"data":{"offer":{"id":130,"photo":"https://{{host}}/photos/130.png"}}})"},
    {"photo.png", "PNG"},
    {"routes.json", R"({
      "GET /v2/auth": "auth.json",
      "PUT /v2/auth": "auth.json",
      "PUT /v2/users": "auth.json",
      "POST /v2/users/session": {"file": "refused.json", "status": 409},
      "POST /v2/users": {"file": "refused.json", "status": 409},
      "POST /v2/verifications/verify": {"file": "code_refused.json", "status": 400},
      "GET /v2/offers/130": "offer_130.json",
      "GET /photos/*": "photo.png",
      "DELETE /v2/users/session": "auth.json"
    })"},
};

// Leaving out the token makes the request the traveller's; passing "" makes it anonymous, as a
// sign-up or a login is. To pass a token for a request without form fields, write {} for the
// fields first.
FixtureRequest request(std::string method, std::string path,
                       std::vector<std::pair<std::string, std::string>> fields = {}, std::string token = kToken) {
    // The last value is the host the request came in on. It replaces {{host}} when a document is
    // answered, so the photo link expected for offer 130 must carry this same text.
    return {std::move(method), std::move(path), std::move(fields), std::move(token), "127.0.0.1:1"};
}

using Json = nlohmann::json;

// The members are public because boxOf, a free function, calls json() on the test object.
// GoogleTest builds a new object for each test, so what one test changes in the world does not
// reach the next.
class FixtureStateTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string error;
        // A fatal check in SetUp keeps the test body from running, so a world that does not load
        // shows its load error and not a row of failed answers.
        ASSERT_TRUE(state.load(folder.path(), error)) << error;
    }

    // The answer's body, with its status checked.
    std::string body(const FixtureRequest& asked, int status = 200) {
        // The clock is the same for each request sent through here, 13:50 in Seoul on the tests'
        // today. The coupon days and the subscription timestamp expected below are worked out from
        // it, so moving it means recomputing them.
        auto answer = state.answer(asked, 1797483000.0);
        if (!answer) {
            // An empty answer means that no route matched, which differs from a route answering
            // 404. The failure is recorded without stopping the test, and the empty string lets
            // the caller carry on.
            ADD_FAILURE() << "no route for " << asked.method << " " << asked.path;
            return "";
        }
        EXPECT_EQ(answer->status, status) << asked.method << " " << asked.path;
        // The fault must be empty for refusals too: a 409 or 422 that a test expects is a proper
        // answer and reports no fault.
        EXPECT_EQ(answer->fault, "") << asked.method << " " << asked.path;
        return answer->body;
    }
    // Parsing with exceptions off turns a body that is not JSON, such as the empty one after a
    // missing route, into a discarded value instead of throwing here.
    Json json(const FixtureRequest& asked, int status = 200) { return Json::parse(body(asked, status), nullptr, false); }
    // Asks again at each call, so it shows the traveller's account as it stands after the requests
    // before it. Calling it twice around a change compares before and after.
    Json session() { return json(request("GET", "/v2/auth"))["data"]; }

    // Declared before the state so that the folder exists when SetUp loads from it, and is
    // destroyed after the state, since members go in reverse order.
    FixtureFolder folder{kFiles};
    FixtureState state;
};

// Both an absent token and an unknown one must be refused before the form is acted on. The forms
// are filled in with values that would leave a visible trace if they were, and the checks after
// the loop look for those traces.
TEST_F(FixtureStateTest, TheTravellersRoutesAnswer401WithoutTheTravellersTokenAndChangeNothing) {
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    const Case cases[] = {
        {"a list", "GET", "/v2/wishlists", {}},
        {"a change of the wishes", "POST", "/v2/wishlists", {{"offer_ids[]", "101"}}},
        {"a linked account", "POST", "/v2/users/sync-sns/naver", {}},
        {"the subscriptions", "PUT", "/v2/users/subscription", {{"push", "false"}}},
        {"a code sent", "POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "0101"}}},
        {"a code checked", "POST", "/v2/verifications/verify", {{"user[verify_code]", "123456"}}},
    };
    // Six cases with two tokens make twelve requests, sent one after another to the same state. A
    // change let through by one of them would still be there for the checks below.
    for (const auto& item : cases)
        for (const std::string token : {"", "someone-else"}) {
            const Json answer = json(request(item.method, item.path, item.fields, token), 401);
            EXPECT_EQ(answer["result"]["status"], 401) << item.name;
            EXPECT_EQ(answer["data"], nullptr) << item.name;
        }
    // The refused POST named offer 101, so a list of 102 alone shows that it was not added. The
    // next lines do the same for the linked account, the push subscription and the phone.
    EXPECT_EQ(json(request("GET", "/v2/wishlists"))["data"]["wished_offer_ids"], Json::array({102}));
    EXPECT_EQ(session()["user"]["oauth_providers"], Json::array());
    EXPECT_EQ(session()["user"]["subscription_settings"]["push"], true);
    EXPECT_FALSE(session()["user"].contains("phone"));
    EXPECT_FALSE(session()["user"].value("phone_verified", false));
}

// Walks one new account through sign-up, wishes, login and phone verification, and after the steps
// looks at the traveller too, so that data written to the wrong account is noticed on either side.
TEST_F(FixtureStateTest, ASignUpIsAnAccountOfItsOwnThatLogsInVerifiesAndReadsOnlyItsOwnData) {
    const Json made = json(request("POST", "/v2/users",
                                   {{"email", "new@example.com"}, {"username", "박새로"}, {"password", "pw1234"},
                                    {"push_subscription", "true"}, {"sms_subscription", "false"}},
                                   ""))["data"];
    // Reading the token with a default gives "" when it is missing, which the next line stops on.
    // Going on with "" would make the later requests anonymous and their failures misleading.
    const std::string token = made["api_client"].value("token", std::string());
    ASSERT_FALSE(token.empty());
    EXPECT_NE(token, kToken);
    EXPECT_EQ(made["user"]["username"], "박새로");
    EXPECT_EQ(made["user"]["email"], "new@example.com");
    EXPECT_NE(made["user"]["id"], 5001);
    EXPECT_EQ(made["api_client"]["user_id"], made["user"]["id"]);
    EXPECT_EQ(made["user"]["phone_verified"], false);
    EXPECT_EQ(made["user"]["point"], 0);
    EXPECT_EQ(made["user"]["active_coupon_code_count"], 0);
    // The form named push and sms but not email, and email comes out false: at sign-up a
    // subscription left out counts as not given.
    EXPECT_EQ(made["user"]["subscription_settings"], Json({{"push", true}, {"email", false}, {"sms", false}}));

    // Its own wishes, changed apart from the traveller's.
    EXPECT_EQ(json(request("GET", "/v2/wishlists", {}, token))["data"]["wished_offer_ids"], Json::array());
    body(request("POST", "/v2/wishlists", {{"offer_ids[]", "101"}}, token));
    EXPECT_EQ(json(request("GET", "/v2/wishlists", {}, token))["data"]["wished_offer_ids"], Json::array({101}));
    EXPECT_EQ(json(request("GET", "/v2/wishlists"))["data"]["wished_offer_ids"], Json::array({102}));

    // Its password logs it in, not the traveller; the traveller's still logs the traveller in.
    const Json login = json(request("POST", "/v2/users/session", {{"email", "new@example.com"}, {"password", "pw1234"}}, ""));
    EXPECT_EQ(login["data"]["api_client"]["token"], token);
    // The password is the traveller's while the email is the new account's. The 409 shows that the
    // email picks the account and the password is then checked against that account.
    body(request("POST", "/v2/users/session", {{"email", "new@example.com"}, {"password", "secret1"}}, ""), 409);

    // Its phone, verified with the code sent to its number.
    body(request("POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "01098765432"}}, token));
    const Json verified = json(request("POST", "/v2/verifications/verify", {{"user[verify_code]", "123456"}}, token))["data"];
    // The country code was sent as the text "82" and comes back as the number 82, while the phone
    // number stays text and so keeps its leading zero.
    EXPECT_EQ(verified["user"]["phone"], Json({{"icc", 82}, {"number", "01098765432"}}));
    EXPECT_EQ(verified["user"]["phone_verified"], true);
    EXPECT_FALSE(session()["user"].contains("phone"));
    EXPECT_EQ(session()["user"]["username"], "김여행");

    // An address the world holds is refused as the marketplace refuses it, and makes no account.
    body(request("POST", "/v2/users", {{"email", "new@example.com"}, {"username", "또"}, {"password", "pw9"}}, ""), 409);
    // The first password still opens the account and the name is still the first one, so the
    // refused sign-up did not overwrite what it collided with.
    EXPECT_EQ(json(request("POST", "/v2/users/session", {{"email", "new@example.com"}, {"password", "pw1234"}}, ""))
                  ["data"]["user"]["username"],
              "박새로");
}

// Follows the coupon box through a check without a sent code, a wrong code, the right code and a
// second number. The box and the count in the user's session are compared separately, as both have
// to stay at one coupon.
TEST_F(FixtureStateTest, AnAccountsFirstPhoneVerificationEarnsTheMembershipsCouponOnce) {
    const std::string token =
        json(request("POST", "/v2/users", {{"email", "one@example.com"}, {"username", "하나"}, {"password", "pw1"}}, ""))
            ["data"]["api_client"]
                .value("token", std::string());
    ASSERT_FALSE(token.empty());
    // Renders each coupon as one line holding code, title, amount and end time, so a single
    // comparison covers the number of coupons, their order and their contents.
    const auto box = [&] {
        std::vector<std::string> titles;
        const Json listed = json(request("GET", "/v2/traveler/coupons", {}, token))["data"]["coupon_codes"];
        for (const auto& coupon : listed)
            titles.push_back(coupon["code"].get<std::string>() + " " + coupon["coupon"]["title"].get<std::string>() + " " +
                             coupon["coupon"]["price"]["present"].get<std::string>() + " until " +
                             std::to_string(coupon["end_date"].get<long>()));
        return titles;
    };
    // Reads the session with the new account's token; session() would show the traveller instead.
    const auto user = [&] { return json(request("GET", "/v2/auth", {}, token))["data"]["user"]; };
    const auto verify = [&](const std::string& code, int status) {
        body(request("POST", "/v2/verifications/verify", {{"user[verify_code]", code}}, token), status);
    };
    // Checked before any code is sent, or with another code: nothing verified, nothing earned.
    verify("123456", 400);
    body(request("POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "01011112222"}}, token));
    verify("654321", 400);
    EXPECT_EQ(user()["phone_verified"], false);
    EXPECT_TRUE(box().empty());

    verify("123456", 200);
    // Usable for the coupon's days from today, the last day's end in Seoul (2027-01-16 23:59).
    const std::vector<std::string> earned = {"PHONE2000 휴대폰 인증 쿠폰 2,000원 until 1800111540"};
    EXPECT_EQ(box(), earned);
    EXPECT_EQ(user()["active_coupon_code_count"], 1);

    // Another number verified later is the account's phone, and earns nothing more.
    body(request("POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "01033334444"}}, token));
    verify("123456", 200);
    // The second number replaces the first as the account's phone, while the coupon list below
    // stays equal to the one earned before, its end time included.
    EXPECT_EQ(user()["phone"], Json({{"icc", 82}, {"number", "01033334444"}}));
    EXPECT_EQ(box(), earned);
    EXPECT_EQ(user()["active_coupon_code_count"], 1);
    // Another account's box is its own.
    EXPECT_TRUE(json(request("GET", "/v2/traveler/coupons"))["data"]["coupon_codes"].empty());
}

// The box of the account of `token` as "CODE title amount from DAY" lines, a
// day counted from the test's today (the first days' starts in Seoul).
std::vector<std::string> boxOf(FixtureStateTest& test, const std::string& token) {
    std::vector<std::string> lines;
    // The box is asked for under both statuses, so a coupon listed under either one gets a line.
    // Usable ones come first, which matters to tests that compare the whole list.
    for (const char* status : {"enable", "disable"}) {
        const Json listed = test.json(request("GET", "/v2/traveler/coupons", {{"status", status}}, token))["data"]["coupon_codes"];
        // The start is turned into whole days from 1797433200, the first second of today in Seoul.
        // A coupon starting then gives 0 / 86400 = 0, and one starting a day later gives 86400 /
        // 86400 = 1.
        for (const auto& coupon : listed)
            lines.push_back(coupon["code"].get<std::string>() + " " + coupon["coupon"]["title"].get<std::string>() + " " +
                            coupon["coupon"]["price"]["present"].get<std::string>() + " from " +
                            std::to_string((coupon["start_date"].get<long>() - 1797433200L) / 86400));
    }
    return lines;
}

// The traveller's finished trip 9101 is what gets reviewed. One coupon has to survive four steps:
// the first review, an edit, a delete and a new review. The last step shows that the coupon does
// not hang on whether a review exists at that moment.
TEST_F(FixtureStateTest, ANewReviewEarnsTheReviewCouponOnceAndNeitherAnEditNorAReviewWrittenAgainAfterADelete) {
    // The same POST writes the first review and edits the one already there; which of the two
    // happens depends on the state left by the calls before it.
    const auto write = [&](const std::string& text) {
        body(request("POST", "/v2/traveler/reservations/9101/review", {{"score", "5"}, {"message", text}}));
    };
    const std::vector<std::string> earned = {"REVIEW1000 후기 작성 쿠폰 1,000원 from 0"};
    // Refused for want of a text: nothing written, nothing earned.
    body(request("POST", "/v2/traveler/reservations/9101/review", {{"score", "5"}}), 422);
    // Checked right after the refusal, before a valid review exists, because afterwards a coupon
    // earned too early would look the same as the right one.
    EXPECT_TRUE(boxOf(*this, kToken).empty());
    write("좋았어요");
    EXPECT_EQ(boxOf(*this, kToken), earned);
    EXPECT_EQ(session()["user"]["active_coupon_code_count"], 1);
    write("다시 써도 좋았어요");
    EXPECT_EQ(boxOf(*this, kToken), earned);
    body(request("DELETE", "/v2/traveler/reservations/9101/review"));
    EXPECT_EQ(boxOf(*this, kToken), earned);
    write("또 썼어요");
    EXPECT_EQ(boxOf(*this, kToken), earned);
    EXPECT_EQ(session()["user"]["active_coupon_code_count"], 1);
}

// Two limits work together here: an account earns the coupon once, and so does a phone number
// across accounts. The order of the verifications is what separates them, so moving one changes
// which limit is being checked.
TEST_F(FixtureStateTest, ANumberEarnsOneVerificationCouponAcrossAccountsAndTheVerificationStillSucceeds) {
    const auto signUp = [&](const std::string& email) {
        return json(request("POST", "/v2/users", {{"email", email}, {"username", "하나"}, {"password", "pw1"}}, ""))["data"]
                   ["api_client"]
                       .value("token", std::string());
    };
    // Sends the code and checks it in one go, and insists that the phone ends up verified under
    // that number. The cases without a coupon thus cannot pass merely because the verification
    // failed.
    const auto verify = [&](const std::string& token, const std::string& number) {
        body(request("POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", number}}, token));
        const Json user = json(request("POST", "/v2/verifications/verify", {{"user[verify_code]", "123456"}}, token))["data"]["user"];
        EXPECT_EQ(user["phone_verified"], true) << number;
        EXPECT_EQ(user["phone"]["number"], number);
    };
    const std::vector<std::string> coupon = {"PHONE2000 휴대폰 인증 쿠폰 2,000원 from 0"};
    const std::string first = signUp("one@example.com");
    verify(first, "01011112222");
    EXPECT_EQ(boxOf(*this, first), coupon);
    // The same number verified by another account: verified, no coupon.
    const std::string second = signUp("two@example.com");
    verify(second, "01011112222");
    EXPECT_TRUE(boxOf(*this, second).empty());
    // The first account moves to another number; its earlier one still earned its coupon.
    verify(first, "01033334444");
    const std::string third = signUp("three@example.com");
    verify(third, "01011112222");
    EXPECT_TRUE(boxOf(*this, third).empty());
    // The first account verified this number as its second and got no coupon for it. The number is
    // used up all the same, so the third account earns nothing with it.
    verify(third, "01033334444");
    EXPECT_TRUE(boxOf(*this, third).empty());
    // A number no account has verified earns the account its coupon.
    verify(third, "01055556666");
    // The third account has verified three numbers by now and holds one coupon. Its two earlier
    // verifications without a coupon did not use up its own chance.
    EXPECT_EQ(boxOf(*this, third), coupon);
    EXPECT_EQ(boxOf(*this, first), coupon);
}

// The refusals come in an order that leaves one reason for each: first the missing verification,
// then an unknown code, the account's own code, and at last a second use after the one that
// succeeded.
TEST_F(FixtureStateTest, AFriendsInvitationCodeEarnsTheInvitationCouponOnceTheInvitedPhoneIsVerified) {
    const std::string token =
        json(request("POST", "/v2/users", {{"email", "friend@example.com"}, {"username", "친구"}, {"password", "pw1"}}, ""))
            ["data"]["api_client"]
                .value("token", std::string());
    const auto invite = [&](const std::string& code, int status) {
        const Json answer = json(request("POST", "/v2/invite_friends", {{"invite_friend_code", code}}, token), status);
        // A refused invitation must also say why. The text itself is left open, and the code is
        // printed on failure to tell the calls apart.
        if (status != 200) {
            EXPECT_FALSE(answer["result"].value("message", std::string()).empty()) << code;
        }
    };
    invite("KOZ5001", 422);  // its phone not verified yet
    body(request("POST", "/v2/verifications/send_code", {{"user[phone_icc]", "82"}, {"user[phone_number]", "01077778888"}}, token));
    body(request("POST", "/v2/verifications/verify", {{"user[verify_code]", "123456"}}, token));
    invite("KOZ9999", 422);  // no account's link
    // The code is what follows the last slash of the account's link. On the traveller's link,
    // which ends in /i/KOZ5001, the same cut gives KOZ5001, the code used for the other calls.
    const std::string link = json(request("GET", "/v2/auth", {}, token))["data"]["user"].value("invite_friend_url", std::string());
    invite(link.substr(link.rfind('/') + 1), 422);  // its own
    invite("KOZ5001", 200);
    invite("KOZ5001", 422);  // once
    const std::vector<std::string> box = boxOf(*this, token);
    // Counted and not compared as a whole list, because verifying the phone has already put its
    // own coupon into this box. A count of 1 also shows that the refused second use added nothing.
    EXPECT_EQ(std::count(box.begin(), box.end(), "FRIEND3000 친구 초대 쿠폰 3,000원 from 0"), 1);
    // The inviter's box is its own.
    EXPECT_TRUE(boxOf(*this, kToken).empty());
}

// Looking an account up ignores the case of the email, yet the answers show it as it was typed at
// sign-up. The table goes through sign-ups that must collide and logins that must find the
// account.
TEST_F(FixtureStateTest, AnEmailNamesOneAccountWhateverItsCaseAndTheAccountKeepsItAsTyped) {
    const Json made = json(request("POST", "/v2/users", {{"email", "Sumin.Park@Example.org"}, {"username", "박수민"},
                                                         {"password", "pw1"}}, ""))["data"];
    const std::string token = made["api_client"].value("token", std::string());
    ASSERT_FALSE(token.empty());
    struct Case {
        const char* name;
        const char* path;
        std::vector<std::pair<std::string, std::string>> fields;
        int status;
    };
    // For logins, 409 means the address is known but the password is wrong, and 404 that no
    // account has the address. The last row relies on the address with the extra s not being
    // signed up yet, so it has to run before the sign-up after the loop.
    const Case cases[] = {
        {"a sign-up as typed", "/v2/users", {{"email", "Sumin.Park@Example.org"}, {"username", "또"}, {"password", "pw2"}}, 409},
        {"a sign-up in small letters", "/v2/users", {{"email", "sumin.park@example.org"}, {"username", "또"}, {"password", "pw2"}}, 409},
        {"a sign-up in capitals", "/v2/users", {{"email", "SUMIN.PARK@EXAMPLE.ORG"}, {"username", "또"}, {"password", "pw2"}}, 409},
        {"a login in capitals", "/v2/users/session", {{"email", "SUMIN.PARK@EXAMPLE.ORG"}, {"password", "pw1"}}, 200},
        {"a login in small letters", "/v2/users/session", {{"email", "sumin.park@example.org"}, {"password", "pw1"}}, 200},
        {"a login in capitals with another password", "/v2/users/session", {{"email", "SUMIN.PARK@EXAMPLE.ORG"}, {"password", "pw2"}}, 409},
        {"a login of another address", "/v2/users/session", {{"email", "sumin.parks@example.org"}, {"password", "pw1"}}, 404},
    };
    for (const auto& item : cases) {
        const Json answer = json(request("POST", item.path, item.fields, ""), item.status);
        // A refusal carries no session, so the token and the email are compared for successful
        // logins alone.
        if (item.status != 200) continue;
        EXPECT_EQ(answer["data"]["api_client"]["token"], token) << item.name;
        EXPECT_EQ(answer["data"]["user"]["email"], "Sumin.Park@Example.org") << item.name;
    }
    // Another address is an account of its own.
    const Json other = json(request("POST", "/v2/users", {{"email", "sumin.parks@example.org"}, {"username", "박수민"},
                                                          {"password", "pw1"}}, ""))["data"];
    EXPECT_NE(other["api_client"]["token"], token);
}

// A change is a merge: settings the form leaves out keep their value, in the answer to the change
// itself as well as in later sessions.
TEST_F(FixtureStateTest, ASettingChangedStaysForEveryLaterSessionAndOnlyWhatTheFormNames) {
    EXPECT_EQ(json(request("PUT", "/v2/auth", {{"push_settings[reservation]", "false"}}))["data"]["api_client"]
                  ["push_settings"],
              Json({{"reservation", false}, {"event", true}, {"messenger", true}}));
    // A later change of another setting keeps the first.
    body(request("PUT", "/v2/auth", {{"push_settings[event]", "false"}}));
    EXPECT_EQ(session()["api_client"]["push_settings"], Json({{"reservation", false}, {"event", false}, {"messenger", true}}));
    // Anyone else is the anonymous client: the document answers, and the account is unchanged.
    EXPECT_EQ(body(request("PUT", "/v2/auth", {{"push_settings[event]", "true"}}, "")), kFiles.at("auth.json"));
    EXPECT_EQ(session()["api_client"]["push_settings"]["event"], false);
    EXPECT_EQ(session()["api_client"]["token"], kToken);
}

TEST_F(FixtureStateTest, ANameAndAPasswordChangedAreTheSessionsAndTheLoginsFromThenOn) {
    struct Login {
        const char* name;
        std::vector<std::pair<std::string, std::string>> fields;
        int status;
    };
    // Besides the status this checks the shape: the data is an object exactly when the login
    // succeeds, and null in the refusals, which come from refused.json.
    const auto logIn = [&](const std::vector<Login>& logins) {
        for (const auto& item : logins) {
            const Json answer = json(request("POST", "/v2/users/session", item.fields, ""), item.status);
            EXPECT_EQ(answer["data"].is_object(), item.status == 200) << item.name;
        }
    };
    // These forms name no email and still reach the traveller. The password refused in the second
    // row is the one set just below, so its later success can come from the change alone.
    logIn({{"the password", {{"password", "secret1"}}, 200},
           {"another password", {{"password", "other1"}}, 409},
           {"a provider the account logs in with", {{"provider", "naver"}}, 200},
           {"another provider", {{"provider", "kakao"}}, 409},
           {"nothing", {}, 409}});
    const Json changed = json(request("PUT", "/v2/users", {{"username", "여행자"}, {"password", "other1"}}));
    EXPECT_EQ(changed["data"]["user"]["name"], "여행자");
    EXPECT_EQ(changed["data"]["user"]["username"], "여행자");
    EXPECT_EQ(session()["user"]["name"], "여행자");
    logIn({{"the new password", {{"password", "other1"}}, 200}, {"the old password", {{"password", "secret1"}}, 409}});
    // A form naming only the password keeps the name.
    body(request("PUT", "/v2/users", {{"password", "third1"}}));
    EXPECT_EQ(session()["user"]["name"], "여행자");
}

// Sealing a password needs random salt, and this test takes the randomness away. A sign-up and a
// password change must then fail as a whole, while other changes still work in memory even though
// the file cannot take the accounts. Once salt is back, the file has to catch up.
TEST_F(FixtureStateTest, APasswordThatCannotBeSealedRefusesTheSignUpAndTheChangeAndIsNeverKeptUnopenable) {
    std::vector<std::string> notices;
    std::string notice;
    // From here on the state keeps its world in this file. The sink that collects notices is set
    // before serving() and the first change, so no notice raised by the requests below is missed.
    state.keepIn(folder.path() / "kept.json", 1797483000.0, notice);
    state.setNoticeSink([&](const std::string& line) { notices.push_back(line); });
    state.serving();
    // No random salt can be drawn.
    worldSetRandomBytesForTesting([](unsigned char*, int) { return false; });
    // Puts the random source back when the test ends, also when an ASSERT leaves it early. The
    // source is set by a free function and not on this state, so a failing one left in place would
    // reach later tests.
    struct Restore {
        ~Restore() { worldSetRandomBytesForTesting({}); }
    } restore;
    const auto refused = [&](const FixtureRequest& asked, const char* name) {
        const Json answer = json(asked, 500);
        EXPECT_NE(answer["result"].value("message", std::string()).find("비밀번호를 안전하게 저장할 수 없어"), std::string::npos)
            << name << ": " << answer.dump();
        EXPECT_EQ(answer["data"], nullptr) << name;
    };
    refused(request("POST", "/v2/users", {{"email", "new@example.com"}, {"username", "박새로"}, {"password", "pw1234"}}, ""),
            "a sign-up");
    refused(request("PUT", "/v2/users", {{"username", "여행자"}, {"password", "other1"}}), "a password change");
    // No account was made, and the change changed nothing: not the name either.
    body(request("POST", "/v2/users/session", {{"email", "new@example.com"}, {"password", "pw1234"}}, ""), 404);
    // The refused form also held a new name. The old one must still be there, which shows that the
    // password is dealt with before a part of the form is applied. The quotes belong to the dumped
    // JSON string.
    EXPECT_EQ(session()["user"]["name"].dump(), "\"김여행\"");
    body(request("POST", "/v2/users/session", {{"password", "secret1"}}, ""));
    body(request("POST", "/v2/users/session", {{"password", "other1"}}, ""), 409);

    // The account's password as the catalogue states it cannot be sealed for the kept world
    // either: the write fails, said once, and the file holds no seal no password opens.
    body(request("PUT", "/v2/auth", {{"push_settings[event]", "false"}}));
    body(request("PUT", "/v2/auth", {{"push_settings[messenger]", "false"}}));
    // Two changes ran into the failing write, but one notice came out: a failure that goes on is
    // not reported again.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("a password cannot be sealed"), std::string::npos) << notices[0];
    std::ifstream kept(folder.path() / "kept.json");
    const Json written = Json::parse(kept, nullptr, false);
    // The file is still written and readable, but the accounts are left out of it as a whole
    // instead of being stored with a password that could not be opened.
    EXPECT_FALSE(written["domains"].contains("accounts")) << written.dump();

    // Once salts can be drawn, the next change is kept, and the kept world signs in.
    worldSetRandomBytesForTesting({});
    body(request("PUT", "/v2/auth", {{"push_settings[event]", "true"}}));
    // The second notice comes with the first change after the salt is back. Together with the
    // earlier one, this pins two notices for the whole failure, from its start to its end.
    ASSERT_EQ(notices.size(), 2u);
    FixtureState next;
    std::string error;
    ASSERT_TRUE(next.load(folder.path(), error)) << error;
    // Loads the files first and then takes up the kept world from the same path, as a restart
    // would. The result must open with the traveller's old password.
    next.keepIn(folder.path() / "kept.json", 1797483000.0, notice);
    const auto login = next.answer(request("POST", "/v2/users/session", {{"password", "secret1"}}, ""), 1797483000.0);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200) << login->body;
    // The messenger setting was changed while writing failed. It is in the file now because the
    // later write takes the account as it stands in memory and not just the last change.
    EXPECT_EQ(Json::parse(login->body)["data"]["api_client"]["push_settings"]["messenger"], false);
}

TEST_F(FixtureStateTest, AnAccountIsLinkedOnceAndUnlinkedAndTheSubscriptionsKeepWhatTheFormDoesNotName) {
    body(request("POST", "/v2/users/sync-sns/naver"));
    body(request("POST", "/v2/users/sync-sns/naver"));
    body(request("POST", "/v2/users/sync-sns/facebook"));
    body(request("DELETE", "/v2/users/sync-sns/naver"));
    // Linking naver twice must not leave a second entry behind: after one unlinking, facebook
    // alone remains. The comparison covers the whole array, so a leftover naver would show.
    EXPECT_EQ(session()["user"]["oauth_providers"],
              Json::array({{{"provider", "facebook"}, {"provider_app_id", "fixture-facebook-app"}}}));
    const Json saved = json(request("PUT", "/v2/users/subscription", {{"sms", "true"}, {"email", "false"}}));
    EXPECT_EQ(saved["data"]["sms"], true);
    // The time of the change is the clock handed to answer(), not the machine's, which is why it
    // can be compared exactly.
    EXPECT_EQ(saved["data"]["user"]["subscription_settings_updated_at"], 1797483000.0);
    EXPECT_EQ(session()["user"]["subscription_settings"], Json({{"push", true}, {"email", false}, {"sms", true}}));
}

// The list that joins an offer's answer holds the traveller's wishes as a whole, not just the
// offer asked for: asking for 101 while 102 is wished gives 102.
TEST_F(FixtureStateTest, TheWishedOffersJoinTheAnswersForTheTravellerAlone) {
    EXPECT_EQ(json(request("GET", "/v2/offers/101"))["data"]["wished_offer_ids"], Json::array({102}));
    EXPECT_FALSE(json(request("GET", "/v2/offers/101", {}, ""))["data"].contains("wished_offer_ids"));
    body(request("POST", "/v2/wishlists", {{"offer_ids[]", "101"}}));
    EXPECT_EQ(json(request("GET", "/v2/offers"))["data"]["wished_offer_ids"], Json::array({101, 102}));
    // A not-found answer carries nothing for the traveller.
    EXPECT_EQ(body(request("GET", "/v2/offers/999"), 404), FixtureState::notFoundBody());
}

// Settles who answers when a world route and a document both match. A document for the exact path
// wins over a world route with a pattern, an exact world route wins over the document, and a
// request the world passes on falls through to the document.
TEST_F(FixtureStateTest, ADocumentAnswersAsWrittenWhatTheWorldLeavesAndAPathItNamesExactly) {
    struct Case {
        const char* name;
        FixtureRequest asked;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"a world route's pattern gives way to the document of the very path",
         request("GET", "/v2/offers/130"), 200, R"({"data":{"offer":{"id":130,"photo":"https://127.0.0.1:1/photos/130.png"}}})"},
        {"what the world passes on", request("GET", "/v2/auth", {}, ""), 200, kFiles.at("auth.json")},
        {"a refused login, with its status", request("POST", "/v2/users/session", {{"password", "x"}}, ""), 409,
         kFiles.at("refused.json")},
        {"what no world route serves", request("DELETE", "/v2/users/session"), 200, kFiles.at("auth.json")},
        {"a photo", request("GET", "/photos/anything"), 200, "PNG"},
    };
    // Bodies are compared as raw text, so a document that was parsed and written out again with
    // other spacing would fail here.
    for (const auto& item : cases) EXPECT_EQ(body(item.asked, item.status), item.body) << item.name;
    EXPECT_EQ(state.answer(request("GET", "/photos/anything"), 0)->contentType, "image/png");
    EXPECT_FALSE(state.answer(request("GET", "/v2/nothing"), 0));
    // A world route of the very path answers the traveller before the document.
    EXPECT_EQ(session()["user"]["username"], "김여행");
}

TEST_F(FixtureStateTest, TheWorldListsItsRoutesWithTheirGuardsAndChanges) {
    const auto lines = state.worldRoutes();
    // Looks for the whole line: method and path, who may ask, and what the request changes,
    // separated by tabs, with "-" for no change. The order of the list does not matter.
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("POST /v2/users/sync-sns/*\ttraveller\taccounts"));
    EXPECT_TRUE(has("GET /v2/offers/*\tanyone\t-"));
    EXPECT_TRUE(has("POST /v2/wishlists\ttraveller\twishes,wishedCities"));
    EXPECT_TRUE(state.isTraveller(kToken));
    EXPECT_FALSE(state.isTraveller(""));
}

// Changes stay in the memory of the state that took them as long as keepIn has not been called. A
// second state loaded from the same folder must show the old name and the removed wish again.
TEST_F(FixtureStateTest, ANewStateStartsFromTheFiles) {
    body(request("PUT", "/v2/users", {{"username", "여행자"}}));
    body(request("DELETE", "/v2/wishlists", {{"offer_ids[]", "102"}}));
    FixtureState fresh;
    std::string error;
    ASSERT_TRUE(fresh.load(folder.path(), error)) << error;
    const auto name = fresh.answer(request("GET", "/v2/auth"), 0);
    ASSERT_TRUE(name);
    EXPECT_EQ(Json::parse(name->body)["data"]["user"]["name"], "김여행");
    const auto wishes = fresh.answer(request("GET", "/v2/wishlists"), 0);
    ASSERT_TRUE(wishes);
    EXPECT_EQ(Json::parse(wishes->body)["data"]["wished_offer_ids"], Json::array({102}));
}

// Loading is refused as a whole when one route is wrong. This uses TEST and not the fixture class,
// whose SetUp would first load the good world.
TEST(FixtureStateLoadTest, AManifestNamingWhatIsNotThereOrStatingMoreThanADocumentIsRefusedWithTheRoute) {
    struct Case {
        const char* name;
        const char* routes;
        const char* message;
    };
    const Case cases[] = {
        {"not an object", "[]", "routes.json is not a JSON object"},
        {"missing file", R"({"GET /a": "gone.json"})", "route GET /a names no readable JSON fixture"},
        {"missing photo", R"({"GET /a": "gone.png"})", "route GET /a names no readable photo"},
        {"no file", R"({"GET /a": 3})", "route GET /a names no file"},
        {"status no number", R"({"GET /a": {"file": "a.json", "status": "ok"}})", "status is not a number"},
        {"a guard", R"({"GET /a": {"file": "a.json", "traveller": true}})", "route GET /a states traveller"},
        {"effects", R"({"PUT /a": {"file": "a.json", "effects": []}})", "route PUT /a states effects"},
        {"an answer per id", R"({"GET /a/*": {"detail": {"template": "a.json"}}})", "route GET /a/* states detail"},
        {"a world entry", R"({"GET /v2/offers": {"world": true}})", "route GET /v2/offers states world"},
        {"a variant", R"({"GET /a": {"file": "a.json", "query": {"b=1": "a.json"}}})", "route GET /a states query"},
    };
    for (const auto& item : cases) {
        // The folder is built anew for each case and holds a readable a.json, so a case that names
        // that file can fail only for what its route states besides it.
        FixtureFolder folder({{"routes.json", item.routes}, {"a.json", "{}"}});
        FixtureState state;
        std::string error;
        EXPECT_FALSE(state.load(folder.path(), error)) << item.name;
        // The message is searched for and not compared in full, so the error may say more around
        // it. An empty error would fail here as well.
        EXPECT_NE(error.find(item.message), std::string::npos) << item.name << ": " << error;
    }
}

}  // namespace
