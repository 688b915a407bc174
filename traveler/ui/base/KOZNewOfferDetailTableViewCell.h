#pragma once

#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/extensions/ui/ReusableView.h"

#include <string>

// The base of the offer detail screen's rows. When its nib wakes it, it
// takes a plain view in the palette's gray60 as its selected background, so
// a selected or highlighted row shows that grey instead of the platform's
// selection colour. Identity by class name like every cell. Owned by its
// table; main thread only.
class KOZNewOfferDetailTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    KOZNewOfferDetailTableViewCell() = default;
    explicit KOZNewOfferDetailTableViewCell(const CGRect& frame) : UITableViewCell(frame) {}
    KOZNewOfferDetailTableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
        : UITableViewCell(style, std::move(reuseIdentifier)) {}

    void awakeFromNib() override;
};
