#include "tools/loopback/LocalPusherServer.h"

#include "tools/loopback/LocalHTTPServer.h"

#include "platform/json/JSON.h"

#include <libwebsockets.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

// A frame waiting for its connection to be writable: a text message, or a
// WebSocket ping (a control frame, which no message handler sees).
struct PusherServerOutgoing {
    std::string text;
    bool socketPing = false;
};

// An entry exists from the finished handshake until the close. Callers and the service thread both
// reach it, so it is used with the State mutex held.
struct PusherServerConnection {
    std::string socketID;
    std::set<std::string> channels;
    std::deque<PusherServerOutgoing> outbox;
    bool closing = false;
    // Pieces of a message that has not fully arrived; handleFrame sees it only once it is whole.
    std::string incoming;
};

}  // namespace

// The mutex is not recursive. Code running under it may call the owner's appKey() and
// authorization(), which take no lock, but a call to port() or another locking method would
// deadlock.
struct LocalPusherServer::State {
    LocalPusherServer* owner = nullptr;
    mutable std::mutex mutex;
    std::condition_variable ready;
    lws_context* context = nullptr;
    std::thread thread;
    // Atomic because the service loop tests it without taking the mutex.
    std::atomic<bool> stopping{false};
    bool started = false;
    int port = 0;
    std::map<lws*, PusherServerConnection> connections;
    std::vector<std::string> received;
    // Acceptances per channel over the whole life of the object: subscribing twice to one channel
    // counts 2, though the connection's set holds it once, and a close lowers nothing.
    std::map<std::string, int> subscriptions;
    int accepted = 0;
    int socketPongs = 0;
    int nextSocket = 0;
    bool refuse = false;
    bool answerPings = true;
    bool acceptAny = false;
    bool wakeAll = false;

    // Caller holds the mutex.
    void queue(lws* wsi, std::string frame, bool socketPing = false) {
        // The connection may have closed since the caller learned of it; the frame is then
        // dropped.
        auto found = connections.find(wsi);
        if (found == connections.end()) return;
        found->second.outbox.push_back({std::move(frame), socketPing});
        // The flag is set before the wake-up, so the service thread finds it when it handles the
        // cancelled wait. Write callbacks are requested there because lws_cancel_service is the
        // libwebsockets call meant for use from other threads. With no context (the server is
        // stopped) the frame just stays in the outbox.
        wakeAll = true;
        if (context) lws_cancel_service(context);
    }

    // Runs on the service thread with the mutex already held by callback. Replies go through
    // queue(), so they are sent by a later writable callback and not from here.
    void handleFrame(lws* wsi, const std::string& text) {
        // Logged before any check, so received() also shows frames that are malformed or ignored.
        received.push_back(text);
        // A frame nested past the platform's depth is no frame of a client: a
        // copy of its members would recurse past the stack.
        if (JSON::nestingDepth(text) > JSON::maximumDepth) return;
        auto frame = nlohmann::json::parse(text, nullptr, false);
        if (frame.is_discarded() || !frame.is_object() || !frame.contains("event") || !frame["event"].is_string())
            return;
        std::string event = frame["event"];
        auto& connection = connections[wsi];
        if (event == "pusher:ping") {
            if (answerPings) queue(wsi, R"({"event":"pusher:pong","data":"{}"})");
            return;
        }
        if (event != "pusher:subscribe") return;
        // The subscription data may be an object or a string holding JSON. A missing member
        // becomes an empty object, and text that is too deep or does not parse becomes a value
        // that is no object, so the check below drops each of these without a reply.
        nlohmann::json data = frame.value("data", nlohmann::json::object());
        if (data.is_string())
            data = JSON::nestingDepth(data.get_ref<const std::string&>()) > JSON::maximumDepth
                       ? nlohmann::json()
                       : nlohmann::json::parse(data.get<std::string>(), nullptr, false);
        if (!data.is_object() || !data.contains("channel") || !data["channel"].is_string()) return;
        std::string channel = data["channel"];
        bool authorised = true;
        // Only names starting with "private-" need a signature. It covers this connection's socket
        // ID, so one made for another connection does not match. With acceptAny, the key and a
        // colon at the start are enough, whatever follows them.
        if (channel.starts_with("private-")) {
            const std::string auth = data.contains("auth") && data["auth"].is_string() ? data["auth"].get<std::string>() : "";
            authorised = acceptAny ? auth.starts_with(owner->appKey() + ":")
                                   : auth == owner->authorization(connection.socketID, channel);
        }
        // The refuse switch applies to every channel, including those that need no signature.
        if (refuse || !authorised) {
            // The inner data is dumped to a string first: in this protocol "data" travels as JSON
            // text inside the JSON frame.
            nlohmann::json error = {{"event", "pusher:subscription_error"},
                                    {"channel", channel},
                                    {"data", nlohmann::json{{"type", "AuthError"}, {"error", "refused"}, {"status", 401}}.dump()}};
            queue(wsi, error.dump());
            return;
        }
        connection.channels.insert(channel);
        ++subscriptions[channel];
        nlohmann::json ok = {{"event", "pusher_internal:subscription_succeeded"}, {"channel", channel}, {"data", "{}"}};
        queue(wsi, ok.dump());
    }

    static int callback(lws* wsi, lws_callback_reasons reason, void* user, void* in, size_t len) {
        (void)user;
        auto* self = static_cast<State*>(lws_context_user(lws_get_context(wsi)));
        if (!self) return 0;
        // Held for the whole callback, so no caller sees a connection half changed. It also means
        // start() and stop() must not hold the mutex while they create or destroy the context,
        // since both can call back into here.
        std::lock_guard lock(self->mutex);
        switch (reason) {
        case LWS_CALLBACK_ESTABLISHED: {
            auto& connection = self->connections[wsi];
            ++self->accepted;
            int serial = ++self->nextSocket;
            // The serial keeps counting across restarts, so an ID is not given twice: the first
            // connection is "1001.4243", the second "1002.4244".
            connection.socketID = std::to_string(1000 + serial) + "." + std::to_string(4242 + serial);
            nlohmann::json data = {{"socket_id", connection.socketID}, {"activity_timeout", 120}};
            nlohmann::json hello = {{"event", "pusher:connection_established"}, {"data", data.dump()}};
            connection.outbox.push_back({hello.dump()});
            // Already on the service thread, so the write can be requested directly, without the
            // flag and wake-up that queue() uses.
            lws_callback_on_writable(wsi);
            break;
        }
        case LWS_CALLBACK_RECEIVE: {
            auto found = self->connections.find(wsi);
            if (found == self->connections.end()) break;
            found->second.incoming.append(static_cast<const char*>(in), len);
            // A message can arrive in several fragments, and a fragment in several reads; it is
            // whole only when this is the last fragment and none of its payload is outstanding.
            if (lws_is_final_fragment(wsi) && !lws_remaining_packet_payload(wsi)) {
                std::string text = std::move(found->second.incoming);
                found->second.incoming.clear();
                self->handleFrame(wsi, text);
            }
            break;
        }
        case LWS_CALLBACK_SERVER_WRITEABLE: {
            auto found = self->connections.find(wsi);
            if (found == self->connections.end()) break;
            auto& connection = found->second;
            // Checked before the outbox, so frames still waiting are discarded when a connection
            // is dropped. Returning -1 makes libwebsockets close it with the status set here.
            if (connection.closing) {
                lws_close_reason(wsi, LWS_CLOSE_STATUS_GOINGAWAY, nullptr, 0);
                return -1;
            }
            if (connection.outbox.empty()) break;
            PusherServerOutgoing next = std::move(connection.outbox.front());
            connection.outbox.pop_front();
            // lws_write puts the frame header in the LWS_PRE bytes before the payload, so the
            // buffer must have that room in front.
            std::vector<unsigned char> buffer(LWS_PRE + next.text.size());
            std::memcpy(buffer.data() + LWS_PRE, next.text.data(), next.text.size());
            if (lws_write(wsi, buffer.data() + LWS_PRE, next.text.size(),
                          next.socketPing ? LWS_WRITE_PING : LWS_WRITE_TEXT) < static_cast<int>(next.text.size()))
                return -1;
            // One frame is written per writable callback; another callback is requested until the
            // outbox is empty.
            if (!connection.outbox.empty()) lws_callback_on_writable(wsi);
            break;
        }
        case LWS_CALLBACK_RECEIVE_PONG:
            ++self->socketPongs;
            break;
        case LWS_CALLBACK_CLOSED:
            self->connections.erase(wsi);
            break;
        case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
            // The flag lets one pass serve many queued frames, and a wake-up without new work
            // skips the walk.
            if (self->wakeAll) {
                self->wakeAll = false;
                for (auto& [connectionWsi, connection] : self->connections)
                    if (!connection.outbox.empty() || connection.closing) lws_callback_on_writable(connectionWsi);
            }
            break;
        default:
            break;
        }
        return 0;
    }
};

LocalPusherServer::LocalPusherServer(std::string appKey, std::string secret, Scheme scheme)
    : appKey_(std::move(appKey)), secret_(std::move(secret)), scheme_(scheme), state_(std::make_shared<State>()) {
    // The service thread reaches the key and secret through this pointer, so the object must stay
    // where it was built while it serves.
    state_->owner = this;
    if (scheme_ == Scheme::wss) {
        folder_ = makeLoopbackCertificateFolder();
        caFile_ = folder_ + "/ca.pem";
    }
}

LocalPusherServer::~LocalPusherServer() {
    // Stopped first: the service thread uses this object's members, and its certificate folder
    // goes only after the context is destroyed.
    stop();
    if (!folder_.empty()) removeLoopbackCertificateFolder(folder_);
}

const std::string& LocalPusherServer::caFile() const { return caFile_; }

bool LocalPusherServer::start() {
    static const lws_protocols protocols[] = {
        {"pusher-loopback", &State::callback, 0, 0, 0, nullptr, 0},
        {nullptr, nullptr, 0, 0, 0, nullptr, 0},
    };
    if (state_->started) return true;
    // The log level belongs to the whole process, so this also silences libwebsockets clients
    // running in it.
    lws_set_log_level(0, nullptr);
    lws_context_creation_info info{};
    // Port 0 has the system pick a free one, which is read back from the vhost below.
    info.port = 0;
    info.iface = "127.0.0.1";
    info.protocols = protocols;
    info.gid = -1;
    info.uid = -1;
    info.user = state_.get();
    // Named variables, because info keeps only their character pointers and they must last until
    // the context is created.
    const std::string certFile = folder_ + "/server.pem";
    const std::string keyFile = folder_ + "/server.key";
    if (scheme_ == Scheme::wss) {
        info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        info.ssl_cert_filepath = certFile.c_str();
        info.ssl_private_key_filepath = keyFile.c_str();
    }
    lws_context* context = lws_create_context(&info);
    if (!context) return false;
    lws_vhost* vhost = lws_get_vhost_by_name(context, "default");
    int port = vhost ? lws_get_vhost_listen_port(vhost) : 0;
    if (port <= 0) {
        lws_context_destroy(context);
        return false;
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->context = context;
        state_->port = port;
        state_->started = true;
        state_->stopping = false;
    }
    auto* state = state_.get();
    // The context is passed by value, so the loop needs no lock to reach it. lws_service sleeps
    // until there is an event, which is why stop() must wake it.
    state_->thread = std::thread([state, context] {
        while (!state->stopping)
            if (lws_service(context, 0) < 0) break;
    });
    return true;
}

void LocalPusherServer::stop() {
    if (!state_->started) return;
    // Set before the wake-up; the other way round, the loop could wake, see false and go back to
    // sleep, and the join would hang.
    state_->stopping = true;
    {
        std::lock_guard lock(state_->mutex);
        lws_cancel_service(state_->context);
    }
    if (state_->thread.joinable()) state_->thread.join();
    lws_context* context;
    {
        std::lock_guard lock(state_->mutex);
        context = state_->context;
        // Cleared under the mutex before the destroy, so that a queue() from another thread does
        // not wake a context being torn down.
        state_->context = nullptr;
        state_->started = false;
    }
    // Called without the mutex, because closing the remaining connections runs callback, which
    // locks it.
    lws_context_destroy(context);
    std::lock_guard lock(state_->mutex);
    state_->connections.clear();
}

int LocalPusherServer::port() const {
    std::lock_guard lock(state_->mutex);
    return state_->port;
}

std::string LocalPusherServer::hostSetting() const {
    return std::string(scheme_ == Scheme::wss ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port());
}

const std::string& LocalPusherServer::appKey() const { return appKey_; }

// The HMAC-SHA256 of "socketID:channel" under the secret, as lowercase hex after the key and a
// colon: 32 bytes give 64 digits, and a byte of 0xAF gives "af". It reads no shared state, so
// handleFrame can call it under the mutex.
std::string LocalPusherServer::authorization(const std::string& socketID, const std::string& channel) const {
    std::string message = socketID + ":" + channel;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    static constexpr char hex[] = "0123456789abcdef";
    std::string signature;
    for (unsigned int i = 0; i < length; ++i) {
        signature += hex[digest[i] >> 4];
        signature += hex[digest[i] & 15];
    }
    return appKey_ + ":" + signature;
}

std::string LocalPusherServer::authorizationDocument(const std::string& socketID, const std::string& channel) const {
    return nlohmann::json{{"auth", authorization(socketID, channel)}}.dump();
}

// Returns how many connections the event was queued for, not how many received it; 0 when none is
// subscribed. The data goes out as a JSON string, whatever it holds.
int LocalPusherServer::trigger(const std::string& channel, const std::string& event, const std::string& data) {
    nlohmann::json frame = {{"event", event}, {"channel", channel}, {"data", data}};
    std::string text = frame.dump();
    std::lock_guard lock(state_->mutex);
    int sent = 0;
    for (auto& [wsi, connection] : state_->connections) {
        if (!connection.channels.contains(channel)) continue;
        state_->queue(wsi, text);
        ++sent;
    }
    return sent;
}

void LocalPusherServer::broadcastRaw(const std::string& frame) {
    std::lock_guard lock(state_->mutex);
    for (auto& [wsi, connection] : state_->connections) state_->queue(wsi, frame);
}

void LocalPusherServer::ping() { broadcastRaw(R"({"event":"pusher:ping","data":"{}"})"); }

void LocalPusherServer::pingSockets() {
    std::lock_guard lock(state_->mutex);
    // The client's WebSocket layer answers with a pong, counted in socketPongs(); ping() instead
    // sends a text message the client's own code must answer.
    for (auto& [wsi, connection] : state_->connections) state_->queue(wsi, "sync", true);
}

int LocalPusherServer::socketPongs() const {
    std::lock_guard lock(state_->mutex);
    return state_->socketPongs;
}

void LocalPusherServer::dropConnections() {
    std::lock_guard lock(state_->mutex);
    // Only marks them: the service thread closes each at its next writable callback, so
    // openConnections() can still count them right after this returns.
    for (auto& [wsi, connection] : state_->connections) connection.closing = true;
    state_->wakeAll = true;
    if (state_->context) lws_cancel_service(state_->context);
}

void LocalPusherServer::setRefuseSubscriptions(bool refuse) {
    std::lock_guard lock(state_->mutex);
    state_->refuse = refuse;
}

void LocalPusherServer::setAcceptAnyAuthorization(bool accept) {
    std::lock_guard lock(state_->mutex);
    state_->acceptAny = accept;
}

void LocalPusherServer::setAnswerPings(bool answer) {
    std::lock_guard lock(state_->mutex);
    state_->answerPings = answer;
}

int LocalPusherServer::connectionsAccepted() const {
    std::lock_guard lock(state_->mutex);
    return state_->accepted;
}

int LocalPusherServer::openConnections() const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(state_->connections.size());
}

std::vector<std::string> LocalPusherServer::received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

int LocalPusherServer::subscriptionsAccepted(const std::string& channel) const {
    std::lock_guard lock(state_->mutex);
    auto found = state_->subscriptions.find(channel);
    return found == state_->subscriptions.end() ? 0 : found->second;
}

std::vector<std::string> LocalPusherServer::subscribedChannels() const {
    std::lock_guard lock(state_->mutex);
    std::vector<std::string> channels;
    // A channel held by two connections is listed twice.
    for (const auto& [wsi, connection] : state_->connections)
        channels.insert(channels.end(), connection.channels.begin(), connection.channels.end());
    return channels;
}
