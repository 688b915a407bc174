#pragma once

#include "platform/ui/drawing/UIColor.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <variant>

class NSLayoutConstraint;

// The look of a block separator row: a band with one line in it. `top` puts
// the band's space above the line, `bottom` below it; `singleLine` and
// `default_` draw the default look (a one-pixel gray400 line at the top of
// a 7-point gray60 band).
struct BlockCellStyle {
    struct top {
        CGFloat space;
        UIColor lineColor;
        UIColor backgroundColor;
        CGFloat height;
    };
    struct bottom {
        CGFloat space;
        UIColor lineColor;
        UIColor backgroundColor;
        CGFloat height;
    };
    struct singleLine {
        UIColor lineColor;
        CGFloat height;
    };
    struct default_ {};

    using Value = std::variant<top, bottom, singleLine, default_>;
    Value value = default_{};

    BlockCellStyle() = default;
    template <class C>
        requires std::constructible_from<Value, C>
    BlockCellStyle(C style) : value(std::move(style)) {}
};

// A model whose only content is a style and whose cell is always the block
// separator row; it produces that cell itself (selection style none).
class KOZCommonNotNeededDataModelProtocol : public TableViewCellModel {
public:
    virtual BlockCellStyle style() const = 0;
    // A copy for the cell to keep.
    virtual std::shared_ptr<KOZCommonNotNeededDataModelProtocol> copy() const = 0;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

protected:
    using TableViewCellModel::TableViewCellModel;
};

// The separator row that closes a block of a long list. A value.
class KOZCommonSeparatorForBlockModel : public KOZCommonNotNeededDataModelProtocol {
public:
    explicit KOZCommonSeparatorForBlockModel(BlockCellStyle style = {});

    BlockCellStyle style() const override { return style_; }
    std::shared_ptr<KOZCommonNotNeededDataModelProtocol> copy() const override {
        return std::make_shared<KOZCommonSeparatorForBlockModel>(*this);
    }

private:
    BlockCellStyle style_;
};

// The block separator's cell. Every model it is given (none counts as the
// default style) sets all five values of the look: band colour, line
// colour, the space above and below the line and the line's thickness, so
// a reused cell keeps nothing of its earlier style. Freshly loaded, the line
// is one device pixel thick.
class KOZCommonSeparatorForBlockTableViewCell : public KOZTableViewCell {
public:
    std::weak_ptr<NSLayoutConstraint> lineTopSpaceConstraint;
    std::weak_ptr<NSLayoutConstraint> lineBottomSpaceConstraint;
    std::weak_ptr<UIView> lineView;
    std::weak_ptr<NSLayoutConstraint> lineHeightConstraint;

    const std::shared_ptr<KOZCommonNotNeededDataModelProtocol>& model() const { return model_; }
    void setModel(std::shared_ptr<KOZCommonNotNeededDataModelProtocol> model);
    void configureWithModel(const KOZCommonNotNeededDataModelProtocol& model) { setModel(model.copy()); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<KOZCommonNotNeededDataModelProtocol> model_;
};
