#pragma once

#include <functional>
#include <memory>

// Watches whether the device has a usable route to the network (not a route
// to one host). On Linux the default source reads the routing table through
// netlink: a default route (IPv4 or IPv6) on an interface that is up and
// running, other than the loopback, means reachable. Linux cannot tell a
// cellular link apart, so a usable route reads as reachableEthernetOrWiFi.
class NetworkReachabilityManager {
public:
    enum class Status { unknown, notReachable, reachableEthernetOrWiFi, reachableCellular };

    // Where statuses come from; tests install their own to lose and regain
    // the network.
    class Source {
    public:
        virtual ~Source() = default;
        // Begins watching; `onChange` may be called from any thread.
        virtual bool start(std::function<void(Status)> onChange) = 0;
        virtual void stop() = 0;
        virtual Status currentStatus() const = 0;
    };
    using SourceFactory = std::function<std::unique_ptr<Source>()>;

    // A watcher for the general route; null when no source can be made (no
    // netlink, or the installed factory gives none).
    static std::shared_ptr<NetworkReachabilityManager> make();
    // Installs the factory make() uses; nullptr restores the netlink source.
    static void setSourceFactory(SourceFactory factory);

    // Called on the main queue with each status the source reports after
    // startListening(); the netlink source reports changes only, and the
    // status found at start is not reported (read it with status()). Nothing
    // arrives once stopped or destroyed, not even a status already on its way.
    void setListener(std::function<void(Status)> listener);
    [[nodiscard]] bool startListening();
    void stopListening();
    // The source's status now (may run ahead of the listener's last call).
    Status status() const;
    bool isReachable() const;

    explicit NetworkReachabilityManager(std::unique_ptr<Source> source);
    ~NetworkReachabilityManager();

private:
    struct State;
    std::shared_ptr<State> state_;
};
