#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class NSLayoutConstraint;
class UIPageViewController;
class UIScrollView;
class UIView;

// Values by page index. The page container remembers here every page it
// handed out, so a page the platform names can be mapped back to its index.
// Iteration runs in index order, so when several values match a look-up the
// highest index wins.
template <typename T>
class IndexedMap {
public:
    IndexedMap() = default;
    virtual ~IndexedMap() = default;

    std::map<int, T> objects;

    // Replaces whatever was stored under the index.
    virtual void set(T object, int index) { objects.insert_or_assign(index, std::move(object)); }
    virtual std::optional<T> object(int index) const {
        if (auto it = objects.find(index); it != objects.end()) return it->second;
        return std::nullopt;
    }
    // The index of the last value, in index order, that the predicate accepts.
    virtual std::optional<int> index(const std::function<bool(const T&)>& forObjectAfter) const {
        std::optional<int> found;
        for (const auto& [index, value] : objects) {
            if (forObjectAfter(value)) found = index;
        }
        return found;
    }
    virtual void clear() { std::map<int, T>().swap(objects); }
};

// Holds an object without keeping it alive: once its other owners let it go,
// `object()` reads absent.
template <typename T>
class WeakWrapper {
public:
    explicit WeakWrapper(const std::shared_ptr<T>& with) : object_(with) {}
    virtual ~WeakWrapper() = default;

    virtual std::shared_ptr<T> object() const { return object_.lock(); }
    virtual void setObject(const std::shared_ptr<T>& object) { object_ = object; }

private:
    std::weak_ptr<T> object_;
};

namespace ext {

// Makes the view fill its superview with zero margins through visual-format
// constraints, added to the superview: the two horizontal ones first, then
// the two vertical ones. Without a superview nothing changes and the result
// is absent.
std::optional<std::vector<std::shared_ptr<NSLayoutConstraint>>> pinToSuperviewEdges(UIView& view);

// Whether the view lays out right to left by its own semantic content
// attribute. The application itself always runs left to right, so a view
// that forces no direction reads false.
bool layoutIsRightToLeft(const UIView& view);

// The first subview of the page view controller's view that is a scroll
// view (loads the view); null when there is none.
std::shared_ptr<UIScrollView> scrollView(UIPageViewController& pageViewController);

}  // namespace ext
