#pragma once

#include "traveler/extensions/foundation/TypeName.h"

#include <string>
#include <type_traits>
#include <typeinfo>

class UIView;

// Marker bases of the views that are registered and dequeued by class name:
// a cell's reuse identifier and its nib name are both its own class name
// without namespaces ("KOZMoreTableViewCell"), and every cell nib is
// registered under exactly that name. A subclass answers with its own name,
// never its parent's, so it needs its own nib.
class ReusableView {
protected:
    ~ReusableView() = default;
};

class NibLoadableView {
protected:
    ~NibLoadableView() = default;
};

namespace ext {

// The class-level reuse identifier of T.
template <class T>
    requires std::is_base_of_v<ReusableView, T>
std::string reuseIdentifier() {
    return typeName<T>();
}

// The class-level nib name of T.
template <class T>
    requires std::is_base_of_v<NibLoadableView, T>
std::string nibName() {
    return typeName<T>();
}

// The name of the object's actual class, as the reuse identifier of a cell
// seen only through a base (a KOZTableViewCell that is really a
// KOZMoreTableViewCell answers "KOZMoreTableViewCell").
template <class T>
    requires std::is_polymorphic_v<T>
std::string runtimeClassName(const T& object) {
    return unqualifiedTypeName(typeid(object));
}

}  // namespace ext
