/*
 * Keeps observer registrations in the order they were added and delivers posts to them
 * synchronously. A post collects the matching blocks under the mutex, then runs them after
 * releasing it, so a block may itself add, remove or post. Each registration shares an alive flag
 * with the posts in progress, which is how a removal reaches a list already collected.
 */
#include "platform/foundation/runtime/NotificationCenter.h"

#include <algorithm>
#include <mutex>
#include <vector>

struct NotificationCenter::State {
    struct Registration {
        std::uint64_t id;
        std::string name;
        // Recorded at registration, because a weak sender that has since expired could not be told
        // from one that was never given.
        bool anySender;
        WeakObject sender;
        // Only compared, never dereferenced. A new object may reuse a dead sender's address, so
        // post() also checks that the weak reference has not expired.
        const Object* senderIdentity;
        const void* observer;
        std::shared_ptr<NotificationCenter::Block> block;
        std::shared_ptr<bool> alive;
    };

    mutable std::recursive_mutex mutex;
    std::vector<Registration> registrations;
    // Starts at 1 because id 0 marks an empty token, so removing an empty token matches nothing.
    std::uint64_t nextId = 1;
};

NotificationCenter::NotificationCenter() : state_(std::make_unique<State>()) {}
NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter* center = new NotificationCenter();  // lives for the whole process
    return *center;
}

NotificationToken NotificationCenter::addObserver(std::string_view name, const AnyObject& sender, Block block,
                                                  const void* observer) {
    std::lock_guard lock(state_->mutex);
    State::Registration r{state_->nextId++, std::string(name), sender == nullptr, sender, sender.get(), observer,
                   std::make_shared<Block>(std::move(block)), std::make_shared<bool>(true)};
    state_->registrations.push_back(std::move(r));
    return NotificationToken(state_->registrations.back().id);
}

void NotificationCenter::removeObserver(const NotificationToken& token) {
    std::lock_guard lock(state_->mutex);
    std::erase_if(state_->registrations, [&](State::Registration& r) {
        if (r.id != token.id()) return false;
        *r.alive = false;
        return true;
    });
}

void NotificationCenter::removeObserver(const void* observer, std::string_view name) {
    if (!observer) return;
    std::lock_guard lock(state_->mutex);
    std::erase_if(state_->registrations, [&](State::Registration& r) {
        // An empty name here means every registration of this observer, not just those made for
        // all names.
        if (r.observer != observer || (!name.empty() && r.name != name)) return false;
        *r.alive = false;
        return true;
    });
}

void NotificationCenter::post(std::string_view name, const AnyObject& object, Variant::Map userInfo) {
    post(Notification{std::string(name), object, std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification) {
    // Sharing the block keeps it alive through the call even if its registration is erased
    // meanwhile.
    std::vector<std::pair<std::shared_ptr<Block>, std::shared_ptr<bool>>> matching;
    {
        std::lock_guard lock(state_->mutex);
        for (const auto& r : state_->registrations) {
            if (!r.name.empty() && r.name != notification.name) continue;
            if (!r.anySender) {
                // A sender that is gone can no longer post, so its observers never match.
                if (r.sender.expired() || r.senderIdentity != notification.object.get()) continue;
            }
            matching.emplace_back(r.block, r.alive);
        }
    }
    for (auto& [block, alive] : matching) {
        // An observer removed by an earlier observer of this post is skipped.
        if (*alive && *block) (*block)(notification);
    }
}

std::size_t NotificationCenter::observerCountForTesting(std::string_view name) const {
    std::lock_guard lock(state_->mutex);
    // Counts exact names only, so observers of every name, stored under the empty name, are not
    // included.
    return static_cast<std::size_t>(std::count_if(state_->registrations.begin(), state_->registrations.end(),
                                                  [&](const State::Registration& r) { return r.name == name; }));
}
