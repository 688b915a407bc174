/*
 * Keeps the settings of a tab bar and passes changes to a weakly held handler, which may be gone.
 * Setters store the new value before they notify, so the handler can read the config back during
 * the call. Style and location notify only on a change, items and appearance at every call.
 * Separately, the inset records remember insets per scroll view without keeping the views alive.
 */
#include "traveler/ui/tab_paging/lintra/LintraBarConfig.h"

#include "platform/ui/views/UIScrollView.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraBlockTabBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraLineBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraScrollingButtonBar.h"
#include "traveler/ui/tab_paging/lintra/buttons/LintraStaticButtonBar.h"

#include <algorithm>

// --- the style's bar class

LintraClass<LintraBar> LintraBarStyle::rawType() const {
    // The built-in kinds name their class here; only `custom` relies on the stored type_.
    switch (kind_) {
        case Kind::bar: return LintraClass<LintraBar>::of<LintraLineBar>();
        case Kind::buttonBar: return LintraClass<LintraBar>::of<LintraFixedButtonBar>();
        case Kind::scrollingButtonBar: return LintraClass<LintraBar>::of<LintraScrollingButtonBar>();
        case Kind::blockTabBar: return LintraClass<LintraBar>::of<LintraBlockTabBar>();
        case Kind::custom: return type_;
    }
    return type_;
}

LintraBarLocation LintraBarStyle::preferredLocation() const {
    return kind_ == Kind::bar ? LintraBarLocation::bottom : LintraBarLocation::top;
}

// --- the configuration

void LintraBarConfig::setStyle(LintraBarStyle style) {
    // Styles naming the same bar class keep the bar that exists.
    const bool changed = !(style.rawType() == style_.rawType());
    // Stored even when the bar class is the same, so resolvedLocation() works from the new style.
    // The comparison has to come before this move empties `style`.
    style_ = std::move(style);
    if (!changed) return;
    if (auto listener = handler.lock()) listener->configDidUpdate(*this, style_);
}

void LintraBarConfig::setLocation(LintraBarLocation location) {
    // Compares the settings, not the resolved places: going from `preferred` to `bottom` notifies
    // even for a style that already prefers the bottom. The handler may receive `preferred` itself
    // and must resolve it.
    const bool changed = location != location_;
    location_ = location;
    if (!changed) return;
    if (auto listener = handler.lock()) listener->configDidUpdate(*this, location_);
}

void LintraBarConfig::setItems(std::optional<std::vector<LintraBarItem>> items) {
    items_ = std::move(items);
    if (auto listener = handler.lock()) listener->configDidUpdate(*this, items_);
}

void LintraBarConfig::setAppearance(std::shared_ptr<LintraBarAppearance> appearance) {
    appearance_ = std::move(appearance);
    auto listener = handler.lock();
    if (!listener) return;
    // A null appearance stays null in the config, while the handler gets the default in its place.
    listener->configDidUpdate(*this, appearance_ ? appearance_ : LintraBarAppearance::defaultAppearance());
}

LintraBarLocation LintraBarConfig::resolvedLocation() const {
    return location_ == LintraBarLocation::preferred ? style_.preferredLocation() : location_;
}

// --- inset records

const UIEdgeInsets* LintraScrollViewInsetRecords::find(const UIScrollView& scrollView) const {
    for (const auto& [key, insets] : records_) {
        // A released view's key locks to null and cannot match, so a new view at the same address
        // does not inherit old insets. The returned pointer reaches into records_; copy the insets
        // before the next set(), which may overwrite them.
        if (key.lock().get() == &scrollView) return &insets;
    }
    return nullptr;
}

void LintraScrollViewInsetRecords::set(const std::shared_ptr<UIScrollView>& scrollView, const UIEdgeInsets& insets) {
    if (!scrollView) return;
    // Clearing out released views on each write keeps the list from growing as views come and go.
    dropReleased();
    for (auto& [key, stored] : records_) {
        if (key.lock() == scrollView) {
            stored = insets;
            return;
        }
    }
    records_.emplace_back(scrollView, insets);
}

// Released views stay in the list until the next set(), so they are skipped here: three records
// with one view gone count as 2.
std::size_t LintraScrollViewInsetRecords::size() const {
    return static_cast<std::size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& record) { return !record.first.expired(); }));
}

void LintraScrollViewInsetRecords::dropReleased() {
    std::erase_if(records_, [](const auto& record) { return record.first.expired(); });
}
