#pragma once

#include <memory>
#include <string>
#include <vector>

// A WebSocket server (plain, or TLS with a CA made for it) on 127.0.0.1 and
// an ephemeral port that speaks the part
// of the hosted real-time channel protocol our client uses: the connection
// message with a socket id, subscribe (a private channel only with the
// authorisation the application's API would sign), events sent on a channel,
// ping and pong, errors. It runs on its own thread for the life of the
// object; every member is safe from any thread. Frames that are not JSON are
// recorded and otherwise ignored.
class LocalPusherServer {
public:
    enum class Scheme { ws, wss };

    explicit LocalPusherServer(std::string appKey = "0123456789abcdef0123", std::string secret = "loopback-secret",
                               Scheme scheme = Scheme::ws);
    ~LocalPusherServer();
    LocalPusherServer(const LocalPusherServer&) = delete;
    LocalPusherServer& operator=(const LocalPusherServer&) = delete;

    // Binds and starts serving; false when that failed.
    bool start();
    void stop();

    int port() const;
    // "ws://127.0.0.1:<port>" (or wss), the client's host setting.
    std::string hostSetting() const;
    // The PEM file of the CA that signed the server certificate (wss only).
    const std::string& caFile() const;
    const std::string& appKey() const;

    // The "auth" value for a private channel of a connection:
    // "<key>:<hex HMAC-SHA256 of '<socket id>:<channel>' with the secret>".
    std::string authorization(const std::string& socketID, const std::string& channel) const;
    // The JSON document the API answers an authorisation request with.
    std::string authorizationDocument(const std::string& socketID, const std::string& channel) const;

    // Sends the event to every connection subscribed to `channel`; `data` is
    // the payload's JSON text, carried as a string as the service does.
    // Returns how many connections it went to.
    int trigger(const std::string& channel, const std::string& event, const std::string& data);
    // Sends a raw text frame to every connection.
    void broadcastRaw(const std::string& frame);
    // Sends "pusher:ping" to every connection.
    void ping();
    // Sends a WebSocket ping (a control frame, not a message of the
    // protocol) to every connection, after the frames queued for it so far.
    // A client's socket answers it by itself once it has read everything
    // before it; the answers count in socketPongs(). The client's own code
    // never sees it, so it is no activity of the connection.
    void pingSockets();
    int socketPongs() const;
    // Closes every connection from the server's side.
    void dropConnections();
    // Answers every later subscribe with a subscription error.
    void setRefuseSubscriptions(bool refuse);
    // Takes any "auth" that starts with "<key>:" (for tests whose API
    // stand-in answers with a fixed document); off by default.
    void setAcceptAnyAuthorization(bool accept);
    // Whether a client's "pusher:ping" gets its pong (on by default).
    void setAnswerPings(bool answer);

    // Connections accepted so far, open now, and every text frame received in
    // order.
    int connectionsAccepted() const;
    int openConnections() const;
    std::vector<std::string> received() const;
    // Subscribe messages accepted for `channel` so far, over all connections.
    int subscriptionsAccepted(const std::string& channel) const;
    // The channels of every open connection, one entry per connection.
    std::vector<std::string> subscribedChannels() const;

    struct State;

private:
    std::string appKey_;
    std::string secret_;
    Scheme scheme_;
    std::string folder_;
    std::string caFile_;
    std::shared_ptr<State> state_;
};
