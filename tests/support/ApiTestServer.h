#pragma once

#include "tests/support/RecordingServer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A loopback HTTPS server standing in for the marketplace API: it records
// every request (method, path, query and form fields, headers, body and
// multipart parts) and answers each with the reply set for "METHOD path",
// else an envelope with status 200 and empty data.
class ApiTestServer {
public:
    using Request = RecordedRequest;
    struct Reply {
        int status = 200;
        std::string body = R"({"result":{"status":200,"message":"","code":0},"data":{}})";
    };

    ApiTestServer();
    bool start();
    // "127.0.0.1:<port>", the host override that points the app here.
    std::string host() const;
    const std::string& caFile() const { return server_.caFile(); }

    void setReply(const std::string& methodAndPath, Reply reply);
    // Asked first for every request, on the server's thread; none falls back
    // to the replies. reset() forgets it.
    void setResponder(std::function<std::optional<Reply>(const Request&)> responder);
    // Forgets the recorded requests and the replies.
    void reset();
    std::vector<Request> requests() const;
    // Serves nothing more; its threads have ended when this returns.
    void stop() { server_.stop(); }

    // An envelope with the given status, message and data (JSON text).
    static Reply envelope(int status, const std::string& message, const std::string& data = "{}");

private:
    RecordingServer server_;
};
