#pragma once

#include "tests/support/LocalHTTPServer.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A loopback HTTPS server standing in for the marketplace API: it records
// every request (method, path, query and form fields, headers) and answers
// each with the reply set for "METHOD path", else an envelope with status 200
// and empty data. Handlers run on the server's thread; the accessors lock.
class ApiTestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> form;
        std::map<std::string, std::string> headers;  // names in lower case
        // Every query and form field in arrival order, repeats kept (lists
        // arrive as repeated names).
        std::vector<std::pair<std::string, std::string>> queryItems;
        std::vector<std::pair<std::string, std::string>> formItems;
        std::string body;  // empty for multipart bodies
        struct Part {
            std::string name;
            std::string fileName;
            std::string contentType;
            std::string content;
        };
        std::vector<Part> parts;  // multipart parts, ordered by name
    };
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
    // Forgets the recorded requests and the replies.
    void reset();
    std::vector<Request> requests() const;

    // An envelope with the given status, message and data (JSON text).
    static Reply envelope(int status, const std::string& message, const std::string& data = "{}");

private:
    LocalHTTPServer server_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::map<std::string, Reply> replies_;
};
