#include "traveler/ui/base/KOZSeparatorTableViewCell.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "traveler/config/KOZGlobals.h"
#include "traveler/ui/kit/ColorName.h"

namespace {
CGRect defaultLine() { return CGRect{20, 0, SCREEN_WIDTH() - 40, 0.5}; }
}  // namespace

KOZSeparatorTableViewCell::KOZSeparatorTableViewCell() : KOZSeparatorTableViewCell(CGRect{}) {}

KOZSeparatorTableViewCell::KOZSeparatorTableViewCell(const CGRect& frame)
    : UITableViewCell(frame),
      topSeparatorFrame(defaultLine()),
      bottomSeparatorFrame(defaultLine()),
      topBorder(std::make_shared<CALayer>()),
      bottomBorder(std::make_shared<CALayer>()) {}

KOZSeparatorTableViewCell::KOZSeparatorTableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
    : UITableViewCell(style, std::move(reuseIdentifier)),
      topSeparatorFrame(defaultLine()),
      bottomSeparatorFrame(defaultLine()),
      topBorder(std::make_shared<CALayer>()),
      bottomBorder(std::make_shared<CALayer>()) {}

void KOZSeparatorTableViewCell::setIsShowTopLine(bool show) {
    isShowTopLine_ = show;
    topBorder->setHidden(!show);
    layoutSubviews();
}

void KOZSeparatorTableViewCell::setIsShowBottomLine(bool show) {
    isShowBottomLine_ = show;
    bottomBorder->setHidden(!show);
    layoutSubviews();
}

void KOZSeparatorTableViewCell::applyTop(const std::shared_ptr<KOZSeparatorView>& separator) {
    if (!separator) {
        topSeparatorFrame = CGRect{};
        setIsShowTopLine(false);
        return;
    }
    if (separator->frame) topSeparatorFrame = *separator->frame;
    if (separator->color) topBorder->setBackgroundColor(*separator->color);
    setIsShowTopLine(separator->isShow);
}

void KOZSeparatorTableViewCell::applyBottom(const std::shared_ptr<KOZSeparatorView>& separator) {
    if (!separator) {
        bottomSeparatorFrame = CGRect{};
        setIsShowBottomLine(false);
        return;
    }
    if (separator->frame) bottomSeparatorFrame = *separator->frame;
    if (separator->color) bottomBorder->setBackgroundColor(*separator->color);
    setIsShowBottomLine(separator->isShow);
}

void KOZSeparatorTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    topBorder->setBackgroundColor(ColorName::gray200.color());
    layer().addSublayer(topBorder);
    bottomBorder->setBackgroundColor(ColorName::gray200.color());
    layer().addSublayer(bottomBorder);
}

void KOZSeparatorTableViewCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    if (isShowTopLine_) topBorder->setFrame(topSeparatorFrame);
    if (isShowBottomLine_) {
        const CGRect& line = bottomSeparatorFrame;
        bottomBorder->setFrame(CGRect{line.origin.x, frame().size.height - line.size.height, line.size.width,
                                      line.size.height});
    }
}

void KOZCommonTableViewCell::tapped() {
    if (auto listener = delegate.lock()) {
        listener->didSelectCell(std::static_pointer_cast<UITableViewCell>(shared_from_this()));
    }
}

void KOZCommonTableViewCell::awakeFromNib() {
    UITableViewCell::awakeFromNib();
    auto tap = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<UIView> weak = std::static_pointer_cast<UIView>(shared_from_this());
    tap->addTarget([weak](UIGestureRecognizer&) {
        if (auto cell = std::dynamic_pointer_cast<KOZCommonTableViewCell>(weak.lock())) cell->tapped();
    });
    addGestureRecognizer(tap);
}
