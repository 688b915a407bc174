/*
 * Serves item widths from two maps, one per look, through one shared lookup. The two public
 * getters hand width() their own map and flag, and a miss goes on to the widthForPagingItem
 * callback. Either application notification empties both maps together.
 */
#include "traveler/ui/paging_menu/layout/PagingSizeCache.h"

#include "platform/ui/app/UIApplication.h"
#include "traveler/ui/paging_menu/options/PagingOptions.h"

PagingSizeCache::PagingSizeCache(std::shared_ptr<PagingOptions> options) : options_(std::move(options)) {
    auto& center = NotificationCenter::defaultCenter();
    // The observers are removed in the destructor, on the main thread that
    // also posts, so `this` never outlives its registration; the tokens are
    // not needed for that.
    (void)center.addObserver(UIApplicationDidEnterBackgroundNotification, [this](const Notification&) { clear(); }, this);
    (void)center.addObserver(UIApplicationDidReceiveMemoryWarningNotification, [this](const Notification&) { clear(); },
                             this);
}

PagingSizeCache::~PagingSizeCache() { NotificationCenter::defaultCenter().removeObserver(this); }

void PagingSizeCache::clear() {
    widthCache_.clear();
    selectedWidthCache_.clear();
}

CGFloat PagingSizeCache::itemWidth(const AnyPagingItem& item) { return width(widthCache_, item, false); }

CGFloat PagingSizeCache::itemWidthSelected(const AnyPagingItem& item) {
    return width(selectedWidthCache_, item, true);
}

CGFloat PagingSizeCache::width(std::unordered_map<AnyPagingItem, CGFloat>& cache, const AnyPagingItem& item,
                               bool selected) {
    if (auto it = cache.find(item); it != cache.end()) return it->second;
    std::optional<CGFloat> answer;
    if (widthForPagingItem) answer = widthForPagingItem(item, selected);
    // Read from the options at each call, so an unanswered item follows a changed setting at once;
    // with the default sizeToFit(150, 40) it gets 150.
    if (!answer) return options_->estimatedItemWidth();
    // This looks the key up afresh, which still holds if the callback cleared or filled the map
    // since find().
    cache.insert_or_assign(item, *answer);
    return *answer;
}
