/*
 * Gives the network tests a controlled world: a one-request socket listener, a hand-driven
 * reachability source, a collector of outcomes and the fixture that ties them to a
 * KOZNetworkManager. The fixture installs the fake source factory and device values before it
 * makes the client, and undoes the factory and time zone afterwards. Outcomes reach a test through
 * Outcomes::handler while waitFor runs the main loop. The listener works on its own thread and
 * hands over the request head under a mutex.
 */
#include "tests/KOZNetworkManager/NetworkTestSupport.h"

#include "platform/foundation/system/Bundle.h"
#include "platform/foundation/system/Device.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/dates/TimeZone.h"
#include "tests/support/TestSupport.h"


#include <cctype>
#include <chrono>
#include <ostream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

RawRequestCapture::RawRequestCapture() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads the choice back for url().
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ADD_FAILURE() << "cannot listen on 127.0.0.1";
        return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        std::string received;
        char buffer[4096];
        // The head may arrive in several pieces, so reading goes on until the blank line that ends
        // it, or until the peer closes or an error occurs.
        while (received.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            received.append(buffer, static_cast<std::size_t>(n));
        }
        {
            // Stored before the reply goes out, so a client that has its answer finds head()
            // already filled.
            std::lock_guard lock(mutex_);
            head_ = received.substr(0, received.find("\r\n\r\n"));
        }
        const std::string body = R"({"result":{"status":200}})";
        // Content-Length is counted from the body, 25 bytes here, so changing the body keeps the
        // reply consistent.
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
                                  "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(connection);
    });
}

RawRequestCapture::~RawRequestCapture() {
    ::shutdown(listener_, SHUT_RDWR);
    // The shutdown wakes a thread still waiting in accept when no request came, which lets the
    // join return. Closing comes last so the thread never uses a closed descriptor. After a failed
    // listen there is no thread to join.
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

std::string RawRequestCapture::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string RawRequestCapture::head() const {
    std::lock_guard lock(mutex_);
    return head_;
}

void FakeReachability::send(NetworkReachabilityManager::Status status) {
    // Copied under the lock and called outside it, so the callback may use this object again
    // without deadlock. Before a source has started there is no callback and the status is
    // dropped.
    std::function<void(NetworkReachabilityManager::Status)> onChange;
    {
        std::lock_guard lock(mutex_);
        onChange = onChange_;
    }
    if (onChange) onChange(status);
}

void FakeReachability::setOnChange(std::function<void(NetworkReachabilityManager::Status)> onChange) {
    std::lock_guard lock(mutex_);
    onChange_ = std::move(onChange);
    ++starts_;
}

int FakeReachability::starts() const {
    std::lock_guard lock(mutex_);
    return starts_;
}

namespace {

// Each source made by the factory forwards to the one FakeReachability the test holds, so the test
// can still reach it after the client takes the source.
class FakeReachabilitySource : public NetworkReachabilityManager::Source {
public:
    explicit FakeReachabilitySource(std::shared_ptr<FakeReachability> state) : state_(std::move(state)) {}
    bool start(std::function<void(NetworkReachabilityManager::Status)> onChange) override {
        state_->setOnChange(std::move(onChange));
        return true;
    }
    void stop() override {}
    NetworkReachabilityManager::Status currentStatus() const override {
        // Fixed: statuses given to send() reach the callback but do not change this answer.
        return NetworkReachabilityManager::Status::reachableEthernetOrWiFi;
    }

private:
    std::shared_ptr<FakeReachability> state_;
};

}  // namespace

KOZCompletionHandler Outcomes::handler() {
    // Captures the shared vector, not this object, so a completion arriving after the Outcomes is
    // gone still has somewhere to write.
    return [results = results_](const KOZResult& result) { results->push_back(result); };
}

bool Outcomes::waitFor(std::size_t n, double seconds) const {
    return runMainUntil([&] { return results_->size() >= n; }, seconds);
}

std::string describe(const KOZResult& result) {
    if (result) return "ok";
    return std::string(result.error().kindName());
}

void NetworkManagerTest::SetUp() {
    NetworkReachabilityManager::setSourceFactory(
        [state = reachability_] { return std::make_unique<FakeReachabilitySource>(state); });
    TimeZone::setCurrent(TimeZone::fixed("Asia/Seoul", 9 * 3600, "GMT+9"));
    Bundle::main().setInfo("CFBundleShortVersionString", "4.2.1");
    UIDevice::current().setModel("iPhone");
    UIDevice::current().setSystemVersion("12.1");
    server_ = std::make_unique<RecordingServer>();
    // A failure returns from SetUp with manager_ still null, which is why TearDown tests it.
    ASSERT_TRUE(server_->start());
    manager_ = std::make_shared<KOZNetworkManager>();
}

void NetworkManagerTest::TearDown() {
    server_->release();
    if (manager_) {
        // Let requests still in flight finish here rather than in a later test.
        manager_->cancel();
        // Waits at most 5 seconds for the queue to empty, then drains what is left on the main
        // loop while the client still exists.
        runMainUntil([&] { return manager_->requestQueue().empty(); }, 5);
        RunLoop::main().drain();
    }
    manager_.reset();
    server_.reset();
    NetworkReachabilityManager::setSourceFactory(nullptr);
    TimeZone::setCurrent(std::nullopt);
}

KOZResult NetworkManagerTest::sendAndWait(const std::function<void(KOZCompletionHandler)>& send) {
    Outcomes outcomes;
    send(outcomes.handler());
    if (!outcomes.waitFor(1)) {
        ADD_FAILURE() << "no outcome arrived";
        // The failure is already recorded; the unknown error just gives the caller a result to go
        // on with.
        return std::unexpected(KOZError::unknown());
    }
    return outcomes[0];
}
