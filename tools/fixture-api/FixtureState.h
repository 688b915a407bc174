#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One request as the fixture API sees it: the query's and the form body's
// fields together (a change answers with what it changed), the API token
// header, empty when the request carries none, and a multipart form's files
// (each part's name and bytes: a review's photo, a profile photo).
struct FixtureRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string token;
    std::string host;
    std::vector<std::pair<std::string, std::string>> files = {};
};

struct FixtureAnswer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    // Why the answer is a fault of the fixture API itself (a world route
    // that changed what it does not state), for standard error; empty else.
    std::string fault;
};

// The marketplace API of one fixture API process. An answer is found one
// way: the world's route of the request (tools/fixture-api/world, its
// catalogue DIR/world/*.json) renders it as the account the request's token
// names, asking for one where the route is an account's (401 with the
// API's envelope without it), inserting what it carries for that account
// (the wished offers' ids) and
// changing the catalogue's domains it states, so every later answer reads
// the change. A document of DIR/routes.json answers what no world route
// serves, what a world route passes on (a login refused, the anonymous
// client's envelope), and a path it names exactly where the world has only
// a pattern for it (an offer not yet in the catalogue). A document states
// no fact and changes nothing: it is answered as written. The catalogue is
// read once and held for as long as the process runs; it is never written
// back: a process starts from the files, and from what keepIn() kept of an
// earlier run of the same data folder. The grammar of
// routes.json is in main.cpp's head.
//
// Thread-safe: the server answers on several threads, and every answer reads
// and changes the world under one lock. Bad input never throws: a manifest,
// document or catalogue file that cannot be read fails load() with a
// message, and a request naming what the world does not hold is answered
// with the 404 envelope.
class FixtureState {
public:
    FixtureState();
    ~FixtureState();
    FixtureState(const FixtureState&) = delete;
    FixtureState& operator=(const FixtureState&) = delete;

    // Reads DIR/routes.json, every document it names and the world; false
    // with `error` set when one cannot be read, is not JSON, or a route
    // states more than its document and status.
    bool load(const std::filesystem::path& folder, std::string& error);

    // Whether `token` is the API token of an account of the world.
    bool isTraveller(const std::string& token) const;

    // The login a phone signed in as the world's first account (the
    // traveller) keeps: that account's session, as GET /v2/auth answers its
    // token at `now`, envelope included; none when the world holds no
    // account. No document states it: it is the world's.
    std::optional<std::string> travellerLogin(double now);

    // Every route of the world, one line each: "METHOD /path", who it
    // answers ("anyone" or "traveller") and the domains it changes ("-"
    // for none), separated by tabs.
    std::vector<std::string> worldRoutes() const;

    // The answer to `request` at the server's time `now` (seconds since
    // 1970), with the changes it makes; none when nothing answers it. Asked
    // on another day than the last answer, the world first lives on to it:
    // its days move as a server started that day moves them, and its trips
    // move on (settleTravellerTrips), kept once; so an answer never depends
    // on when the server started. `key` is the one the phone names a write
    // by (its "Idempotency-Key" header; empty for none): a write whose key was
    // answered already is answered as it was, and not done again
    // (FixtureIdempotency.h).
    std::optional<FixtureAnswer> answer(const FixtureRequest& request, double now, const std::string& key = {});

    // Keeps the run's changes to the world in `file` (FixtureStore.h), a
    // file of the data folder, for a run starting at the server's time `now`:
    // the world reads what it kept first, moves the trips on by the days
    // passed since (settleTravellerTrips), and writes the file once the
    // server serves (serving()) when it moved any or the folder's world
    // begins in this run; then every answer that changes the world writes it
    // again, so the next server on that folder starts from them. The world's timeline counts from the day
    // the folder's world began (a new one: `now`), so its relative days and
    // moments read as they did on that day. `notice` is one line when the file could not be used: it
    // is set aside, and the world starts from its catalogue. A write of it
    // that fails, this first one too, is said through the notice sink (set
    // it first to hear that one). Called before startRun() and before any
    // answer.
    void keepIn(const std::filesystem::path& file, double now, std::string& notice);

    // The server serves: the kept world is written from now on, first at
    // once with what its start changed (the trips moved on, a new folder's
    // first day, what it answered as it started). Until then nothing is
    // written, so a start that stops before it serves leaves the file as it
    // was, and a new folder without one.
    void serving();

    // The server stops: a write of the kept world that failed is tried once
    // more, said through the notice sink (kept again, or lost). Called once
    // no answer can change the world any more.
    void keepAtStop();

    // Where the lines a person running the server must read go as they
    // arise: a write of the kept world that fails, one that works again
    // after it, and the try as the server stops. Called under the world's
    // lock; unset, they go nowhere.
    void setNoticeSink(std::function<void(const std::string&)> sink);

    // The run starts at the server's time `now`: the catalogue's "how long
    // before now" moments count back from it for the whole run (from the day
    // a kept world began, when keepIn() found one). Without it they count
    // from the first answer that carries one.
    void startRun(double now);

    // What the guide does on room `room`'s real-time channel (`event` with
    // its JSON text `data`), kept by the world so the chat opened again
    // shows it. False for an event the world does not keep, which is then
    // not to be sent either: `refusal`, when given, is its one line ("the
    // guide's message on room 701 is refused: …"): data past the channel's
    // limit (kWorldEventDataLimit), not JSON or nested past
    // JSON::maximumDepth, a room the world does not hold, an event other than
    // a message or a read mark ("check"), or one lacking what the room keeps
    // of it (the guide's member, its moment, a message's text) or holding
    // what it would read back otherwise (a moment off the calendar, another
    // member, room or kind of message than its own); empty when it is kept.
    bool guideEvent(const std::string& room, const std::string& event, const std::string& data,
                    std::string* refusal = nullptr);

    // The API's error envelope for an id or path it does not know.
    static std::string notFoundBody();

private:
    // answer() for a request whose key, if any, is new: under the lock.
    std::optional<FixtureAnswer> answerAsked(const FixtureRequest& request, double now);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};
