#include "tests/support/ApiTestServer.h"

#include <nlohmann/json.hpp>

namespace {

RecordingServer::Reply asJSON(const ApiTestServer::Reply& reply) {
    return RecordingServer::Reply{reply.status, "application/json", reply.body};
}

}  // namespace

ApiTestServer::ApiTestServer() : server_(LocalHTTPServer::Scheme::https) { server_.setReply(asJSON(Reply{})); }

bool ApiTestServer::start() { return server_.start(); }

std::string ApiTestServer::host() const { return "127.0.0.1:" + std::to_string(server_.port()); }

void ApiTestServer::setReply(const std::string& methodAndPath, Reply reply) {
    server_.setReply(methodAndPath, asJSON(reply));
}

void ApiTestServer::setResponder(std::function<std::optional<Reply>(const Request&)> responder) {
    if (!responder) return server_.setResponder(nullptr);
    server_.setResponder([responder = std::move(responder)](const Request& request) -> std::optional<RecordingServer::Reply> {
        auto reply = responder(request);
        if (!reply) return std::nullopt;
        return asJSON(*reply);
    });
}

void ApiTestServer::reset() { server_.reset(); }

std::vector<ApiTestServer::Request> ApiTestServer::requests() const { return server_.requests(); }

ApiTestServer::Reply ApiTestServer::envelope(int status, const std::string& message, const std::string& data) {
    Reply reply;
    // The message as a JSON string: a line break or a quote in it is the
    // server's text, never the end of the envelope.
    reply.body = R"({"result":{"status":)" + std::to_string(status) + R"(,"message":)" + nlohmann::json(message).dump() +
                 R"(,"code":1},"data":)" + data + "}";
    return reply;
}
