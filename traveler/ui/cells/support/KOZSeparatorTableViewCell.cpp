/*
 * Draws a cell's two optional separator lines with layers that exist from construction. The
 * setters record a flag, mirror it on the layer and request layout. awakeFromNib() colours and
 * attaches the layers, and layoutSubviews() places them from the public frames.
 */
#include "traveler/ui/cells/support/KOZSeparatorTableViewCell.h"

#include "platform/ui/CALayer.h"
#include "traveler/config/KOZGlobals.h"
#include "traveler/ui/kit/ColorName.h"

namespace {
// On a screen 375 points wide the line is 335 long, from x 20 to 355.
CGRect defaultLineFrame() { return {20, 0, SCREEN_WIDTH() - 40, 0.5}; }
}  // namespace

KOZSeparatorTableViewCell::KOZSeparatorTableViewCell()
    : topSeparatorFrame(defaultLineFrame()), bottomSeparatorFrame(defaultLineFrame()),
      topBorder_(std::make_shared<CALayer>()), bottomBorder_(std::make_shared<CALayer>()) {
    // Mirrors showTopLine_, which starts false; the bottom layer needs no call, as showBottomLine_
    // starts true.
    topBorder_->setHidden(true);
}

KOZSeparatorTableViewCell::KOZSeparatorTableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
    : KOZTableViewCell(style, std::move(reuseIdentifier)), topSeparatorFrame(defaultLineFrame()),
      bottomSeparatorFrame(defaultLineFrame()), topBorder_(std::make_shared<CALayer>()),
      bottomBorder_(std::make_shared<CALayer>()) {
    topBorder_->setHidden(true);
}

void KOZSeparatorTableViewCell::setShowTopLine(bool show) {
    showTopLine_ = show;
    topBorder_->setHidden(!show);
    setNeedsLayout();
}

void KOZSeparatorTableViewCell::setShowBottomLine(bool show) {
    showBottomLine_ = show;
    bottomBorder_->setHidden(!show);
    setNeedsLayout();
}

void KOZSeparatorTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    topBorder_->setBackgroundColor(ColorName::gray200.color());
    bottomBorder_->setBackgroundColor(ColorName::gray200.color());
    layer().addSublayer(topBorder_);
    layer().addSublayer(bottomBorder_);
}

void KOZSeparatorTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    topBorder_->setFrame(topSeparatorFrame);
    const auto& b = bottomSeparatorFrame;
    // The frame's own y is ignored: in a cell 60 points high, a 0.5-point line gets y 59.5.
    bottomBorder_->setFrame({b.origin.x, bounds().size.height - b.size.height, b.size.width, b.size.height});
}
