// The local marketplace API: the loopback TLS server of the tests, answering
// from the bundled fixtures, so the application can be run without the real
// servers.
//
//   fixture-api [--fixtures DIR] [--info FILE]
//
// It listens on 127.0.0.1 and an ephemeral port with a certificate signed by
// a CA made for this run. Once it serves, it prints (and writes to FILE, made
// whole in one rename) two lines a shell can source:
//   KOZ_API_HOST=127.0.0.1:<port>
//   KOZ_EXTRA_CA_FILE=<the CA's PEM file>
// DIR/routes.json maps "METHOD /path" (a last segment "*" matches any one
// segment) to a fixture file in DIR; anything else answers an empty success
// envelope. It serves until SIGINT or SIGTERM, then removes its CA.
#include "tools/loopback/RecordingServer.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::atomic<bool> stopRequested{false};

void requestStop(int) { stopRequested = true; }

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Loads every route of the manifest; false (with a line on stderr) when the
// manifest or a fixture it names cannot be read.
bool loadRoutes(RecordingServer& server, const std::filesystem::path& folder) {
    auto manifestText = readFile(folder / "routes.json");
    if (!manifestText) {
        std::cerr << "fixture-api: no routes.json in " << folder << "\n";
        return false;
    }
    auto manifest = nlohmann::json::parse(*manifestText, nullptr, false);
    if (!manifest.is_object()) {
        std::cerr << "fixture-api: routes.json is not a JSON object\n";
        return false;
    }
    for (const auto& [key, file] : manifest.items()) {
        if (!file.is_string()) {
            std::cerr << "fixture-api: route " << key << " does not name a file\n";
            return false;
        }
        auto body = readFile(folder / file.get<std::string>());
        if (!body || nlohmann::json::parse(*body, nullptr, false).is_discarded()) {
            std::cerr << "fixture-api: fixture " << file.get<std::string>() << " is missing or not JSON\n";
            return false;
        }
        server.setReply(key, RecordingServer::Reply{200, "application/json", *body});
    }
    return true;
}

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
    std::filesystem::path fixtures = KOZ_FIXTURES_DIR;
    std::string infoFile;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--fixtures" && i + 1 < argc) {
            fixtures = argv[++i];
        } else if (argument == "--info" && i + 1 < argc) {
            infoFile = argv[++i];
        } else {
            std::cerr << "usage: fixture-api [--fixtures DIR] [--info FILE]\n";
            return 2;
        }
    }

    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);

    RecordingServer server(LocalHTTPServer::Scheme::https);
    server.setRecording(false);
    server.setReply(RecordingServer::Reply{200, "application/json",
                                           R"({"result":{"status":200,"message":"","code":0},"data":{}})"});
    if (!loadRoutes(server, fixtures)) return 1;
    if (!server.start()) {
        std::cerr << "fixture-api: could not listen on 127.0.0.1\n";
        return 1;
    }
    const std::string info = "KOZ_API_HOST=127.0.0.1:" + std::to_string(server.port()) +
                             "\nKOZ_EXTRA_CA_FILE=" + server.caFile() + "\n";
    std::cout << info << std::flush;
    if (!infoFile.empty() && !writeInfo(infoFile, info)) {
        std::cerr << "fixture-api: cannot write " << infoFile << "\n";
        return 1;
    }
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!infoFile.empty()) std::filesystem::remove(infoFile);
    return 0;
}
