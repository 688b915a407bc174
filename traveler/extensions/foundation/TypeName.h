#pragma once

#include <string>
#include <typeinfo>

namespace ext {

// The type's own name as its class is written, without namespaces
// ("KOZLandmarkCollectionViewCell" for features::KOZLandmarkCollectionViewCell).
// Class names double as reuse identifiers, nib names and storyboard scene
// identifiers, so they must not carry a namespace. Template arguments are
// kept as the compiler spells them.
std::string unqualifiedTypeName(const std::type_info& type);

template <class T>
std::string typeName() {
    return unqualifiedTypeName(typeid(T));
}

}  // namespace ext
