#pragma once

#include "platform/foundation/Geometry.h"
#include "platform/foundation/NotificationCenter.h"
#include "traveler/ui/paging_menu/items/PagingItem.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

class PagingOptions;

// Remembers per item the width the width delegate chose, once for the
// normal and once for the selected look, so a layout pass reaches the
// delegate only for widths not cached yet. An absent answer is not cached
// (the estimate is returned and the delegate asked again next time); a
// cached width stays, whatever the delegate would answer now, until the
// application enters the background or receives a memory warning.
// One per paging view controller; main thread only.
class PagingSizeCache {
public:
    using WidthForPagingItem = std::function<std::optional<CGFloat>(const AnyPagingItem& item, bool isSelected)>;

    explicit PagingSizeCache(std::shared_ptr<PagingOptions> options);
    ~PagingSizeCache();
    PagingSizeCache(const PagingSizeCache&) = delete;
    PagingSizeCache& operator=(const PagingSizeCache&) = delete;

    bool implementsWidthDelegate = false;
    WidthForPagingItem widthForPagingItem;
    const std::shared_ptr<PagingOptions>& options() const { return options_; }

    void clear();
    CGFloat itemWidth(const AnyPagingItem& item);
    CGFloat itemWidthSelected(const AnyPagingItem& item);

private:
    CGFloat width(std::unordered_map<AnyPagingItem, CGFloat>& cache, const AnyPagingItem& item, bool selected);

    std::shared_ptr<PagingOptions> options_;
    std::unordered_map<AnyPagingItem, CGFloat> widthCache_;
    std::unordered_map<AnyPagingItem, CGFloat> selectedWidthCache_;
};
