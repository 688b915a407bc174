#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"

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
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"

#include <algorithm>
#include "traveler/extensions/ui/KOZPresenter.h"

class OrderingRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr const char* identifier = "kCellSorting";
    OrderingRows(KOZOffersListOrderingViewController& sheet, std::shared_ptr<UIImageView> check)
        : sheet(&sheet), check(std::move(check)) {}
    KOZOffersListOrderingViewController* sheet;  // the sheet owns its rows
    std::shared_ptr<UIImageView> check;

    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(sheet->orderingTypes.size()); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override {
        auto cell = tableView.dequeueReusableCell(identifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>(UITableViewCellStyle::default_, identifier);
            cell->selectionStyle = UITableViewCellSelectionStyle::none;
            cell->textLabel()->setFont(ext::font::medium(16));
        }
        const bool marked = indexPath.row == sheet->markedIndex();
        const auto& order = sheet->orderingTypes.at(static_cast<std::size_t>(indexPath.row));
        cell->textLabel()->setTextColor(marked ? sheet->selectedColor : sheet->deselectedColor);
        cell->setAccessoryView(marked ? check : nullptr);
        cell->textLabel()->setText(std::string(order.getText()));
        return cell;
    }
    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override { sheet->selectOrder(indexPath.row); }
};

std::shared_ptr<KOZOffersListOrderingViewController> KOZOffersListOrderingViewController::make(
    const Parameters::OfferList& query, std::function<void(OrderType)> completeHandler) {
    auto sheet = std::make_shared<KOZOffersListOrderingViewController>();
    sheet->loadViewIfNeeded();
    sheet->currentSortingType = query.ordering();
    sheet->orderingTypes = query.orderingTypes();
    sheet->completeHandler = std::move(completeHandler);
    return sheet;
}

KOZOffersListOrderingViewController::KOZOffersListOrderingViewController()
    : UIViewController(ext::typeName<KOZOffersListOrderingViewController>()),
      selectedColor(ColorName::blue500.color()),
      deselectedColor(ColorName::gray600.color()),
      checkedImageView_(std::make_shared<UIImageView>(UIImage::named("ic_check"))) {}

KOZOffersListOrderingViewController::~KOZOffersListOrderingViewController() = default;

int KOZOffersListOrderingViewController::markedIndex() const {
    if (!currentSortingType) return 0;
    auto found = std::find(orderingTypes.begin(), orderingTypes.end(), *currentSortingType);
    return found == orderingTypes.end() ? 0 : static_cast<int>(found - orderingTypes.begin());
}

void KOZOffersListOrderingViewController::loadView() {
    // What the interface file held: a dimmed area whose tap closes the
    // sheet, and the table of orders along the bottom edge.
    const CGRect screen = UIWindow::screenBounds();
    auto root = std::make_shared<UIView>(screen);
    auto outside = std::make_shared<UIView>(screen);
    outside->setBackgroundColor(ext::alpha(UIColor::black(), 0.4));
    auto tap = std::make_shared<UITapGestureRecognizer>();
    std::weak_ptr<KOZOffersListOrderingViewController> weak =
        std::static_pointer_cast<KOZOffersListOrderingViewController>(sharedController());
    tap->addTarget([weak](UIGestureRecognizer& sender) {
        if (auto sheet = weak.lock()) sheet->tappedInOutside(sender);
    });
    outside->addGestureRecognizer(tap);
    root->addSubview(outside);

    auto table = std::make_shared<UITableView>(CGRect{0, screen.size.height - 216, screen.size.width, 216});
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    table->setBackgroundColor(UIColor::white());
    rows_ = std::make_shared<OrderingRows>(*this, checkedImageView_);
    table->setDataSource(rows_);
    table->setDelegate(rows_);
    table->rowHeight = rowHeight;
    table->estimatedRowHeight = rowHeight;
    table->setContentInset(UIEdgeInsets{10, 0, 0, 0});
    // At rest above its inset, as the phone lays a new table out: the sheet's
    // drag reads this offset as the content standing at its top.
    table->setContentOffset({0, -10});
    root->addSubview(table);
    using A = NSLayoutAttribute;
    using R = NSLayoutRelation;
    auto height = std::make_shared<NSLayoutConstraint>(table, A::height, R::equal, nullptr, A::notAnAttribute, 1, 216);
    NSLayoutConstraint::activate(
        {height, std::make_shared<NSLayoutConstraint>(table, A::leading, R::equal, root, A::leading, 1, 0),
         std::make_shared<NSLayoutConstraint>(table, A::trailing, R::equal, root, A::trailing, 1, 0),
         std::make_shared<NSLayoutConstraint>(table, A::bottom, R::equal, root, A::bottom, 1, 0)});
    tableView = table;
    tableViewHeightConstraint = height;
    setView(root);
}

void KOZOffersListOrderingViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    const int height = static_cast<int>(orderingTypes.size()) * static_cast<int>(rowHeight) + 20;
    if (auto constraint = tableViewHeightConstraint.lock()) constraint->setConstant(height);
    if (auto table = tableView.lock()) {
        CGRect frame = table->frame();
        frame.origin.y += frame.size.height - height;
        frame.size.height = height;
        table->setFrame(frame);
    }
    if (isViewLoaded()) view()->layoutIfNeeded();
}

void KOZOffersListOrderingViewController::tappedInOutside(UIGestureRecognizer&) { dismiss(true); }

void KOZOffersListOrderingViewController::selectOrder(int index) {
    if (index < 0 || index >= static_cast<int>(orderingTypes.size())) return;
    currentSortingType = orderingTypes[static_cast<std::size_t>(index)];
    if (auto table = tableView.lock()) table->reloadData();
    // Closing a moment after the choice: what is asked meanwhile (a link,
    // the list's refusal) waits for it to go.
    KOZPresenter::closing(sharedController());
    if (completeHandler) completeHandler(*currentSortingType);
    std::weak_ptr<UIViewController> weakSelf = sharedController();
    UIView::animate(0.1, 0.3, UIViewAnimationOptions::none, [weakSelf] {
        if (auto sheet = weakSelf.lock()) sheet->dismiss(true);
    });
}
