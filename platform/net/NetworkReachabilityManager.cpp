#include "platform/net/NetworkReachabilityManager.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using Status = NetworkReachabilityManager::Status;

int openRouteSocket(std::uint32_t groups) {
    int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) return -1;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = groups;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends one dump request and hands every answer message to `visit`. False
// when the kernel could not be asked or answered with an error.
template <class Visit>
bool dump(int fd, std::uint16_t type, const void* payload, std::size_t payloadSize, std::uint32_t sequence, Visit visit) {
    std::vector<char> request(NLMSG_SPACE(payloadSize), 0);
    auto* header = reinterpret_cast<nlmsghdr*>(request.data());
    header->nlmsg_len = static_cast<std::uint32_t>(NLMSG_LENGTH(payloadSize));
    header->nlmsg_type = type;
    header->nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    header->nlmsg_seq = sequence;
    std::memcpy(NLMSG_DATA(header), payload, payloadSize);
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(fd, request.data(), header->nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0) {
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    while (true) {
        ssize_t received = recv(fd, buffer.data(), buffer.size(), 0);
        if (received < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (received == 0) return false;
        auto length = static_cast<unsigned int>(received);
        for (auto* message = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(message, length);
             message = NLMSG_NEXT(message, length)) {
            if (message->nlmsg_seq != sequence) continue;
            if (message->nlmsg_type == NLMSG_DONE) return true;
            if (message->nlmsg_type == NLMSG_ERROR) return false;
            visit(message);
        }
    }
}

// Reachable when some default route leaves through an interface that is up
// and running (and not the loopback).
Status readStatus() {
    int fd = openRouteSocket(0);
    if (fd < 0) return Status::unknown;

    std::unordered_map<int, unsigned int> interfaceFlags;
    ifinfomsg linkRequest{};
    linkRequest.ifi_family = AF_UNSPEC;
    bool linksRead = dump(fd, RTM_GETLINK, &linkRequest, sizeof linkRequest, 1, [&](nlmsghdr* message) {
        if (message->nlmsg_type != RTM_NEWLINK) return;
        auto* info = static_cast<ifinfomsg*>(NLMSG_DATA(message));
        interfaceFlags[info->ifi_index] = info->ifi_flags;
    });

    std::vector<int> defaultRouteInterfaces;
    rtmsg routeRequest{};
    routeRequest.rtm_family = AF_UNSPEC;
    bool routesRead = linksRead && dump(fd, RTM_GETROUTE, &routeRequest, sizeof routeRequest, 2, [&](nlmsghdr* message) {
        if (message->nlmsg_type != RTM_NEWROUTE) return;
        auto* route = static_cast<rtmsg*>(NLMSG_DATA(message));
        if (route->rtm_dst_len != 0 || route->rtm_type != RTN_UNICAST || route->rtm_table == RT_TABLE_LOCAL) return;
        if (route->rtm_family != AF_INET && route->rtm_family != AF_INET6) return;
        int length = static_cast<int>(RTM_PAYLOAD(message));
        for (auto* attribute = RTM_RTA(route); RTA_OK(attribute, length); attribute = RTA_NEXT(attribute, length)) {
            if (attribute->rta_type == RTA_OIF && RTA_PAYLOAD(attribute) >= sizeof(int)) {
                int index = 0;
                std::memcpy(&index, RTA_DATA(attribute), sizeof index);
                defaultRouteInterfaces.push_back(index);
            } else if (attribute->rta_type == RTA_MULTIPATH) {
                auto* hop = static_cast<rtnexthop*>(RTA_DATA(attribute));
                int left = static_cast<int>(RTA_PAYLOAD(attribute));
                while (RTNH_OK(hop, left)) {
                    defaultRouteInterfaces.push_back(hop->rtnh_ifindex);
                    left -= static_cast<int>(RTNH_ALIGN(hop->rtnh_len));
                    hop = RTNH_NEXT(hop);
                }
            }
        }
    });
    close(fd);
    if (!routesRead) return Status::unknown;

    for (int index : defaultRouteInterfaces) {
        auto found = interfaceFlags.find(index);
        if (found == interfaceFlags.end()) continue;
        unsigned int flags = found->second;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) return Status::reachableEthernetOrWiFi;
    }
    return Status::notReachable;
}

// Watches the kernel's routing and link announcements; after each burst it
// reads the table again and reports the status when it changed. Linux does
// not say whether a link is cellular, so every usable route counts as
// Ethernet or Wi-Fi.
class NetlinkSource final : public NetworkReachabilityManager::Source {
public:
    static std::unique_ptr<NetlinkSource> open() {
        int fd = openRouteSocket(RTMGRP_LINK | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE);
        if (fd < 0) return nullptr;
        return std::unique_ptr<NetlinkSource>(new NetlinkSource(fd));
    }

    ~NetlinkSource() override {
        stop();
        close(eventSocket_);
    }

    bool start(std::function<void(Status)> onChange) override {
        if (thread_.joinable()) return true;
        wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wakeFd_ < 0) return false;
        drain();
        status_.store(readStatus());
        thread_ = std::thread([this, onChange = std::move(onChange)] { watch(onChange); });
        return true;
    }

    void stop() override {
        if (!thread_.joinable()) return;
        std::uint64_t one = 1;
        [[maybe_unused]] auto written = write(wakeFd_, &one, sizeof one);
        thread_.join();
        close(wakeFd_);
        wakeFd_ = -1;
    }

    Status currentStatus() const override {
        if (!thread_.joinable()) return readStatus();
        return status_.load();
    }

private:
    explicit NetlinkSource(int fd) : eventSocket_(fd) {}

    // Empties the announcement queue; true when anything was in it.
    bool drain() {
        char buffer[8192];
        bool any = false;
        while (true) {
            ssize_t received = recv(eventSocket_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (received > 0) {
                any = true;
                continue;
            }
            if (received < 0 && errno == EINTR) continue;
            // An overrun (ENOBUFS) lost announcements: read the table again.
            if (received < 0 && errno == ENOBUFS) {
                any = true;
                continue;
            }
            return any;
        }
    }

    void watch(const std::function<void(Status)>& onChange) {
        pollfd fds[2] = {{eventSocket_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        while (true) {
            int ready = poll(fds, 2, -1);
            if (ready < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents) return;
            if (!(fds[0].revents & POLLIN)) {
                if (fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) return;
                continue;
            }
            if (!drain()) continue;
            Status now = readStatus();
            if (now != status_.exchange(now) && onChange) onChange(now);
        }
    }

    int eventSocket_;
    int wakeFd_ = -1;
    std::thread thread_;
    std::atomic<Status> status_{Status::unknown};
};

std::mutex& factoryMutex() {
    static std::mutex mutex;
    return mutex;
}

NetworkReachabilityManager::SourceFactory& installedFactory() {
    static NetworkReachabilityManager::SourceFactory factory;
    return factory;
}

}  // namespace

struct NetworkReachabilityManager::State {
    std::unique_ptr<Source> source;
    std::function<void(Status)> listener;  // main thread
    bool listening = false;                // main thread
};

std::shared_ptr<NetworkReachabilityManager> NetworkReachabilityManager::make() {
    SourceFactory factory;
    {
        std::lock_guard lock(factoryMutex());
        factory = installedFactory();
    }
    std::unique_ptr<Source> source = factory ? factory() : NetlinkSource::open();
    if (!source) return nullptr;
    return std::make_shared<NetworkReachabilityManager>(std::move(source));
}

void NetworkReachabilityManager::setSourceFactory(SourceFactory factory) {
    std::lock_guard lock(factoryMutex());
    installedFactory() = std::move(factory);
}

NetworkReachabilityManager::NetworkReachabilityManager(std::unique_ptr<Source> source)
    : state_(std::make_shared<State>()) {
    // The main run loop belongs to the thread that touches it first; make
    // sure that is this one (the main thread), not the source's watcher.
    RunLoop::main();
    state_->source = std::move(source);
}

NetworkReachabilityManager::~NetworkReachabilityManager() { stopListening(); }

void NetworkReachabilityManager::setListener(std::function<void(Status)> listener) {
    state_->listener = std::move(listener);
}

bool NetworkReachabilityManager::startListening() {
    if (state_->listening) return true;
    if (!state_->source) return false;
    std::weak_ptr<State> weakState = state_;
    bool started = state_->source->start([weakState](Status status) {
        DispatchQueue::main().async([weakState, status] {
            auto state = weakState.lock();
            if (!state || !state->listening || !state->listener) return;
            // A copy, so a listener that replaces itself stays alive for the call.
            auto listener = state->listener;
            listener(status);
        });
    });
    state_->listening = started;
    return started;
}

void NetworkReachabilityManager::stopListening() {
    if (!state_->listening) return;
    state_->listening = false;
    if (state_->source) state_->source->stop();
}

NetworkReachabilityManager::Status NetworkReachabilityManager::status() const {
    return state_->source ? state_->source->currentStatus() : Status::unknown;
}

bool NetworkReachabilityManager::isReachable() const {
    Status current = status();
    return current == Status::reachableEthernetOrWiFi || current == Status::reachableCellular;
}
