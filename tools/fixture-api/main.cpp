// The local marketplace API: a loopback TLS server answering from the
// bundled fixtures, so the application can be run without the real servers.
//
//   fixture-api [--fixtures DIR] [--info FILE] [--delay-ms N]
//
// --delay-ms N (or KOZ_FIXTURE_DELAY_MS=N) holds every answer N milliseconds
// before it is made, as a slow network or a busy server would, so what the
// application prints can be checked not to depend on how fast answers come.
// It listens on 127.0.0.1 and an ephemeral port with a certificate signed by
// a CA made for this run, beside a loopback real-time channel server. Once it
// serves, it prints (and writes to FILE, made whole in one rename) three lines
// a shell can source:
//   KOZ_API_HOST=127.0.0.1:<port>
//   KOZ_EXTRA_CA_FILE=<the CA's PEM file>
//   KOZ_PUSHER_HOST=ws://127.0.0.1:<port>
// A room's channel is authorised for the fixture traveller at
// POST /<version>/messenger/rooms/<id>/pusher-auth, and POST /__fixture/realtime
// with {"room", "event", "data"} sends an event on a room's channel.
// It serves until SIGINT or SIGTERM, then removes its CA.
//
// DIR/routes.json maps "METHOD /path" (a last segment "*" stands for any one
// segment) to what answers it: a fixture file name (a ".png" or ".jpg" one is
// served as that photo, as it is), or an object
//   {"file": "offers.json",                       the answer by default
//    "query": {"page=2": "offers_page2.json",     when the query holds all these pairs
//              "city=atlantis": {"file": "not_found.json", "status": 404}},
//    "signedIn": "session.json",                  when the fixture traveller's token comes
//    "status": 200}                               the HTTP status (default 200)
// A query variant may carry a status of its own the same way; the first
// variant (in the file's order) whose pairs all hold answers, before the
// signed-in answer (a form body's fields count as query pairs, so a change
// can answer with what it changed). A pair's value "*" holds for any value
// of that key, so a last "key_name=*" variant answers every id the variants
// before it do not know, as the real API answers an unknown id.
// The fixture traveller is DIR/session.json: its data.api_client.token is the
// one API token this server treats as signed in. "{{host}}" in a fixture
// becomes the host the request was sent to, for answers that carry whole
// addresses of this server. Any other request answers 404 with an error
// envelope the application shows, and is named on standard error.
#include "tools/loopback/LocalHTTPServer.h"
#include "tools/loopback/LocalPusherServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::atomic<bool> stopRequested{false};

void requestStop(int) { stopRequested = true; }

constexpr const char* kTokenHeader = "KOZ-API-Auth-Token";
constexpr const char* kNotFound =
    R"({"result":{"status":404,"message":"요청하신 정보를 찾을 수 없습니다.","code":0},"data":null})";

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// One answer of a route: the fixture's text and the required query pairs.
struct QueryVariant {
    std::vector<std::pair<std::string, std::string>> query;
    int status = 200;
    std::string body;
};

struct Route {
    int status = 200;
    // Photos are served as they are; everything else is JSON.
    std::string contentType = "application/json";
    std::string body;
    std::optional<std::string> signedInBody;
    std::vector<QueryVariant> byQuery;
};

class Fixtures {
public:
    // False (with a line on stderr) when the manifest or a fixture it names
    // cannot be read or is not JSON.
    bool load(const std::filesystem::path& folder) {
        folder_ = folder;
        auto manifestText = readFile(folder / "routes.json");
        if (!manifestText) return fail("no routes.json in " + folder.string());
        auto manifest = nlohmann::ordered_json::parse(*manifestText, nullptr, false);
        if (!manifest.is_object()) return fail("routes.json is not a JSON object");
        for (const auto& [key, value] : manifest.items()) {
            Route route;
            if (!readRoute(key, value, route)) return false;
            routes_[key] = std::move(route);
        }
        if (auto session = readFile(folder / "session.json")) {
            auto json = nlohmann::ordered_json::parse(*session, nullptr, false);
            const auto* token = json.is_object() ? &json["data"]["api_client"]["token"] : nullptr;
            if (token && token->is_string()) travellerToken_ = token->get<std::string>();
        }
        return true;
    }

    // Whether `token` is the fixture traveller's API token.
    bool isTraveller(const std::string& token) const { return travellerToken_ && token == *travellerToken_; }

    void answer(const httplib::Request& request, httplib::Response& response) const {
        const Route* route = find(request.method, request.path);
        if (!route) {
            std::cerr << "fixture-api: no fixture for " << request.method << " " << request.path << "\n";
            response.status = 404;
            response.set_content(kNotFound, "application/json");
            return;
        }
        const auto [status, body] = pick(*route, request);
        response.status = status;
        if (route->contentType != "application/json") {
            response.set_content(*body, route->contentType);
            return;
        }
        response.set_content(withHost(*body, request), "application/json");
    }

private:
    bool fail(const std::string& message) const {
        std::cerr << "fixture-api: " << message << "\n";
        return false;
    }

    std::optional<std::string> fixture(const nlohmann::ordered_json& name) const {
        if (!name.is_string()) return std::nullopt;
        auto body = readFile(folder_ / name.get<std::string>());
        if (!body || nlohmann::ordered_json::parse(*body, nullptr, false).is_discarded()) return std::nullopt;
        return body;
    }

    // The content type of a photo fixture, by its name's ending; none for JSON.
    static std::optional<std::string> imageType(const nlohmann::ordered_json& name) {
        if (!name.is_string()) return std::nullopt;
        const auto text = name.get<std::string>();
        if (text.ends_with(".png")) return "image/png";
        if (text.ends_with(".jpg")) return "image/jpeg";
        return std::nullopt;
    }

    bool readRoute(const std::string& key, const nlohmann::ordered_json& value, Route& route) const {
        const nlohmann::ordered_json& file = value.is_object() && value.contains("file") ? value["file"] : value;
        if (auto type = imageType(file)) {
            auto bytes = readFile(folder_ / file.get<std::string>());
            if (!bytes) return fail("route " + key + " names no readable photo");
            route.body = std::move(*bytes);
            route.contentType = *type;
            return true;
        }
        auto body = fixture(file);
        if (!body) return fail("route " + key + " names no readable JSON fixture");
        route.body = std::move(*body);
        if (!value.is_object()) return true;
        if (value.contains("status")) {
            if (!value["status"].is_number_integer()) return fail("route " + key + ": status is not a number");
            route.status = value["status"].get<int>();
        }
        if (value.contains("signedIn")) {
            route.signedInBody = fixture(value["signedIn"]);
            if (!route.signedInBody) return fail("route " + key + ": signedIn names no readable JSON fixture");
        }
        if (value.contains("query")) {
            if (!value["query"].is_object()) return fail("route " + key + ": query is not an object");
            for (const auto& [pairs, name] : value["query"].items()) {
                QueryVariant variant;
                std::istringstream items(pairs);
                for (std::string item; std::getline(items, item, '&');) {
                    const auto equals = item.find('=');
                    variant.query.emplace_back(item.substr(0, equals),
                                               equals == std::string::npos ? "" : item.substr(equals + 1));
                }
                auto variantBody = fixture(name.is_object() && name.contains("file") ? name["file"] : name);
                if (!variantBody) return fail("route " + key + ": query " + pairs + " names no readable JSON fixture");
                variant.body = std::move(*variantBody);
                if (name.is_object() && name.contains("status")) {
                    if (!name["status"].is_number_integer())
                        return fail("route " + key + ": query " + pairs + ": status is not a number");
                    variant.status = name["status"].get<int>();
                }
                route.byQuery.push_back(std::move(variant));
            }
        }
        return true;
    }

    const Route* find(const std::string& method, const std::string& path) const {
        if (auto it = routes_.find(method + " " + path); it != routes_.end()) return &it->second;
        if (auto slash = path.rfind('/'); slash != std::string::npos && slash > 0 && slash + 1 < path.size()) {
            if (auto it = routes_.find(method + " " + path.substr(0, slash + 1) + "*"); it != routes_.end())
                return &it->second;
        }
        return nullptr;
    }

    // The status and body that answer `request`.
    std::pair<int, const std::string*> pick(const Route& route, const httplib::Request& request) const {
        for (const auto& variant : route.byQuery) {
            bool all = true;
            for (const auto& [name, value] : variant.query)
                all = all && request.has_param(name) && (value == "*" || request.get_param_value(name) == value);
            if (all) return {variant.status, &variant.body};
        }
        if (route.signedInBody && travellerToken_ && request.get_header_value(kTokenHeader) == *travellerToken_)
            return {route.status, &*route.signedInBody};
        return {route.status, &route.body};
    }

    static std::string withHost(std::string body, const httplib::Request& request) {
        static const std::string marker = "{{host}}";
        const std::string host = request.get_header_value("Host");
        for (auto at = body.find(marker); at != std::string::npos; at = body.find(marker, at + host.size()))
            body.replace(at, marker.size(), host);
        return body;
    }

    std::filesystem::path folder_;
    std::map<std::string, Route> routes_;
    std::optional<std::string> travellerToken_;
};

bool writeInfo(const std::string& path, const std::string& info) {
    const std::string partial = path + ".partial";
    {
        std::ofstream file(partial, std::ios::trunc);
        if (!(file << info)) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = KOZ_FIXTURES_DIR;
    std::string infoFile;
    const char* delaySetting = std::getenv("KOZ_FIXTURE_DELAY_MS");
    std::string delayText = delaySetting ? delaySetting : "";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--fixtures" && i + 1 < argc) {
            folder = argv[++i];
        } else if (argument == "--info" && i + 1 < argc) {
            infoFile = argv[++i];
        } else if (argument == "--delay-ms" && i + 1 < argc) {
            delayText = argv[++i];
        } else {
            std::cerr << "usage: fixture-api [--fixtures DIR] [--info FILE] [--delay-ms N]\n";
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

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    Fixtures fixtures;
    if (!fixtures.load(folder)) return 1;
    LocalHTTPServer server(LocalHTTPServer::Scheme::https);
    // The real-time channels of the chat, on a loopback WebSocket server.
    LocalPusherServer pusher;
    if (!pusher.start()) {
        std::cerr << "fixture-api: could not start the real-time server\n";
        return 1;
    }
    // A room's channel is authorised for the fixture traveller only, as the
    // API does: the channel must be the room's, the token the traveller's.
    server.server().Post(R"(/[^/]+/messenger/rooms/([^/]+)/pusher-auth)",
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
    // sends that event on the room's channel.
    server.server().Post("/__fixture/realtime", [&](const httplib::Request& request, httplib::Response& response) {
        auto body = nlohmann::json::parse(request.body, nullptr, false);
        const bool usable = body.is_object() && body.contains("room") && body["room"].is_string() &&
                            body.contains("event") && body["event"].is_string() && body.contains("data") &&
                            body["data"].is_string();
        if (!usable) {
            response.status = 400;
            response.set_content(R"({"error":"room, event and data are texts"})", "application/json");
            return;
        }
        const int sent = pusher.trigger("private-" + body["room"].get<std::string>(), body["event"].get<std::string>(),
                                        body["data"].get<std::string>());
        response.set_content(nlohmann::json{{"sent", sent}}.dump(), "application/json");
    });
    auto answer = [&fixtures](const httplib::Request& request, httplib::Response& response) {
        fixtures.answer(request, response);
    };
    if (delayMilliseconds > 0) {
        // Before any route, so every answer is late alike: fixtures, the
        // channel's authorisation and the console's real-time events.
        server.server().set_pre_routing_handler([delayMilliseconds](const httplib::Request&, httplib::Response&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    server.server().Get(".*", answer);
    server.server().Post(".*", answer);
    server.server().Put(".*", answer);
    server.server().Delete(".*", answer);
    if (!server.start()) {
        std::cerr << "fixture-api: could not listen on 127.0.0.1\n";
        return 1;
    }
    const std::string info = "KOZ_API_HOST=127.0.0.1:" + std::to_string(server.port()) +
                             "\nKOZ_EXTRA_CA_FILE=" + server.caFile() + "\nKOZ_PUSHER_HOST=" + pusher.hostSetting() + "\n";
    std::cout << info << std::flush;
    if (!infoFile.empty() && !writeInfo(infoFile, info)) {
        std::cerr << "fixture-api: cannot write " << infoFile << "\n";
        return 1;
    }
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!infoFile.empty()) std::filesystem::remove(infoFile);
    server.stop();
    pusher.stop();
    return 0;
}
