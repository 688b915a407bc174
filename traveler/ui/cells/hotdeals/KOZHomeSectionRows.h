#pragma once

#include <memory>

class UITableView;
class UITableViewDelegate;

// Readies the table of a category home (the accommodation home, the tour
// home) for the rows both build their sections from: the card header, the
// section title, the popular cities, the more button, the small-offer
// carousel and every place strip (registerPlaceCarouselRows). The rows size
// themselves (estimated 200 points) and `delegate` becomes the table's
// delegate. A home registers its own other rows beside these.
void registerHomeSectionRows(UITableView& table, const std::shared_ptr<UITableViewDelegate>& delegate);
