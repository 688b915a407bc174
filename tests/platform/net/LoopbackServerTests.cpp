// The loopback servers every HTTP test starts (tools/loopback), driven by a
// raw client that can be as slow as a client on a loaded machine.
#include "tests/support/ApiTestServer.h"
#include "tests/support/CaseTable.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/RecordingServer.h"

#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// One connection to 127.0.0.1:port, plain or TLS trusting `caFile`, that
// sends one request when told and reads its answer's status line.
class SlowClient {
public:
    SlowClient(int port, const std::string& caFile) {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (socket_ < 0 || ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
        if (caFile.empty()) {
            connected_ = true;
            return;
        }
        context_ = SSL_CTX_new(TLS_client_method());
        if (!context_ || SSL_CTX_load_verify_locations(context_, caFile.c_str(), nullptr) != 1) return;
        SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
        ssl_ = SSL_new(context_);
        if (!ssl_ || SSL_set_fd(ssl_, socket_) != 1) return;
        SSL_set_tlsext_host_name(ssl_, "localhost");
        connected_ = SSL_connect(ssl_) == 1;
    }
    ~SlowClient() {
        if (ssl_) SSL_free(ssl_);
        if (context_) SSL_CTX_free(context_);
        if (socket_ >= 0) ::close(socket_);
        ERR_clear_error();
    }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;

    bool connected() const { return connected_; }

    // Sends GET `path` and returns the answer's status line, or "" when the
    // connection ended first.
    std::string get(const std::string& path) { return send(path) ? statusLine() : std::string(); }

private:
    bool send(const std::string& path) { return write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }

    // The status line of the next answer, or "" when the connection ended
    // first; the rest of the answer is left unread.
    std::string statusLine() {
        std::string answer;
        char buffer[1024];
        while (answer.find("\r\n") == std::string::npos) {
            const int got = read(buffer, sizeof buffer);
            if (got <= 0) return "";
            answer.append(buffer, static_cast<std::size_t>(got));
        }
        return answer.substr(0, answer.find("\r\n"));
    }

    bool write(const std::string& text) {
        if (ssl_) return SSL_write(ssl_, text.data(), static_cast<int>(text.size())) == static_cast<int>(text.size());
        return ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    int read(char* buffer, int size) {
        if (ssl_) return SSL_read(ssl_, buffer, size);
        return static_cast<int>(::recv(socket_, buffer, static_cast<std::size_t>(size), 0));
    }

    int socket_ = -1;
    SSL_CTX* context_ = nullptr;
    SSL* ssl_ = nullptr;
    bool connected_ = false;
};

std::string okStatus() { return "HTTP/1.1 200 OK"; }

// A client on a loaded machine loses the processor between its connection
// and its first request; the API stand-in every application test reaches
// still answers it.
TEST(ApiTestServerConnections, AnswersAFirstRequestThatComesLateOnItsConnection) {
    ApiTestServer server;
    ASSERT_TRUE(server.start());
    const std::string host = server.host();
    SlowClient client(std::stoi(host.substr(host.rfind(':') + 1)), server.caFile());
    ASSERT_TRUE(client.connected());
    // The client being slow, not a wait for anything.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(client.get("/v2/anything"), okStatus());
    EXPECT_EQ(server.requests().size(), 1u);
}

struct SchemeCase {
    const char* name;
    LocalHTTPServer::Scheme scheme;
};

const SchemeCase kSchemeCases[] = {
    {"Plain", LocalHTTPServer::Scheme::http},
    {"TLS", LocalHTTPServer::Scheme::https},
};

class LoopbackServerStop : public CaseTest<SchemeCase> {
protected:
    std::unique_ptr<SlowClient> connect(const RecordingServer& server) const {
        const bool tls = GetParam().scheme == LocalHTTPServer::Scheme::https;
        return std::make_unique<SlowClient>(server.port(), tls ? server.caFile() : std::string());
    }
};

// The server keeps idle connections for its keep-alive time (5 s); a stop
// ends them rather than waiting that out, whether they carried a request or
// not yet.
CASE_TEST(LoopbackServerStop, EndsIdleKeptConnectionsAtOnce) {
    RecordingServer server(GetParam().scheme);
    ASSERT_TRUE(server.start());
    std::vector<std::unique_ptr<SlowClient>> clients;
    for (int i = 0; i < 4; ++i) {
        clients.push_back(connect(server));
        ASSERT_TRUE(clients.back()->connected()) << i;
        if (i % 2 == 0) {
            EXPECT_EQ(clients.back()->get("/answered"), okStatus()) << i;
        }
    }
    const auto started = std::chrono::steady_clock::now();
    server.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2500ms) << "the stop waited for idle connections";
    for (std::size_t i = 0; i < clients.size(); ++i) EXPECT_EQ(clients[i]->get("/after"), "") << i;
}

INSTANTIATE_CASES(Schemes, LoopbackServerStop, kSchemeCases,
                  [](const auto& info) { return std::string(info.param.name); });

// Connections opened all at once (a screen's requests, a burst of a test)
// are all taken: none has its first packet dropped for a full queue of
// connections not yet accepted, and sent again a second later.
TEST(LoopbackServerListening, TakesABurstOfConnectionsWithoutDroppingOne) {
    LocalHTTPServer server;
    ASSERT_TRUE(server.start());
    constexpr int kBurst = 64;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> sockets;
    for (int i = 0; i < kBurst; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        sockets.push_back(pollfd{fd, POLLOUT, 0});
        const int result = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ASSERT_TRUE(result == 0 || errno == EINPROGRESS) << i;
    }
    // Every connection is made, however slowly...
    for (int round = 0; round < 200; ++round) {
        int connected = 0;
        for (auto& socket : sockets) {
            socket.revents = 0;
            connected += ::poll(&socket, 1, 0) == 1 && (socket.revents & POLLOUT);
        }
        if (connected == kBurst) break;
        ::poll(nullptr, 0, 50);
    }
    // ...and its first packet went once.
    int sentAgain = 0;
    for (auto& socket : sockets) {
        tcp_info info{};
        socklen_t length = sizeof info;
        EXPECT_EQ(::getsockopt(socket.fd, IPPROTO_TCP, TCP_INFO, &info, &length), 0);
        EXPECT_EQ(info.tcpi_state, TCP_ESTABLISHED);
        sentAgain += info.tcpi_total_retrans > 0;
        ::close(socket.fd);
    }
    EXPECT_EQ(sentAgain, 0) << "connections whose first packet the server dropped";
}

// A TLS server's certificates are in a folder of its own, the key readable
// by its owner only, and the folder goes with the server; one the process
// never destroys (the tests' shared stand-in) goes when the process exits.
TEST(LoopbackServerCertificates, AreTrustedByTheirCAAndLeaveNoFolderBehind) {
    std::string folder;
    {
        RecordingServer server(LocalHTTPServer::Scheme::https);
        ASSERT_TRUE(server.start());
        folder = std::filesystem::path(server.caFile()).parent_path().string();
        const auto keyMode = std::filesystem::status(folder + "/server.key").permissions();
        EXPECT_EQ(keyMode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);
        SlowClient client(server.port(), server.caFile());
        ASSERT_TRUE(client.connected()) << "the server's certificate is not trusted through its CA";
        EXPECT_EQ(client.get("/"), okStatus());
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder;

    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(channel[0]);
        // Kept for the life of the process, as the tests' shared stand-in is.
        static LocalHTTPServer* const kept = new LocalHTTPServer(LocalHTTPServer::Scheme::https);
        const std::string path = kept->caFile();
        const bool written = ::write(channel[1], path.data(), path.size()) == static_cast<ssize_t>(path.size());
        ::close(channel[1]);
        std::exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string caFile;
    char buffer[512];
    for (ssize_t read; (read = ::read(channel[0], buffer, sizeof buffer)) > 0;) caFile.append(buffer, static_cast<std::size_t>(read));
    ::close(channel[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(caFile.empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(caFile).parent_path())) << caFile;
}

}  // namespace
