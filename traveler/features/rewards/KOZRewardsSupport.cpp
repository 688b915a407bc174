/*
 * Keeps the token of every subscription made through it and gives them back on destruction.
 */
#include "traveler/features/rewards/KOZRewardsSupport.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "traveler/ui/base/KOZNavigationController.h"

namespace rewards {

Observers::~Observers() {
    for (auto& token : tokens_) NotificationCenter::defaultCenter().removeObserver(token);
}

// The null sender lets posts from any object through, so blocks are selected by name alone.
void Observers::add(std::string_view name, std::function<void(const Notification&)> block) {
    tokens_.push_back(NotificationCenter::defaultCenter().addObserver(name, nullptr, std::move(block)));
}

}  // namespace rewards
