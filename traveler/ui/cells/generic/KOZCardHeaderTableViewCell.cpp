/*
 * Draws a card's header row: a title over an optional subtitle on the left and an optional text
 * button on the right. buildInterface() makes the views and constraints once with starting values,
 * and each configureWithModel() rewrites the texts and constants from the model, so a reused cell
 * takes nothing over from its last row. The cell keeps the model because a tap on the button looks
 * up its handler there.
 */
#include "traveler/ui/cells/generic/KOZCardHeaderTableViewCell.h"

#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZCardHeaderTableViewCellModel::KOZCardHeaderTableViewCellModel(float topMargin, std::string title,
                                                                 std::string subTitle,
                                                                 std::optional<std::string> rightButtonTitle,
                                                                 CGFloat rightButtonTrailingMargin,
                                                                 std::function<void()> rightButtonSelectHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZCardHeaderTableViewCell>()), title(std::move(title)),
      subTitle(std::move(subTitle)), topMargin(topMargin), rightButtonTitle(std::move(rightButtonTitle)),
      rightButtonSelectHandler(std::move(rightButtonSelectHandler)),
      rightButtonTrailingMargin(rightButtonTrailingMargin) {}

std::shared_ptr<UITableViewCell> KOZCardHeaderTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                   const IndexPath& indexPath) {
    auto cell = dequeue<KOZCardHeaderTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    return cell;
}

namespace {
using A = NSLayoutAttribute;
constexpr auto relate = pinConstraint;
constexpr auto size = sizeConstraint;
}  // namespace

void KOZCardHeaderTableViewCell::buildInterface() {
    auto content = contentView();
    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::vertical);
    auto title = std::make_shared<UILabel>();
    auto subTitle = std::make_shared<UILabel>();
    stack->addArrangedSubview(title);
    stack->addArrangedSubview(subTitle);
    auto button = std::make_shared<UIButton>();
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{stack, button}) {
        // Without this the views' autoresizing masks would become constraints of their own and
        // clash with the pins below. The labels need no such call, since the stack view does it
        // for its arranged subviews.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    // Connected once, here, and not at configure: the action reads the handler from the current
    // model, so reuse never piles up actions.
    connectAction(*this, *button, &KOZCardHeaderTableViewCell::rightButtonAction);
    relate(stack, A::left, content, A::left, 16);

    // The cell's references to these views are locked before use: the content view and the stack
    // own them, not the cell.
    titleStackView = stack;
    titleLabel = title;
    subTitleLabel = subTitle;
    rightButton = button;
    titleStackViewConstraintTop = relate(stack, A::top, content, A::top, 44);
    titleStackViewConstraintBottom = relate(content, A::bottom, stack, A::bottom, 16);
    // The right pin gives the stack its width beside a button; the full
    // width holds only where that pin agrees with it.
    const auto stackWidth = size(stack, A::width, SCREEN_WIDTH() - 32);
    stackWidth->setPriority(UILayoutPriority::defaultHigh);
    titleStackViewConstraintWidth = stackWidth;
    // The content view comes first in the right and bottom pins, so a positive constant is an
    // inset from its edge. With 16 on both sides of a 375 wide row the stack gets 343, the same as
    // the screen width less 32.
    titleStackViewConstraintRight = relate(content, A::right, stack, A::right, 16);
    titleLabelConstraintWidth = size(title, A::width, SCREEN_WIDTH() - 32);
    subtitleLabelConstraintWidth = size(subTitle, A::width, SCREEN_WIDTH() - 32);
    rightButtonConstraintWidth = size(button, A::width, 16);
    rightButtonConstraintBottom = relate(content, A::bottom, button, A::bottom, 10);
    rightButtonConstraintTrailing = relate(content, A::trailing, button, A::trailing, 0);
}

void KOZCardHeaderTableViewCell::awakeFromNib() {
    // The base class goes first, so the two settings after it have the last word.
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZCardHeaderTableViewCell::configureWithModel(const KOZCardHeaderTableViewCellModel& model) {
    model_ = model;
    const auto set = setConstant;
    const bool noSubtitle = model.subTitle.empty();
    const bool noTitle = !model.rightButtonTitle || model.rightButtonTitle->empty();
    // A title or a handler is enough to count as a button and get room for it; only with neither
    // does the text take the full width.
    const bool noButton = noTitle && !model.rightButtonSelectHandler;
    const CGFloat S = SCREEN_WIDTH();
    const CGFloat m = model.rightButtonTrailingMargin;

    if (auto label = titleLabel.lock()) label->setText(model.title);
    if (auto label = subTitleLabel.lock()) label->setText(model.subTitle);
    // Without a subtitle its empty label must add no gap under the title, so the spacing drops
    // from 4 to 0.
    if (auto stack = titleStackView.lock()) stack->setSpacing(noSubtitle ? 0 : 4);
    set(titleStackViewConstraintBottom, noSubtitle ? 16 : 18);
    auto button = rightButton.lock();
    if (button) button->setTitle(model.rightButtonTitle, UIControlState::normal);
    set(rightButtonConstraintBottom, noSubtitle ? 10 : 8);
    set(rightButtonConstraintTrailing, m);
    // Measured after the title is set, since the width depends on it. With w = 40 and m = 10 the
    // button is 90 wide and ends 10 from the edge, and the stack ends 100 from the edge, just
    // where the button begins.
    const CGFloat w = button ? button->titleLabel()->intrinsicContentSize().width : 100;
    set(titleStackViewConstraintRight, noButton ? 16 : 50 + w + m);
    set(rightButtonConstraintWidth, noButton ? 16 : 50 + w);
    set(titleLabelConstraintWidth, noButton ? S - 32 : S - (50 + w + m));
    set(subtitleLabelConstraintWidth, noButton ? S - 32 : S - (50 + w + m));
    if (button) button->setHidden(noTitle);
    set(titleStackViewConstraintTop, model.topMargin);
    layoutIfNeeded();
}

void KOZCardHeaderTableViewCell::rightButtonAction(UIControl&) {
    // A button with a title but no handler shows, and its tap does nothing.
    if (model_ && model_->rightButtonSelectHandler) model_->rightButtonSelectHandler();
}
