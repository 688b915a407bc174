#include "tools/loopback/RecordingServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <thread>

void PrintTo(const RecordedPart& part, std::ostream* os) {
    *os << "{" << part.name << ", file=" << part.fileName << ", type=" << part.contentType << ", content=" << part.content
        << "}";
}

namespace {

std::string lowercased(const std::string& text) {
    std::string lower;
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower;
}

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

std::map<std::string, std::string> byName(const std::vector<std::pair<std::string, std::string>>& items) {
    std::map<std::string, std::string> fields;
    for (const auto& [name, value] : items) fields[name] = value;
    return fields;
}

RecordedRequest describeRequest(const httplib::Request& req) {
    RecordedRequest recorded;
    recorded.method = req.method;
    recorded.target = req.target;
    recorded.path = req.path;
    for (const auto& [name, value] : req.headers) recorded.headers[lowercased(name)] = value;
    if (auto mark = req.target.find('?'); mark != std::string::npos) {
        recorded.queryItems = orderedItems(req.target.substr(mark + 1));
        recorded.query = byName(recorded.queryItems);
    }
    return recorded;
}

}  // namespace

std::optional<std::string> RecordedRequest::header(const std::string& name) const {
    auto it = headers.find(lowercased(name));
    if (it == headers.end()) return std::nullopt;
    return it->second;
}

RecordingServer::RecordingServer(LocalHTTPServer::Scheme scheme) : server_(scheme) {
    auto answer = [this](const RecordedRequest& recorded, httplib::Response& res) {
        if (recorded.path == "/hang") {
            ++hanging_;
            for (int i = 0; i < 3000 && !released_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            --hanging_;
        }
        std::shared_ptr<const Responder> responder;
        {
            std::lock_guard lock(mutex_);
            responder = responder_;
        }
        std::optional<Reply> answered = responder ? (*responder)(recorded) : std::nullopt;
        Reply reply = answered ? *answered : replyFor(recorded.method, recorded.path);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    };
    auto plain = [this, answer](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest recorded = describeRequest(req);
        recorded.body = req.body;
        record(recorded);
        answer(recorded, res);
    };
    // Bodies are read as a stream so that large forms and uploads arrive
    // whole.
    auto withBody = [this, answer](const httplib::Request& req, httplib::Response& res,
                                   const httplib::ContentReader& reader) {
        RecordedRequest recorded = describeRequest(req);
        if (req.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& file) {
                    recorded.parts.push_back({file.name, file.filename, file.content_type, {}});
                    return true;
                },
                [&](const char* data, std::size_t length) {
                    recorded.parts.back().content.append(data, length);
                    return true;
                });
        } else {
            reader([&](const char* data, std::size_t length) {
                recorded.body.append(data, length);
                return true;
            });
            recorded.formItems = orderedItems(recorded.body);
            recorded.form = byName(recorded.formItems);
        }
        record(recorded);
        answer(recorded, res);
    };
    server_.server().Get(".*", plain);
    server_.server().Delete(".*", plain);
    server_.server().Post(".*", withBody);
    server_.server().Put(".*", withBody);
}

RecordingServer::~RecordingServer() { stop(); }

void RecordingServer::stop() {
    release();
    server_.stop();
}

bool RecordingServer::start() { return server_.start(); }

void RecordingServer::setReply(Reply reply) {
    std::lock_guard lock(mutex_);
    defaultReply_ = std::move(reply);
}

void RecordingServer::setReply(const std::string& key, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[key] = std::move(reply);
}

void RecordingServer::reset() {
    std::lock_guard lock(mutex_);
    requests_.clear();
    replies_.clear();
    responder_.reset();
}

void RecordingServer::setResponder(Responder responder) {
    std::lock_guard lock(mutex_);
    responder_ = responder ? std::make_shared<const Responder>(std::move(responder)) : nullptr;
}

void RecordingServer::release() { released_ = true; }

std::vector<RecordedRequest> RecordingServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void RecordingServer::setRecording(bool recording) { recording_ = recording; }

void RecordingServer::record(RecordedRequest request) {
    if (!recording_) return;
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

RecordingServer::Reply RecordingServer::replyFor(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex_);
    if (auto it = replies_.find(method + " " + path); it != replies_.end()) return it->second;
    if (auto it = replies_.find(path); it != replies_.end()) return it->second;
    // "METHOD /a/*" stands for any one last segment under /a.
    if (auto slash = path.rfind('/'); slash != std::string::npos && slash + 1 < path.size()) {
        const std::string any = path.substr(0, slash + 1) + "*";
        if (auto it = replies_.find(method + " " + any); it != replies_.end()) return it->second;
        if (auto it = replies_.find(any); it != replies_.end()) return it->second;
    }
    return defaultReply_;
}
