#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

class UIView;

// The appearance proxy of a type: values set on it are given to every view
// of that type (subclasses included) when the view enters a window, through
// the setter named with the value, and stay readable from the proxy. A view
// already in a window keeps what it got; properties never set on the proxy
// keep the view's own defaults. A view type offers it as
//     static UIAppearance<ToastView>& appearance() { return UIAppearance<ToastView>::proxy(); }
// and code sets and reads
//     ToastView::appearance().set("font", font, &ToastView::setFont);
//     ToastView::appearance().value<CGFloat>("bottomOffsetPortrait");
// A proxy scoped to containers (whenContainedInInstancesOf<UISearchBar>())
// applies only to views with an ancestor of each container type, outermost
// first; for a type that is not a view it records values for reading.
//
// Order: proxies apply in the order they were first used, and within one in
// the order their keys were first set; setting a key again replaces its
// value in place. Main thread only; resetAllForTesting() empties every proxy.
class UIAppearanceBase {
public:
    virtual ~UIAppearanceBase() = default;
    // Gives the proxies' values to a view entering a window (UIView calls it).
    static void applyAll(UIView& view);
    static void resetAllForTesting();

    bool has(std::string_view key) const;
    std::size_t count() const { return entries_.size(); }

protected:
    struct Entry {
        std::string key;
        std::any value;
        std::function<void(UIView&)> apply;  // null for a type that is not a view
    };
    static void registerProxy(UIAppearanceBase* proxy);
    void store(std::string key, std::any value, std::function<void(UIView&)> apply);
    const std::any* find(std::string_view key) const;
    virtual bool appliesTo(UIView& view) const = 0;

    std::vector<Entry> entries_;
};

template <class T>
class UIAppearance : public UIAppearanceBase {
public:
    static UIAppearance& proxy() { return scoped({}); }
    template <class... Containers>
    static UIAppearance& whenContainedInInstancesOf() {
        std::vector<Matcher> chain{[](const UIView& v) { return isA<Containers>(v); }...};
        std::vector<std::type_index> key{std::type_index(typeid(Containers))...};
        return scoped(std::move(key), std::move(chain));
    }

    // Records `value` under `key`, applied as (view.*setter)(value).
    template <class V, class Arg>
    void set(std::string key, V value, void (T::*setter)(Arg)) {
        std::function<void(UIView&)> apply;
        if constexpr (std::is_base_of_v<UIView, T>) {
            apply = [value, setter](UIView& view) {
                if (auto* t = dynamic_cast<T*>(&view)) (t->*setter)(value);
            };
        }
        store(std::move(key), std::any(std::move(value)), std::move(apply));
    }
    // Records `value` under `key`, applied by `apply`.
    template <class V>
    void set(std::string key, V value, std::function<void(T&, const V&)> apply) {
        std::function<void(UIView&)> applyView;
        if constexpr (std::is_base_of_v<UIView, T>) {
            applyView = [value, apply](UIView& view) {
                if (auto* t = dynamic_cast<T*>(&view)) apply(*t, value);
            };
        }
        store(std::move(key), std::any(std::move(value)), std::move(applyView));
    }
    // The value set under `key`, if one of type V was.
    template <class V>
    std::optional<V> value(std::string_view key) const {
        const std::any* v = find(key);
        if (!v) return std::nullopt;
        if (const V* typed = std::any_cast<V>(v)) return *typed;
        return std::nullopt;
    }

private:
    using Matcher = std::function<bool(const UIView&)>;

    template <class C>
    static bool isA(const UIView& view) {
        if constexpr (std::is_base_of_v<UIView, C>) {
            return dynamic_cast<const C*>(&view) != nullptr;
        } else {
            (void)view;
            return false;
        }
    }
    static UIAppearance& scoped(std::vector<std::type_index> key, std::vector<Matcher> chain = {}) {
        static std::map<std::vector<std::type_index>, std::unique_ptr<UIAppearance>> proxies;
        auto& slot = proxies[key];
        if (!slot) {
            slot.reset(new UIAppearance(std::move(chain)));
            registerProxy(slot.get());
        }
        return *slot;
    }
    explicit UIAppearance(std::vector<Matcher> chain) : chain_(std::move(chain)) {}

    bool appliesTo(UIView& view) const override {
        if constexpr (!std::is_base_of_v<UIView, T>) {
            (void)view;
            return false;
        } else {
            if (!dynamic_cast<T*>(&view)) return false;
            return containersMatch(view, chain_);
        }
    }
    static bool containersMatch(UIView& view, const std::vector<Matcher>& chain);

    std::vector<Matcher> chain_;
};

// The ancestors of a view, nearest first; kept out of line so this header
// need not include UIView.h.
std::vector<const UIView*> appearanceAncestors(const UIView& view);

template <class T>
bool UIAppearance<T>::containersMatch(UIView& view, const std::vector<Matcher>& chain) {
    if (chain.empty()) return true;
    // The containers, outermost first, must be found walking in from the root.
    const auto ancestors = appearanceAncestors(view);
    std::size_t need = 0;
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && need < chain.size(); ++it) {
        if (chain[need](**it)) ++need;
    }
    return need == chain.size();
}
