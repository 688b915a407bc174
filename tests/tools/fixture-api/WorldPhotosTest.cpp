// What the traveller sends the world keeps and serves back: a review's
// photo among its offer's reviews and at its address, a profile photo in
// every session of the account and at its address, both across a server
// started again on the folder; what is no image is refused and nothing of
// it kept. And a trip's documents are mailed only to an address.
#include "tools/fixture-api/FixtureState.h"

#include "tests/tools/fixture-api/KeptWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace koz_world_photos_tests {

using Json = nlohmann::json;

// 2026-12-17T13:50:00+09:00, the docs' instant.
constexpr double kNow = 1797483000.0;
// Goes with every request that ask() makes, so one account does everything here; its reviews are
// the ones listed under user id 5001.
constexpr const char* kToken = "fixture-traveller-token";
// Eight is the length of the PNG signature in bytes. Only the signature is real, the rest is plain
// text, so a test that gets image/png back relies on the leading bytes alone and not on a picture
// that decodes. The two PNGs differ only in their tails, which is enough to tell which one is
// served.
const std::string kPNG = std::string("\x89PNG\r\n\x1a\n", 8) + "photo-one";
const std::string kOtherPNG = std::string("\x89PNG\r\n\x1a\n", 8) + "photo-two";
const std::string kJPEG = std::string("\xff\xd8\xff\xe0", 4) + "jpeg";

// Form fields come before files, so a call that sends a file alone must pass {} for the fields.
FixtureAnswer ask(FixtureState& state, const std::string& method, const std::string& path,
                  std::vector<std::pair<std::string, std::string>> fields = {},
                  std::vector<std::pair<std::string, std::string>> files = {}) {
    FixtureRequest request{method, path, std::move(fields), kToken, "127.0.0.1:1"};
    request.files = std::move(files);
    // A request the state has no answer for becomes a 404 with an empty body, so callers can
    // compare status and body without checking first whether there was an answer.
    return state.answer(request, kNow).value_or(FixtureAnswer{404, "", "", ""});
}

// The body must be a JSON object: a failed parse does not throw here, but value() throws on
// anything that is no object. An object without "data" gives null.
Json data(FixtureState& state, const std::string& path) {
    return Json::parse(ask(state, "GET", path).body, nullptr, false).value("data", Json());
}

// The path of a served address ("https://127.0.0.1:1/photos/…" → "/photos/…").
std::string pathOf(const Json& address) {
    // Anything but a string, such as the null of an absent address, becomes empty text instead of
    // throwing.
    const std::string text = address.is_string() ? address.get<std::string>() : std::string();
    const auto host = text.find("127.0.0.1:1");
    return host == std::string::npos ? text : text.substr(host + 11);
}

Json ownReviewOf101(FixtureState& state) {
    // The answer must hold "reviews": the value is const, and operator[] on a const object does
    // not add a missing key.
    const Json listed = data(state, "/v2/offers/101/reviews");
    for (const auto& review : listed["reviews"])
        if (review["user"]["id"] == 5001) return review;
    // Null stands for "the traveller has written no review", which the refusal test compares
    // against.
    return Json();
}

TEST(WorldPhotosTest, AReviewsPhotoIsListedAndServedAsSentAlsoOnceTheServerStartsAgain) {
    // Declared outside the block below, because both servers are made from this one folder.
    KeptWorld folder;
    std::string first;
    {
        auto state = folder.server(kNow);
        ASSERT_EQ(ask(*state, "POST", "/v2/traveler/reservations/9101/review",
                      {{"score", "5"}, {"message", "야경이 멋졌어요"}, {"photo_destroy", "false"}}, {{"photo", kPNG}})
                      .status,
                  200);
        const Json review = ownReviewOf101(*state);
        // Asserted before the lookup that follows, since reading an absent key of a const JSON
        // object is undefined.
        ASSERT_TRUE(review.contains("photo")) << review.dump();
        first = pathOf(review["photo"]["urls"]["medium"]);
        const auto served = ask(*state, "GET", first);
        EXPECT_EQ(served.status, 200);
        EXPECT_EQ(served.contentType, "image/png");
        EXPECT_EQ(served.body, kPNG);
        // The photo strip of the list holds it too, and the trip's own review.
        bool stripped = false;
        const Json listed = data(*state, "/v2/offers/101/reviews");
        for (const auto& photo : listed["photo_reviews"])
            stripped = stripped || photo["id"] == review["id"];
        EXPECT_TRUE(stripped);
        // The trip gives the thumb address where the list gave the medium one; both must serve the
        // bytes sent, with no scaled copy.
        EXPECT_EQ(ask(*state, "GET", pathOf(data(*state, "/v2/traveler/reservations/9101")["review"]["photo"]["urls"]["thumb"])).body,
                  kPNG);
        // Has to run before the block ends and state goes out of scope; the server made next on
        // the folder is expected to find what was kept.
        state->keepAtStop();
    }
    auto state = folder.server(kNow);
    const Json review = ownReviewOf101(*state);
    ASSERT_TRUE(review.contains("photo")) << "the photo was not kept: " << review.dump();
    // The address must survive the restart as well as the bytes, or an address handed out earlier
    // would lead nowhere.
    EXPECT_EQ(pathOf(review["photo"]["urls"]["medium"]), first);
    EXPECT_EQ(ask(*state, "GET", first).body, kPNG);

    // Rewritten without a photo it keeps it; with another it is served at a new address; asked removed, it is gone.
    ASSERT_EQ(ask(*state, "POST", "/v2/traveler/reservations/9101/review", {{"score", "4"}, {"message", "다시 가고 싶어요"}}).status,
              200);
    EXPECT_EQ(pathOf(ownReviewOf101(*state)["photo"]["urls"]["medium"]), first);
    ASSERT_EQ(ask(*state, "POST", "/v2/traveler/reservations/9101/review", {{"score", "4"}, {"message", "사진 바꿨어요"}},
                  {{"photo", kJPEG}})
                  .status,
              200);
    const std::string second = pathOf(ownReviewOf101(*state)["photo"]["urls"]["medium"]);
    // A changed address matters to whoever caches images by address: under the old one they would
    // go on showing the old photo.
    EXPECT_NE(second, first);
    const auto jpeg = ask(*state, "GET", second);
    EXPECT_EQ(jpeg.body, kJPEG);
    EXPECT_EQ(jpeg.contentType, "image/jpeg");
    // Compares the body, not the status, so any answer passes except the replaced photo itself.
    EXPECT_NE(ask(*state, "GET", first).body, kPNG) << "the photo replaced is still served";
    ASSERT_EQ(ask(*state, "POST", "/v2/traveler/reservations/9101/review",
                  {{"score", "4"}, {"message", "사진 뺐어요"}, {"photo_destroy", "true"}})
                  .status,
              200);
    EXPECT_FALSE(ownReviewOf101(*state).contains("photo"));
    EXPECT_NE(ask(*state, "GET", second).body, kJPEG);
}

TEST(WorldPhotosTest, AProfilePhotoIsInEverySessionAndServedAsSentAlsoOnceTheServerStartsAgain) {
    KeptWorld folder;
    std::string first;
    {
        auto state = folder.server(kNow);
        // The account starts without a photo, so the one seen later can only come from the PUT
        // below.
        EXPECT_FALSE(data(*state, "/v2/auth")["user"].contains("profile_image"));
        const auto saved = ask(*state, "PUT", "/v2/users", {}, {{"profile_image", kPNG}});
        ASSERT_EQ(saved.status, 200);
        const Json answered = Json::parse(saved.body)["data"]["user"]["profile_image"]["urls"];
        first = pathOf(answered["small"]);
        // Each size has an address of its own in the answer, yet all four must give back the
        // uploaded bytes unchanged.
        for (const char* size : {"thumb", "small", "medium", "large"})
            EXPECT_EQ(ask(*state, "GET", pathOf(answered[size])).body, kPNG) << size;
        EXPECT_EQ(pathOf(data(*state, "/v2/auth")["user"]["profile_image"]["urls"]["small"]), first);
        state->keepAtStop();
    }
    auto state = folder.server(kNow);
    EXPECT_EQ(pathOf(data(*state, "/v2/auth")["user"]["profile_image"]["urls"]["small"]), first);
    // Launch is asked with PUT, so data(), which only sends GET, cannot be used.
    const Json launch = Json::parse(ask(*state, "PUT", "/v2/launch").body, nullptr, false);
    EXPECT_EQ(pathOf(launch["data"]["user"]["profile_image"]["urls"]["small"]), first);
    EXPECT_EQ(ask(*state, "GET", first).body, kPNG);
    // A new photo is served at a new address, the old one no more.
    ASSERT_EQ(ask(*state, "PUT", "/v2/users", {}, {{"profile_image", kOtherPNG}}).status, 200);
    const std::string second = pathOf(data(*state, "/v2/auth")["user"]["profile_image"]["urls"]["small"]);
    EXPECT_NE(second, first);
    EXPECT_EQ(ask(*state, "GET", second).body, kOtherPNG);
    EXPECT_NE(ask(*state, "GET", first).body, kPNG);
}

TEST(WorldPhotosTest, WhatIsNoImageIsRefusedAndNothingOfItKept) {
    KeptWorld folder;
    auto state = folder.server(kNow);
    // The empty file is still sent as a file, so it must be refused and not taken for a review or
    // profile without a photo. Both rows run on one state, so anything kept from the first would
    // also show in the second.
    const std::vector<std::pair<std::string, std::string>> notImages = {{"text", "not a picture"}, {"empty", ""}};
    for (const auto& [name, bytes] : notImages) {
        EXPECT_EQ(ask(*state, "POST", "/v2/traveler/reservations/9101/review", {{"score", "5"}, {"message", "좋았어요"}},
                      {{"photo", bytes}})
                      .status,
                  422)
            << name;
        // The valid score and message must be dropped along with the bad photo, leaving no review
        // at all.
        EXPECT_EQ(ownReviewOf101(*state), Json()) << name << ": the review was written";
        // A new name travels with the bad image: if the fields were saved before the image was
        // checked, the next line would read the new name instead of the old.
        EXPECT_EQ(ask(*state, "PUT", "/v2/users", {{"username", "박여행"}}, {{"profile_image", bytes}}).status, 422) << name;
        EXPECT_EQ(data(*state, "/v2/auth")["user"]["username"], "김여행") << name;
        EXPECT_FALSE(data(*state, "/v2/auth")["user"].contains("profile_image")) << name;
    }
}

TEST(WorldPhotosTest, ATripsDocumentsAreMailedToAnAddressAlone) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> fields;
        int status;
        // Null marks an accepted address; the answer is then checked for the trip's id instead of
        // a message.
        const char* message;
    };
    // A missing or empty address is asked for, while a malformed one is to be checked. Three
    // blanks count as malformed, not empty, although blanks around a good address are accepted.
    const Case cases[] = {
        {"no field", {}, 422, "이메일 주소를 입력해 주세요."},
        {"an empty address", {{"email", ""}}, 422, "이메일 주소를 입력해 주세요."},
        {"blanks alone", {{"email", "   "}}, 422, "이메일 주소를 확인해 주세요."},
        {"no @", {{"email", "traveller.example.com"}}, 422, "이메일 주소를 확인해 주세요."},
        {"no name", {{"email", "@example.com"}}, 422, "이메일 주소를 확인해 주세요."},
        {"two @", {{"email", "a@b@example.com"}}, 422, "이메일 주소를 확인해 주세요."},
        {"no dot in the domain", {{"email", "traveller@example"}}, 422, "이메일 주소를 확인해 주세요."},
        {"an empty label", {{"email", "traveller@example..com"}}, 422, "이메일 주소를 확인해 주세요."},
        {"a blank inside", {{"email", "trav eller@example.com"}}, 422, "이메일 주소를 확인해 주세요."},
        {"a one-letter end", {{"email", "traveller@example.c"}}, 422, "이메일 주소를 확인해 주세요."},
        {"an address", {{"email", "traveller@example.com"}}, 200, nullptr},
        {"an address with blanks around it", {{"email", " k.traveller+trip@mail.example.co.kr "}}, 200, nullptr},
    };
    KeptWorld folder;
    auto state = folder.server(kNow);
    for (const auto& c : cases) {
        const auto answer = ask(*state, "POST", "/v2/traveler/reservations/501/send-invoice-mail", c.fields);
        EXPECT_EQ(answer.status, c.status) << c.name;
        const Json body = Json::parse(answer.body, nullptr, false);
        if (c.message) EXPECT_EQ(body["result"]["message"], c.message) << c.name;
        else EXPECT_EQ(body["data"]["id"], 501) << c.name;
    }
}

}  // namespace koz_world_photos_tests
