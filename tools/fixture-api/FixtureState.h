#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One request as the fixture API sees it: the query's and the form body's
// fields together (a change answers with what it changed), and the API
// token header, empty when the request carries none.
struct FixtureRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string token;
    std::string host;
};

struct FixtureAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

// The marketplace API of one fixture API process: the routes of
// DIR/routes.json over the fixture documents of DIR, read once and then held
// in memory, so what a request changes (a route's "effects") is what every
// later answer reads, until the process ends. Nothing is written back: each
// new process starts from the files. A route may answer per id from list
// documents and a template ("detail"), and may be the signed-in traveller's
// only ("traveller": 401 without the traveller's token). The grammar is in
// main.cpp's head, where the fixture API is described.
//
// Thread-safe: the server answers on several threads, and every answer reads
// and changes the documents under one lock. Bad input never throws: a
// manifest or fixture that cannot be read fails load() with a message, and a
// request that names a document element that is not there changes nothing.
class FixtureState {
public:
    FixtureState();
    ~FixtureState();
    FixtureState(const FixtureState&) = delete;
    FixtureState& operator=(const FixtureState&) = delete;

    // Reads DIR/routes.json and every fixture it names; false with `error`
    // set when one cannot be read, is not JSON, or a route is malformed.
    bool load(const std::filesystem::path& folder, std::string& error);

    // Whether `token` is the fixture traveller's API token (DIR/session.json).
    bool isTraveller(const std::string& token) const;

    // The answer to `request` at the server's time `now` (seconds since
    // 1970), applying the route's changes; none when no route matches.
    std::optional<FixtureAnswer> answer(const FixtureRequest& request, double now);

    // The API's error envelope for an id or path it does not know.
    static std::string notFoundBody();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The instant a text names, as KOZ_DEVICE_NOW gives the phone's clock:
// seconds since 1970 ("1797483000") or a local time with its offset
// ("2026-12-17T13:50:00+09:00"); none for anything else.
std::optional<double> fixtureInstant(const std::string& text);
