#include "traveler/ui/cells/support/KOZChooseItemListViewController.h"

#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/TypeName.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/KOZPresenter.h"

namespace {
const std::string kCellSorting = "kCellSorting";
}

class ChooseItemRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit ChooseItemRows(KOZChooseItemListViewController& sheet) : sheet(&sheet) {}
    KOZChooseItemListViewController* sheet;  // the sheet owns its rows

    int numberOfRowsInSection(UITableView&, int) override {
        return sheet->items ? static_cast<int>(sheet->items->size()) : 0;
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override {
        auto cell = tableView.dequeueReusableCell(kCellSorting);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, kCellSorting);
            cell->selectionStyle = UITableViewCellSelectionStyle::none;
            cell->textLabel()->setFont(ext::font::medium(16));
        }
        const int row = indexPath.row;
        const bool current = sheet->currentSelectedItemIndex == row;
        cell->textLabel()->setTextColor(current ? sheet->selectedColor : sheet->deselectedColor);
        cell->setAccessoryView(current ? sheet->checkedImageView : nullptr);
        const auto& items = *sheet->items;
        cell->textLabel()->setText(row >= 0 && row < static_cast<int>(items.size())
                                       ? std::optional<std::string>(items[static_cast<std::size_t>(row)])
                                       : std::nullopt);
        return cell;
    }
    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override { sheet->selectRow(indexPath.row); }
};

KOZChooseItemListViewController::KOZChooseItemListViewController()
    : UIViewController(ext::typeName<KOZChooseItemListViewController>()),
      selectedColor(ColorName::blue500.color()),
      deselectedColor(ColorName::gray600.color()),
      checkedImageView(std::make_shared<UIImageView>(UIImage::named("ic_check"))) {}

void KOZChooseItemListViewController::setTableView(const std::shared_ptr<UITableView>& table) {
    tableView_ = table;
    if (!table) return;
    table->rowHeight = rowHeight;
    table->estimatedRowHeight = rowHeight;
    table->setContentInset(UIEdgeInsets{10, 0, 0, 0});
    // At rest above its inset, as the phone lays a new table out: the sheet's
    // drag reads this offset as the content standing at its top.
    table->setContentOffset({0, -10});
}

void KOZChooseItemListViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    auto table = std::make_shared<UITableView>(CGRect{0, root->bounds().size.height - 20, root->bounds().size.width, 20});
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    rows_ = std::make_shared<ChooseItemRows>(*this);
    table->setDataSource(rows_);
    table->setDelegate(rows_);
    root->addSubview(table);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    // The list across the whole sheet on its bottom edge, as tall as its rows.
    auto height = std::make_shared<NSLayoutConstraint>(table, A::height, R::equal, nullptr, A::notAnAttribute, 1, 20);
    auto bottom = std::make_shared<NSLayoutConstraint>(root, A::bottom, R::equal, table, A::bottom, 1, 0);
    auto left = std::make_shared<NSLayoutConstraint>(table, A::left, R::equal, root, A::left, 1, 0);
    auto right = std::make_shared<NSLayoutConstraint>(root, A::right, R::equal, table, A::right, 1, 0);
    NSLayoutConstraint::activate({height, bottom, left, right});
    tableViewHeightConstraint = height;
    // Taps above the list close the sheet: the area from the sheet's top
    // down to the list, so a finger meets it wherever it shows.
    auto outside = std::make_shared<UIView>(CGRect{0, 0, root->bounds().size.width, table->frame().minY()});
    outside->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<UIViewController> weakSelf = sharedController();
    tap->addTarget([weakSelf](UIGestureRecognizer& recognizer) {
        if (auto sheet = std::dynamic_pointer_cast<KOZChooseItemListViewController>(weakSelf.lock()))
            sheet->tappedInOutside(recognizer);
    });
    outside->addGestureRecognizer(tap);
    root->insertSubview(outside, 0);
    NSLayoutConstraint::activate({
        std::make_shared<NSLayoutConstraint>(outside, A::top, R::equal, root, A::top, 1, 0),
        std::make_shared<NSLayoutConstraint>(outside, A::left, R::equal, root, A::left, 1, 0),
        std::make_shared<NSLayoutConstraint>(root, A::right, R::equal, outside, A::right, 1, 0),
        std::make_shared<NSLayoutConstraint>(table, A::top, R::equal, outside, A::bottom, 1, 0),
    });
    setTableView(table);
    setView(root);
}

void KOZChooseItemListViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    const int count = items ? static_cast<int>(items->size()) : 0;
    const auto listHeight = static_cast<CGFloat>(count * 49 + 20);
    if (auto height = tableViewHeightConstraint.lock()) height->setConstant(listHeight);
    // The list's frame follows at once, on the bottom edge, as the layout would give it.
    if (auto table = tableView_.lock()) {
        const auto bounds = view()->bounds();
        table->setFrame(CGRect{0, bounds.size.height - listHeight, bounds.size.width, listHeight});
    }
    view()->layoutIfNeeded();
}

void KOZChooseItemListViewController::selectRow(int index) {
    if (!items || index < 0 || index >= static_cast<int>(items->size())) return;
    currentSelectedItemIndex = index;
    if (auto table = tableView_.lock()) table->reloadData();
    // Closing a moment after the choice: what is asked meanwhile waits for it to go.
    KOZPresenter::closing(sharedController());
    if (completeHandler) completeHandler(index);
    std::weak_ptr<UIViewController> weakSelf = sharedController();
    UIView::animate(0.1, 0.3, UIViewAnimationOptions::none, [weakSelf] {
        if (auto sheet = weakSelf.lock()) sheet->dismiss(true);
    });
}

void KOZChooseItemListViewController::tappedInOutside(UIGestureRecognizer&) { dismiss(true); }
