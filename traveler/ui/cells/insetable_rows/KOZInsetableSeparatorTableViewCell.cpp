/*
 * Draws separator lines as table rows and as collection items, each from a small model holding the
 * colours and the inset. A model dequeues its cell and hands itself over; the cell stores a copy,
 * paints the colours and calls its own updateConstraints at once. The line is placed by
 * constraints and also by a frame worked out from the same inset, so a change to one needs the
 * same change in the other. The line views are built before a model arrives, and each later step
 * checks that they exist.
 */
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"

namespace {
// The frame constraints would give a view pinned inside `bounds` by `inset`.
CGRect insetFrame(const CGRect& bounds, const UIEdgeInsets& inset) {
    // The inset alone gives the origin; an origin in `bounds` is not added. Sizes stop at 0 when
    // the inset is larger than the room: a width of 100 with 60 left and 50 right gives 0, not
    // -10.
    return CGRect{inset.left, inset.top, std::max<CGFloat>(0, bounds.size.width - inset.left - inset.right),
                  std::max<CGFloat>(0, bounds.size.height - inset.top - inset.bottom)};
}
}  // namespace

// ---- Row ------------------------------------------------------------------------

KOZInsetableSeparatorTableViewCellModel::KOZInsetableSeparatorTableViewCellModel(CGFloat lineHeight,
                                                                                 const ColorName& lineColor,
                                                                                 const ColorName& backgroundColor,
                                                                                 UIEdgeInsets inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableSeparatorTableViewCell>()), Insetable(inset),
      lineHeight(lineHeight), lineColor(lineColor.color()), backgroundColor(backgroundColor.color()) {}

std::shared_ptr<UITableViewCell> KOZInsetableSeparatorTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                           const IndexPath& indexPath) {
    // The cell takes a copy of this model, so a later change to the model shows only after the
    // cell is configured again.
    auto cell = dequeue<KOZInsetableSeparatorTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

KOZInsetableSeparatorTableViewCell::KOZInsetableSeparatorTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 1}) {}

// Must run before awakeFromNib, which constrains the line made here. The content view keeps the
// line alive; lineView is weak, and its users skip their work once it is gone.
void KOZInsetableSeparatorTableViewCell::buildInterface() {
    auto line = std::make_shared<UIView>(contentView()->bounds());
    contentView()->addSubview(line);
    lineView = line;
}

// Sets up the constraints with a height of 1 and no inset, which hold until a model brings its own
// values.
void KOZInsetableSeparatorTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (auto line = lineView.lock())
        makeConstraints(line, [](ConstraintMaker& make) {
            make.height.equalTo(1).priority(ConstraintPriority::medium);
            make.edges.equalToSuperview().inset(UIEdgeInsets{}).priority(ConstraintPriority::high);
        });
}

void KOZInsetableSeparatorTableViewCell::setModel(std::optional<KOZInsetableSeparatorTableViewCellModel> model) {
    model_ = std::move(model);
    // Clearing the model leaves the colours as they are, but the next layout pass then places the
    // line with no inset.
    if (!model_) return;
    if (auto line = lineView.lock()) line->setBackgroundColor(model_->lineColor);
    contentView()->setBackgroundColor(model_->backgroundColor);
    updateConstraints();
}

// Can run before a model is set; then only the base class does its part.
void KOZInsetableSeparatorTableViewCell::updateConstraints() {
    if (model_) {
        if (auto line = lineView.lock()) {
            const CGFloat height = model_->lineHeight;
            const UIEdgeInsets inset = model_->inset;
            ::updateConstraints(line, [&](ConstraintMaker& make) {
                make.height.equalTo(height).priority(ConstraintPriority::medium);
                make.edges.equalToSuperview().inset(inset).priority(ConstraintPriority::high);
            });
            // With a content view 20 points tall and an inset of 4 above and below, the line
            // becomes 12 tall, even for a lineHeight of 1, just as the stronger edge constraints
            // would have it.
            line->setFrame(insetFrame(contentView()->bounds(), inset));
        }
    }
    KOZTableViewCell::updateConstraints();
}

// The row's size may have changed since updateConstraints ran, so the frame is worked out again
// from the current bounds after the base class has laid out.
void KOZInsetableSeparatorTableViewCell::layoutSubviews() {
    KOZTableViewCell::layoutSubviews();
    if (auto line = lineView.lock()) line->setFrame(insetFrame(contentView()->bounds(), model_ ? model_->inset : UIEdgeInsets{}));
}

// ---- Item -----------------------------------------------------------------------

KOZInsetableSeparatorCollectionViewCellModel::KOZInsetableSeparatorCollectionViewCellModel(
    const ColorName& separatorColor, const ColorName& backgroundColor, UIEdgeInsets inset)
    : CollectionViewCellModel(ext::reuseIdentifier<KOZInsetableSeparatorCollectionViewCell>()), Insetable(inset),
      separatorColor(separatorColor), backgroundColor(backgroundColor) {}

std::shared_ptr<UICollectionViewCell> KOZInsetableSeparatorCollectionViewCellModel::cellForCollectionView(
    UICollectionView& collectionView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableSeparatorCollectionViewCell>(collectionView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

// Creates the line view, unlike the row cell, which has buildInterface for that. Until this has
// run `view` is null, hence the checks in the other methods.
void KOZInsetableSeparatorCollectionViewCell::awakeFromNib() {
    KOZCollectionViewCell2::awakeFromNib();
    view = std::make_shared<UIView>(bounds());
    addSubview(view);
    makeConstraints(view, [](ConstraintMaker& make) { make.edges.equalToSuperview().inset(UIEdgeInsets{}); });
}

void KOZInsetableSeparatorCollectionViewCell::setModel(std::optional<KOZInsetableSeparatorCollectionViewCellModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    // Colour names are turned into colours here, at each configuration; the row's model does so
    // once, in its constructor.
    if (view) view->setBackgroundColor(model_->separatorColor.color());
    setBackgroundColor(model_->backgroundColor.color());
    updateConstraints();
}

// The item has no line height: its own size less the inset decides. A 1 by 40 item with 10 above
// and below shows a 1 by 20 line.
void KOZInsetableSeparatorCollectionViewCell::updateConstraints() {
    if (model_ && view) {
        const UIEdgeInsets inset = model_->inset;
        ::updateConstraints(view, [&](ConstraintMaker& make) { make.edges.equalToSuperview().inset(inset); });
        view->setFrame(insetFrame(bounds(), inset));
    }
    KOZCollectionViewCell2::updateConstraints();
}

void KOZInsetableSeparatorCollectionViewCell::layoutSubviews() {
    KOZCollectionViewCell2::layoutSubviews();
    if (view) view->setFrame(insetFrame(bounds(), model_ ? model_->inset : UIEdgeInsets{}));
}
