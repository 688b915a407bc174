/*
 * Supplies three kinds of row for a filter list: a switch, a foldable section title and a set of
 * tag chips. A table row starts from its model, which dequeues a matching cell and hands itself
 * over through configureWithModel. The cell keeps that model, draws from it and writes changes
 * back: the switch and the chips store the new choice and then call the model's handler, while
 * fold and unFold record the open state. What the user chose therefore lives in the model and
 * survives the reuse of a cell. Views are created in buildInterface, and the cells hold them
 * weakly because the content view owns them.
 */
#include "traveler/features/places/filter/KOZCountryCityFilterRows.h"

#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/drawing/CGAffineTransform.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/chips/ChipTag.h"

#include <algorithm>
#include <numbers>

// --- instant-use switch

KOZFilterIgnoreWaitTableViewCellModel::KOZFilterIgnoreWaitTableViewCellModel(bool isOn, std::int64_t ignoreWaitCount,
                                                                             std::function<void(bool)> switchHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZFilterIgnoreWaitTableViewCell>()), isOn(isOn),
      ignoreWaitCount(ignoreWaitCount), switchHandler(std::move(switchHandler)) {}

std::shared_ptr<UITableViewCell> KOZFilterIgnoreWaitTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                        const IndexPath& indexPath) {
    // The model passes itself on as a shared pointer, so the cell can keep it and write the switch
    // state back after this call has returned.
    auto cell = dequeue<KOZFilterIgnoreWaitTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZFilterIgnoreWaitTableViewCellModel>());
    return cell;
}

// Must run on a cell that a shared_ptr already owns, because shared_from_this is called below; it
// can't be called from a constructor.
void KOZFilterIgnoreWaitTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto title = std::make_shared<UILabel>();
    title->setText(std::string("바로 사용 가능한 상품"));
    title->setFont(ext::font::medium(16));
    auto subtitle = std::make_shared<UILabel>();
    subtitle->setFont(ext::font::regular(13));
    auto toggle = std::make_shared<UISwitch>();
    toggle->setAccessibilityIdentifier("filter.instant");
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{title, subtitle, toggle}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    // The vertical pins form an unbroken chain from top to bottom, 16 + title + 4 + subtitle + 16,
    // and the row takes its height from it. Where the content view comes first, the constant is
    // the positive gap inside its edge: content right = switch right + 20.
    pinConstraint(title, A::left, content, A::left, 20);
    pinConstraint(title, A::top, content, A::top, 16);
    pinConstraint(subtitle, A::left, title, A::left);
    pinConstraint(subtitle, A::top, title, A::bottom, 4);
    pinConstraint(content, A::bottom, subtitle, A::bottom, 16);
    pinConstraint(content, A::right, toggle, A::right, 20);
    pinConstraint(toggle, A::centerY, content, A::centerY);
    // The handler holds the cell weakly. The cell owns the switch through its content view and the
    // switch owns the handler, so a strong pointer would close a cycle and keep the row alive
    // forever.
    std::weak_ptr<KOZFilterIgnoreWaitTableViewCell> weak =
        std::static_pointer_cast<KOZFilterIgnoreWaitTableViewCell>(shared_from_this());
    toggle->addTarget(
        [weak](UIControl& sender) {
            if (auto cell = weak.lock()) cell->switchAction(static_cast<UISwitch&>(sender));
        },
        UIControlEvents::valueChanged);
    titleLabel = title;
    subtitleLabel = subtitle;
    switchControl = toggle;
}

void KOZFilterIgnoreWaitTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
}

// A null model is stored too: the row keeps its last look, but switchAction then does nothing.
void KOZFilterIgnoreWaitTableViewCell::configureWithModel(std::shared_ptr<KOZFilterIgnoreWaitTableViewCellModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    auto toggle = switchControl.lock();
    auto title = titleLabel.lock();
    auto subtitle = subtitleLabel.lock();
    if (toggle) toggle->setOn(model->isOn, false);
    const bool usable = model->ignoreWaitCount > 0;
    if (toggle) {
        // With nothing usable the switch shows off whatever the model says, and the model itself
        // isn't changed. With isOn true and a count of 0, the row shows a disabled switch in the
        // off position while model->isOn stays true.
        if (!usable) toggle->setOn(false, false);
        // Set in both directions, so a reused cell that was disabled for one model is enabled
        // again for the next.
        toggle->setEnabled(usable);
    }
    if (title) title->setTextColor(usable ? ColorName::gray800.color() : ColorName::gray500.color());
    if (subtitle) {
        subtitle->setTextColor(ColorName::gray500.color());
        subtitle->setText(std::string(usable ? "구매 후 바로 사용할 수 있습니다." : "현재 바로 사용 가능한 상품이 없습니다."));
    }
}

void KOZFilterIgnoreWaitTableViewCell::switchAction(UISwitch& sender) {
    if (!model) return;
    // The model is updated before the handler runs, so a handler that reads the model already
    // finds the new state.
    model->isOn = sender.isOn();
    if (model->switchHandler) model->switchHandler(sender.isOn());
}

// --- section title

KOZCountryCityFilterTitleTableViewCellModel::KOZCountryCityFilterTitleTableViewCellModel(const std::string& title,
                                                                                         std::int64_t childCount,
                                                                                         bool isNeedTopSeparator,
                                                                                         bool isNeedBottomSeparator)
    : TableViewCellModel(ext::reuseIdentifier<KOZCountryCityFilterTitleTableViewCell>()) {
    set(title, childCount, isNeedTopSeparator, isNeedBottomSeparator);
}

// Replaces the four displayed values and leaves isOpeded as it was, so new data doesn't reset the
// open state. A cell already on screen shows the change only when it is configured again.
void KOZCountryCityFilterTitleTableViewCellModel::set(const std::string& newTitle, std::int64_t newChildCount,
                                                      bool newTopSeparator, bool newBottomSeparator) {
    title = newTitle;
    childCount = newChildCount;
    isNeedTopSeparator = newTopSeparator;
    isNeedBottomSeparator = newBottomSeparator;
}

std::shared_ptr<UITableViewCell> KOZCountryCityFilterTitleTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                              const IndexPath& indexPath) {
    auto cell = dequeue<KOZCountryCityFilterTitleTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZCountryCityFilterTitleTableViewCellModel>());
    return cell;
}

void KOZCountryCityFilterTitleTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto height = std::make_shared<UIView>();
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::semiBold(18));
    title->setTextColor(ColorName::gray800.color());
    auto arrow = std::make_shared<UIImageView>(UIImage::named("ic_arrow_down"));
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{height, title, arrow}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
    }
    pinConstraint(height, A::top, content, A::top);
    pinConstraint(height, A::left, content, A::left);
    pinConstraint(content, A::bottom, height, A::bottom);
    // Kept as a member because configureWithModel, fold and unFold change its constant to resize
    // the row.
    heightViewConstraintHeight = sizeConstraint(height, A::height, closedHeight);
    // A strut that gives the row its height: it has no width to show.
    (void)sizeConstraint(height, A::width, 0);
    pinConstraint(title, A::left, content, A::left, 20);
    // The title hangs from the bottom edge, so a change of row height alters the space above it
    // and never the 12 points below. The arrow follows the title's centre.
    pinConstraint(title, A::bottom, content, A::bottom, -12);
    pinConstraint(content, A::right, arrow, A::right, 20);
    pinConstraint(arrow, A::centerY, title, A::centerY);
    heightView = height;
    titleLabel = title;
    arrowImageView = arrow;
}

void KOZCountryCityFilterTitleTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    // A clear background hides the highlight while the row can still be selected, unlike the other
    // two rows, which turn selection off.
    auto background = std::make_shared<UIView>();
    background->setBackgroundColor(ColorName::clear.color());
    selectedBackgroundView = background;
}

// The arrow's direction isn't set here; it comes only from fold and unFold.
void KOZCountryCityFilterTitleTableViewCell::configureWithModel(
    std::shared_ptr<KOZCountryCityFilterTitleTableViewCellModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto label = titleLabel.lock()) label->setText(model->title);
    setIsShowTopLine(model->isNeedTopSeparator);
    setIsShowBottomLine(model->isNeedBottomSeparator);
    // The height goes with the bottom line: openedHeight when the line is shown, closedHeight when
    // it isn't. fold and unFold use the same pairing, so openedHeight belongs to the folded
    // section.
    setConstant(heightViewConstraintHeight, model->isNeedBottomSeparator ? openedHeight : closedHeight);
    if (auto arrow = arrowImageView.lock()) arrow->setHidden(model->childCount == 0);
    if (model->childCount == 0) selectionStyle = UITableViewCellSelectionStyle::none;
}

namespace {

// The tag view's place in its row, as its pins set it.
constexpr CGFloat kSelectTagsSideInset = 20;
// Both insets feed the constraints in buildInterface and the frame computed in layoutSubviews. The
// two must agree, or the chips would be placed differently by each.
constexpr CGFloat kSelectTagsTopInset = 4;

void turnFilterArrow(const std::weak_ptr<UIImageView>& arrow, const CGAffineTransform& transform, bool animated) {
    if (!animated) {
        if (auto image = arrow.lock()) image->setTransform(transform);
        return;
    }
    // The block holds the arrow weakly, so it does nothing if the row's view is gone by the time
    // it runs.
    UIView::animate(0.25, [arrow, transform] {
        if (auto image = arrow.lock()) image->setTransform(transform);
    });
}

}  // namespace

// Turns the down arrow by half a circle so that it points up. Without a model the arrow and the
// height still change, but the bottom line stays as it is; it also stays for a section with no
// children.
void KOZCountryCityFilterTitleTableViewCell::unFold(bool animated) {
    if (model) model->isOpeded = true;
    turnFilterArrow(arrowImageView, CGAffineTransform::makeRotation(std::numbers::pi), animated);
    if (model && model->childCount > 0) setIsShowBottomLine(false);
    setConstant(heightViewConstraintHeight, closedHeight);
}

// Undoes unFold: the identity transform returns the arrow to its drawn direction. The bottom line
// is shown here regardless of isNeedBottomSeparator.
void KOZCountryCityFilterTitleTableViewCell::fold(bool animated) {
    if (model) model->isOpeded = false;
    turnFilterArrow(arrowImageView, CGAffineTransform::identity(), animated);
    setIsShowBottomLine(true);
    setConstant(heightViewConstraintHeight, openedHeight);
}

// --- tag chips

KOZSelectTagsTableViewCellModel::KOZSelectTagsTableViewCellModel(
    std::vector<std::string> keywords, std::vector<std::string> selectedKeywords,
    std::function<void(const std::vector<std::string>&)> touchedTagHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZSelectTagsTableViewCell>()), height(UITableViewAutomaticDimension),
      keywords(std::move(keywords)), selectedKeywords(std::move(selectedKeywords)),
      touchedTagHandler_(std::move(touchedTagHandler)) {}

// The handler and the height stay as they were. Selected words are matched to keywords by text, so
// a selected word that isn't among the new keywords marks no chip.
void KOZSelectTagsTableViewCellModel::set(std::vector<std::string> newKeywords, std::vector<std::string> newSelected) {
    keywords = std::move(newKeywords);
    selectedKeywords = std::move(newSelected);
}

std::shared_ptr<UITableViewCell> KOZSelectTagsTableViewCellModel::cellForTableView(UITableView& tableView,
                                                                                  const IndexPath& indexPath) {
    auto cell = dequeue<KOZSelectTagsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZSelectTagsTableViewCellModel>());
    return cell;
}

void KOZSelectTagsTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    // The starting width is the content width less both side insets, for example 375 - 2 * 20 =
    // 335. layoutSubviews corrects it once the real width is known.
    auto tags = ChipTagView::make(CGRect{0, 0, content->bounds().size.width - 2 * kSelectTagsSideInset, 0});
    tags->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(tags);
    pinConstraint(tags, A::top, content, A::top, kSelectTagsTopInset);
    pinConstraint(tags, A::left, content, A::left, kSelectTagsSideInset);
    pinConstraint(content, A::right, tags, A::right, kSelectTagsSideInset);
    pinConstraint(content, A::bottom, tags, A::bottom, 20);
    tagView = tags;
}

// Fits the chips to the row's current width and keeps the height the tag view already has. The
// width is clamped at zero: a content width of 30 would otherwise give 30 - 40 = -10.
void KOZSelectTagsTableViewCell::layoutSubviews() {
    KOZSeparatorTableViewCell::layoutSubviews();
    auto tags = tagView.lock();
    if (!tags) return;
    const CGRect wanted{kSelectTagsSideInset, kSelectTagsTopInset,
                        std::max<CGFloat>(0, contentView()->bounds().size.width - 2 * kSelectTagsSideInset),
                        tags->frame().size.height};
    // Stops here when nothing has moved, so that the chips aren't laid out again on each pass.
    if (tags->frame() == wanted) return;
    tags->setFrame(wanted);
    // Called directly so that the chips are arranged for the new width within this same pass.
    tags->layoutSubviews();
}

void KOZSelectTagsTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(true);
}

void KOZSelectTagsTableViewCell::configureWithModel(std::shared_ptr<KOZSelectTagsTableViewCellModel> newModel) {
    model = std::move(newModel);
    auto tags = tagView.lock();
    // The model is stored before this check, because numberOfTags and titleOfTagAtIndex read it
    // when the tag view asks for its data. With no model the existing chips are left alone.
    if (!model || !tags) return;
    auto self = std::static_pointer_cast<KOZSelectTagsTableViewCell>(shared_from_this());
    // The tag view gets only weak pointers to the cell that owns it, which avoids an ownership
    // cycle.
    tags->delegate = std::weak_ptr<ChipTagViewDelegate>(self);
    tags->setDataSource(std::weak_ptr<ChipTagViewDataSource>(self));
    tags->marg = 0;
    tags->btwTags = 8.0;
    tags->btwLines = 10.0;
    tags->setFontSize(14.0);
    tags->tagMainBackColor = ColorName::blue400.color();
    tags->tagMainTextColor = ColorName::white.color();
    tags->tagSecondBackColor = ColorName::white.color();
    tags->tagSecondTextColor = ColorName::gray800.color();
    tags->setTagContentEdgeInsets(UIEdgeInsets{8.0, 8.0, 8.0, 8.0});
    tags->setTagBorderColor(ColorName::gray400.color());
    tags->setTagSelectedBorderColor(ColorName::blue400.color());
    tags->setTagBorderWidth(0.5);
    tags->setTagCornerRadiusToHeightRatio(0.45);
    // Comes after the data source and the styling, and before identifiers and selection, which
    // address chips by index.
    tags->reloadData(true);
    // Each chip answers to its word, so it can be tapped by name.
    for (std::size_t index = 0; index < tags->tags.size() && index < model->keywords.size(); ++index)
        tags->tags[index]->setAccessibilityIdentifier(model->keywords[index]);
    // Each chip is set explicitly either way, so no selection is left over from a previous model.
    // For keywords A, B, C with C selected, 0 and 1 are deselected and 2 is selected. A keyword
    // that occurs twice is selected in both places.
    for (std::size_t index = 0; index < model->keywords.size(); ++index) {
        const bool chosen = std::ranges::find(model->selectedKeywords, model->keywords[index]) != model->selectedKeywords.end();
        if (chosen) tags->selectTagAtIndex(static_cast<int>(index));
        else tags->deselectTagAtIndex(static_cast<int>(index));
    }
}

int KOZSelectTagsTableViewCell::numberOfTags(ChipTagView&) {
    return model ? static_cast<int>(model->keywords.size()) : 0;
}

// An index outside the keywords, or a missing model, gives an empty title instead of reading past
// the list.
std::string KOZSelectTagsTableViewCell::titleOfTagAtIndex(ChipTagView&, int index) {
    if (!model || index < 0 || index >= static_cast<int>(model->keywords.size())) return "";
    return model->keywords[static_cast<std::size_t>(index)];
}

ChipTagType KOZSelectTagsTableViewCell::tagTypeAtIndex(ChipTagView&, int) { return ChipTagType::select; }

// Turns the selected indices into words, keeping their order and dropping those out of range: for
// keywords A, B, C the indices 2, 0, 7 give C, A. The handler receives the whole selection, not
// just the change, and an empty list when nothing is selected.
void KOZSelectTagsTableViewCell::tagSelectionDidChange(ChipTagView&, const std::vector<int>& selectedIndices) {
    if (!model) return;
    std::vector<std::string> chosen;
    for (int index : selectedIndices) {
        if (index >= 0 && index < static_cast<int>(model->keywords.size()))
            chosen.push_back(model->keywords[static_cast<std::size_t>(index)]);
    }
    // Stored before the handler is called, so the model and the handler's argument agree.
    model->selectedKeywords = chosen;
    if (model->touchedTagHandler()) model->touchedTagHandler()(chosen);
}

// Only reloads the chips; the model's keywords and selected words are not touched.
void KOZSelectTagsTableViewCell::didCancelTagAtIndex(ChipTagView& view, int) { view.reloadData(true); }

// The models dequeue these cell types by reuse identifier, so registration belongs before the
// first table shows them, and a new row type needs its own line here.
void registerCountryCityFilterNibs() {
    registerCellNib<KOZFilterIgnoreWaitTableViewCell>();
    registerCellNib<KOZCountryCityFilterTitleTableViewCell>();
    registerCellNib<KOZSelectTagsTableViewCell>();
}
