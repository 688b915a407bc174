#include "traveler/ui/base/KOZPagingAnswers.h"

#include "traveler/models/common/KOZPagination.h"

#include <cstdint>
#include <limits>

KOZPaging::Answer pagingAnswer(const std::shared_ptr<KOZPaginationProtocol>& pagination, std::size_t entries) {
    if (!pagination) return {0, 0, entries};
    return {pagination->currentPage(), pagination->totalPages(), entries};
}

KOZPaging::Answer countedPagingAnswer(const KOZPaging::Ask& ask,
                                      const std::shared_ptr<KOZPaginationProtocol>& pagination, std::size_t entries,
                                      std::size_t heldBefore) {
    if (!pagination) return {0, 0, entries};
    const auto current = pagination->currentPage();
    const auto heldAfter = (ask.isFirst() ? 0 : heldBefore) + entries;
    const bool more = static_cast<std::int64_t>(heldAfter) < pagination->totalCount() &&
                      current < std::numeric_limits<std::int64_t>::max();
    return {current, more ? current + 1 : current, entries};
}
