// A container's solution applied: its subviews' frames set, and what the
// layout pass fitted around them forgotten.
#include "platform/ui/layout/ConstraintLayout.h"

#include "platform/ui/layout/internal/KeptSolvers.h"
#include "platform/ui/views/UIView.h"

// A view gone since the solve is skipped, and so is one already at its frame, so setFrame runs
// only where the frame changes.
void ConstraintLayoutSolution::apply() const {
    for (const auto& placed : frames)
        if (auto view = placed.view.lock(); view && view->frame() != placed.frame) view->setFrame(placed.frame);
}

void layoutSubviewsFromConstraints(UIView& container) {
    solveSubviewConstraints(container, container.bounds().size.width, container.bounds().size.height).apply();
    // Must follow apply: the fits this pass holds for the container, its ancestors and its direct
    // subviews were made before these frames.
    LayoutPass::forgetPlaced(container);
}

// Solves for all the siblings but sets this view's frame alone; without a superview it does
// nothing.
void placeSubviewFromConstraints(UIView& view) {
    const auto box = view.superview();
    if (!box) return;
    for (const auto& placed : solveSubviewConstraints(*box, box->bounds().size.width, box->bounds().size.height).frames)
        if (placed.view.lock().get() == &view) view.setFrame(placed.frame);
    LayoutPass::forgetPlaced(*box);
}
