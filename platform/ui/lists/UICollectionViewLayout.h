#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Object.h"
#include "platform/ui/lists/IndexPath.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UICollectionView;

inline constexpr std::string_view UICollectionElementKindSectionHeader = "UICollectionElementKindSectionHeader";
inline constexpr std::string_view UICollectionElementKindSectionFooter = "UICollectionElementKindSectionFooter";

enum class UICollectionElementCategory { cell, supplementaryView, decorationView };

// Where one element of a collection view goes. A value in all but name:
// copy() gives an independent copy, == compares every field.
class UICollectionViewLayoutAttributes : public Object {
public:
    UICollectionViewLayoutAttributes() = default;
    explicit UICollectionViewLayoutAttributes(IndexPath indexPath) : indexPath(indexPath) {}

    IndexPath indexPath;
    CGRect frame;
    CGFloat alpha = 1;
    bool isHidden = false;
    std::int64_t zIndex = 0;
    UICollectionElementCategory representedElementCategory = UICollectionElementCategory::cell;
    std::optional<std::string> representedElementKind;

    // Attributes of a decoration view of `kind`; T may be a subclass.
    template <class T = UICollectionViewLayoutAttributes>
    static std::shared_ptr<T> forDecorationView(std::string_view kind, IndexPath indexPath) {
        auto attributes = std::make_shared<T>();
        attributes->indexPath = indexPath;
        attributes->representedElementCategory = UICollectionElementCategory::decorationView;
        attributes->representedElementKind = std::string(kind);
        return attributes;
    }

    CGPoint center() const { return {frame.midX(), frame.midY()}; }
    CGRect bounds() const { return {{0, 0}, frame.size}; }
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> copy() const {
        return std::make_shared<UICollectionViewLayoutAttributes>(*this);
    }
    friend bool operator==(const UICollectionViewLayoutAttributes& a, const UICollectionViewLayoutAttributes& b) {
        return a.indexPath == b.indexPath && a.frame == b.frame && a.alpha == b.alpha && a.isHidden == b.isHidden &&
               a.zIndex == b.zIndex && a.representedElementCategory == b.representedElementCategory &&
               a.representedElementKind == b.representedElementKind;
    }
};

class UICollectionReusableView;

// What an invalidation asks the layout to redo. The collection view makes
// the contexts of its own invalidations: everything and the data-source
// counts on reloadData, the counts alone on inserts, deletes and reloads,
// everything on a new layout and on a context-less invalidateLayout(), and
// neither on a change of size. A context the app makes has both flags off;
// subclasses add their own.
class UICollectionViewLayoutInvalidationContext : public Object {
public:
    UICollectionViewLayoutInvalidationContext() = default;
    bool invalidateEverything() const { return everything_; }
    bool invalidateDataSourceCounts() const { return dataSourceCounts_; }

private:
    friend class UICollectionViewLayout;
    friend class UICollectionView;
    bool everything_ = false;
    bool dataSourceCounts_ = false;
    bool fromCollectionView_ = false;
};

// Computes where a collection view's elements go. The collection view calls
// prepare() before it reads attributes whenever the layout was invalidated
// (at first, on reloadData, on updates and on invalidateLayout), then reads
// the content size and the attributes. Subclasses override the virtual
// members; the base lays out nothing. The collection view is weak.
// Every invalidation, the collection view's own included, goes through the
// virtual invalidateLayout(context); an override calls the base first.
// Decoration views are registered here by kind; the collection view makes
// one for each decoration the layout lists among the elements in its
// viewport and applies those attributes to it.
class UICollectionViewLayout : public Object {
public:
    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_.lock(); }

    virtual void prepare() {}
    virtual CGSize collectionViewContentSize() const { return {}; }
    virtual std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>> layoutAttributesForElements(
        const CGRect& rect) const {
        (void)rect;
        return {};
    }
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const {
        (void)indexPath;
        return nullptr;
    }
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        std::string_view kind, const IndexPath& indexPath) const {
        (void)kind, (void)indexPath;
        return nullptr;
    }
    // The decoration of `kind` at the index path, or none.
    virtual std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForDecorationView(
        std::string_view kind, const IndexPath& indexPath) const {
        (void)kind, (void)indexPath;
        return nullptr;
    }
    using DecorationFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;
    // A null factory removes the registration.
    void registerDecoration(DecorationFactory factory, std::string_view kind);
    template <class View>
    void registerDecorationClass(std::string_view kind) {
        registerDecoration([] { return std::make_shared<View>(); }, kind);
    }
    const DecorationFactory* decorationFactory(std::string_view kind) const;

    virtual bool shouldInvalidateLayout(const CGRect& newBounds) const {
        (void)newBounds;
        return false;
    }
    // Invalidates everything (through the context form).
    virtual void invalidateLayout();
    virtual void invalidateLayout(const UICollectionViewLayoutInvalidationContext& context);
    bool needsPrepare() const { return needsPrepare_; }
    // Invalidations asked for from outside the collection view.
    int invalidationCount() const { return invalidations_; }

private:
    friend class UICollectionView;
    std::weak_ptr<UICollectionView> collectionView_;
    std::map<std::string, DecorationFactory, std::less<>> decorationFactories_;
    bool needsPrepare_ = true;
    int invalidations_ = 0;
};
