#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

// A class of the kit as a value: what a style names when it says which
// indicator (or bar) to make. It knows its exact type, to tell whether an
// object is an instance of that very class (not of a subclass), and how to
// make a new, fully set-up instance. An empty class (made with no type)
// makes nothing and matches nothing.
template <class Base>
class LintraClass {
public:
    using Maker = std::shared_ptr<Base> (*)();

    LintraClass() = default;

    // The class T, made with `Base::make<T>()` so that its set-up runs.
    template <class T>
    static LintraClass of() {
        return LintraClass(&typeid(T), []() -> std::shared_ptr<Base> { return Base::template make<T>(); });
    }

    bool isEmpty() const { return type_ == nullptr; }
    // A new instance, or null for an empty class.
    std::shared_ptr<Base> make() const { return maker_ ? maker_() : nullptr; }
    // Whether `object` is of exactly this class.
    bool isClassOf(const Base& object) const { return type_ && typeid(object) == *type_; }
    std::type_index typeIndex() const { return type_ ? std::type_index(*type_) : std::type_index(typeid(void)); }

    friend bool operator==(const LintraClass& a, const LintraClass& b) {
        return a.type_ == b.type_ || (a.type_ && b.type_ && *a.type_ == *b.type_);
    }

private:
    LintraClass(const std::type_info* type, Maker maker) : type_(type), maker_(maker) {}

    const std::type_info* type_ = nullptr;
    Maker maker_ = nullptr;
};
