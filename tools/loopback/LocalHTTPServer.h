#pragma once

#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

// A fresh folder holding a CA of its own ("ca.pem") and a server
// certificate for 127.0.0.1 and localhost that it signed ("server.pem",
// "server.key"), made in `parent` (the system's temporary folder when
// empty). Throws std::runtime_error when they cannot be made, its what()
// one line naming the file or folder and why ("cannot write
// PATH/server.pem (No space left on device)"), nothing of them left. The caller
// removes the folder with removeLoopbackCertificateFolder; one still there
// when the process exits is removed then.
std::string makeLoopbackCertificateFolder(const std::string& parent = {});
void removeLoopbackCertificateFolder(const std::string& folder);

// A cpp-httplib server on 127.0.0.1 and an ephemeral port, running on its own
// thread for the life of the object. Register handlers on server() before
// calling start(). With TLS, a fresh CA and a server certificate for
// 127.0.0.1/localhost are made in a folder of their own inside
// `certificateParent` (else the system's temporary folder); caFile() is the
// CA to trust. The constructor throws as makeLoopbackCertificateFolder does.
//
// Keep the server's keep-alive time above zero (its default is 5 s): the
// server waits that long for a connection's next request, the first one
// included, so at zero it drops a new connection whose request comes more
// than 10 ms after the connection, which a client on a loaded machine
// often is. stop() does not wait for idle connections: it ends them.
class LocalHTTPServer {
public:
    enum class Scheme { http, https };

    explicit LocalHTTPServer(Scheme scheme = Scheme::http, const std::string& certificateParent = {});
    ~LocalHTTPServer();
    LocalHTTPServer(const LocalHTTPServer&) = delete;
    LocalHTTPServer& operator=(const LocalHTTPServer&) = delete;

    httplib::Server& server() { return *server_; }
    // Binds and starts serving; returns false when that failed.
    bool start();
    // Stops listening, ends every connection still open at once (an answer
    // still being made is not sent, as when a real server goes down) and
    // waits for the server's threads.
    void stop();
    // Stops (closing every connection) and serves again on the same port
    // with the same certificate, as a server restarted under its clients.
    // Returns false when serving again failed.
    bool restart();

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (or https).
    std::string baseURL() const;
    std::string url(const std::string& path) const { return baseURL() + path; }
    // The PEM file of the CA that signed the server certificate (https only).
    const std::string& caFile() const { return caFile_; }

private:
    bool serve();

    Scheme scheme_;
    std::string folder_;
    std::string caFile_;
    std::unique_ptr<httplib::Server> server_;
    std::unique_ptr<struct ServerThread> thread_;
    int port_ = 0;
};
