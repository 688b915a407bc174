/*
 * Checks what each verb sends and how requests are tracked while they run. Encoding and multipart
 * tables go through one send helper to a recording server, which reports method, target, body and
 * parts. Plain requests get a numbered entry in two tables, one for the request and one for its
 * handler, which ends before the handler runs; uploads and URLs that do not parse never get one.
 * The last test sends over TLS with an additional certificate authority.
 */
#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/net/HTTPSession.h"
#include "tests/KOZNetworkManager/NetworkTestSupport.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>

namespace {

enum class Verb { GET, DELETE, POST, PUT };

// Lets a table row name its verb. GET and DELETE have no images argument, so images given with
// them are ignored; for POST and PUT a present value, even an empty one, selects a multipart
// upload.
void send(KOZNetworkManager& manager, Verb verb, const std::string& url, const std::optional<Variant::Map>& parameters,
          const std::optional<KOZNetworkManager::ImageParameter>& images, KOZCompletionHandler handler) {
    switch (verb) {
        case Verb::GET: manager.GET(url, parameters, std::move(handler)); break;
        case Verb::DELETE: manager.DELETE(url, parameters, std::move(handler)); break;
        case Verb::POST: manager.POST(url, parameters, images, std::move(handler)); break;
        case Verb::PUT: manager.PUT(url, parameters, images, std::move(handler)); break;
    }
}

// ---- Query and form encoding --------------------------------------------

struct EncodingCase {
    const char* name;
    Verb verb;
    const char* pathAndQuery;
    std::optional<Variant::Map> parameters;
    const char* method;
    // The request target as the server received it, so query parameters show up here and not in
    // body.
    const char* target;
    const char* body;
    // nullopt means the content type is not looked at, not that it must be missing.
    std::optional<std::string> contentType;
};

// The keys are listed out of order to show that they go out sorted. It must stay above
// kEncodingCases, which copies it while the file's objects are being initialized in order.
const Variant::Map kParams{{"b", 2}, {"a", "x y"}, {"flag", true}, {"ids", Variant::List{1, 2}}};
// A space becomes %20 and true becomes 1. A list sends one pair per element with "[]" added to the
// key, so ids with 1 and 2 gives ids%5B%5D=1 and ids%5B%5D=2.
constexpr const char* kEncoded = "a=x%20y&b=2&flag=1&ids%5B%5D=1&ids%5B%5D=2";

// GET and DELETE put parameters in the query, after an existing one if there is one: "/p?q=1" with
// a=x becomes "/p?q=1&a=x". POST and PUT put the same text in the body. A key that already ends in
// "[]" does not get a second pair of brackets here.
const EncodingCase kEncodingCases[] = {
    {"GetWithoutParametersUnchanged", Verb::GET, "/p?q=1", std::nullopt, "GET", "/p?q=1", "", std::nullopt},
    {"GetQuery", Verb::GET, "/p", kParams, "GET", "/p?a=x%20y&b=2&flag=1&ids%5B%5D=1&ids%5B%5D=2", "", std::nullopt},
    {"GetQueryAfterExisting", Verb::GET, "/p?q=1", Variant::Map{{"a", "x"}}, "GET", "/p?q=1&a=x", "", std::nullopt},
    {"DeleteQuery", Verb::DELETE, "/p", kParams, "DELETE", "/p?a=x%20y&b=2&flag=1&ids%5B%5D=1&ids%5B%5D=2", "",
     std::nullopt},
    {"PostForm", Verb::POST, "/p", kParams, "POST", "/p", kEncoded, "application/x-www-form-urlencoded"},
    {"PutForm", Verb::PUT, "/p", kParams, "PUT", "/p", kEncoded, "application/x-www-form-urlencoded"},
    // A list whose key ends in "[]" goes out one pair per element under the key as given.
    {"GetListUnderBracketedKey", Verb::GET, "/p", Variant::Map{{"tags[]", Variant::List{"a", "b c"}}, {"n", 1}}, "GET",
     "/p?n=1&tags%5B%5D=a&tags%5B%5D=b%20c", "", std::nullopt},
    {"DeleteListUnderBracketedKey", Verb::DELETE, "/p", Variant::Map{{"ids[]", Variant::List{3}}}, "DELETE",
     "/p?ids%5B%5D=3", "", std::nullopt},
    {"PostFormListUnderBracketedKey", Verb::POST, "/p", Variant::Map{{"tags[]", Variant::List{"a", "b"}}}, "POST", "/p",
     "tags%5B%5D=a&tags%5B%5D=b", "application/x-www-form-urlencoded"},
    {"BracketedTextKeptAsGiven", Verb::GET, "/p", Variant::Map{{"categories[]", "tour"}}, "GET",
     "/p?categories%5B%5D=tour", "", std::nullopt},
};

class EncodingTest : public NetworkManagerTest, public WithCase<EncodingCase> {};

CASE_TEST(EncodingTest, ParametersOnTheWire) {
    const EncodingCase& c = GetParam();
    KOZResult result = sendAndWait(
        [&](KOZCompletionHandler h) { send(*manager_, c.verb, server_->url(c.pathAndQuery), c.parameters, std::nullopt, h); });
    EXPECT_EQ(describe(result), "ok");
    auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, c.method);
    EXPECT_EQ(requests[0].target, c.target);
    EXPECT_EQ(requests[0].body, c.body);
    if (c.contentType) {
        // Checked first because the next line dereferences the header.
        ASSERT_TRUE(requests[0].header("Content-Type"));
        // rfind from position 0 tests for a prefix, so something like a charset may follow the
        // expected type.
        EXPECT_EQ(requests[0].header("Content-Type")->rfind(*c.contentType, 0), 0u) << *requests[0].header("Content-Type");
    }
    EXPECT_TRUE(manager_->requestQueue().empty());
}

INSTANTIATE_CASES(Verbs, EncodingTest, kEncodingCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- Multipart bodies ----------------------------------------------------

struct MultipartCase {
    const char* name;
    Verb verb;
    // The key gives both names: the image under "photo" is sent as field "photo" with the file
    // name "photo.png".
    KOZNetworkManager::ImageParameter images;
    std::optional<Variant::Map> parameters;
    // In the order sent, each as field name, file name, content type and content; ordinary
    // parameters have neither file name nor type.
    std::vector<RecordedPart> parts;
};

// Any text will do as an image, as the client labels it by its key and sends the bytes unchanged.
Data png(const char* text) { return dataFromString(text); }

// Images come first, then parameters, each group in key order. Flags depend on their place: a flag
// on its own is sent as "true" or "false", one inside a list as "1" or "0". Unlike in forms, a
// list key always gets "[]" added, so "ids[]" becomes "ids[][]". An empty list gives no part, and
// fractions and maps go out as JSON text.
const MultipartCase kMultipartCases[] = {
    {"PhotoReview",
     Verb::POST,
     {{"photo", png("\x89PNG-bytes")}},
     Variant::Map{{"rating", 5}, {"content", "Great tour"}, {"tags", Variant::List{"a", "b"}}, {"agree", true}},
     {{"photo", "photo.png", "image/png", "\x89PNG-bytes"},
      {"agree", "", "", "true"},
      {"content", "", "", "Great tour"},
      {"rating", "", "", "5"},
      {"tags[]", "", "", "a"},
      {"tags[]", "", "", "b"}}},
    {"EmptyImagesStillMultipart",
     Verb::PUT,
     {},
     Variant::Map{{"b", 2}, {"a", "x"}},
     {{"a", "", "", "x"}, {"b", "", "", "2"}}},
    {"FlagsInListAreOneAndZero",
     Verb::POST,
     {},
     Variant::Map{{"flags", Variant::List{true, false}}, {"off", false}, {"n", -7}},
     {{"flags[]", "", "", "1"}, {"flags[]", "", "", "0"}, {"n", "", "", "-7"}, {"off", "", "", "false"}}},
    {"EmptyListGivesNoPart", Verb::POST, {}, Variant::Map{{"empty", Variant::List{}}, {"z", "1"}}, {{"z", "", "", "1"}}},
    {"KeyEndingInBrackets", Verb::POST, {}, Variant::Map{{"ids[]", Variant::List{3, "x"}}},
     {{"ids[][]", "", "", "3"}, {"ids[][]", "", "", "x"}}},
    {"OtherValuesAsJSONText", Verb::POST, {}, Variant::Map{{"r", 2.5}, {"m", Variant::Map{{"k", 1}}}},
     {{"m", "", "", R"({"k":1})"}, {"r", "", "", "2.5"}}},
    {"ImagesInKeyOrderThenNoParameters",
     Verb::POST,
     {{"b", png("B")}, {"a", png("A")}},
     std::nullopt,
     {{"a", "a.png", "image/png", "A"}, {"b", "b.png", "image/png", "B"}}},
};

class MultipartTest : public NetworkManagerTest, public WithCase<MultipartCase> {};

CASE_TEST(MultipartTest, PartsOnTheWireAndNeverPending) {
    const MultipartCase& c = GetParam();
    Outcomes outcomes;
    send(*manager_, c.verb, server_->url("/upload"), c.parameters, c.images, outcomes.handler());
    // Checked right after sending, while the upload is still under way: an upload is not listed
    // even then.
    EXPECT_TRUE(manager_->requestQueue().empty());
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(describe(outcomes[0]), "ok");
    // The counter did not move, so uploads use up no key.
    EXPECT_EQ(manager_->requestQueueIndex(), 0);
    auto requests = server_->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, c.verb == Verb::PUT ? "PUT" : "POST");
    EXPECT_EQ(requests[0].target, "/upload");
    // The whole list is compared, so a part that is missing, added or out of order fails.
    EXPECT_EQ(requests[0].parts, c.parts);
}

INSTANTIATE_CASES(Bodies, MultipartTest, kMultipartCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- URLs that do not parse, or that the session cannot send ---------------

struct BadURLCase {
    const char* name;
    Verb verb;
    const char* url;
    // Selects the upload route, which has to reject a bad URL just as the plain one does.
    bool withImages;
};

const BadURLCase kBadURLCases[] = {
    {"GetEmpty", Verb::GET, "", false},
    {"DeleteSpace", Verb::DELETE, "http://127.0.0.1/a b", false},
    {"PostSpace", Verb::POST, "http://127.0.0.1/a b", false},
    {"PutEmptyUpload", Verb::PUT, "", true},
};

class BadURLTest : public NetworkManagerTest, public WithCase<BadURLCase> {};

CASE_TEST(BadURLTest, UrlIsNilBeforeTheCallReturns) {
    const BadURLCase& c = GetParam();
    Outcomes outcomes;
    std::optional<KOZNetworkManager::ImageParameter> images;
    // emplace() gives a present but empty set of images, enough to choose the upload route; left
    // alone, images is nullopt and the request is plain.
    if (c.withImages) images.emplace();
    send(*manager_, c.verb, c.url, Variant::Map{{"a", 1}}, images, outcomes.handler());
    // There is no wait here: the handler must already have run once when the verb's call returns.
    ASSERT_EQ(outcomes.count(), 1u);
    EXPECT_EQ(describe(outcomes[0]), "urlIsNil");
    EXPECT_TRUE(manager_->requestQueue().empty());
    EXPECT_TRUE(manager_->requestHandlerQueue().empty());
    // A rejected URL takes no key, so the next request that is sent still gets 1.
    EXPECT_EQ(manager_->requestQueueIndex(), 0);
}

INSTANTIATE_CASES(URLs, BadURLTest, kBadURLCases,
                  [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkManagerTest, BareWordIsSentAndFailsUnknown) {
    Outcomes outcomes;
    manager_->GET("offers", std::nullopt, outcomes.handler());
    // "offers" parses as a URL although it has neither scheme nor host, so it passes the check for
    // urlIsNil. It becomes a pending request and fails later, which is why nothing has been
    // reported yet.
    EXPECT_EQ(outcomes.count(), 0u);
    EXPECT_EQ(manager_->requestQueue().size(), 1u);
    ASSERT_TRUE(outcomes.waitFor(1));
    EXPECT_EQ(describe(outcomes[0]), "unknown");
    EXPECT_TRUE(manager_->requestQueue().empty());
}

// ---- Pending tables -------------------------------------------------------

TEST_F(NetworkManagerTest, KeysAreHandedOutOnceAndPendingEndsBeforeTheHandler) {
    Outcomes outcomes;
    std::vector<std::size_t> pendingSeenByHandler;
    auto handler = [&, inner = outcomes.handler()](const KOZResult& r) {
        // Adds both tables, so one other pending request counts as 2: one entry for itself and one
        // for its handler.
        pendingSeenByHandler.push_back(manager_->requestQueue().size() + manager_->requestHandlerQueue().size());
        inner(r);
    };
    manager_->GET(server_->url("/one"), std::nullopt, handler);
    manager_->POST(server_->url("/two"), Variant::Map{{"a", "1"}}, std::nullopt, handler);
    auto keys = [&] {
        std::vector<std::int64_t> k;
        for (const auto& [key, request] : manager_->requestQueue()) k.push_back(key);
        return k;
    };
    // Numbering starts at 1 and follows the order of the calls, whatever the verb.
    EXPECT_EQ(keys(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(manager_->requestHandlerQueue().size(), 2u);
    ASSERT_TRUE(outcomes.waitFor(2));
    EXPECT_TRUE(manager_->requestQueue().empty());
    EXPECT_TRUE(manager_->requestHandlerQueue().empty());

    manager_->PUT(server_->url("/three"), std::nullopt, std::nullopt, handler);
    // The tables were empty again, yet this request gets 3: keys are not reused.
    EXPECT_EQ(keys(), (std::vector<std::int64_t>{3}));
    ASSERT_TRUE(outcomes.waitFor(3));
    // Inside the handler the request is no longer pending: only the second
    // request could still be in the tables when the first completed.
    for (std::size_t seen : pendingSeenByHandler) EXPECT_LE(seen, 2u);
    // The PUT ran alone, so anything above 0 would be its own entry, still there when its handler
    // was called.
    EXPECT_EQ(pendingSeenByHandler.back(), 0u);
}

TEST_F(NetworkManagerTest, RemovingAnUnknownRequestChangesNothing) {
    Outcomes outcomes;
    manager_->GET(server_->url("/hang"), std::nullopt, outcomes.handler());
    auto session = HTTPSession::make();
    // Belongs to a session of its own, so the manager has never listed it, and removing it must
    // leave the pending entry alone.
    auto other = session->request(URL::fromString(server_->url("/other")).value(), HTTPMethod::GET, std::nullopt, {});
    manager_->removeRequestQueue(other);
    EXPECT_EQ(manager_->requestQueue().size(), 1u);
    EXPECT_EQ(manager_->requestHandlerQueue().size(), 1u);
    // The pending one is found by its task.
    manager_->removeRequestQueue(manager_->requestQueue().begin()->second);
    // One call clears both tables; a handler left behind would still be called on a network loss.
    EXPECT_TRUE(manager_->requestQueue().empty());
    EXPECT_TRUE(manager_->requestHandlerQueue().empty());
    other->responseData([](const DataResponse&) {});
}

// ---- TLS --------------------------------------------------------------------

TEST_F(NetworkManagerTest, TLSTrustsTheConfiguredExtraCA) {
    RecordingServer server(LocalHTTPServer::Scheme::https);
    ASSERT_TRUE(server.start());
    // The variable is needed only while the next manager is created, and 1 lets it replace an
    // existing value.
    setenv("KOZ_EXTRA_CA_FILE", server.caFile().c_str(), 1);
    auto manager = std::make_shared<KOZNetworkManager>();
    // Unset before the request goes out, which shows that the manager took the file over when it
    // was created. It also keeps the setting away from the second manager below.
    unsetenv("KOZ_EXTRA_CA_FILE");
    manager->setHeader("secret", "traveler");

    Outcomes outcomes;
    manager->GET(server.url("/secure"), Variant::Map{{"a", "1"}}, outcomes.handler());
    ASSERT_TRUE(outcomes.waitFor(1));
    ASSERT_EQ(describe(outcomes[0]), "ok");
    // The server's own reply shows the folding again: "result" sits inside the data object beside
    // "id", with sorted keys.
    EXPECT_EQ((*outcomes[0])->rawString(), R"({"id":1,"result":{"code":0,"message":"ok","status":200}})");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/secure?a=1");
    EXPECT_EQ(requests[0].header("KOZ-API-Auth-Token"), "secret");

    // Without the extra CA the same server is refused.
    auto untrusting = std::make_shared<KOZNetworkManager>();
    Outcomes refused;
    untrusting->GET(server.url("/secure"), std::nullopt, refused.handler());
    ASSERT_TRUE(refused.waitFor(1));
    // A failed certificate check has no kind of its own and is reported as unknown.
    EXPECT_EQ(describe(refused[0]), "unknown");
}

}  // namespace
