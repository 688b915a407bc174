/*
 * Shows a short attributed text at a height worked out by hand: binding measures the text, caps
 * the result and writes it into a height constraint. That constraint is made in awakeFromNib with
 * a height of zero and later only gets new numbers, so buildInterface, awakeFromNib and the first
 * binding must run in that order. The measured height stays in the cell, so a later constraint
 * pass reuses it without measuring again.
 */
#include "traveler/ui/cells/offer_detail/KOZInsetableTextTableViewCell.h"

#include "platform/ui/controls/UITextView.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/text/NSTextContainer.h"
#include "traveler/extensions/ui/KOZScreen.h"

#include <algorithm>
#include <limits>

KOZInsetableTextTableViewCellModel::KOZInsetableTextTableViewCellModel(NSAttributedString attributedString,
                                                                       const UIEdgeInsets& inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableTextTableViewCell>()), Insetable(inset),
      attrString(std::move(attributedString)) {}

std::shared_ptr<UITableViewCell> KOZInsetableTextTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                     const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableTextTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInsetableTextTableViewCellModel>());
    return cell;
}

void KOZInsetableTextTableViewCell::buildInterface() {
    auto view = std::make_shared<UITextView>();
    view->setBackgroundColor(UIColor::clear());
    contentView()->addSubview(view);
    textView = view;
}

void KOZInsetableTextTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto view = textView.lock();
    if (!view) return;
    // With no padding and no container inset the text fills the view's whole width, so the model's
    // inset alone decides where it starts.
    view->textContainer().setLineFragmentPadding(0);
    view->textContainer().setLineBreakMode(NSLineBreakMode::byTruncatingTail);
    view->setTextContainerInset(UIEdgeInsets{});
    view->isScrollEnabled = false;
    view->isEditable = false;
    view->isSelectable = false;
    makeConstraints(view, [](ConstraintMaker& make) {
        make.edges.equalToSuperview().inset(UIEdgeInsets{});
        make.height.equalTo(0);
    });
}

void KOZInsetableTextTableViewCell::setModel(std::shared_ptr<KOZInsetableTextTableViewCellModel> model) {
    // A null model is stored as well: model() turns null, while the shown text, the height and the
    // constraints stay as they were.
    model_ = std::move(model);
    if (!model_) return;
    auto view = textView.lock();
    if (!view) return;
    const CGFloat width = SCREEN_WIDTH() - model_->inset.left - model_->inset.right;
    view->setAttributedText(model_->attrString);
    // The text must be set before this call, which measures it. The unlimited height lets the full
    // text report what it needs: 120 is then cut to 75, while 40 stays 40. On a 375 wide screen
    // with side insets of 16 the measuring width is 343.
    const CGSize fitting = view->sizeThatFits(CGSize{width, std::numeric_limits<CGFloat>::max()});
    textViewHeight_ = std::min(fitting.height, maximumTextHeight);
    updateConstraints();
}

void KOZInsetableTextTableViewCell::updateConstraints() {
    if (model_) {
        if (auto view = textView.lock()) {
            const UIEdgeInsets inset = model_->inset;
            const CGFloat height = textViewHeight_;
            ::updateConstraints(view, [&](ConstraintMaker& make) {
                make.edges.equalToSuperview().inset(inset);
                make.height.equalTo(height);
            });
        }
    }
    KOZTableViewCell::updateConstraints();
}

void KOZInsetableTextTableViewCell::prepareForReuse() {
    KOZTableViewCell::prepareForReuse();
    if (auto view = textView.lock()) view->setAttributedText(NSAttributedString());
}
