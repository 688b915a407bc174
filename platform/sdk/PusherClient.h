#pragma once

#include "platform/json/JSON.h"
#include "platform/sdk/SDKError.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class PusherClient;
class PusherChannel;

// One event as it arrived on a channel. `data` is the event's payload parsed:
// the service carries it as JSON text inside a string, which is parsed here;
// a payload that is not JSON text stays the string it was; no payload is
// none.
struct PusherEvent {
    std::string name;
    std::string channel;
    std::optional<JSON> data;
};

// What the client tells its owner. Every callback runs on the main queue. A
// member left alone keeps the default written here.
class PusherClientDelegate {
public:
    virtual ~PusherClientDelegate() = default;

    // The service answered with the connection message and its socket id.
    virtual void pusherConnectionDidConnect(PusherClient& client) { (void)client; }
    // The connection closed: by disconnect() (no error), by the server or the
    // network (an error). `willAttemptReconnect` says whether the client
    // reconnects by itself (see pusherConnectionWillAutomaticallyReconnect).
    virtual void pusherConnectionDidDisconnect(PusherClient& client, const std::optional<SDKError>& error,
                                               bool willAttemptReconnect) {
        (void)client, (void)error, (void)willAttemptReconnect;
    }
    // The connection could not be opened.
    virtual void pusherConnectionDidFail(PusherClient& client, const SDKError& error) { (void)client, (void)error; }
    // After a connection the client did not close was lost, it proposes to
    // connect again after `delay` seconds; answering false leaves it closed
    // until the next connect().
    virtual bool pusherConnectionWillAutomaticallyReconnect(PusherClient& client, double delay) {
        (void)client, (void)delay;
        return true;
    }
    virtual void pusherDidSubscribeToChannel(PusherClient& client, PusherChannel& channel) {
        (void)client, (void)channel;
    }
    // The channel's authorisation request or the service refused it. The
    // client does not try again until the next connection.
    virtual void pusherDidFailToSubscribeToChannel(PusherClient& client, PusherChannel& channel,
                                                   const std::optional<SDKError>& error) {
        (void)client, (void)channel, (void)error;
    }
};

// A channel of one client, made by subscribing. Its bindings and its
// subscription last as long as the client: a channel is subscribed again on
// every new connection, with a fresh authorisation.
class PusherChannel {
public:
    using Handler = std::function<void(const PusherEvent& event)>;

    virtual ~PusherChannel() = default;
    // The service's name: "private-" and the name the caller gave.
    virtual const std::string& name() const = 0;
    virtual bool isPrivate() const = 0;
    // True between the service's confirmation and the end of that connection.
    virtual bool isSubscribed() const = 0;
    // Calls `handler` on the main queue for each event of that name on this
    // channel, in arrival order; several handlers of one name run in the
    // order bound. Returns a number that unbind() takes.
    virtual int bindToEventNamed(const std::string& eventName, Handler handler) = 0;
    virtual void unbind(int binding) = 0;
    // Whether a handler is bound to that event name.
    virtual bool isBound(const std::string& eventName) const = 0;
};

// A client of the hosted real-time channel service: one WebSocket connection
// (TLS, except to a loopback host in tests) to the host given by the setting
// KOZ_PUSHER_HOST ("wss://host[:port]", default the service's own host), on
// the path "/app/<key>". The service greets with a connection message that
// carries the socket id; a private channel is authorised by a POST of the
// socket id and the channel name (a form body) to the authorisation address,
// whose JSON answer's "auth" goes with the subscribe message. The service's
// pings are answered; a connection quiet for the service's activity timeout
// is pinged and closed when no answer comes.
//
// Owned by its user, made and driven on the main thread; the delegate is held
// weakly; callbacks and event handlers run on the main queue and never inside
// the call that caused them. Frames that are not JSON, events without a name
// and events for channels never subscribed are dropped. Destroying the client
// closes its connection; nothing is called afterwards.
class PusherClient {
public:
    explicit PusherClient(std::string key, std::weak_ptr<PusherClientDelegate> delegate = {});
    ~PusherClient();
    PusherClient(const PusherClient&) = delete;
    PusherClient& operator=(const PusherClient&) = delete;

    const std::string& key() const;
    void setDelegate(std::weak_ptr<PusherClientDelegate> delegate);

    // Where private channels are authorised; only an https address (or http
    // to a loopback host) is used. Without one, a private channel fails to
    // subscribe.
    void setAuthorizationURL(std::optional<std::string> url);
    const std::optional<std::string>& authorizationURL() const;

    // Opens the connection; does nothing while one is open or opening.
    void connect();
    // Closes the connection; no event arrives until the next connect().
    void disconnect();
    bool isConnected() const;
    // The socket id of the open connection.
    const std::optional<std::string>& socketID() const;

    // The channel "private-<name>", made once per name (a second call returns
    // the same channel); subscribed at once when connected, else on the next
    // connection. None for an empty name or one with characters the service
    // does not allow in channel names.
    std::shared_ptr<PusherChannel> subscribeToPrivateChannelNamed(const std::string& name);

    // The host setting as read, "wss://..." or "ws://..." (for tests).
    static std::string hostSetting();
    // How long a connection may take to open its WebSocket (TCP, TLS and the
    // upgrade), in seconds: past it the attempt fails
    // (pusherConnectionDidFail), whatever the server does. Tests set a short
    // one for the connections made after; none puts the default back.
    static double handshakeTimeout();
    static void setHandshakeTimeoutForTesting(std::optional<double> seconds);

    // How many handshakes the live clients of the process have under way: a
    // connection opening (until the service's connection message or a
    // failure) and each channel being authorised and subscribed (until the
    // service's answer or a failure). What a chat shows waits on them.
    static int handshakesUnderWay();
    // How many live clients of the process are subscribed to the channel of
    // that full name ("private-room-7") now.
    static int subscriptionCount(const std::string& channelName);
    // How many events the live and past clients of the process have received
    // on their channels so far (the protocol's own messages aside), so one
    // who had an event sent can tell when it has come back.
    static std::uint64_t channelEventsReceived();

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};
