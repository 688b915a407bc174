#include "tests/platform/net/HTTPSessionTestSupport.h"
#include "tests/support/CaseTable.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A namespace of its own: the program compiles its sources in unity batches.
namespace http_session_tests {

namespace {

// MARK: - Kept connections the server closed

// A TLS server holding each request to /gather until kBurst of them are open
// at once (or a few seconds passed), so a session's burst leaves it kBurst
// kept connections; more than libcurl's own resends on kept connections use.
// It counts what reaches /after by method.
class ClosedKeptConnections : public testing::Test {
protected:
    static constexpr int kBurst = 7;

    struct Gate {
        std::mutex mutex;
        std::condition_variable arrivals;
        int gathered = 0;
        std::set<int> remotePorts;
        std::map<std::string, int> after;
    };

    void SetUp() override {
        auto& s = server_.server();
        s.Get("/gather", [gate = gate_](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(gate->mutex);
            ++gate->gathered;
            gate->remotePorts.insert(request.remote_port);
            gate->arrivals.notify_all();
            gate->arrivals.wait_for(lock, 3s, [&] { return gate->gathered >= kBurst; });
            response.set_content("{}", "application/json");
        });
        auto after = [gate = gate_](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(gate->mutex);
                ++gate->after[request.method];
            }
            response.set_content("{\"after\":true}", "application/json");
        };
        s.Get("/after", after);
        s.Put("/after", after);
        s.Post("/after", after);
        s.Delete("/after", after);
        ASSERT_TRUE(server_.start());
        session_ = HTTPSession::make(configured([&](auto& c) { c.extraCAFile = server_.caFile(); }));
    }

    // kBurst requests at once; true when each succeeded on a connection of its own.
    bool keepBurstOfConnections() {
        std::vector<std::shared_ptr<std::optional<DataResponse>>> received;
        for (int i = 0; i < kBurst; ++i) {
            received.push_back(std::make_shared<std::optional<DataResponse>>());
            session_->request(url(server_.url("/gather")), HTTPMethod::GET, std::nullopt, {})
                ->responseJSON([slot = received.back()](const DataResponse& response) { *slot = response; });
        }
        if (!runMainUntil([&] { return std::ranges::all_of(received, [](auto& r) { return r->has_value(); }); })) {
            return false;
        }
        std::lock_guard lock(gate_->mutex);
        return std::ranges::all_of(received, [](auto& r) { return bool((*r)->result); }) &&
               gate_->remotePorts.size() == static_cast<std::size_t>(kBurst);
    }

    int reachedAfter(std::string_view method) {
        std::lock_guard lock(gate_->mutex);
        auto found = gate_->after.find(std::string(method));
        return found == gate_->after.end() ? 0 : found->second;
    }

    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
    LocalHTTPServer server_{LocalHTTPServer::Scheme::https};
    std::shared_ptr<HTTPSession> session_;
};

struct ClosedKeptCase {
    const char* name;
    HTTPMethod method;
};

const ClosedKeptCase kClosedKeptCases[] = {
    {"Get", HTTPMethod::GET},
    {"Put", HTTPMethod::PUT},
    {"Post", HTTPMethod::POST},
    {"Delete", HTTPMethod::DELETE},
};

class ClosedKeptConnectionsByMethod : public ClosedKeptConnections,
                                      public WithCase<ClosedKeptCase> {};

// The restart closes every connection the session keeps; the next request
// reaches the new server once and gets its answer, whatever its method.
CASE_TEST(ClosedKeptConnectionsByMethod, TheNextRequestStillReachesARestartedServerOnce) {
    const ClosedKeptCase& c = GetParam();
    ASSERT_TRUE(keepBurstOfConnections());
    ASSERT_TRUE(server_.restart());

    auto received = std::make_shared<std::optional<DataResponse>>();
    session_->request(url(server_.url("/after")), c.method, std::nullopt, {})
        ->responseJSON([received](const DataResponse& response) { *received = response; });
    ASSERT_TRUE(runMainUntil([&] { return received->has_value(); }));
    const DataResponse& response = **received;
    ASSERT_TRUE(response.result) << response.result.error().description;
    EXPECT_EQ(*response.result, JSON::object({{"after", true}}));
    EXPECT_EQ(reachedAfter(httpMethodName(c.method)), 1);
}

INSTANTIATE_CASES(Methods, ClosedKeptConnectionsByMethod, kClosedKeptCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Accepts connections on 127.0.0.1 and closes each as soon as a request's
// head has arrived, answering nothing.
class SilentServer {
public:
    SilentServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            while (true) {
                const int connection = ::accept(listener_, nullptr, nullptr);
                if (connection < 0) return;
                std::string head;
                char buffer[512];
                while (head.find("\r\n\r\n") == std::string::npos) {
                    const ssize_t got = ::read(connection, buffer, sizeof buffer);
                    if (got <= 0) break;
                    head.append(buffer, static_cast<std::size_t>(got));
                }
                if (!head.empty()) ++requests_;
                ::close(connection);
            }
        });
    }
    ~SilentServer() {
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
    }
    int port() const { return port_; }
    int requests() const { return requests_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// Only a request that died on kept connections goes again: one that a
// server dropped on a new connection is reported lost, and sent once.
TEST(DroppedRequest, OnANewConnectionIsConnectionLostAndSentOnce) {
    SilentServer server;
    ASSERT_NE(server.port(), 0);
    auto session = HTTPSession::make();
    auto received = std::make_shared<std::optional<DataResponse>>();
    session->request(url("http://127.0.0.1:" + std::to_string(server.port()) + "/after"), HTTPMethod::PUT, std::nullopt, {})
        ->responseJSON([received](const DataResponse& response) { *received = response; });
    ASSERT_TRUE(runMainUntil([&] { return received->has_value(); }));
    EXPECT_EQ(errorCode(**received), HTTPError::networkConnectionLost);
    EXPECT_EQ(server.requests(), 1);
}

}  // namespace

}  // namespace http_session_tests
