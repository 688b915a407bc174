#pragma once

#include "platform/foundation/values/Data.h"
#include "traveler/extensions/foundation/TypeName.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

class DisposeBag;
class Object;
class UIApplication;
class UITableViewCell;
class UITableViewHeaderFooterView;
class UIView;

// Small additions to platform and language types that the whole application
// uses: class names as identifiers, a dispose bag per table cell that a reuse
// replaces, copies through an initialiser, array helpers, and the texts of
// integers, bytes and flags.
//
// Everything but the dispose bags is a pure function of its inputs and may
// run on any thread; the bags belong to the main thread like the cells.
// Nothing fails: an index outside a list gives nothing, a missing element
// changes nothing.
namespace ext {

// --- class names --------------------------------------------------------------

// The class's own name, without namespaces (a cell class's reuse identifier).
template <class T>
std::string className() {
    return typeName<T>();
}
// The name of the object's actual class, so a subclass gives its own name.
std::string className(const Object& object);

// --- per-cell dispose bag -------------------------------------------------------

// The cell's current bag, made on first read: bind the cell's subscriptions
// into it. Each time the cell is prepared for reuse the bag is replaced by a
// new one, and the old one, released, ends everything added to it. Reading
// twice between reuses gives the same bag. Do not keep the returned bag past
// the binding: a kept reference keeps the old subscriptions alive.
std::shared_ptr<DisposeBag> disposeBag(UITableViewCell& cell);
std::shared_ptr<DisposeBag> disposeBag(UITableViewHeaderFooterView& view);

// --- arrays and collections -----------------------------------------------------

// Removes the first element equal to `element`, if any.
template <class T>
void removeObject(std::vector<T>& array, const T& element) {
    auto it = std::find(array.begin(), array.end(), element);
    if (it != array.end()) array.erase(it);
}

// The elements without repeats, first occurrences kept in order.
template <class T>
std::vector<T> unique(const std::vector<T>& array) {
    std::vector<T> result;
    for (const auto& element : array) {
        if (std::find(result.begin(), result.end(), element) == result.end()) result.push_back(element);
    }
    return result;
}

// The element at `index` when it is one of the collection's indices
// (0 ≤ index < size), else nothing.
template <class Collection>
auto safe(const Collection& collection, std::int64_t index)
    -> std::optional<typename Collection::value_type> {
    if (index < 0 || static_cast<std::uint64_t>(index) >= static_cast<std::uint64_t>(std::size(collection)))
        return std::nullopt;
    return *std::next(std::begin(collection), static_cast<std::ptrdiff_t>(index));
}

// --- numbers, bytes and flags ---------------------------------------------------

// Grouped in the current locale's decimal style, no fraction: 1234567 →
// "1,234,567", -1500 → "-1,500".
std::string DecimalString(std::int64_t value);
// Two lower-case hex digits per byte, no separators: {0x00, 0xAB, 0x0F} →
// "00ab0f"; empty data → "".
std::string hexadecimalString(const Data& data);
inline int intValue(bool value) { return value ? 1 : 0; }
inline std::string stringValue(bool value) { return value ? "true" : "false"; }

// --- application ----------------------------------------------------------------

// The system status-bar view, for screens that colour the area under it.
// The platform here draws no status bar and has no such view, so this gives
// nothing and those screens leave the area as it is.
std::shared_ptr<UIView> statusBarView(UIApplication& application);

}  // namespace ext

// A value that is copied through its own initialiser from an existing
// instance (the phone code's init(instance:)); here that is T's copy
// constructor. Derive as `class X : public Copying<X>`.
template <class T>
class Copying {
public:
    std::shared_ptr<T> copy() const { return std::make_shared<T>(static_cast<const T&>(*this)); }

protected:
    Copying() = default;
    ~Copying() = default;
};
