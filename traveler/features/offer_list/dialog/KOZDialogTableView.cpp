/*
 * Builds the dialog's view tree in code, fills it from a list of titles and slides it in and out
 * by moving one constraint. Set-up runs in a fixed order: loadViewFromNib() creates the views and
 * constraints, contentView takes ownership of them, then initView() attaches the data source and
 * the backdrop tap. The list, backdrop and constraints are held weakly, so they live through
 * contentView's tree. updateData() rebuilds the rows and stores the list height, which show() and
 * hide() then use as the sliding distance, so data should be supplied before the dialog is shown.
 */
#include "traveler/features/offer_list/dialog/KOZDialogTableView.h"

#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/offer_list/dialog/KOZDialogTableViewCell.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

namespace {

// These are the bit values UIKit uses for flexible width (2) and flexible height (16); combined as
// 18 they make the content view follow the dialog's size.
constexpr unsigned kFlexibleWidth = 1u << 1;
constexpr unsigned kFlexibleHeight = 1u << 4;

// Matching ignores case, and a title that matches none of the three constants falls back to the
// tour icon, so a row gets an icon name even for an unknown vertical.
std::string iconName(const std::string& title) {
    using S = Constants::StringValue;
    if (ext::equalsIgnoreCase(title, S::tourTicket)) return "ic_vertical_tour_md_gray_800";
    if (ext::equalsIgnoreCase(title, S::airtel)) return "ic_vertical_airtel_md_gray_800";
    if (ext::equalsIgnoreCase(title, S::accommodation)) return "ic_vertical_hotel_md_gray_800";
    return "ic_vertical_tour_md_gray_800";
}

}  // namespace

std::shared_ptr<KOZDialogTableView> KOZDialogTableView::make(const CGRect& frame) {
    auto dialog = std::make_shared<KOZDialogTableView>(frame);
    // Set-up cannot move into the constructor: setTableView() and initView() call
    // shared_from_this(), which needs a shared_ptr to own the dialog already.
    dialog->xibSetup();
    return dialog;
}

void KOZDialogTableView::xibSetup() {
    contentView = loadViewFromNib();
    if (!contentView) return;
    contentView->setFrame(bounds());
    contentView->setAutoresizingMask(kFlexibleWidth | kFlexibleHeight);
    addSubview(contentView);
    initView();
}

std::shared_ptr<UIView> KOZDialogTableView::loadViewFromNib() {
    // What the interface file held: the backdrop under the list, the list
    // tied to the top with its two constraints.
    auto root = std::make_shared<UIView>(bounds());
    auto dimmed = std::make_shared<UIView>(root->bounds());
    dimmed->setBackgroundColor(UIColor::black());
    auto table = std::make_shared<UITableView>(CGRect{0, 0, root->bounds().size.width, 0});
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The backdrop goes in first so that the list lies above it and receives the taps on its own
    // area.
    root->addSubview(dimmed);
    root->addSubview(table);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    auto top = std::make_shared<NSLayoutConstraint>(table, A::top, R::equal, root, A::top, 1, 0);
    // The height starts at 0 and gets its real value in updateData(); the constraint has no second
    // item, so its constant is the whole height.
    auto height = std::make_shared<NSLayoutConstraint>(table, A::height, R::equal, nullptr, A::notAnAttribute, 1, 0);
    NSLayoutConstraint::activate({top, height});
    dimmedView = dimmed;
    tableViewConstraintTop = top;
    tableViewConstraintHeight = height;
    setTableView(table);
    return root;
}

void KOZDialogTableView::setTableView(const std::shared_ptr<UITableView>& table) {
    tableView_ = table;
    if (!table) return;
    // Both cell types have to be registered before the first reload, because the row models
    // dequeue their cells from this table.
    ext::register_<KOZDialogTableViewCell>(*table);
    ext::register_<KOZDialogFooterTableViewCell>(*table);
    table->rowHeight = UITableViewAutomaticDimension;
    table->setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(shared_from_this()));
    // The estimate matches a vertical's row: a 16 point inset, a 24 point icon and 16 points below
    // give 56.
    table->estimatedRowHeight = 56;
}

void KOZDialogTableView::initView() {
    if (auto table = tableView_.lock()) dataSource = TableViewDataSource::make(table);
    setupDataSource();
    if (auto dimmed = dimmedView.lock()) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        // The dialog owns the backdrop through contentView and the backdrop owns the recognizer,
        // so a strong capture here would form a cycle and keep the dialog alive.
        std::weak_ptr<KOZDialogTableView> weak = std::dynamic_pointer_cast<KOZDialogTableView>(shared_from_this());
        tap->addTarget([weak](UIGestureRecognizer& sender) {
            if (auto dialog = weak.lock()) dialog->dimmedViewClick(sender);
        });
        dimmed->addGestureRecognizer(tap);
    }
}

void KOZDialogTableView::setupDataSource() {
    if (!dataSource) return;
    // Clearing first lets this run again without doubling the sections; updateData() later finds
    // them by the same enum values.
    dataSource->removeAllSections();
    for (auto section : allSections) dataSource->addSection(static_cast<int>(section));
}

void KOZDialogTableView::updateData(std::vector<std::string> newVerticals, std::string selected) {
    // The titles and the selection are stored before the checks below, so they are kept even when
    // there is no data source to show them.
    verticals = std::move(newVerticals);
    selectedVertical = std::move(selected);
    if (!dataSource) return;
    auto contents = dataSource->section(static_cast<int>(Section::contents));
    auto footer = dataSource->section(static_cast<int>(Section::footer));
    if (!contents || !footer) return;
    contents->removeAll();
    footer->removeAll();
    for (const auto& title : verticals) {
        // The comparison ignores case, so a selection that differs from its title in case still
        // gets the check; one that matches no title leaves all rows unmarked.
        const bool marked = ext::equalsIgnoreCase(title, std::string_view(selectedVertical));
        contents->append(std::make_shared<KOZDialogTableViewCellModel>(UIImage::named(iconName(title)), title, marked));
    }
    footer->append(std::make_shared<KOZDialogFooterTableViewCellModel>());
    auto table = tableView_.lock();
    if (!table) return;
    table->reloadData();
    // The height is read after the reload so that it covers the new rows; read earlier it would
    // still describe the old ones.
    if (auto height = tableViewConstraintHeight.lock()) height->setConstant(table->contentSize().height);
}

void KOZDialogTableView::dimmedViewClick(UIGestureRecognizer&) { hide(); }

void KOZDialogTableView::show() {
    auto top = tableViewConstraintTop.lock();
    auto height = tableViewConstraintHeight.lock();
    auto dimmed = dimmedView.lock();
    // The list starts one full height above its place: with a height of 240 the top constant goes
    // from -240 to 0. If no data was set, the height is 0 and there is no distance to slide.
    if (top && height) top->setConstant(-height->constant());
    if (dimmed) dimmed->setAlpha(0);
    setHidden(false);
    std::weak_ptr<UIView> weak = std::dynamic_pointer_cast<UIView>(shared_from_this());
    UIView::animate(0.25, [weak, top, dimmed] {
        if (top) top->setConstant(0);
        if (dimmed) dimmed->setAlpha(0.76);
        // Laying out inside the animation block is what turns the changed constant into visible
        // movement.
        if (auto self = weak.lock()) self->layoutIfNeeded();
    });
}

void KOZDialogTableView::hide() {
    auto top = tableViewConstraintTop.lock();
    auto height = tableViewConstraintHeight.lock();
    auto dimmed = dimmedView.lock();
    // The strong reference keeps the dialog alive until the completion has run, even if its owner
    // drops it while it is closing.
    auto self = std::dynamic_pointer_cast<UIView>(shared_from_this());
    UIView::animate(
        0.25,
        [self, top, height, dimmed] {
            if (top && height) top->setConstant(-height->constant());
            if (dimmed) dimmed->setAlpha(0);
            self->layoutIfNeeded();
        },
        [self](bool finished) {
            // An animation reported as unfinished leaves the hidden flag as it was.
            if (finished) self->setHidden(true);
        });
}

void KOZDialogTableView::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    auto cell = std::dynamic_pointer_cast<KOZDialogTableViewCell>(table.cellForRow(indexPath));
    // A tap on the footer ends here, because its cell has another type; it neither changes the
    // selection nor closes the dialog.
    if (!cell) return;
    const std::string title = cell->model ? cell->model->titleText : std::string();
    selectedVertical = title;
    // Both arguments are passed by value, so updateData() works on copies and can move them back
    // into the same fields. The handler runs afterwards and already finds the new selection in
    // place.
    updateData(verticals, selectedVertical);
    if (selectHandler) selectHandler(title);
    hide();
}
