#pragma once

#include "platform/rx/Disposable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// An observable value: `value()` reads it, `set()` replaces it whole and
// then tells every observer the new value at once, on the caller's thread,
// in the order they subscribed. A new observer first hears the current value.
// Observers added or disposed while others are being told take effect from
// the next set(). Disposing a subscription after the variable is gone does
// nothing. Main thread only.
template <class T>
class Variable {
public:
    using Observer = std::function<void(const T&)>;

    explicit Variable(T initial = T()) : state_(std::make_shared<State>()) { state_->value = std::move(initial); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const T& value() const { return state_->value; }

    void set(T newValue) {
        state_->value = std::move(newValue);
        // A snapshot, so an observer that subscribes or disposes while being
        // told cannot disturb this round; each one hears the value as set.
        const T told = state_->value;
        std::vector<std::pair<std::uint64_t, Observer>> observers(state_->observers.begin(),
                                                                  state_->observers.end());
        for (auto& [id, observer] : observers) {
            if (state_->observers.contains(id)) {
                observer(told);
            }
        }
    }

    [[nodiscard]] std::shared_ptr<Disposable> subscribe(Observer observer) {
        const std::uint64_t id = state_->nextID++;
        state_->observers.emplace(id, observer);
        std::weak_ptr<State> weak = state_;
        auto subscription = Disposable::create([weak, id] {
            if (auto state = weak.lock()) {
                state->observers.erase(id);
            }
        });
        const T current = state_->value;
        observer(current);
        return subscription;
    }

    std::size_t observerCount() const { return state_->observers.size(); }

private:
    struct State {
        T value;
        std::map<std::uint64_t, Observer> observers;
        std::uint64_t nextID = 0;
    };
    std::shared_ptr<State> state_;
};
