/*
 * Runs a channel client over a WebSocket. PusherClient forwards to its Impl, which owns at most
 * one PusherSocket and the channels by full name. The socket's thread runs the libwebsockets loop
 * and posts its signals to the main queue, where handle() and receive() change the state and tell
 * the delegate. Impl's state belongs to the main thread. A generation number, bumped on each new
 * connection and each drop, makes late signals, answers and timers fall away. A channel joins in a
 * fixed order: connection established, authorisation answered, subscribe sent, success received.
 */
#include "platform/sdk/PusherClient.h"

#include "platform/foundation/dates/Clock.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/foundation/url/PercentEscape.h"
#include "platform/foundation/url/URL.h"
#include "platform/net/HTTPSession.h"

#include <libwebsockets.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace pusher_detail {
// Where to connect. In one returned by pusherEndpoint() the host is not empty and the port lies
// between 1 and 65535.
struct PusherEndpoint {
    bool tls = true;
    std::string host;
    int port = 443;
};
}  // namespace pusher_detail
using pusher_detail::PusherEndpoint;

namespace {

constexpr const char* kPusherErrorDomain = "PusherClientErrorDomain";
constexpr std::string_view kPrivatePrefix = "private-";
// The service's documented limits and defaults.
constexpr std::size_t kMaximumChannelNameLength = 200;
constexpr double kDefaultActivityTimeout = 120;
constexpr double kPongTimeout = 30;
constexpr double kMaximumReconnectDelay = 30;
// How long a connection may take from its start to the WebSocket's opening
// (TCP, TLS, the upgrade): past it the attempt is given up as failed,
// whatever step it is at. The library's own time-outs each bound one step
// and start again at the next, so a handshake that moves slowly, or a
// server that answers each step late, would keep it waiting far longer.
constexpr double kDefaultHandshakeTimeout = 10;

// One value for the whole process. It is read when a socket is built, so a change leaves an
// attempt already under way alone.
double& pusherHandshakeTimeout() {
    static double seconds = kDefaultHandshakeTimeout;
    return seconds;
}

// Reach the delegate as the code of an SDKError in kPusherErrorDomain, so the numbers are part of
// what callers see.
enum PusherErrorCode {
    pusherErrorConnectionFailed = 1,
    pusherErrorConnectionLost = 2,
    pusherErrorNoPong = 3,
    pusherErrorBadHost = 4,
    pusherErrorAuthorization = 5,
    pusherErrorSubscription = 6,
    pusherErrorService = 7,
    pusherErrorHandshakeTimedOut = 8,
};

// Doubles as a marker: handshakeExpired() sends this text with the failed signal, and handle()
// compares against it to report a time-out rather than a plain connection failure.
constexpr const char* kHandshakeTimedOut = "handshake timed out";

SDKError pusherError(int code, std::string text) { return SDKError{kPusherErrorDomain, code, std::move(text)}; }

bool pusherIsLoopbackHost(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "[::1]";
}

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// can hold for non-ASCII bytes.
bool pusherKeyCharacterKept(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

bool pusherChannelCharacterAllowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '=' || c == '@' || c == ',' || c == '.' || c == ';';
}


// "wss://host[:port]" or, to a loopback host only, "ws://host[:port]".
std::optional<PusherEndpoint> pusherEndpoint(const std::string& setting) {
    auto url = URL::fromString(setting);
    if (!url || !url->scheme() || !url->host() || url->host()->empty()) return std::nullopt;
    PusherEndpoint endpoint;
    if (*url->scheme() == "wss") {
        endpoint.tls = true;
    } else if (*url->scheme() == "ws" && pusherIsLoopbackHost(*url->host())) {
        endpoint.tls = false;
    } else {
        return std::nullopt;
    }
    endpoint.host = *url->host();
    // Without a port, wss gives 443 and ws to localhost gives 80; an explicit port wins over both.
    endpoint.port = url->port().value_or(endpoint.tls ? 443 : 80);
    if (endpoint.port <= 0 || endpoint.port > 65535) return std::nullopt;
    return endpoint;
}

// The authorisation address must not carry the token in the clear or to an
// outside host over plain http.
bool pusherAuthorizationURLAllowed(const std::optional<URL>& url) {
    if (!url || !url->scheme() || !url->host() || url->host()->empty()) return false;
    if (*url->scheme() == "https") return true;
    return *url->scheme() == "http" && pusherIsLoopbackHost(*url->host());
}

}  // namespace

// Named, not anonymous: the client's Impl holds them.
namespace pusher_detail {


// One WebSocket connection, driven by its own libwebsockets context on its
// own thread. The main thread hands it frames to send and asks it to close;
// it hands the main thread what arrived through `sink`, which the client
// keeps from reaching a connection it has let go.
class PusherSocket {
public:
    // failed means the attempt ended before the WebSocket opened, and the client only reports it;
    // closed leads to lost(), which may reconnect.
    enum class Signal { opened, frame, failed, closed };
    using Sink = std::function<void(Signal signal, std::string text)>;

    // Starts nothing; the thread begins in start(). The scheduler hands its callback just an entry
    // pointer, so the deadline carries the way back to this socket.
    PusherSocket(PusherEndpoint endpoint, std::string path, double handshakeTimeout, Sink sink)
        : endpoint_(std::move(endpoint)), path_(std::move(path)), handshakeTimeout_(handshakeTimeout),
          sink_(std::move(sink)) {
        deadline_.socket = this;
    }

    // Needed even after a failure: the thread may have finished, but destroying a std::thread that
    // was not joined ends the process.
    ~PusherSocket() { close(); }

    void start() {
        thread_ = std::thread([this] { run(); });
    }

    // Only queues and wakes the service loop; the write happens on the socket's thread. Before the
    // context exists there is nothing to wake, and the frame waits in the outbox until the
    // connection opens.
    void send(std::string text) {
        std::lock_guard lock(mutex_);
        outbox_.push_back(std::move(text));
        if (context_) lws_cancel_service(context_);
    }

    // Closes the connection and waits for the thread; nothing reaches the
    // sink afterwards.
    void close() {
        {
            // Shares the lock with the place where run() publishes context_: either the context is
            // seen here and woken, or run() sees stopping_ and never connects.
            std::lock_guard lock(mutex_);
            stopping_ = true;
            if (context_) lws_cancel_service(context_);
        }
        // Joined outside the lock, since run() takes the mutex on its way out and would otherwise
        // never finish. A socket never started, or closed before, is not joinable, so a repeated
        // close() does nothing here.
        if (thread_.joinable()) thread_.join();
    }

private:
    // The library calls this on the socket's thread for each event. Returning -1 makes it close
    // the connection; 0 carries on.
    static int callback(struct lws* wsi, enum lws_callback_reasons reason, void* user, void* in, size_t len) {
        if (reason == LWS_CALLBACK_OPENSSL_LOAD_EXTRA_CLIENT_VERIFY_CERTS) {
            // The extra CA is trusted besides the system's, read as by the HTTP session.
            if (const char* ca = std::getenv("KOZ_EXTRA_CA_FILE"); ca && *ca && user) {
                const std::string pem = readExtraTrustFile(ca);
                X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(user));
                if (BIO* bio = pem.empty() ? nullptr : BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()))) {
                    while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
                        (void)X509_STORE_add_cert(store, certificate);
                        // The store takes its own reference when it adds a certificate, so the one
                        // from reading is released here.
                        X509_free(certificate);
                    }
                    BIO_free(bio);
                    // The bundle's end leaves a "no start line" error queued.
                    ERR_clear_error();
                }
            }
            return 0;
        }
        // The pointer run() put in the context's creation info.
        auto* self = static_cast<PusherSocket*>(lws_context_user(lws_get_context(wsi)));
        if (!self) return 0;
        switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            self->opened_ = true;
            self->emit(Signal::opened, {});
            // Frames queued before the opening have had no write requested, as the wake-up below
            // ignores a connection that is not open. This request gets them moving.
            lws_callback_on_writable(wsi);
            break;
        case LWS_CALLBACK_CLIENT_RECEIVE:
            if (lws_frame_is_binary(wsi)) break;
            // A message can arrive in several pieces. They collect here until the final fragment
            // has no payload left, so the sink gets whole messages only.
            self->incoming_.append(static_cast<const char*>(in), len);
            if (self->incoming_.size() > 1024 * 1024) return -1;  // no one sends a megabyte of chat
            if (lws_is_final_fragment(wsi) && !lws_remaining_packet_payload(wsi)) {
                self->emit(Signal::frame, std::move(self->incoming_));
                self->incoming_.clear();
            }
            break;
        case LWS_CALLBACK_CLIENT_WRITEABLE: {
            std::string next;
            bool more = false;
            {
                std::lock_guard lock(self->mutex_);
                // Stopping comes before the outbox: frames still queued are dropped, and the
                // connection closes with a normal status.
                if (self->stopping_) {
                    lws_close_reason(wsi, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
                    return -1;
                }
                if (self->outbox_.empty()) break;
                next = std::move(self->outbox_.front());
                self->outbox_.pop_front();
                more = !self->outbox_.empty();
            }
            // lws_write puts the frame header in front of the payload and needs LWS_PRE writable
            // bytes there, so the text is copied behind that gap.
            std::vector<unsigned char> buffer(LWS_PRE + next.size());
            std::copy(next.begin(), next.end(), buffer.begin() + LWS_PRE);
            if (lws_write(wsi, buffer.data() + LWS_PRE, next.size(), LWS_WRITE_TEXT) < static_cast<int>(next.size()))
                return -1;
            // One frame goes out per writable event; three queued frames take three rounds, each
            // asking for the next.
            if (more) lws_callback_on_writable(wsi);
            break;
        }
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            // An attempt given up at its deadline has said so already.
            if (!self->done_) self->emit(Signal::failed, "connection failed");
            // From here LWS_CALLBACK_WSI_DESTROY finds no match and does not report the same
            // failure again; done_ ends the loop in run().
            self->wsi_ = nullptr;
            self->done_ = true;
            break;
        case LWS_CALLBACK_CLIENT_CLOSED:
            self->wsi_ = nullptr;
            self->done_ = true;
            self->emit(Signal::closed, {});
            break;
        // Catches a connection destroyed without either of the two events above, which both clear
        // wsi_. Whether it had opened decides between closed and failed.
        case LWS_CALLBACK_WSI_DESTROY:
            if (self->wsi_ == wsi) {
                self->wsi_ = nullptr;
                if (!self->done_) self->emit(self->opened_ ? Signal::closed : Signal::failed, "connection failed");
                self->done_ = true;
            }
            break;
        // Runs on the service thread after lws_cancel_service(). Asking for a writable event
        // belongs on this thread, which is why send() and close() only wake the loop instead of
        // asking themselves.
        case LWS_CALLBACK_EVENT_WAIT_CANCELLED: {
            std::lock_guard lock(self->mutex_);
            if (self->wsi_ && self->opened_ && (self->stopping_ || !self->outbox_.empty()))
                lws_callback_on_writable(self->wsi_);
            break;
        }
        default:
            break;
        }
        return 0;
    }

    // Goes quiet once close() has set stopping_, so the client hears nothing about an ending it
    // asked for.
    void emit(Signal signal, std::string text) {
        if (stopping_) return;
        sink_(signal, std::move(text));
    }

    // The handshake's deadline, on the socket's own scheduler: it wakes the
    // service loop, which would otherwise sleep until the library's next
    // event. The first member, so the scheduler's entry leads to its socket.
    struct Deadline {
        lws_sorted_usec_list_t entry{};
        PusherSocket* socket = nullptr;
    };

    // Runs on the service thread. An attempt that has opened or already failed is left alone;
    // otherwise the failure is reported and done_ makes run() leave its loop, whatever step the
    // library is at.
    static void handshakeExpired(lws_sorted_usec_list_t* entry) {
        auto* self = reinterpret_cast<Deadline*>(entry)->socket;
        if (self->opened_ || self->done_) return;
        self->emit(Signal::failed, kHandshakeTimedOut);
        self->done_ = true;
    }

    void run() {
        // Static because the context keeps using the table after it is created. The empty entry
        // marks its end.
        static const lws_protocols protocols[] = {
            {"koz-pusher", &PusherSocket::callback, 0, 0, 0, nullptr, 0},
            {nullptr, nullptr, 0, 0, 0, nullptr, 0},
        };
        lws_set_log_level(0, nullptr);  // failures reach the delegate instead
        lws_context_creation_info info{};
        info.port = CONTEXT_PORT_NO_LISTEN;
        info.protocols = protocols;
        info.gid = -1;
        info.uid = -1;
        info.user = this;
        if (endpoint_.tls) info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        lws_context* context = lws_create_context(&info);
        if (!context) {
            emit(Signal::failed, "no WebSocket context");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            context_ = context;
            // close() may have come before there was a context to wake; checking under the same
            // lock as the publication catches that case.
            if (stopping_) done_ = true;
        }
        if (!done_) {
            lws_client_connect_info connect{};
            connect.context = context;
            connect.address = endpoint_.host.c_str();
            connect.port = endpoint_.port;
            connect.path = path_.c_str();
            connect.host = endpoint_.host.c_str();
            connect.origin = endpoint_.host.c_str();
            connect.ssl_connection = endpoint_.tls ? LCCSCF_USE_SSL : 0;
            // No subprotocol is offered to the server; the local name alone ties the connection to
            // the callback in the table above.
            connect.protocol = nullptr;
            connect.local_protocol_name = "koz-pusher";
            // The library fills this in early in the attempt, so callbacks made during the connect
            // call already find the connection.
            connect.pwsi = &wsi_;
            if (!lws_client_connect_via_info(&connect)) {
                // The call can fail after the callback has reported the error, in which case done_
                // is set and a second failure signal must not follow.
                if (!done_) emit(Signal::failed, "connection failed");
                done_ = true;
            }
        }
        if (!done_)
            lws_sul_schedule(context, 0, &deadline_.entry, &PusherSocket::handshakeExpired,
                             static_cast<lws_usec_t>(handshakeTimeout_ * LWS_US_PER_SEC));
        while (!done_) {
            if (lws_service(context, 0) < 0) break;
            std::lock_guard lock(mutex_);
            // A connection not yet open has no close handshake to wait for, so the loop stops at
            // once. An open one keeps being serviced until its closing sets done_.
            if (stopping_ && !opened_) break;
        }
        // Takes the entry off the scheduler before the context is destroyed; the entry lives in
        // this object.
        lws_sul_schedule(context, 0, &deadline_.entry, nullptr, LWS_SET_TIMER_USEC_CANCEL);
        {
            std::lock_guard lock(mutex_);
            // Cleared under the lock before the context is destroyed, so send() and close() cannot
            // wake one that is gone.
            context_ = nullptr;
        }
        lws_context_destroy(context);
    }

    PusherEndpoint endpoint_;
    std::string path_;
    double handshakeTimeout_;
    Deadline deadline_;
    Sink sink_;
    std::thread thread_;
    std::mutex mutex_;
    // Guarded by mutex_, as is context_: the main thread fills it and the socket's thread empties
    // it.
    std::deque<std::string> outbox_;
    lws_context* context_ = nullptr;
    // Used on the socket's thread alone, from run() and the callbacks.
    lws* wsi_ = nullptr;
    std::string incoming_;
    // Atomic because emit() reads it without the lock while the main thread may be setting it.
    std::atomic<bool> stopping_{false};
    std::atomic<bool> opened_{false};
    std::atomic<bool> done_{false};
};

// A channel's name, its bindings and its place in the subscription sequence. Impl sets the two
// flags; at most one is true, and both are false after the connection is dropped.
class PusherChannelImpl final : public PusherChannel {
public:
    explicit PusherChannelImpl(std::string name) : name_(std::move(name)) {}

    const std::string& name() const override { return name_; }
    bool isPrivate() const override { return name_.starts_with(kPrivatePrefix); }
    bool isSubscribed() const override { return subscribed; }
    int bindToEventNamed(const std::string& eventName, Handler handler) override {
        // An empty handler is refused with 0. Real bindings count up from 1 and are not reused, so
        // an old number cannot remove a newer binding.
        if (!handler) return 0;
        int binding = ++lastBinding_;
        bindings_.push_back({binding, eventName, std::move(handler)});
        return binding;
    }
    void unbind(int binding) override {
        std::erase_if(bindings_, [binding](const Binding& b) { return b.id == binding; });
    }

    bool isBound(const std::string& eventName) const override {
        return std::any_of(bindings_.begin(), bindings_.end(),
                           [&](const Binding& b) { return b.eventName == eventName; });
    }

    // Handlers run in the order they were bound. One that an earlier handler unbinds still gets
    // this event, and one bound meanwhile starts with the next.
    void deliver(const PusherEvent& event) {
        // A handler may bind or unbind; run those bound when the event came.
        auto current = bindings_;
        for (const auto& binding : current)
            if (binding.eventName == event.name) binding.handler(event);
    }

    bool subscribed = false;
    // Set from the authorisation request until the service accepts or refuses the channel, or the
    // authorisation fails.
    bool subscribing = false;

private:
    struct Binding {
        int id;
        std::string eventName;
        Handler handler;
    };
    std::string name_;
    std::vector<Binding> bindings_;
    int lastBinding_ = 0;
};

}  // namespace pusher_detail

using pusher_detail::PusherChannelImpl;
using pusher_detail::PusherSocket;

namespace {

// The clients alive now, for the process-wide counts; main thread only.
// Never destroyed: a client a static owns (the chat screen a window still
// holds at exit) leaves the list after the list's own static would be gone.
std::vector<const PusherClient*>& pusherLiveClients() {
    static auto* const clients = new std::vector<const PusherClient*>();
    return *clients;
}

std::uint64_t& pusherChannelEventCount() {
    static std::uint64_t count = 0;
    return count;
}

}  // namespace

// The client's state and logic, held by a shared_ptr so that queued blocks can keep weak
// references: once the client has gone, their lock fails and they do nothing.
struct PusherClient::Impl : std::enable_shared_from_this<PusherClient::Impl> {
    PusherClient* owner = nullptr;
    std::string key;
    std::weak_ptr<PusherClientDelegate> delegate;
    std::optional<std::string> authorizationURL;
    std::unique_ptr<PusherSocket> socket;
    // Bumped for each new connection, so what an old one sent is dropped.
    std::uint64_t generation = 0;
    // True from the service's connection_established message, not from the WebSocket's opening,
    // because subscribing needs the socket id that message brings.
    bool connected = false;
    std::optional<std::string> socketID;
    std::map<std::string, std::shared_ptr<PusherChannelImpl>> channels;
    std::shared_ptr<HTTPSession> session;
    // The last error the service reported on this connection, kept so that lost() can give it as
    // the reason when the closing follows.
    std::optional<SDKError> closeError;
    double activityTimeout = kDefaultActivityTimeout;
    double lastActivity = 0;
    bool awaitingPong = false;
    int reconnectAttempts = 0;

    std::shared_ptr<PusherClientDelegate> liveDelegate() const { return delegate.lock(); }

    // Counts a socket not yet established as one, plus each channel awaiting authorisation or
    // confirmation. A connected client with two such channels gives 2.
    int handshakes() const {
        int count = socket && !connected ? 1 : 0;
        for (const auto& [name, channel] : channels) count += channel->subscribing ? 1 : 0;
        return count;
    }

    void connect() {
        // Connecting twice is harmless: an existing socket, open or still opening, is kept.
        if (socket) return;
        auto endpoint = pusherEndpoint(PusherClient::hostSetting());
        ++generation;
        if (!endpoint) {
            // Reported through the queue, so the delegate is not called from inside connect().
            failLater(pusherError(pusherErrorBadHost, "The real-time host setting is not a wss address."));
            return;
        }
        std::string path = "/app/" + percentEscaped(key, pusherKeyCharacterKept) + "?protocol=7&client=koz-traveler&version=1.0";
        // The sink runs on the socket's thread, so it touches no state there: it posts to the main
        // queue, and the block checks that the client lives and that the signal belongs to the
        // current connection.
        std::weak_ptr<Impl> weak = weak_from_this();
        auto gen = generation;
        socket = std::make_unique<PusherSocket>(std::move(*endpoint), std::move(path), pusherHandshakeTimeout(),
                                                [weak, gen](PusherSocket::Signal signal, std::string text) {
                                                    DispatchQueue::main().async([weak, gen, signal, text = std::move(text)] {
                                                        auto self = weak.lock();
                                                        if (!self || self->generation != gen) return;
                                                        self->handle(signal, text);
                                                    });
                                                });
        socket->start();
    }

    void failLater(SDKError error) {
        std::weak_ptr<Impl> weak = weak_from_this();
        DispatchQueue::main().async([weak, error] {
            auto self = weak.lock();
            if (!self) return;
            if (auto d = self->liveDelegate()) d->pusherConnectionDidFail(*self->owner, error);
        });
    }

    // Lets the socket go; its thread is joined here.
    void dropSocket() {
        // Bumped before the socket closes: signals already waiting in the main queue then carry an
        // old number and are ignored.
        ++generation;
        if (socket) socket->close();
        socket.reset();
        connected = false;
        socketID.reset();
        awaitingPong = false;
        // Channels stay in the map with their bindings; clearing the flags lets the next
        // established connection subscribe them again.
        for (auto& [name, channel] : channels) channel->subscribed = channel->subscribing = false;
    }

    void disconnect() {
        // Noted before the drop. With no socket the delegate is not told anything, yet
        // dropSocket() has still bumped the generation, which cancels a reconnect that was
        // waiting.
        bool wasOpen = socket != nullptr;
        dropSocket();
        if (!wasOpen) return;
        std::weak_ptr<Impl> weak = weak_from_this();
        DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (auto d = self->liveDelegate()) d->pusherConnectionDidDisconnect(*self->owner, std::nullopt, false);
        });
    }

    void handle(PusherSocket::Signal signal, const std::string& text) {
        switch (signal) {
        case PusherSocket::Signal::opened:
            lastActivity = Clock::current().now();
            break;
        case PusherSocket::Signal::frame:
            lastActivity = Clock::current().now();
            // Any frame proves the service is alive, so a pending ping counts as answered even if
            // no pong came.
            awaitingPong = false;
            receive(text);
            break;
        case PusherSocket::Signal::failed: {
            // Dropped before the delegate is told, so it may call connect() from inside the
            // callback. No reconnect is scheduled on this path.
            dropSocket();
            const auto error = text == kHandshakeTimedOut
                                   ? pusherError(pusherErrorHandshakeTimedOut,
                                                 "The real-time connection did not open in time.")
                                   : pusherError(pusherErrorConnectionFailed,
                                                 "The real-time connection could not be opened.");
            if (auto d = liveDelegate()) d->pusherConnectionDidFail(*owner, error);
            break;
        }
        case PusherSocket::Signal::closed:
            lost(closeError.value_or(pusherError(pusherErrorConnectionLost, "The real-time connection was lost.")));
            break;
        }
    }

    // A connection the client did not close has ended.
    void lost(SDKError error) {
        // Drops first, so the delegate already sees a disconnected client. It is then asked about
        // reconnecting before it hears of the disconnection, because that message carries the
        // decision.
        dropSocket();
        closeError.reset();
        // Doubles with each attempt: 1, 2, 4, 8 and 16 seconds, then 32 cut to 30. Capping the
        // exponent at 5 keeps the shift in range however many attempts there were.
        double delay = std::min(kMaximumReconnectDelay, static_cast<double>(1 << std::min(reconnectAttempts, 5)));
        auto d = liveDelegate();
        // Without a delegate the client reconnects by itself.
        bool reconnect = d ? d->pusherConnectionWillAutomaticallyReconnect(*owner, delay) : true;
        if (d) d->pusherConnectionDidDisconnect(*owner, error, reconnect);
        if (!reconnect) return;
        ++reconnectAttempts;
        std::weak_ptr<Impl> weak = weak_from_this();
        auto gen = generation;
        DispatchQueue::main().asyncAfter(delay, [weak, gen] {
            auto self = weak.lock();
            // A connect or disconnect of the owner meanwhile takes precedence.
            if (!self || self->generation != gen) return;
            self->connect();
        });
    }

    void send(const JSON& message) {
        if (socket) socket->send(message.rawString());
    }

    void sendEvent(std::string_view name, JSON data) {
        send(JSON::object({{"event", JSON(name)}, {"data", std::move(data)}}));
    }

    // Event data may be JSON wrapped in a string. A string that parses gives the parsed value, one
    // that does not stays a string, and null gives nothing.
    static std::optional<JSON> payload(const JSON& data) {
        if (data.isNull()) return std::nullopt;
        if (auto text = data.optString()) {
            if (auto parsed = JSON::parse(*text)) return parsed;
            return data;
        }
        return data;
    }

    void receive(const std::string& text) {
        auto frame = JSON::parse(text);
        // Frames that are not JSON objects, or have no event name, are ignored without ending the
        // connection.
        if (!frame || !frame->isObject()) return;
        auto name = (*frame)["event"].optString();
        if (!name || name->empty()) return;
        auto data = payload((*frame)["data"]);
        auto channelName = (*frame)["channel"].optString();

        if (*name == "pusher:connection_established") {
            auto id = data ? (*data)["socket_id"].optString() : std::nullopt;
            if (!id || id->empty()) return;
            connected = true;
            socketID = *id;
            // Only an established connection sets the delay back to one second; a mere opening
            // does not.
            reconnectAttempts = 0;
            // The service can shorten the quiet period but not lengthen it: 30 is taken as 30, 300
            // becomes 120. A missing or non-positive value leaves the current one.
            if (auto timeout = data ? (*data)["activity_timeout"].optDouble() : std::nullopt; timeout && *timeout > 0)
                activityTimeout = std::min(*timeout, kDefaultActivityTimeout);
            watchActivity();
            if (auto d = liveDelegate()) d->pusherConnectionDidConnect(*owner);
            // Covers channels asked for before the connection and those from an earlier one. A
            // channel the delegate subscribed in the callback just above is already under way, and
            // subscribe() skips it.
            for (auto& [channelKey, channel] : channels) subscribe(channel);
            return;
        }
        if (*name == "pusher:ping") {
            sendEvent("pusher:pong", JSON::object());
            return;
        }
        if (*name == "pusher:pong") return;
        if (*name == "pusher:error") {
            std::string message = data ? (*data)["message"].stringValue() : std::string();
            int code = data ? static_cast<int>((*data)["code"].intValue()) : 0;
            // Kept, not reported yet: the delegate hears of it if the connection then closes.
            closeError = pusherError(pusherErrorService, "The real-time service reported an error " +
                                                             std::to_string(code) + ": " + message);
            return;
        }
        if (!channelName) return;
        auto found = channels.find(*channelName);
        if (found == channels.end()) return;
        auto channel = found->second;
        if (*name == "pusher_internal:subscription_succeeded") {
            // A confirmation nobody is waiting for, such as a repeated one, does not notify the
            // delegate again.
            if (!channel->subscribing) return;
            channel->subscribing = false;
            channel->subscribed = true;
            if (auto d = liveDelegate()) d->pusherDidSubscribeToChannel(*owner, *channel);
            return;
        }
        if (*name == "pusher:subscription_error") {
            if (!channel->subscribing) return;
            channel->subscribing = false;
            failSubscription(*channel, pusherError(pusherErrorSubscription, "The real-time service refused the channel."));
            return;
        }
        if (name->starts_with("pusher_internal:") || name->starts_with("pusher:")) return;
        // Counts events for known channels even when the check below withholds them, so the total
        // can exceed what handlers received.
        ++pusherChannelEventCount();
        if (!channel->subscribed) return;
        channel->deliver(PusherEvent{*name, *channelName, data});
    }

    void failSubscription(PusherChannelImpl& channel, const std::optional<SDKError>& error) {
        if (auto d = liveDelegate()) d->pusherDidFailToSubscribeToChannel(*owner, channel, error);
    }

    void subscribe(const std::shared_ptr<PusherChannelImpl>& channel) {
        // Safe to call at any time: before the connection is established it does nothing, and the
        // loop in receive() comes back to the channel.
        if (!connected || !socketID || channel->subscribing || channel->subscribed) return;
        channel->subscribing = true;
        auto url = authorizationURL ? URL::fromString(*authorizationURL) : std::nullopt;
        if (!pusherAuthorizationURLAllowed(url)) {
            channel->subscribing = false;
            std::weak_ptr<Impl> weak = weak_from_this();
            std::weak_ptr<PusherChannelImpl> weakChannel = channel;
            // Posted so that subscribeToPrivateChannelNamed() has returned the channel before the
            // delegate hears that it failed.
            DispatchQueue::main().async([weak, weakChannel] {
                auto self = weak.lock();
                auto ch = weakChannel.lock();
                if (self && ch)
                    self->failSubscription(*ch, pusherError(pusherErrorAuthorization,
                                                            "The channel authorisation address is not usable."));
            });
            return;
        }
        if (!session) session = HTTPSession::make();
        Variant::Map form{{"socket_id", Variant(*socketID)}, {"channel_name", Variant(channel->name())}};
        std::weak_ptr<Impl> weak = weak_from_this();
        std::weak_ptr<PusherChannelImpl> weakChannel = channel;
        // Authorisation is bound to the socket id sent with it, so an answer arriving after a
        // reconnect is useless and the generation check drops it.
        auto gen = generation;
        auto id = *socketID;
        session->request(*url, HTTPMethod::POST, form, {}, HTTPSession::ParameterPlacement::httpBody)
            ->validateStatus()
            .responseJSON([weak, weakChannel, gen, id](const DataResponse& response) {
                auto self = weak.lock();
                auto ch = weakChannel.lock();
                if (!self || !ch || self->generation != gen || !ch->subscribing) return;
                std::optional<std::string> auth;
                std::optional<std::string> channelData;
                if (response.result && response.result->isObject()) {
                    auth = (*response.result)["auth"].optString();
                    channelData = (*response.result)["channel_data"].optString();
                }
                // Clearing the flag takes the channel out of the handshake count and lets a later
                // subscribe try again.
                if (!auth || auth->empty()) {
                    ch->subscribing = false;
                    // The failing address holds the token: only the status goes along.
                    std::string why = response.response ? "status " + std::to_string(response.response->statusCode)
                                                        : std::string("no answer");
                    self->failSubscription(*ch, pusherError(pusherErrorAuthorization,
                                                            "The channel authorisation failed (" + why + ")."));
                    return;
                }
                // The channel stays in the subscribing state after this is sent; the service's
                // answer, handled in receive(), ends it.
                JSON data = JSON::object({{"channel", JSON(ch->name())}, {"auth", JSON(*auth)}});
                if (channelData) data.set("channel_data", JSON(*channelData));
                self->sendEvent("pusher:subscribe", data);
            });
    }

    // Pings a quiet connection after the service's activity timeout and gives
    // it up when no answer comes.
    void watchActivity() {
        std::weak_ptr<Impl> weak = weak_from_this();
        auto gen = generation;
        // With activity at 0 and a timeout of 120, the check comes at 120. If that sends a ping,
        // the next comes at 150, leaving 30 seconds for an answer.
        double due = lastActivity + activityTimeout + (awaitingPong ? kPongTimeout : 0);
        DispatchQueue::main().asyncAfter(std::max(0.0, due - Clock::current().now()), [weak, gen] {
            auto self = weak.lock();
            // Each connection starts its own chain of checks, and a changed generation ends the
            // old chain here.
            if (!self || self->generation != gen || !self->connected) return;
            double quiet = Clock::current().now() - self->lastActivity;
            // Measured from the last activity, not from the ping. A frame at 60 makes the check at
            // 120 see only 60 quiet seconds, so it sets the next one for 180.
            if (self->awaitingPong && quiet >= self->activityTimeout + kPongTimeout) {
                self->lost(pusherError(pusherErrorNoPong, "The real-time service stopped answering."));
                return;
            }
            if (!self->awaitingPong && quiet >= self->activityTimeout) {
                self->awaitingPong = true;
                self->sendEvent("pusher:ping", JSON::object());
            }
            // Due again strictly later: activity moved on, or the ping now waits for its answer.
            self->watchActivity();
        });
    }
};

PusherClient::PusherClient(std::string key, std::weak_ptr<PusherClientDelegate> delegate)
    : impl_(std::make_shared<Impl>()) {
    impl_->owner = this;
    impl_->key = std::move(key);
    impl_->delegate = std::move(delegate);
    pusherLiveClients().push_back(this);
}

// Leaves the live list first, then joins the socket's thread, so destruction can wait briefly for
// an open connection to close.
PusherClient::~PusherClient() {
    std::erase(pusherLiveClients(), this);
    impl_->dropSocket();
}

int PusherClient::handshakesUnderWay() {
    int count = 0;
    for (const auto* client : pusherLiveClients()) count += client->impl_->handshakes();
    return count;
}

// Counts clients, not bindings. The name is the full one, with its "private-" prefix, as the
// channels are stored under it.
int PusherClient::subscriptionCount(const std::string& channelName) {
    int count = 0;
    for (const auto* client : pusherLiveClients()) {
        const auto& channels = client->impl_->channels;
        const auto found = channels.find(channelName);
        count += found != channels.end() && found->second->subscribed ? 1 : 0;
    }
    return count;
}

std::uint64_t PusherClient::channelEventsReceived() { return pusherChannelEventCount(); }

const std::string& PusherClient::key() const { return impl_->key; }

void PusherClient::setDelegate(std::weak_ptr<PusherClientDelegate> delegate) { impl_->delegate = std::move(delegate); }

void PusherClient::setAuthorizationURL(std::optional<std::string> url) { impl_->authorizationURL = std::move(url); }

const std::optional<std::string>& PusherClient::authorizationURL() const { return impl_->authorizationURL; }

void PusherClient::connect() { impl_->connect(); }

void PusherClient::disconnect() { impl_->disconnect(); }

bool PusherClient::isConnected() const { return impl_->connected; }

const std::optional<std::string>& PusherClient::socketID() const { return impl_->socketID; }

std::shared_ptr<PusherChannel> PusherClient::subscribeToPrivateChannelNamed(const std::string& name) {
    // Checked before the prefix is added; an empty name or a character outside the allowed set
    // gives nullptr and leaves no channel behind.
    if (name.empty() || !std::all_of(name.begin(), name.end(), pusherChannelCharacterAllowed)) return nullptr;
    std::string full = std::string(kPrivatePrefix) + name;
    // The limit covers the prefix too: its 8 characters leave 192 for the given name.
    if (full.size() > kMaximumChannelNameLength) return nullptr;
    // Asking for the same name again returns the same channel with its bindings. A new entry
    // starts as null and is filled in just below.
    auto& channel = impl_->channels[full];
    if (!channel) channel = std::make_shared<PusherChannelImpl>(full);
    impl_->subscribe(channel);
    return channel;
}

double PusherClient::handshakeTimeout() { return pusherHandshakeTimeout(); }

void PusherClient::setHandshakeTimeoutForTesting(std::optional<double> seconds) {
    pusherHandshakeTimeout() = seconds.value_or(kDefaultHandshakeTimeout);
}

std::string PusherClient::hostSetting() {
    // Read at each connect, so a change applies to the next connection; an empty value counts as
    // unset.
    if (const char* value = std::getenv("KOZ_PUSHER_HOST"); value && *value) return value;
    return "wss://ws.pusherapp.com";
}
