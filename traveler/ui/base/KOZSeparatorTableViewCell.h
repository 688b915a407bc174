#pragma once

#include "platform/foundation/Geometry.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UITableViewCell.h"
#include "traveler/extensions/ReusableView.h"

#include <memory>
#include <optional>
#include <string>

class CALayer;
class UITableViewCell;

// Who hears a tap anywhere on a common row.
class KOZCommonTableViewCellDelegate {
public:
    virtual ~KOZCommonTableViewCellDelegate() = default;
    virtual void didSelectCell(const std::shared_ptr<UITableViewCell>& cell) { (void)cell; }
};

// How one separator line of a row should look, as view models hand it to
// their cell models: shown or not, where, in which colour (none keeps the
// cell's own). Shared by reference.
class KOZSeparatorView {
public:
    KOZSeparatorView(std::optional<CGRect> frame, std::optional<UIColor> color, bool isShow = false)
        : frame(frame), color(std::move(color)), isShow(isShow) {}

    std::optional<CGRect> frame;
    std::optional<UIColor> color;
    bool isShow;
};

// The base of table rows built from interface files that draw thin lines at
// their top and bottom: two layers on the cell's own layer, attached (gray200)
// when the nib wakes the cell; a cell made in code draws none. The top line
// sits at topSeparatorFrame; the bottom line takes x, width and height from
// bottomSeparatorFrame and always sits flush with the cell's lower edge.
// Showing or hiding a line lays the lines out at once. Fields keep their
// values across reuse: a subclass sets every one that matters on each
// configuration (apply() does so for one line). Main thread only.
class KOZSeparatorTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    KOZSeparatorTableViewCell();
    explicit KOZSeparatorTableViewCell(const CGRect& frame);
    KOZSeparatorTableViewCell(UITableViewCellStyle style, std::string reuseIdentifier);

    bool isShowTopLine() const { return isShowTopLine_; }
    void setIsShowTopLine(bool show);
    bool isShowBottomLine() const { return isShowBottomLine_; }
    void setIsShowBottomLine(bool show);
    CGRect topSeparatorFrame;
    CGRect bottomSeparatorFrame;
    const std::shared_ptr<CALayer> topBorder;
    const std::shared_ptr<CALayer> bottomBorder;
    // Weak: the delegate is the screen that owns the table.
    std::weak_ptr<KOZCommonTableViewCellDelegate> delegate;

    // A separator value applied to one line: flag, frame and colour when
    // given; none clears the line (empty frame, hidden).
    void applyTop(const std::shared_ptr<KOZSeparatorView>& separator);
    void applyBottom(const std::shared_ptr<KOZSeparatorView>& separator);

    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    bool isShowTopLine_ = false;
    bool isShowBottomLine_ = true;
};

// The base of rows that report a tap anywhere on them to their delegate,
// through a tap recogniser installed when the nib wakes the cell. Main thread only.
class KOZCommonTableViewCell : public UITableViewCell, public ReusableView, public NibLoadableView {
public:
    KOZCommonTableViewCell() = default;
    explicit KOZCommonTableViewCell(const CGRect& frame) : UITableViewCell(frame) {}
    KOZCommonTableViewCell(UITableViewCellStyle style, std::string reuseIdentifier)
        : UITableViewCell(style, std::move(reuseIdentifier)) {}

    // Weak: the delegate is the screen (or the cell) that owns the table.
    std::weak_ptr<KOZCommonTableViewCellDelegate> delegate;
    // One didSelectCell with this cell; nothing without a delegate.
    void tapped();
    void awakeFromNib() override;
};
