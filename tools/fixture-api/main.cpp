// The local marketplace API: a loopback TLS server answering from the
// bundled fixtures, so the application can be run without the real servers.
//
//   fixture-api [--fixtures DIR] [--info FILE] [--state FILE] [--delay-ms N] [--parent PID] [--routes] [--check]
//
// --parent PID ties the server to the process that started it (scripts/run,
// scripts/start-fixture-api give their own): once that process is gone,
// however it went (a kill -9 included), the server stops as on SIGTERM, so no
// server is left holding the data folder for a run that ended. A PID that is
// not the server's parent (named wrongly, or gone already) stops it at once
// with one line and status 2. A server held with kill -STOP, or stuck, is
// ended all the same by a guard of its own, "fixture-guard": woken and
// asked to stop, then killed outright after five seconds (FixtureStart.h).
//
// --state FILE keeps what the run changes in the world in FILE (scripts/run
// names one in the data folder, $KOZ_HOME/fixture-world.json): the server
// starts from what it kept, writes it first once it serves (its info
// written) and again after every change, so the next server on that folder
// reads what this one changed, and a start that stops writes none. A FILE that cannot
// be used is set aside, with one line on standard error before the info. The
// server holds FILE's folder (a flock on its fixture-api.lock) while it runs:
// a second server on it stops at once with one line and status 3, and a lock
// that cannot be taken at all (a folder in its place, no permission) stops it
// before the state is read, with one line naming the lock file and why and
// status 4. A write
// of FILE that fails is said on standard error once, and once more when a
// later one works, and the server goes on; one while it starts is said once
// it serves. What failed is tried again at the next change and as the server
// stops, which says whether it was kept then or is lost. Without it nothing
// is kept.
//
// Whatever the start cannot make or write (the info file's folder or the
// info, the run's folder, a certificate, the login: a full disk, say) stops
// it with one line naming the file and why, as "fixture-api: cannot write
// FILE (No space left on device); the server does not start", status 1,
// and removes every folder it made (the run's folder, the info's) and the
// data folder's lock file and the data folder itself when it made them:
// the folder is left as it was found (StartTraces).
//
// --check reads and checks the settings (the zone, the clock, the delay,
// --parent) as a start does and ends, status 0 or the refusal's, writing
// nothing and making no folder.
//
// --info FILE: the four assignments below, written once it serves. FILE's
// folder, when it is not there as the server starts, is made for the run and
// removed with FILE when the server stops, however it is stopped (its parent
// gone included), so a temporary folder named for the info is left nowhere.
//
// --delay-ms N (or KOZ_FIXTURE_DELAY_MS=N) holds every answer N milliseconds
// before it is made, as a slow network or a busy server would, so what the
// application prints can be checked not to depend on how fast answers come.
// It listens on 127.0.0.1 and an ephemeral port with a certificate signed by
// a CA made for this run, beside a loopback real-time channel server. Once it
// serves, it prints (and writes to FILE, made whole in one rename) four
// assignments a shell can source, each path quoted for the shell where it
// holds anything but letters, digits and `_./:@%+,-` (shellWord), so a data
// folder at any path reaches the shell as it is:
//   KOZ_API_HOST=127.0.0.1:<port>
//   KOZ_EXTRA_CA_FILE=<the CA's PEM file>
//   KOZ_PUSHER_HOST=ws://127.0.0.1:<port>
//   KOZ_SESSION_FILE=<the login a phone signed in as the world's traveller keeps>
// The session file (KozunaTraveler --session) is rendered from the world as
// the server starts, so no document states the account's token, name or
// e-mail; it is private to the user (0600). It and the CA are in the run's
// folder (makeRunFolder): the data folder's "fixture-api.run" with --state,
// made anew at every start and removed when the server stops, so a server
// killed outright leaves the token nowhere but the data folder.
// A room's channel is authorised for an account of the world at
// POST /<version>/messenger/rooms/<id>/pusher-auth, and POST /__fixture/realtime
// with {"room", "event", "data"} sends an event on a room's channel (the
// guide's side of a chat: what the guide's member writes or reads there, the
// room keeps). POST /__fixture/failing with {"failing": true} cuts every
// later answer but these off after its head, as a network that drops the
// connection does, so the application's loads fail at once; {"failing":
// false} lets them answer again. "paths" narrows it to some paths, and
// "refusal" answers them 400 with those words.
// It serves until SIGINT, SIGTERM or SIGHUP, then stops at once: an answer
// it holds (--delay-ms) is cut short, and its CA and login are removed. One
// that comes as it starts, at any moment, stops the start at its next step,
// which removes what it made, and the server ends by that signal.
//
// An answer is found one way (FixtureState.h): DIR/world/*.json is the
// catalogue of the marketplace's world, and the routes of
// tools/fixture-api/world render their answers from it, each route stating
// at its registration whom it answers (the signed-in traveller alone: 401
// with the API's envelope for anyone else), what it carries for the
// traveller (the wished offers' ids) and which domains of the catalogue it
// changes (tools/fixture-api/README.md). What a route changes stays for the
// run, and every later answer reads it; the files are never written, so each
// server starts from them, and from its --state file when it is given one.
//
// DIR/routes.json maps "METHOD /path" (a segment "*" stands for any one
// segment; an exact path wins, then a last "*", then one nearer the end) to
// a document of DIR that states no fact: an envelope (a login refused, a
// code sent, the anonymous client's session) or a photo (".png", ".jpg",
// served as it is), as a file name or {"file": "login_refused.json",
// "status": 409}. A document answers what no world route serves, what a
// world route passes on, and a path it names exactly where the world has a
// pattern only (an offer not yet in the catalogue); it is answered as
// written, "{{host}}" in it becoming the host the request was sent to.
//
// --routes prints every route of the world instead of serving, one a line:
// "METHOD /path", "anyone" or "traveller", and the domains it changes ("-"
// for none), tab-separated.
//
// The world's accounts (world/travellerAccount.json, and those signed up
// during the run) are whom this server treats as signed in, each by its token;
// an account's route asked without one answers 401, which the application
// shows as the marketplace's refusal. Any other request answers 404 with an
// error envelope the application shows, and is named on standard error, as
// is a route that changed what it does not state: scripts/run shows the
// server's standard error among the screens, so it says only what is a fault
// or the user's to know.
#include "platform/foundation/dates/DeviceNow.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/TerminationSignals.h"
#include "platform/foundation/system/DataDirectory.h"
#include "tools/fixture-api/FixtureIdempotency.h"
#include "tools/fixture-api/FixtureStart.h"
#include "tools/fixture-api/FixtureState.h"
#include "tools/fixture-api/world/Traveller.h"
#include "tools/fixture-api/world/WorldRead.h"
#include "tools/loopback/LocalHTTPServer.h"
#include "tools/loopback/LocalPusherServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kTokenHeader = "KOZ-API-Auth-Token";
// The two routes the server answers itself: a room channel's authorisation
// and the console's real-time events.
constexpr const char* kPusherAuthPath = R"(/[^/]+/messenger/rooms/([^/]+)/pusher-auth)";
constexpr const char* kRealtimePath = "/__fixture/realtime";
// The switch that cuts every answer of the API off (failingAnswers).
constexpr const char* kFailingPath = "/__fixture/failing";

// The server's clock: the machine's, or, when KOZ_DEVICE_NOW pins the
// phone's clock (read as the phone reads it, readDeviceNow), running on from
// that instant, so what the server stamps (a sent message's time) agrees
// with the phone that asked.
class ServerClock {
public:
    explicit ServerClock(std::optional<double> pinned) : start_(machineNow()) {
        if (!pinned) return;
        offset_ = *pinned - start_;
        start_ = *pinned;
    }
    double now() const { return machineNow() + offset_; }
    // The instant the clock started from: the pinned one exactly, so two
    // servers pinned a year apart count the run's moments a year apart.
    double start() const { return start_; }

private:
    static double machineNow() {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
    double start_ = 0;
    double offset_ = 0;
};

// The most a request's texts may hold, in bytes: a form's body, or a
// multipart form's text parts together (its photos are not counted). Any
// text a user writes on the phone's screens fits many times over (the
// server library's own limit for a form, 8 KiB, is some 900 Korean
// syllables); a request past it is read to its end and answered 413.
constexpr std::size_t kTextLimit = 1024 * 1024;
// The most a request's files may hold together, in bytes: the photos the
// phone sends (a review's, 600 points wide; a profile's, 400) are far
// smaller, and the world keeps what it takes. A request past it is read to
// its end and answered 413, as one past kTextLimit.
constexpr std::size_t kFileLimit = 10 * 1024 * 1024;

// The request's query and body (`reader`'s, none for a request without one)
// as the world reads them; none, with the status that refuses it, when its
// texts are past kTextLimit (413) or its body cannot be read whole (400). The
// body is read here rather than by the server library, which refuses a form
// past its own small limit.
std::optional<FixtureRequest> fixtureRequest(const httplib::Request& request, const httplib::ContentReader* reader,
                                             int& refusal) {
    FixtureRequest fixture{request.method, request.path, {}, request.get_header_value(kTokenHeader),
                           request.get_header_value("Host")};
    for (const auto& [name, value] : request.params) fixture.fields.emplace_back(name, value);
    std::size_t texts = 0;
    std::size_t files = 0;
    // Past a limit the rest is read and dropped, so the connection stays whole.
    const auto counted = [](std::size_t& count, std::size_t limit, std::string& into, const char* data,
                            std::size_t size) {
        count += size;
        if (count <= limit) into.append(data, size);
        return true;
    };
    bool whole = true;
    if (!reader) {
        return fixture;
    } else if (request.is_multipart_form_data()) {
        // A multipart form (a review with its photo) carries its text fields as parts.
        std::vector<httplib::MultipartFormData> parts;
        whole = (*reader)(
            [&parts](const httplib::MultipartFormData& part) {
                parts.push_back(part);
                return true;
            },
            [&](const char* data, std::size_t size) {
                if (parts.empty()) return false;
                if (parts.back().filename.empty()) return counted(texts, kTextLimit, parts.back().content, data, size);
                return counted(files, kFileLimit, parts.back().content, data, size);
            });
        for (auto& part : parts) {
            if (part.filename.empty()) fixture.fields.emplace_back(part.name, std::move(part.content));
            else fixture.files.emplace_back(part.name, std::move(part.content));
        }
    } else {
        std::string body;
        whole = (*reader)([&](const char* data, std::size_t size) { return counted(texts, kTextLimit, body, data, size); });
        if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
            for (std::size_t start = 0; start < body.size();) {
                auto end = body.find('&', start);
                if (end == std::string::npos) end = body.size();
                const std::string_view field(body.data() + start, end - start);
                const auto equals = field.find('=');
                if (!field.empty()) {
                    // As a form writes them: "%XX" as its byte, "+" as a space.
                    const auto decoded = [](std::string_view part) {
                        return httplib::detail::decode_url(std::string(part), true);
                    };
                    fixture.fields.emplace_back(decoded(field.substr(0, equals)),
                                                equals == std::string_view::npos ? std::string()
                                                                                 : decoded(field.substr(equals + 1)));
                }
                start = end + 1;
            }
    }
    refusal = texts > kTextLimit || files > kFileLimit ? 413 : whole ? 0 : 400;
    if (refusal) return std::nullopt;
    return fixture;
}

void answer(FixtureState& fixtures, const ServerClock& clock, const httplib::Request& request,
            const httplib::ContentReader* reader, httplib::Response& response) {
    int refusal = 0;
    const auto asked = fixtureRequest(request, reader, refusal);
    if (!asked) {
        response.status = refusal;
        return;
    }
    auto reply = fixtures.answer(*asked, clock.now(), request.get_header_value(std::string(fixture_idempotency::kHeader)));
    if (!reply) {
        std::cerr << "fixture-api: no fixture for " << request.method << " " << request.path << "\n";
        response.status = 404;
        response.set_content(FixtureState::notFoundBody(), "application/json");
        return;
    }
    if (!reply->fault.empty()) std::cerr << "fixture-api: " << reply->fault << "\n";
    response.status = reply->status;
    response.set_content(reply->body, reply->contentType);
}

// `value` as one word of a shell's assignment: as it is when it holds
// nothing a shell reads apart (the paths of a plain data folder, so a reader
// of the lines alone gets them too), else in single quotes, a quote in it
// closed, escaped and opened again. So a data folder's path with blanks,
// newlines, quotes or any other bytes reaches a shell that sources the info
// byte for byte, and nothing of it runs.
std::string shellWord(const std::string& value) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_./:@%+,-";
    if (!value.empty() && value.find_first_not_of(plain) == std::string::npos) return value;
    std::string word = "'";
    for (const char c : value) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

// Whether the server serves yet, and whether it is stopping, for an answer
// it holds: the stop cuts the hold short, so a slow answer never delays the
// end of the run. A request is answered only once the server serves: the
// port is known as the info is written, a moment before the kept world is
// written from then on, and a change answered in that moment would be kept
// only after its answer was sent (its failed write said late).
struct StopWatch {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool served = false;

    // Holds for `milliseconds`; false when the server began to stop meanwhile.
    bool hold(int milliseconds) {
        std::unique_lock lock(mutex);
        return !changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping; });
    }
    // Holds until the server serves; false when it stops first.
    bool awaitServing() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return served || stopping; });
        return served;
    }
    void serving() {
        {
            const std::lock_guard lock(mutex);
            served = true;
        }
        changed.notify_all();
    }
    void stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
    }
};

// What the server says of its kept world as it arises (a write that
// fails, one that works again): held while the server starts, so a start
// that stops says only why it stopped, and said once it serves (its info
// written), and at once from then on.
// Each line goes out whole, in one write: the standard error is the run's,
// which the application writes to at the same moments, and a line cut in
// two would let one of its lines in between.
class Notices {
public:
    void say(const std::string& line) {
        const std::lock_guard lock(mutex_);
        if (serving_) std::cerr << (line + "\n") << std::flush;
        else held_.push_back(line);
    }
    void serving() {
        const std::lock_guard lock(mutex_);
        for (const auto& line : held_) std::cerr << (line + "\n");
        std::cerr << std::flush;
        held_.clear();
        serving_ = true;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> held_;
    bool serving_ = false;
};

// The words ending every line of a start that stops.
constexpr const char* kNoStart = "; the server does not start";

int serve(int argc, char** argv) {
    std::filesystem::path folder = KOZ_FIXTURES_DIR;
    std::string infoFile;
    std::string stateFile;
    bool listRoutes = false;
    std::string parentText;
    int parentHandle = -1;
    bool checkOnly = false;
    const char* delaySetting = std::getenv("KOZ_FIXTURE_DELAY_MS");
    std::string delayText = delaySetting ? delaySetting : "";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--fixtures" && i + 1 < argc) {
            folder = argv[++i];
        } else if (argument == "--info" && i + 1 < argc) {
            infoFile = argv[++i];
        } else if (argument == "--state" && i + 1 < argc) {
            stateFile = argv[++i];
        } else if (argument == "--delay-ms" && i + 1 < argc) {
            delayText = argv[++i];
        } else if (argument == "--parent" && i + 1 < argc) {
            parentText = argv[++i];
        } else if (argument == "--routes") {
            listRoutes = true;
        } else if (argument == "--check") {
            checkOnly = true;
        } else {
            std::cerr << "usage: fixture-api [--fixtures DIR] [--info FILE] [--state FILE] [--delay-ms N] [--parent PID] [--routes] [--check]\n";
            return 2;
        }
    }
    if (!parentText.empty()) {
        pid_t parent = 0;
        const auto [end, error] = std::from_chars(parentText.data(), parentText.data() + parentText.size(), parent);
        if (error != std::errc() || end != parentText.data() + parentText.size() || parent <= 1) {
            std::cerr << "fixture-api: --parent is the id of the process that started the server, not " << parentText
                      << "\n";
            return 2;
        }
        // Asked for before the parent is looked at, so a parent that goes
        // at any moment is seen by one or the other: its end stops the
        // server as SIGTERM does.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        parentHandle = openParent(parent);
        if (const pid_t actual = ::getppid(); actual != parent) {
            // Named wrongly, or the process that started the server is gone already.
            std::cerr << "fixture-api: --parent " << parent
                      << " is not the process that started the server (its parent is " << actual << ")\n";
            return 2;
        }
    }
    // The phone's zone and clock are read before anything else, as the phone
    // reads them, so a setting the phone would refuse stops the server, with
    // the phone's own line, before it reads or writes the folder.
    const char* zoneSetting = std::getenv("KOZ_DEVICE_TIME_ZONE");
    std::string zoneError;
    const auto zone = readDeviceTimeZone(zoneSetting ? zoneSetting : "", zoneError);
    if (!zone) {
        std::cerr << "fixture-api: " << zoneError << "\n";
        return 2;
    }
    std::optional<double> pinnedNow;
    if (const char* pinned = std::getenv("KOZ_DEVICE_NOW"); pinned && *pinned) {
        std::string error;
        pinnedNow = readDeviceNow(pinned, *zone, error);
        if (!pinnedNow) {
            std::cerr << "fixture-api: " << error << "\n";
            return 2;
        }
    }
    int delayMilliseconds = 0;
    if (!delayText.empty()) {
        const auto [end, error] = std::from_chars(delayText.data(), delayText.data() + delayText.size(), delayMilliseconds);
        if (error != std::errc() || end != delayText.data() + delayText.size() || delayMilliseconds < 0 ||
            delayMilliseconds > 60'000) {
            std::cerr << "fixture-api: the delay is a number of milliseconds from 0 to 60000, not " << delayText << "\n";
            return 2;
        }
    }
    if (checkOnly) return 0;
    // Before any thread is made, so the fork copies the main thread alone.
    startGuard(parentHandle, argv[0]);

    // Declared before anything it notes, so it outlives every removal of
    // what is inside the folder (the run's folder, the info's).
    StartTraces traces;
    if (!stateFile.empty()) {
        // The data folder is made here, once the settings are read, so a run
        // they stop leaves no folder behind; private, as the application
        // makes it (a folder that cannot be made is said by its lock, below).
        // It is the one the path names as the server starts: given through a
        // link, every file of it is opened in the folder the link names then.
        std::error_code failed;
        const auto named = std::filesystem::absolute(stateFile, failed);
        if (!failed) traces.beforeFolder(named.parent_path());
        if (!failed && std::filesystem::create_directories(named.parent_path(), failed))
            std::filesystem::permissions(named.parent_path(), std::filesystem::perms::owner_all, failed);
        // A folder that cannot be made is said by its own name, not by the
        // lock that then cannot be taken in it.
        if (std::error_code link; std::filesystem::is_symlink(named.parent_path(), link) &&
                                  !std::filesystem::exists(named.parent_path(), link)) {
            std::cerr << "fixture-api: cannot make the data folder " << named.parent_path().string()
                      << ": is a link to nothing (" << std::filesystem::read_symlink(named.parent_path(), link).string()
                      << ")\n";
            return 4;
        }
        if (char* real = ::realpath(named.parent_path().c_str(), nullptr)) {
            stateFile = (std::filesystem::path(real) / named.filename()).string();
            std::free(real);
        }
    }
    if (stopAsked()) return kStopped;
    FixtureState fixtures;
    if (std::string error; !fixtures.load(folder, error)) {
        std::cerr << "fixture-api: " << error << "\n";
        return 1;
    }
    if (stopAsked()) return kStopped;
    if (listRoutes) {
        for (const auto& line : fixtures.worldRoutes()) std::cout << line << "\n";
        return 0;
    }
    const ServerClock clock(pinnedNow);
    Notices notices;
    if (!stateFile.empty()) {
        // Before the kept world is read, set aside or cleaned: a second
        // server on the folder would write its world over this one's.
        const auto folder = std::filesystem::absolute(stateFile).parent_path();
        std::string reason;
        traces.beforeLock(folder / "fixture-api.lock");
        switch (DataDirectory::holdFolder(folder.string(), "fixture-api.lock", reason)) {
        case DataDirectory::Hold::held:
            traces.lockHeld();
            break;
        case DataDirectory::Hold::inUse:
            std::cerr << "fixture-api: the data folder " << folder.string() << " is in use by another run\n";
            return 3;
        case DataDirectory::Hold::unavailable:
        case DataDirectory::Hold::noFolder:
            std::cerr << "fixture-api: cannot take the lock " << reason << "\n";
            return 4;
        }
        if (stopAsked()) return kStopped;
        fixtures.setNoticeSink([&notices](const std::string& line) { notices.say(line); });
        // A kept world set aside is said at once: the folder has changed,
        // whether the start then goes on or not.
        std::string notice;
        fixtures.keepIn(stateFile, clock.start(), notice);
        if (!notice.empty()) std::cerr << notice << "\n" << std::flush;
    }
    if (stopAsked()) return kStopped;
    fixtures.startRun(clock.start());
    InfoFolder infoFolder;
    if (std::string error; !infoFile.empty() && !infoFolder.make(infoFile, error)) {
        std::cerr << "fixture-api: cannot make the folder of the info file " << error << kNoStart << "\n";
        return 1;
    }
    std::string runFolderError;
    const std::filesystem::path runFolder = makeRunFolder(stateFile, infoFile, runFolderError);
    if (runFolder.empty()) {
        std::cerr << "fixture-api: cannot make the folder of the run's certificates and login " << runFolderError
                  << kNoStart << "\n";
        return 1;
    }
    // Whatever ends the run from here, its login and certificates go with it.
    struct RunFolderRemoval {
        std::filesystem::path folder;
        ~RunFolderRemoval() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } runFolderRemoval{runFolder};
    if (stopAsked()) return kStopped;
    StopWatch stopWatch;
    LocalHTTPServer server(LocalHTTPServer::Scheme::https, runFolder.string());
    // A start that stops once the server listens lets go of what it holds
    // before the server waits for its threads.
    struct StopWatchEnd {
        StopWatch& watch;
        ~StopWatchEnd() { watch.stop(); }
    } stopWatchEnd{stopWatch};
    // The real-time channels of the chat, on a loopback WebSocket server.
    LocalPusherServer pusher;
    if (!pusher.start()) {
        std::cerr << "fixture-api: cannot start the real-time server" << kNoStart << "\n";
        return 1;
    }
    // However the start or the run ends, both servers stop before anything
    // their handlers use goes.
    struct ServersStop {
        LocalHTTPServer& server;
        LocalPusherServer& pusher;
        ~ServersStop() {
            server.stop();
            pusher.stop();
        }
    } serversStop{server, pusher};
    // A room's channel is authorised for an account only, as the API does:
    // the channel must be the room's, the token an account's.
    server.server().Post(kPusherAuthPath,
                         [&](const httplib::Request& request, httplib::Response& response) {
                             const std::string channel = request.get_param_value("channel_name");
                             const std::string socketID = request.get_param_value("socket_id");
                             if (!fixtures.isTraveller(request.get_param_value("api_token")) ||
                                 channel != "private-" + std::string(request.matches[1]) || socketID.empty()) {
                                 response.status = 403;
                                 response.set_content(R"({"error":"forbidden"})", "application/json");
                                 return;
                             }
                             response.set_content(pusher.authorizationDocument(socketID, channel), "application/json");
                         });
    // The console's "realtime" command: {"room", "event", "data" (JSON text)}
    // sends that event on the room's channel. One the world does not keep
    // (FixtureState::guideEvent) is answered 400 with its one line, which
    // standard error shows too, and is neither kept nor sent.
    server.server().Post(kRealtimePath, [&](const httplib::Request& request, httplib::Response& response) {
        auto body = worldParse<nlohmann::json>(request.body);
        const bool usable = body.is_object() && body.contains("room") && body["room"].is_string() &&
                            body.contains("event") && body["event"].is_string() && body.contains("data") &&
                            body["data"].is_string();
        std::string refusal = usable ? "" : "the guide's event is refused: room, event and data are texts";
        if (usable)
            fixtures.guideEvent(body["room"].get<std::string>(), body["event"].get<std::string>(),
                                body["data"].get<std::string>(), &refusal);
        if (!refusal.empty()) {
            std::cerr << "fixture-api: " << refusal << "\n";
            response.status = 400;
            response.set_content(nlohmann::json{{"error", refusal}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                 "application/json");
            return;
        }
        const int sent = pusher.trigger("private-" + body["room"].get<std::string>(), body["event"].get<std::string>(),
                                        body["data"].get<std::string>());
        response.set_content(nlohmann::json{{"sent", sent}}.dump(), "application/json");
    });
    auto answerer = [&fixtures, &clock](const httplib::Request& request, httplib::Response& response) {
        answer(fixtures, clock, request, nullptr, response);
    };
    auto bodyAnswerer = [&fixtures, &clock](const httplib::Request& request, httplib::Response& response,
                                            const httplib::ContentReader& reader) {
        answer(fixtures, clock, request, &reader, response);
    };
    // {"failing": true} has every answer from then on but the server's own
    // routes (these two and the channel's authorisation's) cut off after
    // its head, as a network that drops the connection midway does, until
    // {"failing": false}: the application's loads fail at once, with no
    // time-out to wait for, and answer again when it is turned off. With
    // "paths" (texts), only a request to one of them fails (one ending in
    // "/*": any path below it),
    // so one of a screen's loads fails while the others answer; with
    // "refusal" (a text), those requests are answered 400 with the
    // marketplace's envelope holding it, the server's own words, in place of
    // an answer cut off.
    struct Failing {
        bool on = false;
        std::vector<std::string> paths;
        std::optional<std::string> refusal;
        bool fails(const std::string& path) const {
            if (!on) return false;
            if (paths.empty()) return true;
            for (const auto& each : paths) {
                if (path == each) return true;
                if (each.ends_with("/*") && path.starts_with(std::string_view(each).substr(0, each.size() - 1)))
                    return true;
            }
            return false;
        }
    };
    std::mutex failingMutex;
    Failing failing;
    server.server().Post(kFailingPath, [&failing, &failingMutex](const httplib::Request& request,
                                                                  httplib::Response& response) {
        auto body = worldParse<nlohmann::json>(request.body);
        Failing asked;
        bool formed = body.is_object() && body.contains("failing") && body["failing"].is_boolean();
        if (formed && body.contains("paths")) {
            formed = body["paths"].is_array();
            for (const auto& each : formed ? body["paths"] : nlohmann::json::array()) {
                if (!each.is_string() || !each.get_ref<const std::string&>().starts_with("/")) formed = false;
                else asked.paths.push_back(each.get<std::string>());
            }
        }
        if (formed && body.contains("refusal")) {
            formed = body["refusal"].is_string();
            if (formed) asked.refusal = body["refusal"].get<std::string>();
        }
        if (!formed) {
            response.status = 400;
            response.set_content(
                R"({"error":"failing is true or false, paths a list of paths, refusal a text"})",
                "application/json");
            return;
        }
        asked.on = body["failing"].get<bool>();
        const std::lock_guard lock(failingMutex);
        failing = asked.on ? std::move(asked) : Failing{};
        response.set_content(nlohmann::json{{"failing", failing.on}}.dump(), "application/json");
    });
    // Before any route, so every answer is late alike: fixtures, the
    // channel's authorisation and the console's real-time events.
    const std::regex pusherAuth(kPusherAuthPath);
    server.server().set_pre_routing_handler([delayMilliseconds, &stopWatch, &failing, &failingMutex, &pusherAuth](
                                                const httplib::Request& request, httplib::Response& response) {
        if (!stopWatch.awaitServing() || (delayMilliseconds > 0 && !stopWatch.hold(delayMilliseconds))) {
            response.status = 503;
            return httplib::Server::HandlerResponse::Handled;
        }
        if (request.path.starts_with("/__fixture/") || std::regex_match(request.path, pusherAuth))
            return httplib::Server::HandlerResponse::Unhandled;
        std::optional<std::string> refusal;
        {
            const std::lock_guard lock(failingMutex);
            if (!failing.fails(request.path)) return httplib::Server::HandlerResponse::Unhandled;
            refusal = failing.refusal;
        }
        if (refusal) {
            response.status = 400;
            response.set_content(travellerRefusal(400, *refusal).dump(), "application/json");
            return httplib::Server::HandlerResponse::Handled;
        }
        // A head that promises a body the connection then loses.
        response.set_content_provider(
            64, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return httplib::Server::HandlerResponse::Handled;
    });
    // A handler that reads its own body is asked before the others, so the
    // three above are left out of it.
    const std::string everyOtherPath =
        std::string("(?!(?:") + kPusherAuthPath + "|" + kRealtimePath + "|" + kFailingPath + ")$).*";
    server.server().Get(".*", answerer);
    server.server().Post(everyOtherPath, bodyAnswerer);
    server.server().Put(".*", bodyAnswerer);
    server.server().Delete(".*", bodyAnswerer);
    if (!server.start()) {
        std::cerr << "fixture-api: cannot listen on 127.0.0.1" << kNoStart << "\n";
        return 1;
    }
    if (stopAsked()) return kStopped;
    const auto login = fixtures.travellerLogin(clock.now());
    const std::string loginFile = (runFolder / "session.json").string();
    std::string loginError = "the world has no traveller";
    if (!login || !DataDirectory::writeFileAtomically(loginFile, *login, 0600, loginError)) {
        std::cerr << "fixture-api: cannot write the traveller's login " << loginFile << " (" << loginError << ")"
                  << kNoStart << "\n";
        return 1;
    }
    if (stopAsked()) return kStopped;
    const std::string info = "KOZ_API_HOST=127.0.0.1:" + std::to_string(server.port()) +
                             "\nKOZ_EXTRA_CA_FILE=" + shellWord(server.caFile()) +
                             "\nKOZ_PUSHER_HOST=" + pusher.hostSetting() + "\nKOZ_SESSION_FILE=" + shellWord(loginFile) +
                             "\n";
    std::cout << info << std::flush;
    if (std::string error; !infoFile.empty() && !DataDirectory::writeFileAtomically(infoFile, info, 0600, error)) {
        std::cerr << "fixture-api: cannot write the info file " << infoFile << " (" << error << ")" << kNoStart << "\n";
        return 1;
    }
    traces.serving();
    notices.serving();
    // Only now, with nothing left that could stop the start: a world kept
    // by a run that never served would fix the folder's first day.
    fixtures.serving();
    stopWatch.serving();
    int received = 0;
    const sigset_t stops = stopSignals();
    sigwait(&stops, &received);
    stopWatch.stop();
    // No answer changes the world from here on: what could not be kept is
    // tried once more, and only a try that fails now loses it.
    server.stop();
    pusher.stop();
    fixtures.keepAtStop();
    // The run ends whatever stands at the name now: a removal that fails is no exception.
    if (std::error_code ignored; !infoFile.empty()) std::filesystem::remove(infoFile, ignored);
    return 0;
}

}  // namespace

// Whatever a start cannot do (a certificate that cannot be written on a
// full disk, anything a library throws) ends it with one line and status 1,
// every folder it made removed on the way out.
// A stop signal the start was cut short by (or one that came as it
// stopped for another cause) ends the process by that signal, once the
// start has removed what it made.
int main(int argc, char** argv) {
    const sigset_t stops = stopSignals();
    ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // The guard of a server whose parent is watched (startGuard).
    if (argc == 3 && std::string_view(argv[1]) == kGuardArgument) return guard(argv[2]);
    int status = 1;
    try {
        status = serve(argc, argv);
    } catch (const std::exception& failure) {
        std::cerr << "fixture-api: " << failure.what() << kNoStart << "\n";
    } catch (...) {
        std::cerr << "fixture-api: an unknown failure" << kNoStart << "\n";
    }
    stopGuard();
    std::cout.flush();
    std::cerr.flush();
    const timespec now{};
    if (const int signal = ::sigtimedwait(&stops, nullptr, &now); signal > 0) TerminationSignals::endBy(signal);
    return status;
}
