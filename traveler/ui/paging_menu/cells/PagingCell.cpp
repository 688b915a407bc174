/*
 * Ends the program whenever the base setPagingItem runs, so an override must not call up to it.
 */
#include "traveler/ui/paging_menu/cells/PagingCell.h"

#include "traveler/ui/paging_menu/PagingProgrammingError.h"

void PagingCell::setPagingItem(const AnyPagingItem& pagingItem, bool selected, const PagingOptions& options) {
    (void)pagingItem, (void)selected, (void)options;
    paging_menu::programmingError("setPagingItem: not implemented");
}
