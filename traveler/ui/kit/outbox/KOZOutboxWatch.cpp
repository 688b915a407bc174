#include "traveler/ui/kit/outbox/KOZOutboxWatch.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "traveler/config/vocabulary/NotificationName.h"

#include <utility>

struct KOZOutboxWatch::State {
    std::vector<std::string> subjects;
    Changed changed;
    bool scheduled = false;
};

namespace {

std::string subjectOf(const Notification& notification) {
    const auto found = notification.userInfo.find("subject");
    if (found == notification.userInfo.end()) return {};
    const auto* text = found->second.text();
    return text ? *text : std::string();
}

}  // namespace

KOZOutboxWatch::~KOZOutboxWatch() { stop(); }

bool KOZOutboxWatch::matches(const std::vector<std::string>& subjects, const std::string& subject) {
    if (subject.empty()) return false;
    for (const auto& each : subjects) {
        if (each.empty()) continue;
        if (each.back() == ':' ? subject.starts_with(each) && subject.size() > each.size() : subject == each)
            return true;
    }
    return false;
}

void KOZOutboxWatch::watch(std::vector<std::string> subjects, Changed changed) {
    stop();
    state_ = std::make_shared<State>();
    state_->subjects = std::move(subjects);
    state_->changed = std::move(changed);
    std::weak_ptr<State> weak = state_;
    auto heard = [weak](const Notification& notification) {
        auto state = weak.lock();
        if (!state || state->scheduled || !matches(state->subjects, subjectOf(notification))) return;
        // Several writes of one thing settled in one turn: one read for them all.
        state->scheduled = true;
        DispatchQueue::main().async([weak] {
            auto later = weak.lock();
            if (!later) return;
            later->scheduled = false;
            if (later->changed) later->changed();
        });
    };
    auto& center = NotificationCenter::defaultCenter();
    tokens_.push_back(center.addObserver(ext::NotificationName::writeSettled, heard));
}

void KOZOutboxWatch::stop() {
    for (const auto& token : tokens_) NotificationCenter::defaultCenter().removeObserver(token);
    tokens_.clear();
    state_.reset();
}
