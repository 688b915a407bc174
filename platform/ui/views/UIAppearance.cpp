/*
 * Keeps every proxy in one list and replays the stored setters of the matching ones on a view.
 * Proxies join through registerProxy() when first created, store() fills their entries, and
 * applyAll() reads them back in order.
 */
#include "platform/ui/views/UIAppearance.h"

#include "platform/ui/views/UIView.h"

namespace {
std::vector<UIAppearanceBase*>& registry() {
    // A local static is built on first use, so a proxy may register during static initialisation.
    static std::vector<UIAppearanceBase*> proxies;
    return proxies;
}
}  // namespace

void UIAppearanceBase::registerProxy(UIAppearanceBase* proxy) { registry().push_back(proxy); }

void UIAppearanceBase::applyAll(UIView& view) {
    for (UIAppearanceBase* proxy : registry()) {
        if (proxy->entries_.empty() || !proxy->appliesTo(view)) continue;
        // A copy: a setter may touch the proxy.
        const auto entries = proxy->entries_;
        for (const auto& e : entries) {
            if (e.apply) e.apply(view);
        }
    }
}

void UIAppearanceBase::resetAllForTesting() {
    // Only the entries go: the proxies stay registered, since scoped() hands out the same objects
    // again.
    for (UIAppearanceBase* proxy : registry()) proxy->entries_.clear();
}

bool UIAppearanceBase::has(std::string_view key) const { return find(key) != nullptr; }

void UIAppearanceBase::store(std::string key, std::any value, std::function<void(UIView&)> apply) {
    for (auto& e : entries_) {
        if (e.key == key) {
            e.value = std::move(value);
            e.apply = std::move(apply);
            return;
        }
    }
    entries_.push_back({std::move(key), std::move(value), std::move(apply)});
}

// The pointer leads into entries_, so a later store() or reset can invalidate it.
const std::any* UIAppearanceBase::find(std::string_view key) const {
    for (const auto& e : entries_) {
        if (e.key == key) return &e.value;
    }
    return nullptr;
}

std::vector<const UIView*> appearanceAncestors(const UIView& view) {
    std::vector<const UIView*> out;
    for (auto v = view.superview(); v; v = v->superview()) out.push_back(v.get());
    return out;
}
