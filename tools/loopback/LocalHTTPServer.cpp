#include "tools/loopback/LocalHTTPServer.h"

#include <httplib.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <chrono>
#include <thread>

struct ServerThread {
    std::thread thread;
};

namespace {
std::string makeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "koz-tls-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

void run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
        throw std::runtime_error("command failed: " + command);
    }
}

// A CA and a server certificate for 127.0.0.1 signed by it, made with the
// openssl command so every test run trusts only a CA of its own.
void makeCertificates(const std::string& dir) {
    run("cd '" + dir + "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem -days 2 "
        "-subj '/CN=koz-test-ca'");
    run("cd '" + dir + "' && openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr "
        "-subj '/CN=127.0.0.1'");
    run("cd '" + dir + "' && printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\n' > ext.cnf && "
        "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2 "
        "-extfile ext.cnf");
}
}  // namespace

std::string makeLoopbackCertificateFolder() {
    std::string folder = makeTempFolder();
    makeCertificates(folder);
    return folder;
}

LocalHTTPServer::LocalHTTPServer(Scheme scheme) : scheme_(scheme), thread_(std::make_unique<ServerThread>()) {
    if (scheme_ == Scheme::https) {
        folder_ = makeLoopbackCertificateFolder();
        caFile_ = folder_ + "/ca.pem";
        server_ = std::make_unique<httplib::SSLServer>((folder_ + "/server.pem").c_str(), (folder_ + "/server.key").c_str());
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
}

LocalHTTPServer::~LocalHTTPServer() {
    stop();
    if (!folder_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
}

bool LocalHTTPServer::start() {
    // The server writes headers and body apart; with Nagle's algorithm the
    // body then waits for the client's delayed ACK (tens of milliseconds on
    // every kept-alive request).
    server_->set_tcp_nodelay(true);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    return serve();
}

bool LocalHTTPServer::serve() {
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
        thread_->thread.join();
    }
}

std::string LocalHTTPServer::baseURL() const {
    return std::string(scheme_ == Scheme::https ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}
