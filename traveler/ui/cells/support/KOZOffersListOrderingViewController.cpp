#include "traveler/ui/cells/support/KOZOffersListOrderingViewController.h"

#include "platform/ui/views/UILabel.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/foundation/TypeName.h"

class OrderingRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit OrderingRows(KOZOffersListOrderingViewController& sheet) : sheet(&sheet) {}
    KOZOffersListOrderingViewController* sheet;  // the sheet owns its rows

    int numberOfRowsInSection(UITableView&, int) override { return static_cast<int>(sheet->orderingTypes.size()); }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override {
        auto cell = tableView.dequeueReusableCell("order", indexPath);
        auto order = sheet->orderingTypes.at(static_cast<std::size_t>(indexPath.row));
        cell->textLabel()->setText(std::string(order.getText()));
        cell->accessoryType = sheet->currentSortingType == order ? UITableViewCellAccessoryType::checkmark
                                                                 : UITableViewCellAccessoryType::none;
        return cell;
    }
    void didSelectRowAt(UITableView&, const IndexPath& indexPath) override { sheet->selectOrder(indexPath.row); }
};

KOZOffersListOrderingViewController::KOZOffersListOrderingViewController()
    : UIViewController(ext::typeName<KOZOffersListOrderingViewController>()) {}

void KOZOffersListOrderingViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    auto table = std::make_shared<UITableView>(root->bounds());
    table->registerClass<UITableViewCell>("order");
    rows_ = std::make_shared<OrderingRows>(*this);
    table->setDataSource(rows_);
    table->setDelegate(rows_);
    root->addSubview(table);
    tableView = table;
    setView(root);
}

void KOZOffersListOrderingViewController::selectOrder(int index) {
    if (index < 0 || index >= static_cast<int>(orderingTypes.size())) return;
    auto order = orderingTypes[static_cast<std::size_t>(index)];
    currentSortingType = order;
    if (auto table = tableView.lock()) table->reloadData();
    if (completeHandler) completeHandler(order);
    std::weak_ptr<UIViewController> weakSelf = sharedController();
    UIView::animate(0.1, 0.3, UIViewAnimationOptions::none, [weakSelf] {
        if (auto sheet = weakSelf.lock()) sheet->dismiss(true);
    });
}
