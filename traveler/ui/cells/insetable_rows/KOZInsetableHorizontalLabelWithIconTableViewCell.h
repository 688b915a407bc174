#pragma once

#include "platform/ui/text/NSAttributedString.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZLabel;
class UIImage;
class UIImageView;
class UIStackView;

// The icon and text of an icon-and-label row, and the gap between them.
struct HorizontalLabelWithIconTableViewCellAttributes {
    HorizontalLabelWithIconTableViewCellAttributes(std::shared_ptr<UIImage> icon, NSAttributedString attributedText,
                                                   CGFloat spacing)
        : icon(std::move(icon)), attributedText(std::move(attributedText)), spacing(spacing) {}

    std::shared_ptr<UIImage> icon;
    NSAttributedString attributedText;
    CGFloat spacing;
};

// An icon-and-label row: the icon then the text, centred in a band of
// `height` inside the inset. `action` and `values` are for the screen,
// which reads them when the row is selected; the row never does. A value
// the cell copies.
class KOZInsetableHorizontalLabelWithIconTableViewCellModel : public TableViewCellModel,
                                                              public TableViewHeightable,
                                                              public Insetable,
                                                              public ActionValues {
public:
    explicit KOZInsetableHorizontalLabelWithIconTableViewCellModel(
        HorizontalLabelWithIconTableViewCellAttributes attributes, CGFloat height = 44,
        std::optional<std::string> action = std::nullopt, std::optional<Variant::Map> values = std::nullopt,
        UIEdgeInsets inset = {});

    HorizontalLabelWithIconTableViewCellAttributes attributes;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The icon-and-label row's cell: a horizontal stack (centred, proportional)
// of the icon and a multi-line label, pinned inside the inset at the model's
// height (44 before the first model). Main thread only.
class KOZInsetableHorizontalLabelWithIconTableViewCell : public KOZTableViewCell {
public:
    KOZInsetableHorizontalLabelWithIconTableViewCell();

    std::shared_ptr<UIImageView> iconImageView;
    std::shared_ptr<KOZLabel> label;
    std::shared_ptr<UIStackView> stackView;

    const std::optional<KOZInsetableHorizontalLabelWithIconTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZInsetableHorizontalLabelWithIconTableViewCellModel> model);
    void configureWithModel(const KOZInsetableHorizontalLabelWithIconTableViewCellModel& model) { setModel(model); }

    void awakeFromNib() override;
    void updateConstraints() override;
    void layoutSubviews() override;

private:
    std::optional<KOZInsetableHorizontalLabelWithIconTableViewCellModel> model_;
};
