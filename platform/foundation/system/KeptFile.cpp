#include "platform/foundation/system/KeptFile.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

// A holder's try again, alive while its KeptFile is: the object's end waits
// for a try under way, so none runs on a holder that has gone.
struct KeptFile::Retry {
    std::mutex lock;
    std::function<bool(bool last)> run;
};

namespace {

struct Holders {
    std::mutex lock;
    std::vector<std::weak_ptr<KeptFile::Retry>> retries;
};

Holders& holders() {
    static Holders* everyone = new Holders;  // outlives every holder's end at exit
    return *everyone;
}

}  // namespace

KeptFile::KeptFile(Lines lines, Say say) : lines_(std::move(lines)), say_(std::move(say)) {}

KeptFile::~KeptFile() {
    if (!retry_) return;
    std::lock_guard guard(retry_->lock);
    retry_->run = nullptr;
}

void KeptFile::say(const std::string& line) const {
    if (say_) say_(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

bool KeptFile::keep(const Write& write, bool last) {
    const std::string why = write();
    if (why.empty()) {
        if (held_) say(lines_.again);
        held_ = said_ = false;
        return true;
    }
    const std::string head = lines_.owner + ": cannot write " + lines_.file + " (" + why + "); ";
    if (last) say(head + lines_.lost);
    else if (!said_) say(head + lines_.held);
    held_ = said_ = true;
    return false;
}

void KeptFile::refuse() { held_ = true; }

void KeptFile::setRetry(std::function<bool(bool last)> retry) {
    if (!retry_) {
        retry_ = std::make_shared<Retry>();
        auto& all = holders();
        std::lock_guard guard(all.lock);
        std::erase_if(all.retries, [](const auto& weak) { return weak.expired(); });
        all.retries.push_back(retry_);
    }
    std::lock_guard guard(retry_->lock);
    retry_->run = std::move(retry);
}

bool KeptFile::keepEveryHeld(bool last) {
    std::vector<std::shared_ptr<Retry>> retries;
    {
        auto& all = holders();
        std::lock_guard guard(all.lock);
        for (const auto& weak : all.retries)
            if (auto retry = weak.lock()) retries.push_back(std::move(retry));
    }
    // No lock of the list is held while a holder takes its own.
    bool kept = true;
    for (const auto& retry : retries) {
        std::lock_guard guard(retry->lock);
        if (retry->run && !retry->run(last)) kept = false;
    }
    return kept;
}
