#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

// Marks a type as usable as a menu item. An item type is a value that also
// has ==, < and a std::hash; equality identifies an item across reloads,
// the order gives the direction between two items, the hash keys the size
// cache and the diff.
class PagingItem {
public:
    virtual ~PagingItem() = default;
};

// An item with a title, which the title cell shows.
class PagingTitleItem : public virtual PagingItem {
public:
    virtual std::string title() const = 0;
};

template <class T>
concept PagingItemType = std::derived_from<T, PagingItem> && std::copy_constructible<T> &&
                         requires(const T& a, const T& b) {
                             { a == b } -> std::convertible_to<bool>;
                             { a < b } -> std::convertible_to<bool>;
                             { std::hash<T>()(a) } -> std::convertible_to<std::size_t>;
                         };

// One menu item of any item type, kept by value behind a shared immutable
// box, so the kit's machinery is compiled once for every item type. Items
// of different types are never equal and order by type; items of one type
// compare, order and hash as that type does.
class AnyPagingItem {
public:
    template <PagingItemType T>
    AnyPagingItem(T value)  // NOLINT: an item converts implicitly, as it would pass as itself
        : box_(std::make_shared<const BoxOf<T>>(std::move(value))) {}

    const PagingItem& base() const { return box_->item(); }
    // The item as its own type, or null when it is of another type.
    template <class T>
    const T* as() const {
        return box_->type() == typeid(T) ? &static_cast<const BoxOf<T>&>(*box_).value : nullptr;
    }
    std::size_t hashValue() const { return box_->hash(); }

    friend bool operator==(const AnyPagingItem& a, const AnyPagingItem& b) {
        return a.box_ == b.box_ || (a.box_->type() == b.box_->type() && a.box_->equals(*b.box_));
    }
    friend bool operator<(const AnyPagingItem& a, const AnyPagingItem& b) {
        if (a.box_->type() != b.box_->type()) return a.box_->type() < b.box_->type();
        return a.box_->less(*b.box_);
    }
    friend bool operator>(const AnyPagingItem& a, const AnyPagingItem& b) { return b < a; }

private:
    struct Box {
        virtual ~Box() = default;
        virtual const PagingItem& item() const = 0;
        virtual std::type_index type() const = 0;
        virtual bool equals(const Box& other) const = 0;
        virtual bool less(const Box& other) const = 0;
        virtual std::size_t hash() const = 0;
    };
    template <class T>
    struct BoxOf final : Box {
        explicit BoxOf(T v) : value(std::move(v)) {}
        const PagingItem& item() const override { return value; }
        std::type_index type() const override { return typeid(T); }
        bool equals(const Box& other) const override { return value == static_cast<const BoxOf&>(other).value; }
        bool less(const Box& other) const override { return value < static_cast<const BoxOf&>(other).value; }
        std::size_t hash() const override { return std::hash<T>()(value); }
        T value;
    };

    std::shared_ptr<const Box> box_;
};

template <>
struct std::hash<AnyPagingItem> {
    std::size_t operator()(const AnyPagingItem& item) const noexcept { return item.hashValue(); }
};
