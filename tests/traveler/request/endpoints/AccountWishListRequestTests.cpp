/*
 * Drives the account, verification and wish list endpoints against a local test server and checks
 * both directions of the traffic. Wire rows make a call and compare the method, path, query and
 * form fields the server recorded; answer rows set a canned reply and compare a short text built
 * from the model or failure the caller gets. One separate test covers the photo upload, and the
 * last group captures the log to see that secrets stay out of it. Calls complete through an
 * Outcome, which has to be waited for before the recorded requests or the result are read.
 */
#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/EndpointTables.h"
#include "tests/support/TestSupport.h"
#include "traveler/models/account/KOZApiClient.h"
#include "traveler/models/account/KOZAuth.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/models/wishlist/KOZWishList.h"
#include "traveler/request/endpoints/KOZRequestAccount.h"
#include "traveler/request/endpoints/KOZRequestWishList.h"
#include "traveler/request/core/Param.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using KOZRequest::users;
using KOZRequest::verifications;
using KOZRequest::wishlists;
using KOZRequest::wishlistsCities;

// Lets a row write its parameters as a braced list. The pair's first type is const std::string,
// the element type of a map, and the range constructor copies the entries. Values are Variants, so
// one list can mix texts and integers, as in {"user[phone_icc]", "82"} beside {"user[id]", 7}.
KOZRequestParameters params(std::initializer_list<std::pair<const std::string, Variant>> entries) {
    return KOZRequestParameters(entries.begin(), entries.end());
}

// ---- What the server receives -------------------------------------------------

auto authDone(Outcome& o) { return recordInto<KOZAuthProtocol>(o); }

// A row reads: case name, the call, then the expected method, path, query pairs and form pairs. An
// empty pair list is an expectation too, so a parameter that lands in the query instead of the
// body fails the row. Expected pairs with different keys are listed in key order, whatever order
// the call gave them in: the first row passes push_token before platform and expects platform
// first.
const WireCase kWireCases[] = {
    // The device's API client.
    {"AuthPostRegistersTheDevice",
     [](Outcome& o) {
         // The arguments are the sub-path, the parameters, the images and the completion. With no
         // sub-path the request goes to the endpoint's own path, here /v2/auth.
         KOZRequest::auth::post(std::nullopt,
                                params({{std::string(Param::device_key), "dev-1"},
                                        {std::string(Param::push_token), "pt-1"},
                                        {std::string(Param::platform), "ios"}}),
                                std::nullopt, authDone(o));
     },
     "POST", "/v2/auth", {}, {{"device_key", "dev-1"}, {"platform", "ios"}, {"push_token", "pt-1"}}},
    {"AuthGetRefreshesWithoutParameters",
     [](Outcome& o) { KOZRequest::auth::get(std::nullopt, std::nullopt, authDone(o)); }, "GET", "/v2/auth", {}, {}},
    {"AuthPutSendsPushSettingsAsFlagTexts",
     [](Outcome& o) {
         // The flags are the texts "true" and "false", not booleans, and the one that is off is
         // sent as well. The brackets belong to the key and must arrive as they are.
         KOZRequest::auth::put(std::nullopt,
                               params({{"push_settings[event]", "true"}, {"push_settings[messenger]", "false"}}),
                               std::nullopt, authDone(o));
     },
     "PUT", "/v2/auth", {}, {{"push_settings[event]", "true"}, {"push_settings[messenger]", "false"}}},
    {"AuthDeleteJoinsSubPathUnchanged",
     [](Outcome& o) { KOZRequest::auth::delete_("/x", params({{"a", 1}}), authDone(o)); }, "DELETE", "/v2/auth/x",
     {{"a", "1"}}, {}},
    {"LaunchPut", [](Outcome& o) { KOZRequest::Launch::put(std::nullopt, std::nullopt, std::nullopt, authDone(o)); },
     "PUT", "/v2/launch", {}, {}},

    // Login and logout.
    {"SessionEmailLogin",
     [](Outcome& o) {
         // The password holds a space and an ampersand on purpose. Unescaped in a form body, the &
         // would end the field, and the server would read "pw 1" and a stray field named 2.
         KOZRequest::session::post(
             std::nullopt,
             params({{std::string(Param::email), "a@b.c"}, {std::string(Param::password), "pw 1&2"}}),
             std::nullopt, authDone(o));
     },
     "POST", "/v2/users/session", {}, {{"email", "a@b.c"}, {"password", "pw 1&2"}}},
    {"SessionFacebookLoginCarriesTheTokenTwice",
     [](Outcome& o) {
         // The same token goes out under two keys, and both must arrive. The provider's value
         // comes from the enum's raw value, so this row also pins that text as "facebook".
         KOZRequest::session::post(std::nullopt,
                                   params({{std::string(Param::access_token), "fb"},
                                           {"facebook_access_token", "fb"},
                                           {std::string(Param::provider), SNSProvider::facebook.rawValue()}}),
                                   std::nullopt, authDone(o));
     },
     "POST", "/v2/users/session", {},
     {{"access_token", "fb"}, {"facebook_access_token", "fb"}, {"provider", "facebook"}}},
    {"SessionLogout", [](Outcome& o) { KOZRequest::session::delete_(std::nullopt, std::nullopt, authDone(o)); },
     "DELETE", "/v2/users/session", {}, {}},
    {"SessionGet", [](Outcome& o) { KOZRequest::session::get(std::nullopt, std::nullopt, authDone(o)); }, "GET",
     "/v2/users/session", {}, {}},
    {"SessionPut",
     [](Outcome& o) { KOZRequest::session::put(std::nullopt, std::nullopt, std::nullopt, authDone(o)); }, "PUT",
     "/v2/users/session", {}, {}},

    // The account.
    {"UsersEmailSignUpSendsConsentsAsFlagTexts",
     [](Outcome& o) {
         // The user name is a non-ASCII letter, several bytes in UTF-8, so the row shows that
         // encoding and decoding give back the same text. Refused consents are sent as "false" and
         // not left out, which lets the server tell a refusal from a missing answer.
         users::post(std::nullopt,
                     params({{std::string(Param::email), "a@b.c"},
                             {std::string(Param::username), "김"},
                             {std::string(Param::password), "pw"},
                             {std::string(Param::sms_subscription), "true"},
                             {std::string(Param::email_subscription), "false"},
                             {std::string(Param::push_subscription), "true"},
                             {std::string(Param::location_data_agree), "false"}}),
                     std::nullopt, authDone(o));
     },
     "POST", "/v2/users", {},
     {{"email", "a@b.c"},
      {"email_subscription", "false"},
      {"location_data_agree", "false"},
      {"password", "pw"},
      {"push_subscription", "true"},
      {"sms_subscription", "true"},
      {"username", "김"}}},
    {"UsersForgotPasswordHyphenated",
     [](Outcome& o) {
         // The sub-path is taken from the constant and not typed here, so the expected path pins
         // the constant's text, with its hyphen where the verification paths have underscores.
         users::post(std::string(users::FORGOT_PASSWORD), params({{std::string(Param::email), "a@b.c"}}),
                     std::nullopt, authDone(o));
     },
     "POST", "/v2/users/forgot-password", {}, {{"email", "a@b.c"}}},
    {"UsersPutPhoneNumber",
     [](Outcome& o) {
         // The number is a text because its leading zero matters: as an integer, 01012345678 would
         // lose it.
         users::put(std::nullopt, params({{"phone_icc", "82"}, {"phone_number", "01012345678"}}), std::nullopt,
                    authDone(o));
     },
     "PUT", "/v2/users", {}, {{"phone_icc", "82"}, {"phone_number", "01012345678"}}},
    {"UsersWake", [](Outcome& o) { users::put("/wake", std::nullopt, std::nullopt, authDone(o)); }, "PUT",
     "/v2/users/wake", {}, {}},
    {"UsersWithdraw", [](Outcome& o) { users::delete_(std::nullopt, std::nullopt, authDone(o)); }, "DELETE",
     "/v2/users", {}, {}},
    {"UsersGet", [](Outcome& o) { users::get(std::nullopt, std::nullopt, authDone(o)); }, "GET", "/v2/users", {},
     {}},
    {"ConnectFacebookSendsOnlyTheToken",
     [](Outcome& o) { users::connectSNS(SNSProvider::facebook, "tok", authDone(o)); }, "POST",
     "/v2/users/sync-sns/facebook", {}, {{"access_token", "tok"}}},
    {"ConnectNaver", [](Outcome& o) { users::connectSNS(SNSProvider::naver, "n t", authDone(o)); }, "POST",
     "/v2/users/sync-sns/naver", {}, {{"access_token", "n t"}}},
    {"DisconnectNaverSendsNothing", [](Outcome& o) { users::disconnectSNS(SNSProvider::naver, authDone(o)); },
     "DELETE", "/v2/users/sync-sns/naver", {}, {}},
    {"DisconnectFacebook", [](Outcome& o) { users::disconnectSNS(SNSProvider::facebook, authDone(o)); }, "DELETE",
     "/v2/users/sync-sns/facebook", {}, {}},

    // Verifications: underscores in the sub-paths, the user id an integer.
    {"VerificationsSendCode",
     [](Outcome& o) {
         // The id is passed as the integer 7 and expected as the text "7", since form fields carry
         // only text. The phone number "010" stays a text for the sake of its leading zero.
         verifications::post("/send_code",
                             params({{"user[phone_icc]", "82"}, {"user[phone_number]", "010"}, {"user[id]", 7}}),
                             std::nullopt, authDone(o));
     },
     "POST", "/v2/verifications/send_code", {},
     {{"user[id]", "7"}, {"user[phone_icc]", "82"}, {"user[phone_number]", "010"}}},
    {"VerificationsVerify",
     [](Outcome& o) {
         // The code is passed as a text, so one that begins with zero would keep all its digits.
         // The user id goes along with it, because the path names no user.
         verifications::post("/verify", params({{"user[verify_code]", "123456"}, {"user[id]", 7}}), std::nullopt,
                             authDone(o));
     },
     "POST", "/v2/verifications/verify", {}, {{"user[id]", "7"}, {"user[verify_code]", "123456"}}},
    {"VerificationsSendEmail",
     [](Outcome& o) { verifications::post("/send_email", params({{"user[id]", 7}}), std::nullopt, authDone(o)); },
     "POST", "/v2/verifications/send_email", {}, {{"user[id]", "7"}}},
    {"VerificationsResetEmailInQuery",
     [](Outcome& o) { verifications::delete_("/reset_email", params({{"user[id]", 0}}), authDone(o)); }, "DELETE",
     "/v2/verifications/reset_email", {{"user[id]", "0"}}, {}},
    {"VerificationsResetPhone",
     [](Outcome& o) { verifications::delete_("/reset_phone", params({{"user[id]", 3}}), authDone(o)); }, "DELETE",
     "/v2/verifications/reset_phone", {{"user[id]", "3"}}, {}},

    // The wished cities and one city's offers.
    {"WishedCitiesFiftyAPageByDefault",
     [](Outcome& o) { wishlistsCities::cities(1, recordInto<KOZWishListCitiesProtocol>(o)); }, "GET",
     "/v2/wishlists/cities", {{"page", "1"}, {"per", "50"}}, {}},
    {"WishedCitiesOwnPageSize",
     [](Outcome& o) { wishlistsCities::cities(2, 10, recordInto<KOZWishListCitiesProtocol>(o)); }, "GET",
     "/v2/wishlists/cities", {{"page", "2"}, {"per", "10"}}, {}},
    {"WishedCitiesGetAsGiven",
     [](Outcome& o) { wishlistsCities::get(std::nullopt, std::nullopt, recordInto<KOZWishListCitiesProtocol>(o)); },
     "GET", "/v2/wishlists/cities", {}, {}},
    {"CityOffersTwelveAPageByDefault",
     [](Outcome& o) { wishlistsCities::city("/" + std::to_string(42), 1, recordInto<KOZWishListOffersProtocol>(o)); },
     "GET", "/v2/wishlists/cities/42", {{"page", "1"}, {"per", "12"}}, {}},
    {"CityOffersWithoutPathAskTheCitiesPath",
     [](Outcome& o) { wishlistsCities::city(std::nullopt, 3, recordInto<KOZWishListOffersProtocol>(o)); }, "GET",
     "/v2/wishlists/cities", {{"page", "3"}, {"per", "12"}}, {}},
    {"CityOffersOwnPageSize",
     [](Outcome& o) { wishlistsCities::city("/5", 2, 30, recordInto<KOZWishListOffersProtocol>(o)); }, "GET",
     "/v2/wishlists/cities/5", {{"page", "2"}, {"per", "30"}}, {}},
    {"CityWishesRemovedAtOnce",
     [](Outcome& o) {
         // The city stands only in the path. Query and body are both expected to be empty, so one
         // call covers the whole city without listing offer ids.
         wishlistsCities::specificCityWishlist::delete_("/42", std::nullopt,
                                                        recordInto<KOZWishListOffersProtocol>(o));
     },
     "DELETE", "/v2/wishlists/cities/42", {}, {}},

    // The wished offer ids.
    {"WishedIdsPageWithoutPer", [](Outcome& o) { wishlists::list(3, recordInto<KOZWishListProtocol>(o)); }, "GET",
     "/v2/wishlists", {{"page", "3"}}, {}},
    {"AddPostsTheIdsInOrder",
     [](Outcome& o) { wishlists::add({7, 3}, recordInto<KOZWishListProtocol>(o)); }, "POST", "/v2/wishlists", {},
     {{"offer_ids[]", "7"}, {"offer_ids[]", "3"}}},
    {"DeleteSendsTheIdsInTheQuery",
     [](Outcome& o) { wishlists::delete_({3, 7}, recordInto<KOZWishListProtocol>(o)); }, "DELETE", "/v2/wishlists",
     {{"offer_ids[]", "3"}, {"offer_ids[]", "7"}}, {}},
    {"AddOfNoIdsIsStillSent", [](Outcome& o) { wishlists::add({}, recordInto<KOZWishListProtocol>(o)); }, "POST",
     "/v2/wishlists", {}, {}},

    // A wished city's travel dates.
    {"TravelDatesSaved",
     [](Outcome& o) {
         // The dates are plain texts that must arrive unchanged. The number in the path is the
         // city, as in the wished city calls above.
         KOZRequest::wishlistTravelDates::put("/42",
                                              params({{"travel_begin_at", "2026-05-01"},
                                                      {"travel_end_at", "2026-05-03"}}),
                                              std::nullopt, recordInto<KOZWishlistTravelDateProtocol>(o));
     },
     "PUT", "/v2/wished_travel_dates/42", {}, {{"travel_begin_at", "2026-05-01"}, {"travel_end_at", "2026-05-03"}}},
    {"TravelDatesCleared",
     [](Outcome& o) {
         // Clearing is a DELETE on the same path that saving uses, without dates. Sending empty
         // dates with PUT would be a different request and is not what this row accepts.
         KOZRequest::wishlistTravelDates::delete_("/42", std::nullopt, recordInto<KOZWishlistTravelDateProtocol>(o));
     },
     "DELETE", "/v2/wished_travel_dates/42", {}, {}},
};

using AccountWishListWireTest = WireTest<>;
// The whole check is in expectWire, which takes the row; a new endpoint needs a new row and no new
// test body.
CASE_TEST(AccountWishListWireTest, ServerSeesMethodPathAndParameters) { expectWire(GetParam()); }
// The row names become part of the gtest names, so they have to be unique in the table and free of
// spaces and hyphens.
INSTANTIATE_CASES(Endpoints, AccountWishListWireTest, kWireCases, CaseName());

// The profile photo is the one image upload of the account endpoints.
TEST_F(RequestTest, ProfilePhotoGoesAsOnePngPart) {
    // The completion writes into this local, so it must outlive the call; the wait below keeps it
    // in scope until the answer is in.
    Outcome outcome;
    // The byte \x89 is not valid UTF-8 by itself, so the part has to travel as raw bytes to arrive
    // intact. The escape ends at P only because P is no hex digit; a letter from A to F there
    // would be read as part of it.
    users::put(std::nullopt, std::nullopt, KOZImageParameters{{"profile_image", dataFromString("\x89PNG-bytes")}},
               recordInto<KOZAuthProtocol>(outcome));
    ASSERT_TRUE(waitFor(outcome));
    auto requests = apiServer().requests();
    // This has to be an ASSERT: the lines below index requests[0], which is undefined on an empty
    // list. It also catches an upload that is sent twice.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].path, "/v2/users");
    // The parameters were left out, so the photo must be the only part; the size is asserted
    // before parts[0] is read.
    ASSERT_EQ(requests[0].parts.size(), 1u);
    EXPECT_EQ(requests[0].parts[0].name, "profile_image");
    // The caller gives only the key "profile_image". The file name is that key with ".png" added,
    // and the content type is set by the request layer as well.
    EXPECT_EQ(requests[0].parts[0].fileName, "profile_image.png");
    EXPECT_EQ(requests[0].parts[0].contentType, "image/png");
    EXPECT_EQ(requests[0].parts[0].content, "\x89PNG-bytes");
}

// ---- Answers --------------------------------------------------------------------

std::string authSummary(const KOZAuthProtocol& auth) {
    // Flattens the record to one line the rows can compare. It tells three cases apart: "none"
    // when there is no API client, "?" when the client has no token, and otherwise the token. A
    // client token of "tk" with verification id 9 gives "token=tk verify=9".
    auto client = auth.apiClient();
    return "token=" + (client ? client->token().value_or("?") : std::string("none")) +
           " verify=" + std::to_string(auth.verificationUserId());
}

// Puts a comma after each id, the last one included, so {7, 3} gives "7,3,". A missing list and an
// empty one both give an empty text, so a row cannot tell them apart by this summary.
std::string idsSummary(const KOZWishListProtocol& list) {
    std::string out;
    // value_or returns the vector by value, and the loop keeps that vector alive until it ends,
    // even if the optional it came from was a temporary.
    for (std::int64_t id : list.offerIDs().value_or(std::vector<std::int64_t>{})) out += std::to_string(id) + ",";
    return out;
}

// A row reads: case name, the route the reply is set for, the status, the reply's data as JSON,
// the call, and the expected summary. Three kinds of result are expected: the summarizer's text
// when a model arrives, "none" for a success without one, and "failed" with the status for a
// failure. The route must match the method and path the call really uses, or the canned reply is
// not the one it gets.
const AnswerCase kAnswerCases[] = {
    {"LoginAnswerBuildsTheRecord", "POST /v2/users/session", 200,
     R"({"api_client":{"token":"tk"},"user":{"id":3},"verification_user_id":9})",
     [](Outcome& o, std::string& s) {
         // The reply holds two different ids, 3 for the user and 9 for verification, so the
         // expected "verify=9" shows that the record reads the top-level field and not user.id.
         KOZRequest::session::post(std::nullopt, std::nullopt, std::nullopt,
                                   summarizeInto<KOZAuthProtocol>(o, s, authSummary));
     },
     "token=tk verify=9"},
    {"NoDataIsASuccessWithoutRecord", "POST /v2/users/sync-sns/naver", 200, nullptr,
     [](Outcome& o, std::string& s) {
         // The row's data is a null pointer, not the text "{}". The call still succeeds, but the
         // summarizer has no model to run on, hence "none".
         users::connectSNS(SNSProvider::naver, "t", summarizeInto<KOZAuthProtocol>(o, s, authSummary));
     },
     "none"},
    {"AccountFailurePassesThrough", "DELETE /v2/users/sync-sns/facebook", 422, "{}",
     [](Outcome& o, std::string& s) {
         // Here the data is an empty object, yet the status 422 decides: the caller gets the
         // failure and not a record built from {}.
         users::disconnectSNS(SNSProvider::facebook, summarizeInto<KOZAuthProtocol>(o, s, authSummary));
     },
     "failed 422"},
    {"LaunchAnswer", "PUT /v2/launch", 200, R"({"api_client":{"token":"t2"}})",
     [](Outcome& o, std::string& s) {
         // The reply has no verification_user_id, and the record then reports 0, which is where
         // "verify=0" comes from.
         KOZRequest::Launch::put(std::nullopt, std::nullopt, std::nullopt,
                                 summarizeInto<KOZAuthProtocol>(o, s, authSummary));
     },
     "token=t2 verify=0"},
    {"AddAnswersWithTheWishedIds", "POST /v2/wishlists", 200, R"({"offer_ids":[7,3]})",
     [](Outcome& o, std::string& s) { wishlists::add({7}, summarizeInto<KOZWishListProtocol>(o, s, idsSummary)); },
     "7,3,"},
    {"WishedCitiesCounts", "GET /v2/wishlists/cities", 200, R"({"total_groups_count":2,"total_offers_count":5})",
     [](Outcome& o, std::string& s) {
         // The counts differ, 2 groups and 5 offers, so reading one field for the other would give
         // "5/2" or a repeated number and fail.
         wishlistsCities::cities(1, summarizeInto<KOZWishListCitiesProtocol>(o, s, [](const auto& m) {
                                     return std::to_string(m.totalGroupsCount()) + "/" +
                                            std::to_string(m.totalOffersCount());
                                 }));
     },
     "2/5"},
    {"CityOffersReadAsOneCity", "GET /v2/wishlists/cities/4", 200, R"({"wishlists_count":6})",
     [](Outcome& o, std::string& s) {
         // This uses the per-city model, not the cities model of the row above, and reads
         // wishlists_count from the top level of the data.
         wishlistsCities::city("/4", 1, summarizeInto<KOZWishListOffersProtocol>(o, s, [](const auto& m) {
                                   return std::to_string(m.wishlistsCount());
                               }));
     },
     "6"},
    {"TravelDatesAnswer", "PUT /v2/wished_travel_dates/4", 200,
     R"({"id":11,"travel_begin_at":"2026-05-01","travel_end_at":"2026-05-03"})",
     [](Outcome& o, std::string& s) {
         // No dates are sent, because only the answer matters here. The summary joins the id and
         // both dates, so 11 with the two dates reads "11 2026-05-01..2026-05-03", and a date the
         // model lacks would show as "?".
         KOZRequest::wishlistTravelDates::put(
             "/4", std::nullopt, std::nullopt, summarizeInto<KOZWishlistTravelDateProtocol>(o, s, [](const auto& m) {
                 return std::to_string(m.ID()) + " " + m.travelBeginAt().value_or("?") + ".." +
                        m.travelEndAt().value_or("?");
             }));
     },
     "11 2026-05-01..2026-05-03"},
    {"WishListFailurePassesThrough", "DELETE /v2/wishlists", 500, "{}",
     [](Outcome& o, std::string& s) { wishlists::delete_({1}, summarizeInto<KOZWishListProtocol>(o, s, idsSummary)); },
     "failed 500"},
};

using AccountWishListAnswerTest = AnswerTest<>;
// The reply, the call and the comparison are all in expectAnswer, so the rows hold everything that
// varies.
CASE_TEST(AccountWishListAnswerTest, CallerReceivesTheModelOrTheFailure) { expectAnswer(GetParam()); }
INSTANTIATE_CASES(Answers, AccountWishListAnswerTest, kAnswerCases, CaseName());

// ---- Secrets ----------------------------------------------------------------------

// What the account calls carry that must never reach a log line, whatever
// the request log writes of the request and its answer.
struct SecretCase {
    const char* name;
    // Starts one call that reports into the Outcome. Each value to be protected must contain the
    // marker SECRET, since that is the only text the test searches for.
    std::function<void(Outcome&)> send;
};

// Values without the marker, such as the email address, the provider and the platform, are free to
// appear in the log. To protect another field, add a call here that passes a marked value in it.
const SecretCase kSecretCases[] = {
    {"LoginPassword",
     [](Outcome& o) {
         KOZRequest::session::post(std::nullopt, params({{"email", "x@y.z"}, {"password", "SECRET-pw"}}),
                                   std::nullopt, authDone(o));
     }},
    {"SocialTokens",
     [](Outcome& o) {
         KOZRequest::session::post(
             std::nullopt,
             params({{"access_token", "SECRET-a"}, {"facebook_access_token", "SECRET-f"}, {"provider", "facebook"}}),
             std::nullopt, authDone(o));
     }},
    {"LinkToken", [](Outcome& o) { users::connectSNS(SNSProvider::naver, "SECRET-link", authDone(o)); }},
    {"DeviceAndPushKeys",
     [](Outcome& o) {
         // Two secrets share one call with a harmless platform value. Each has its own ending, so
         // the line printed on failure shows which of them leaked.
         KOZRequest::auth::post(std::nullopt,
                                params({{"device_key", "SECRET-dev"}, {"push_token", "SECRET-push"}, {"platform", "ios"}}),
                                std::nullopt, authDone(o));
     }},
    {"VerificationCode",
     [](Outcome& o) {
         // The key is bracketed, user[verify_code], so hiding values by plain key names such as
         // "password" alone would not cover this row.
         verifications::post("/verify", params({{"user[verify_code]", "SECRET-code"}, {"user[id]", 1}}),
                             std::nullopt, authDone(o));
     }},
    {"NewPassword",
     [](Outcome& o) { users::put(std::nullopt, params({{"password", "SECRET-new"}}), std::nullopt, authDone(o)); }},
};

// RequestTest brings the server and the request layer, WithCase the row. The test needs both,
// because the log lines come from a real exchange.
class AccountSecretTest : public RequestTest, public WithCase<SecretCase> {};

CASE_TEST(AccountSecretTest, NoLogLineCarriesTheSecret) {
    // Must be created before the call is made: a line written while the request is being sent
    // would otherwise not be captured.
    ScopedKOZLogCapture log;
    // The answer echoes a client token too, as the real one does.
    apiServer().setReply("POST /v2/users/session",
                         ApiTestServer::envelope(200, "", R"({"api_client":{"token":"SECRET-answer"}})"));
    Outcome outcome;
    GetParam().send(outcome);
    // The log is read only after the answer is in, so that what is written about the answer is
    // covered as well as what is written about the request.
    ASSERT_TRUE(waitFor(outcome));
    // Without this check a call that was refused before sending would pass, having had nothing to
    // log.
    ASSERT_EQ(apiServer().requests().size(), 1u);
    // Searches for the bare marker and not for the full value, so a secret that is cut short after
    // SECRET is still found. The offending line is printed with the failure.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

INSTANTIATE_CASES(Secrets, AccountSecretTest, kSecretCases,
                  CaseName());

}  // namespace
