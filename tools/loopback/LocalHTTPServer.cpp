#include "tools/loopback/LocalHTTPServer.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

struct ServerThread {
    std::thread thread;
};

namespace {
// Threads that serve connections: more than a client keeps open at once.
constexpr std::size_t kServerThreads = 64;

// The server library serves each connection on a thread of the queue for
// as long as it is kept. Its own pool makes every thread as the server
// starts, which costs a run that opens a few connections more CPU than the
// requests do (threads made at once contend for the process's memory map).
// This one makes a thread when a connection finds none waiting, up to its
// limit, and keeps it until the server stops; beyond the limit a connection
// waits for a thread, as with the library's pool.
class GrowingThreadPool : public httplib::TaskQueue {
public:
    explicit GrowingThreadPool(std::size_t limit) : limit_(limit) {}
    ~GrowingThreadPool() override { shutdown(); }
    GrowingThreadPool(const GrowingThreadPool&) = delete;
    GrowingThreadPool& operator=(const GrowingThreadPool&) = delete;

    void enqueue(std::function<void()> task) override {
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
            if (free_ < tasks_.size() && threads_.size() < limit_) {
                ++free_;
                threads_.emplace_back([this] { work(); });
            }
        }
        ready_.notify_one();
    }

    // Every task queued is run before the threads end.
    void shutdown() override {
        std::vector<std::thread> threads;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            threads.swap(threads_);
        }
        ready_.notify_all();
        for (auto& thread : threads) thread.join();
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ready_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return;
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            --free_;
            lock.unlock();
            task();
            task = nullptr;
            lock.lock();
            ++free_;
        }
    }

    const std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::thread> threads_;
    // Threads made and not running a task: waiting, or about to.
    std::size_t free_ = 0;
    bool stopping_ = false;
};

// Requests one connection may carry. The library's own limit (a handful)
// has a client open a new connection, with a full TLS handshake, every few
// requests of a console run or a test; a server the application runs
// against keeps its connections open.
constexpr std::size_t kRequestsPerConnection = 100'000;

// The key exchanges a TLS connection may agree on: the two every client
// offers whose arithmetic is cheap. A machine's default order may put P-384
// first, whose exchange costs milliseconds of CPU on both sides of every
// handshake; a client that offered that one first is asked for one of these.
constexpr const char* kKeyExchangeGroups = "X25519:P-256";

// The sockets of this process on 127.0.0.1:port, the server's own side of
// it: `act` gets a copy of each descriptor (so one closed and reused
// meanwhile is judged by what it is now) and whether it is the listening
// socket. The server library keeps its descriptors to itself.
void forEachSocketOn(int port, const std::function<void(int socket, bool listening)>& act) {
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == ::dirfd(folder)) continue;
        const int copy = ::fcntl(static_cast<int>(fd), F_DUPFD_CLOEXEC, 0);
        if (copy < 0) continue;
        struct stat status {};
        sockaddr_in local{};
        socklen_t length = sizeof local;
        int listening = 0;
        socklen_t flagLength = sizeof listening;
        if (::fstat(copy, &status) == 0 && S_ISSOCK(status.st_mode) &&
            ::getsockname(copy, reinterpret_cast<sockaddr*>(&local), &length) == 0 && local.sin_family == AF_INET &&
            local.sin_addr.s_addr == htonl(INADDR_LOOPBACK) && ntohs(local.sin_port) == port &&
            ::getsockopt(copy, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) == 0) {
            act(copy, listening != 0);
        }
        ::close(copy);
    }
    ::closedir(folder);
}

// The library listens with a queue of 5 connections not yet accepted. A
// client opening several at once (a screen's requests, a test's burst)
// fills it before the accepting thread runs, and the kernel drops the next
// connection's first packet: the client sends it again only a second later,
// an answer a test waiting on real time may give up on. Listening again
// on the same socket lengthens the queue.
void lengthenListenQueue(int port) {
    forEachSocketOn(port, [](int socket, bool listening) {
        if (listening) ::listen(socket, SOMAXCONN);
    });
}

// Ends the reading side of every connection the server holds: a server
// thread waiting for a kept connection's next request wakes at once, reads
// the end and closes the connection; one still making an answer finds the
// connection gone and sends nothing (only the reading side, so its write
// cannot raise SIGPIPE).
void endServedConnections(int port) {
    forEachSocketOn(port, [](int socket, bool listening) {
        if (!listening) ::shutdown(socket, SHUT_RD);
    });
}
}  // namespace

LocalHTTPServer::LocalHTTPServer(Scheme scheme, const std::string& certificateParent)
    : scheme_(scheme), thread_(std::make_unique<ServerThread>()) {
    if (scheme_ == Scheme::https) {
        folder_ = makeLoopbackCertificateFolder(certificateParent);
        caFile_ = folder_ + "/ca.pem";
        auto secure =
            std::make_unique<httplib::SSLServer>((folder_ + "/server.pem").c_str(), (folder_ + "/server.key").c_str());
        if (SSL_CTX* context = secure->ssl_context()) SSL_CTX_set1_groups_list(context, kKeyExchangeGroups);
        server_ = std::move(secure);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    server_->set_keep_alive_max_count(kRequestsPerConnection);
}

LocalHTTPServer::~LocalHTTPServer() {
    stop();
    if (!folder_.empty()) removeLoopbackCertificateFolder(folder_);
}

bool LocalHTTPServer::start() {
    // The server writes headers and body apart; with Nagle's algorithm the
    // body then waits for the client's delayed ACK (tens of milliseconds on
    // every kept-alive request).
    server_->set_tcp_nodelay(true);
    // A kept-alive connection holds one of the server's threads until it has
    // been idle for the keep-alive time (seconds): a client that opens more
    // connections than there are threads (a screen loading its photos at
    // once) would have the rest wait that long for an answer.
    server_->new_task_queue = [] { return new GrowingThreadPool(kServerThreads); };
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    return serve();
}

bool LocalHTTPServer::serve() {
    lengthenListenQueue(port_);
    thread_->thread = std::thread([this] { server_->listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_->is_running();
}

bool LocalHTTPServer::restart() {
    if (port_ <= 0) return false;
    stop();
    if (!server_->bind_to_port("127.0.0.1", port_)) return false;
    return serve();
}

void LocalHTTPServer::stop() {
    if (thread_->thread.joinable()) {
        server_->stop();
        // The server's threads would otherwise wait out the keep-alive time
        // on every idle connection before the stop returns.
        endServedConnections(port_);
        thread_->thread.join();
    }
}

std::string LocalHTTPServer::baseURL() const {
    return std::string(scheme_ == Scheme::https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}
