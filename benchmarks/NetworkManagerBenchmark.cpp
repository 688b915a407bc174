// Cost of the client over a bare libcurl transfer: sequential GETs of one
// small JSON envelope from a loopback server, through KOZNetworkManager (each
// completion awaited on the main run loop, as the application does) and
// through one reused curl easy handle. The ratio of the two per-request times
// is printed at the end.
#include "KOZNetworkManager/KOZNetworkManager.h"
#include "benchmarks/BenchReport.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/net/NetworkReachabilityManager.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kBody = R"({"result":{"status":200,"message":"ok","code":0},"data":{"id":1,"name":"Seoul tour"}})";

struct Server {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    Server() {
        // Without it, the server's separate header and body writes wait on the
        // client's delayed acknowledgement, and every request costs ~40 ms of
        // idle time that would drown both measurements.
        server.set_tcp_nodelay(true);
        // One connection for the whole run: reconnecting every few requests
        // (the server's default) is noise for both sides.
        server.set_keep_alive_max_count(1'000'000);
        server.Get("/v2/offers", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kBody, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        server.stop();
        thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/v2/offers"; }
};

Server& server() {
    static Server instance;
    return instance;
}

// Best (lowest) seconds per request seen over the runs of each benchmark.
double bestManager = std::numeric_limits<double>::infinity();
double bestCurl = std::numeric_limits<double>::infinity();
// Medians of the paired benchmark's rounds.
koz_bench::Paired paired;

std::shared_ptr<KOZNetworkManager> makeManager() {
    // The route watch is not what is measured; without it no loss can cancel
    // the run half-way.
    NetworkReachabilityManager::setSourceFactory([] { return std::unique_ptr<NetworkReachabilityManager::Source>(); });
    auto manager = std::make_shared<KOZNetworkManager>();
    manager->setHeader(std::string("benchmark-token"), "traveler");
    return manager;
}

// One GET through the client, waited for on the main run loop; false on failure.
bool managerGET(KOZNetworkManager& manager, const std::string& url) {
    bool done = false, ok = false;
    manager.GET(url, std::nullopt, [&](const KOZResult& result) {
        ok = result.has_value();
        done = true;
    });
    RunLoop::main().runUntil([&] { return done; }, 10);
    return ok;
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// A reused easy handle sending what the client sends: the URL and the token.
class CurlGET {
public:
    explicit CurlGET(const std::string& url) : curl_(curl_easy_init()), url_(url) {
        curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body_);
        headers_ = curl_slist_append(nullptr, "KOZ-API-Auth-Token: benchmark-token");
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    }
    ~CurlGET() {
        curl_slist_free_all(headers_);
        curl_easy_cleanup(curl_);
    }
    bool operator()() {
        body_.clear();
        return curl_easy_perform(curl_) == CURLE_OK && !body_.empty();
    }

private:
    CURL* curl_;
    std::string url_;
    std::string body_;
    curl_slist* headers_ = nullptr;
};

void BM_KOZNetworkManagerGET(benchmark::State& state) {
    auto manager = makeManager();
    const std::string url = server().url();
    std::int64_t failures = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!managerGET(*manager, url)) ++failures;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (state.iterations() > 0) bestManager = std::min(bestManager, seconds / static_cast<double>(state.iterations()));
    state.counters["failures"] = static_cast<double>(failures);
    if (failures > 0) state.SkipWithError("requests failed");
}

void BM_CurlEasyGET(benchmark::State& state) {
    CurlGET get(server().url());
    std::int64_t failures = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!get()) ++failures;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (state.iterations() > 0) bestCurl = std::min(bestCurl, seconds / static_cast<double>(state.iterations()));
    state.counters["failures"] = static_cast<double>(failures);
    if (failures > 0) state.SkipWithError("requests failed");
}

// Both ways in paired rounds, the order alternating, so that a busy machine
// slows both alike; the ratio is the median of the rounds' ratios.
void BM_PairedRatio(benchmark::State& state) {
    constexpr int kRounds = 21;
    constexpr int kPerRound = 200;
    auto manager = makeManager();
    CurlGET get(server().url());
    const std::string url = server().url();
    std::int64_t failures = 0;
    auto perRequest = [&](auto&& one) {
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < kPerRound; ++i) failures += one() ? 0 : 1;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / kPerRound;
    };
    for (auto _ : state) {
        paired = koz_bench::pairedRounds(
            kRounds, [&] { return perRequest([&] { return managerGET(*manager, url); }); },
            [&] { return perRequest([&] { return get(); }); });
    }
    state.counters["curl_us"] = paired.anchor * 1e6;
    state.counters["manager_us"] = paired.ours * 1e6;
    state.counters["ratio"] = paired.ratio;
    state.counters["failures"] = static_cast<double>(failures);
    if (failures > 0) {
        paired = {};
        state.SkipWithError("requests failed");
    }
}

constexpr int kRequests = 2000;

BENCHMARK(BM_CurlEasyGET)->Iterations(kRequests)->Repetitions(5)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KOZNetworkManagerGET)->Iterations(kRequests)->Repetitions(5)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairedRatio)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (bestManager < std::numeric_limits<double>::infinity() && bestCurl < std::numeric_limits<double>::infinity()) {
        std::printf("\nper request (best run of %d sequential GETs): KOZNetworkManager %.1f us, bare libcurl %.1f us, "
                    "ratio %.3f (goal <= 1.10)\n",
                    kRequests, bestManager * 1e6, bestCurl * 1e6, bestManager / bestCurl);
    }
    if (paired.ratio > 0) {
        std::printf("paired rounds: median ratio %.3f (goal <= 1.10)\n", paired.ratio);
        koz_bench::printRow("framework GET, wall per request (bare libcurl)", paired.ours * 1e6, paired.anchor * 1e6,
                            "us", paired.ratio, "ratio <= 1.10");
    }
    return 0;
}
