#pragma once

#include "platform/ui/lists/UITableViewCell.h"

// A row of the older search kept with its interface: it holds nothing of its
// own and behaves exactly as the platform's table cell (its style, reuse
// identifier, selection and highlight are the base's). The older search
// neither registers nor dequeues it. Main thread only.
class KOZSearchNearbyInstantBookingTableViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    ~KOZSearchNearbyInstantBookingTableViewCell() override;
};
