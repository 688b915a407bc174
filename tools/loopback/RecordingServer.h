#pragma once

#include "tools/loopback/LocalHTTPServer.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// One part of a multipart body as the server parsed it, in body order.
struct RecordedPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string content;
    friend bool operator==(const RecordedPart&, const RecordedPart&) = default;
};
void PrintTo(const RecordedPart& part, std::ostream* os);

// What the server saw of one request.
struct RecordedRequest {
    using Part = RecordedPart;

    std::string method;
    std::string target;  // path and query exactly as sent
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    // Query and form fields decoded, by name (the last of repeated names)
    // and in arrival order with repeats kept (lists arrive as repeated
    // names).
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> form;
    std::vector<std::pair<std::string, std::string>> queryItems;
    std::vector<std::pair<std::string, std::string>> formItems;
    std::string body;  // empty for multipart bodies
    std::vector<RecordedPart> parts;

    std::optional<std::string> header(const std::string& name) const;
};

// A loopback server (plain or TLS with a CA of the test run) that records
// every request and answers with the reply set for "METHOD path", else for
// the path, else for "METHOD /parent/*" or "/parent/*" (any one last
// segment), else the default reply. Requests to "/hang" get no answer until
// release() (or the end of the server). Handlers run on the server's
// threads; the accessors lock.
class RecordingServer {
public:
    struct Reply {
        int status = 200;
        std::string contentType = "application/json";
        std::string body = R"({"result":{"status":200,"message":"ok","code":0},"data":{"id":1}})";
    };

    explicit RecordingServer(LocalHTTPServer::Scheme scheme = LocalHTTPServer::Scheme::http);
    ~RecordingServer();

    bool start();
    std::string url(const std::string& pathAndQuery) const { return server_.url(pathAndQuery); }
    int port() const { return server_.port(); }
    const std::string& caFile() const { return server_.caFile(); }

    void setReply(Reply reply);
    // `key` is "METHOD path" or a bare path.
    void setReply(const std::string& key, Reply reply);
    // Asked first for every request, on the server's thread (it may wait
    // there, bounded, to answer late); none falls back to the replies.
    using Responder = std::function<std::optional<Reply>(const RecordedRequest&)>;
    void setResponder(Responder responder);
    // Forgets the recorded requests, the replies set per key and the responder.
    void reset();
    void release();
    // Lets go of hanging replies and stops serving (ending every open
    // connection), waiting for the threads that serve: nothing runs on them
    // afterwards.
    void stop();
    // A long-running server (the fixture API) stops keeping what it saw.
    void setRecording(bool recording);

    std::vector<RecordedRequest> requests() const;
    int hangingCount() const { return hanging_; }

private:
    void record(RecordedRequest request);
    Reply replyFor(const std::string& method, const std::string& path) const;

    LocalHTTPServer server_;
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    Reply defaultReply_;
    std::map<std::string, Reply> replies_;
    std::shared_ptr<const Responder> responder_;
    std::atomic<bool> released_{false};
    std::atomic<int> hanging_{0};
    std::atomic<bool> recording_{true};
};
