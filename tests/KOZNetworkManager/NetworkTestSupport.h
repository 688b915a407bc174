#pragma once

#include "KOZNetworkManager/KOZNetworkManager.h"
#include "platform/net/NetworkReachabilityManager.h"
#include "tests/support/RecordingServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A bare socket listener on 127.0.0.1 that answers one request with a JSON
// envelope and keeps the request head exactly as it arrived. cpp-httplib drops
// header fields with empty values, so those are checked here.
class RawRequestCapture {
public:
    RawRequestCapture();
    ~RawRequestCapture();
    std::string url(const std::string& path) const;
    // The request line and header lines as sent, "\r\n" separated; empty
    // until a request arrived.
    std::string head() const;

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::string head_;
};

// Stands in for the routing-table watch: the test decides when the network
// comes and goes.
class FakeReachability {
public:
    void send(NetworkReachabilityManager::Status status);
    void setOnChange(std::function<void(NetworkReachabilityManager::Status)> onChange);
    int starts() const;

private:
    mutable std::mutex mutex_;
    std::function<void(NetworkReachabilityManager::Status)> onChange_;
    int starts_ = 0;
};

// Collects the outcomes a completion handler receives.
class Outcomes {
public:
    KOZCompletionHandler handler();
    std::size_t count() const { return results_->size(); }
    const KOZResult& operator[](std::size_t index) const { return results_->at(index); }
    // Runs the main loop until `n` outcomes arrived.
    bool waitFor(std::size_t n, double seconds = 10) const;

private:
    std::shared_ptr<std::vector<KOZResult>> results_ = std::make_shared<std::vector<KOZResult>>();
};

// "ok" or the failure's kind name, for short assertions.
std::string describe(const KOZResult& result);

// Base fixture: a recording server, a fake network watch installed before the
// client is made, and the reference device: version 4.2.1, "iPhone", "12.1",
// time zone GMT+9.
class NetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sends on the client and waits for the first outcome.
    KOZResult sendAndWait(const std::function<void(KOZCompletionHandler)>& send);

    std::shared_ptr<FakeReachability> reachability_ = std::make_shared<FakeReachability>();
    std::unique_ptr<RecordingServer> server_;
    std::shared_ptr<KOZNetworkManager> manager_;
};
