#pragma once

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/CaseTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Tables of endpoint calls, one row a call: what the API server receives
// (WireCase, checked by expectWire) and what the caller receives
// (AnswerCase, checked by expectAnswer). A test file keeps its rows and
// registers them in three lines:
//
//   using CatalogueWireTest = WireTest<>;
//   CASE_TEST(CatalogueWireTest, ServerSeesTheRequest) { expectWire(GetParam()); }
//   INSTANTIATE_CASES(Endpoints, CatalogueWireTest, kWireCases, CaseName());

// The test names of a case table whose rows carry a `name`.
struct CaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return info.param.name;
    }
};

// Query or form fields in the order sent: keys ascending, a list's elements
// in order under its key.
using WireItems = std::vector<std::pair<std::string, std::string>>;

// One multipart part as a row expects it. Its content type is left to the
// tests about images.
struct WirePart {
    std::string name;
    std::string fileName = {};
    std::string content = {};
    friend bool operator==(const WirePart&, const WirePart&) = default;
};
inline void PrintTo(const WirePart& part, std::ostream* os) {
    *os << part.name << "|" << part.fileName << "|" << part.content;
}

struct WireCase {
    const char* name;
    // Makes the one call, its completion recorded into the outcome.
    std::function<void(Outcome&)> send;
    const char* method;
    // As the server sees it: "/v2" included for the versioned API.
    const char* path;
    WireItems query = {};
    WireItems form = {};
    // In body order; none unless the call uploads images.
    std::vector<WirePart> parts = {};
};

// Makes the row's call, waits for its completion, and checks that no failure
// arrived and that the server saw exactly one request, with the row's
// method, path, query, form and parts.
inline void expectWire(const WireCase& c) {
    Outcome outcome;
    c.send(outcome);
    ASSERT_TRUE(runMainUntil([&] { return outcome.done; })) << "the call never completed";
    EXPECT_FALSE(outcome.failure) << "failed with status " << outcome.failure->statusCode;
    auto requests = apiServer().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, c.method);
    EXPECT_EQ(requests[0].path, c.path);
    EXPECT_EQ(requests[0].queryItems, c.query);
    EXPECT_EQ(requests[0].formItems, c.form);
    std::vector<WirePart> parts;
    for (const auto& part : requests[0].parts) parts.push_back({part.name, part.fileName, part.content});
    EXPECT_EQ(parts, c.parts);
}

// The parameterized fixture of a wire table, on the request fixture the
// file's other tests use.
template <class Fixture = RequestTest>
class WireTest : public Fixture, public WithCase<WireCase> {};

// One call whose answer is set for its route. `summary` is what
// summarizeInto() keeps: the row's reading of the delivered model, "none"
// for a success without one, "failed <status>" for a failure.
struct AnswerCase {
    const char* name;
    const char* route;  // "METHOD /v2/path" the reply is set for
    int status;
    const char* data;  // the envelope's data (JSON text); nullptr: an envelope without "data"
    std::function<void(Outcome&, std::string&)> send;
    const char* summary;
};

// Sets the row's reply, makes its call and checks the summary of what the
// completion received.
inline void expectAnswer(const AnswerCase& c) {
    const char* withoutData = R"({"result":{"status":200,"message":"","code":0}})";
    apiServer().setReply(c.route, c.data ? ApiTestServer::envelope(c.status, c.status == 200 ? "" : "refused", c.data)
                                         : ApiTestServer::Reply{c.status, withoutData});
    Outcome outcome;
    std::string summary;
    c.send(outcome, summary);
    ASSERT_TRUE(runMainUntil([&] { return outcome.done; })) << "the call never completed";
    EXPECT_EQ(summary, c.summary);
}

template <class Fixture = RequestTest>
class AnswerTest : public Fixture, public WithCase<AnswerCase> {};
