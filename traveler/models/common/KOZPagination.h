#pragma once

#include "traveler/models/core/KOZResponse.h"

#include <cstdint>
#include <memory>

// The paging block of a list answer ("pagination"), and the paging state a
// list screen holds before its first page arrives (KOZPagination::make()).
// Pages count from 1. Missing counters read 0, so a block without
// "total_pages" never has more to load.
class KOZPaginationProtocol : public virtual KOZResponseProtocol {
public:
    // "current_page", integer (0).
    virtual std::int64_t currentPage() const;
    // "total_pages", integer (0).
    virtual std::int64_t totalPages() const;
    // "total_count", integer (0).
    virtual std::int64_t totalCount() const;
    // Whether a next page exists; false unless the adopter knows better.
    virtual bool hasMore() const;
};

class KOZPagination final : public KOZResponse, public virtual KOZPaginationProtocol {
public:
    // Page 1 with nothing known yet: {"current_page": 1}; never nullptr.
    static std::shared_ptr<KOZPagination> make();

    // currentPage < totalPages.
    bool hasMore() const override;
};
