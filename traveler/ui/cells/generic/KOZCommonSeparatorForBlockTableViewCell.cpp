/*
 * Draws a coloured band with one line in it by rewriting two colours and three constraint
 * constants on a layout that is built once. The model dequeues a cell and passes itself in; the
 * cell keeps the model's copy, asks it for its style and applies that. Line and constraints are
 * held weakly because the view tree owns them. So buildInterface has to run before awakeFromNib
 * and setModel, which skip whatever they cannot lock.
 */
#include "traveler/ui/cells/generic/KOZCommonSeparatorForBlockTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"

namespace {
// One physical pixel in points: at a screen scale of 2 this is 0.5.
CGFloat devicePixel() { return 1.0 / UIWindow::screenScale(); }
}  // namespace

std::shared_ptr<UITableViewCell> KOZCommonNotNeededDataModelProtocol::cellForTableView(UITableView& tableView,
                                                                                       const IndexPath& indexPath) {
    auto cell = dequeue<KOZCommonSeparatorForBlockTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(*this);
    return cell;
}

KOZCommonSeparatorForBlockModel::KOZCommonSeparatorForBlockModel(BlockCellStyle style)
    : KOZCommonNotNeededDataModelProtocol(ext::reuseIdentifier<KOZCommonSeparatorForBlockTableViewCell>()),
      style_(std::move(style)) {}

void KOZCommonSeparatorForBlockTableViewCell::buildInterface() {
    auto content = contentView();
    auto line = std::make_shared<UIView>();
    line->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(line);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    auto top = std::make_shared<NSLayoutConstraint>(line, A::top, R::equal, content, A::top, 1, 0);
    // Content comes first here, so a positive constant leaves space below the line. Top, height
    // and bottom together fix the band's height: 0 + 1 + 7 = 8 points.
    auto bottom = std::make_shared<NSLayoutConstraint>(content, A::bottom, R::equal, line, A::bottom, 1, 7);
    // The constant 1 is a starting value; awakeFromNib narrows it to one device pixel.
    auto height = std::make_shared<NSLayoutConstraint>(line, A::height, R::equal, nullptr, A::notAnAttribute, 1, 1);
    auto left = std::make_shared<NSLayoutConstraint>(line, A::left, R::equal, content, A::left, 1, 0);
    auto right = std::make_shared<NSLayoutConstraint>(line, A::right, R::equal, content, A::right, 1, 0);
    NSLayoutConstraint::activate({top, bottom, height, left, right});
    lineView = line;
    lineTopSpaceConstraint = top;
    lineBottomSpaceConstraint = bottom;
    lineHeightConstraint = height;
}

void KOZCommonSeparatorForBlockTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    if (auto height = lineHeightConstraint.lock()) height->setConstant(devicePixel());
}

void KOZCommonSeparatorForBlockTableViewCell::setModel(std::shared_ptr<KOZCommonNotNeededDataModelProtocol> model) {
    model_ = std::move(model);
    const BlockCellStyle style = model_ ? model_->style() : BlockCellStyle{};

    // These values stand for `default_` and `singleLine`, which match neither branch below.
    UIColor band = ColorName::gray60.color();
    UIColor lineColor = ColorName::gray400.color();
    CGFloat above = 0, below = 7, thickness = devicePixel();
    if (auto top = std::get_if<BlockCellStyle::top>(&style.value)) {
        band = top->backgroundColor, lineColor = top->lineColor;
        // A `top` style with space 12 and height 1 gives 12 above, 1 for the line and 0 below, a
        // band of 13 points.
        above = top->space, below = 0, thickness = top->height;
    } else if (auto bottom = std::get_if<BlockCellStyle::bottom>(&style.value)) {
        band = bottom->backgroundColor, lineColor = bottom->lineColor;
        above = 0, below = bottom->space, thickness = bottom->height;
    }
    contentView()->setBackgroundColor(band);
    if (auto line = lineView.lock()) line->setBackgroundColor(lineColor);
    if (auto c = lineTopSpaceConstraint.lock()) c->setConstant(above);
    if (auto c = lineBottomSpaceConstraint.lock()) c->setConstant(below);
    if (auto c = lineHeightConstraint.lock()) c->setConstant(thickness);
}
