#pragma once

#include "platform/ui/UIColor.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <memory>
#include <optional>

class CALayer;

// A table cell that draws an optional line along its top and one along its
// bottom, as two layers of its own (gray200, 0.5 points, 20 points in from
// either side of the screen). The top line starts hidden, the bottom one
// shown. On layout the top line takes topSeparatorFrame; the bottom line
// takes the x, width and height of bottomSeparatorFrame and stands on the
// cell's bottom edge. Owned by its table; main thread only.
class KOZSeparatorTableViewCell : public KOZTableViewCell {
public:
    KOZSeparatorTableViewCell();
    KOZSeparatorTableViewCell(UITableViewCellStyle style, std::string reuseIdentifier);

    bool isShowTopLine() const { return showTopLine_; }
    void setShowTopLine(bool show);
    bool isShowBottomLine() const { return showBottomLine_; }
    void setShowBottomLine(bool show);

    CGRect topSeparatorFrame;
    CGRect bottomSeparatorFrame;
    const std::shared_ptr<CALayer>& topBorder() const { return topBorder_; }
    const std::shared_ptr<CALayer>& bottomBorder() const { return bottomBorder_; }

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    std::shared_ptr<CALayer> topBorder_;
    std::shared_ptr<CALayer> bottomBorder_;
    bool showTopLine_ = false;
    bool showBottomLine_ = true;
};

// What a cell model hands its cell about one line: where (none keeps the
// cell's frame), in which colour (none keeps the cell's colour), and
// whether it shows.
class KOZSeparatorView {
public:
    explicit KOZSeparatorView(std::optional<CGRect> frame = std::nullopt, std::optional<UIColor> color = std::nullopt,
                              bool isShow = false)
        : frame(frame), color(std::move(color)), isShow(isShow) {}

    std::optional<CGRect> frame;
    std::optional<UIColor> color;
    bool isShow;
};
