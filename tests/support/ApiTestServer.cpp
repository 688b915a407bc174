#include "tests/support/ApiTestServer.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace {

// "a=1&b=2&a=3" as decoded pairs in their order.
std::vector<std::pair<std::string, std::string>> orderedItems(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            std::size_t equals = pair.find('=');
            std::string name = pair.substr(0, equals);
            std::string value = equals == std::string::npos ? std::string() : pair.substr(equals + 1);
            items.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
        }
        start = end + 1;
    }
    return items;
}

}  // namespace

ApiTestServer::ApiTestServer() : server_(LocalHTTPServer::Scheme::https) {
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Request seen;
        seen.method = request.method;
        seen.path = request.path;
        for (const auto& [name, value] : request.headers) {
            std::string lower = name;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            seen.headers[lower] = value;
        }
        // cpp-httplib puts both the query and a form body into params; the
        // target tells them apart.
        httplib::Params query;
        if (auto mark = request.target.find('?'); mark != std::string::npos) {
            httplib::detail::parse_query_text(request.target.substr(mark + 1), query);
        }
        if (auto mark = request.target.find('?'); mark != std::string::npos) {
            seen.queryItems = orderedItems(request.target.substr(mark + 1));
        }
        for (const auto& [name, value] : query) seen.query[name] = value;
        if (request.is_multipart_form_data()) {
            for (const auto& [name, file] : request.files) {
                seen.parts.push_back({file.name, file.filename, file.content_type, file.content});
            }
        } else if (!request.body.empty()) {
            seen.body = request.body;
            httplib::Params form;
            httplib::detail::parse_query_text(request.body, form);
            for (const auto& [name, value] : form) seen.form[name] = value;
            seen.formItems = orderedItems(request.body);
        }
        Reply reply;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(seen);
            if (auto found = replies_.find(seen.method + " " + seen.path); found != replies_.end()) {
                reply = found->second;
            }
        }
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
    };
    server_.server().Get(".*", handle);
    server_.server().Post(".*", handle);
    server_.server().Put(".*", handle);
    server_.server().Delete(".*", handle);
}

bool ApiTestServer::start() { return server_.start(); }

std::string ApiTestServer::host() const { return "127.0.0.1:" + std::to_string(server_.port()); }

void ApiTestServer::setReply(const std::string& methodAndPath, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[methodAndPath] = std::move(reply);
}

void ApiTestServer::reset() {
    std::lock_guard lock(mutex_);
    requests_.clear();
    replies_.clear();
}

std::vector<ApiTestServer::Request> ApiTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

ApiTestServer::Reply ApiTestServer::envelope(int status, const std::string& message, const std::string& data) {
    Reply reply;
    reply.body = R"({"result":{"status":)" + std::to_string(status) + R"(,"message":")" + message +
                 R"(","code":1},"data":)" + data + "}";
    return reply;
}
