#pragma once

#include "platform/foundation/values/Geometry.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class UIView;
struct ScreenNode;
struct ScreenWalkResult;
struct Tappable;

// The order a reader meets what a screen shows: top to bottom, then left
// to right, by the frames on the screen, whatever frames the layout gives.
// Nothing here reads what views show or prints. Main thread.
namespace screen_order {

// Where a view stands in the window, if it is laid out: it and every view
// holding it have a size (one placed by constraints that are recorded, not
// solved, says nothing about where it is).
std::optional<CGRect> placeOnScreen(const UIView& view);

// Puts the nodes from `first` on, each child view's nodes a run kept in its
// order (`runStarts`: where each run starts and where its view stands), in
// the order a reader meets them; `places` (aligned with `nodes`) follows.
// A run gives up its next entry (a node at `depth` and what stands beneath
// it) when no other run's next one has its top higher on the screen, or as
// high and further left (half a point either way is rounding). An entry
// without a place of its own stands where the one before it in its run
// does, the first where the run's view does; one that stands nowhere known
// comes as the view tree has it, before the runs met after its own. So a
// bar of chips laid over the top of a list prints before the rows under it,
// whichever view holds which.
void readingOrder(std::vector<ScreenNode>& nodes, std::vector<std::optional<CGRect>>& places, std::size_t first,
                  const std::vector<std::pair<std::size_t, std::optional<CGRect>>>& runStarts, int depth);

// The controls outside rows that no name tells apart are numbered as they
// print (":1" first), though the walk met them in view order: their nodes
// and their taps take the printed numbers.
void numberAsPrinted(ScreenWalkResult& result);

// A word printed over a control (Tappable::throughText) names it only where
// nothing else on screen answers to that word (the control's own title, a
// row's text, a twin of the word over another control): a name reaches one
// thing, and a word never takes the place of what it names already.
void keepUniqueWords(std::vector<Tappable>& taps);

}  // namespace screen_order
