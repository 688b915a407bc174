#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <string>

// The base of the application's table cells. It adds nothing to the
// platform's cell but its identity: every derived cell is registered and
// dequeued under its own class name (ext::reuseIdentifier<T>(),
// ext::nibName<T>()). Owned by its table; main thread only.
class KOZTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    KOZTableViewCell() = default;
    explicit KOZTableViewCell(const CGRect& frame) : UITableViewCell(frame) {}
    KOZTableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
        : UITableViewCell(style, std::move(reuseIdentifier)) {}
};
