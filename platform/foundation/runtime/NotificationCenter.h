#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/foundation/values/Variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

using NotificationName = std::string;

// What a post carries: its name, the sender (may be null) and user information.
struct Notification {
    NotificationName name;
    AnyObject object;
    Variant::Map userInfo;
};

// An observer registration. Removing the token (or destroying every copy of
// it, when it was made with `autoRemove`) ends the registration.
class NotificationToken {
public:
    NotificationToken() = default;
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const NotificationToken&, const NotificationToken&) = default;

private:
    friend class NotificationCenter;
    explicit NotificationToken(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

// Posts are synchronous: every matching observer has run, in the order the
// observers were added, before post() returns, on the posting thread. An
// observer added or removed during a post takes effect for later posts.
class NotificationCenter {
public:
    using Block = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // Observes `name` (every name when empty) from `sender` (any sender when
    // null; the sender is held weakly and compared by identity). `observer`
    // groups registrations so removeObserver(observer) can end all of them.
    // The token is what ends one registration: a caller that ends them by
    // `observer` instead says so by discarding it explicitly.
    [[nodiscard]] NotificationToken addObserver(std::string_view name, const AnyObject& sender, Block block,
                                                const void* observer = nullptr);
    [[nodiscard]] NotificationToken addObserver(std::string_view name, Block block, const void* observer = nullptr) {
        return addObserver(name, nullptr, std::move(block), observer);
    }

    void removeObserver(const NotificationToken& token);
    // Removes every registration made for `observer`, or only those for `name`.
    void removeObserver(const void* observer, std::string_view name = {});

    void post(std::string_view name, const AnyObject& object = nullptr, Variant::Map userInfo = {});
    void post(const Notification& notification);

    // Number of live registrations for `name`; for tests.
    std::size_t observerCountForTesting(std::string_view name) const;

    NotificationCenter();
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};
