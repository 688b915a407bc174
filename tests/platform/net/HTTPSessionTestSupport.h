#pragma once

#include "platform/net/HTTPSession.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The resolver's compatibility header, pulled in by httplib, defines DELETE.
#undef DELETE

// What the HTTP session's test files share: a loopback server with the
// routes the tests ask for, and the helpers that read its answers. Named,
// not anonymous, so the tests of one suite share one fixture class across files.
namespace http_session_tests {

using namespace std::chrono_literals;

// A configuration with some members changed.
inline HTTPSessionConfiguration configured(const std::function<void(HTTPSessionConfiguration&)>& change) {
    HTTPSessionConfiguration configuration;
    change(configuration);
    return configuration;
}

inline URL url(const std::string& text) {
    auto parsed = URL::fromString(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(*URL::fromString("http://invalid.invalid/"));
}

// What the server saw of one request.
struct Seen {
    std::string method;
    std::string target;
    std::string body;
    httplib::Headers headers;

    std::string header(const std::string& name) const {
        auto found = headers.find(name);
        return found == headers.end() ? std::string("<none>") : found->second;
    }
};

// The outcome of one response handler, kept alive apart from the test's
// stack so a late call cannot touch freed memory.
struct Received {
    int calls = 0;
    bool onMainThread = false;
    std::optional<DataResponse> response;
};

// Parameters whose encoding shows where they went and in which order.
inline const Variant::Map kParameters{{"b", "x y"}, {"a", 1}};

inline int errorCode(const DataResponse& response) {
    return response.result ? 0 : response.result.error().code;
}

class HTTPSessionTest : public testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        auto record = [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                seen_.push_back(Seen{request.method, request.target, request.body, request.headers});
            }
            response.set_content("{}", "application/json");
        };
        s.Get("/echo", record);
        s.Post("/echo", record);
        s.Put("/echo", record);
        s.Patch("/echo", record);
        s.Delete("/echo", record);
        // Answers with the status, content type and body its query asks for.
        s.Get("/reply", [](const httplib::Request& request, httplib::Response& response) {
            response.status = request.has_param("status") ? std::stoi(request.get_param_value("status")) : 200;
            if (request.has_param("type")) {
                response.set_content(request.get_param_value("body"), request.get_param_value("type").c_str());
            } else {
                response.body = request.get_param_value("body");
            }
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            {
                std::lock_guard lock(mutex_);
                ++slowArrived_;
            }
            waitForRelease(3s);
            response.set_content("{}", "application/json");
        });
        // Keeps sending a byte every 50 ms, so no stall ever happens.
        s.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
            auto started = std::chrono::steady_clock::now();
            response.set_chunked_content_provider("application/json", [this, started](std::size_t, httplib::DataSink& sink) {
                if (isReleased() || std::chrono::steady_clock::now() - started > 3s) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(50ms);
                return sink.write(" ", 1);
            });
        });
        // Promises 100 bytes, sends 10, then drops the connection.
        s.Get("/drop", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(100, "application/json",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;
                                              sink.write("0123456789", 10);
                                              return true;
                                          });
        });
        // 100,000 nested arrays: 200 KB that a recursive walk cannot survive.
        s.Get("/deep", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(100'000, '[') + std::string(100'000, ']'), "application/json");
        });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/echo"); });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/loop"); });
        ASSERT_TRUE(server_.start());
    }

    void TearDown() override {
        release();
        server_.stop();
    }

    std::shared_ptr<HTTPSession> makeSession(HTTPSessionConfiguration configuration = {}) {
        return HTTPSession::make(std::move(configuration));
    }

    std::shared_ptr<Received> attach(const std::shared_ptr<DataRequest>& request, bool json = true) {
        auto received = std::make_shared<Received>();
        auto handler = [received](const DataResponse& response) {
            ++received->calls;
            received->onMainThread = RunLoop::isMainThread();
            received->response = response;
        };
        if (json) {
            request->responseJSON(handler);
        } else {
            request->responseData(handler);
        }
        return received;
    }

    DataResponse await(const std::shared_ptr<DataRequest>& request, bool json = true) {
        auto received = attach(request, json);
        EXPECT_TRUE(runMainUntil([&] { return received->calls > 0; }));
        EXPECT_TRUE(received->onMainThread);
        return received->response.value_or(DataResponse{});
    }

    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    int slowArrived() {
        std::lock_guard lock(mutex_);
        return slowArrived_;
    }

    void waitForRelease(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        released_cv_.wait_for(lock, limit, [this] { return released_; });
    }
    bool isReleased() {
        std::lock_guard lock(mutex_);
        return released_;
    }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        released_cv_.notify_all();
    }

    LocalHTTPServer server_;
    std::mutex mutex_;
    std::condition_variable released_cv_;
    bool released_ = false;
    int slowArrived_ = 0;
    std::vector<Seen> seen_;
};

}  // namespace http_session_tests
