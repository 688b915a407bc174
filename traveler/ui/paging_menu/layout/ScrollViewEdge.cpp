/*
 * Compares the current offset with the content's extent, one inequality per edge, so a view
 * scrolled past an edge still counts as near it.
 */
#include "traveler/ui/paging_menu/layout/ScrollViewEdge.h"

#include "platform/ui/UIScrollView.h"

bool ext::near(const UIScrollView& scrollView, Edge edge, CGFloat clearance) {
    const CGPoint offset = scrollView.contentOffset();
    const UIEdgeInsets& inset = scrollView.contentInset();
    const CGSize bounds = scrollView.bounds().size;
    const CGSize content = scrollView.contentSize();
    switch (edge) {
    case Edge::left: return offset.x + inset.left - clearance <= 0;
    // With bounds 300 wide, content 1000 and no clearance, this turns true at offset 700.
    case Edge::right: return offset.x + bounds.width + clearance >= content.width;
    case Edge::top: return offset.y + inset.top - clearance <= 0;
    case Edge::bottom: return offset.y + bounds.height + clearance >= content.height;
    }
    return false;
}
