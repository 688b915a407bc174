#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"

#include <algorithm>

KOZSelectRegionViewController::KOZSelectRegionViewController()
    : KOZViewController(std::string("KOZSelectRegionViewController")) {}

void KOZSelectRegionViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    const CGFloat width = root->bounds().size.width;
    const CGFloat height = root->bounds().size.height;
    auto close = std::make_shared<UIButton>(CGRect{width - 56, 0, 56, 56});
    close->setAccessibilityIdentifier("region.close");
    countryTableView = std::make_shared<UITableView>(CGRect{0, 56, 140, height - 56});
    cityTableView = std::make_shared<UITableView>(CGRect{140, 56, width - 140, height - 56});
    for (const auto& table : {countryTableView, cityTableView}) {
        table->separatorStyle = UITableViewCellSeparatorStyle::none;
        root->addSubview(table);
    }
    root->addSubview(close);
    std::weak_ptr<KOZSelectRegionViewController> weak =
        std::static_pointer_cast<KOZSelectRegionViewController>(sharedController());
    (void)close->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->closeButtonAction(sender);
        },
        UIControlEvents::touchUpInside);
    setView(root);
}

void KOZSelectRegionViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    ext::register_<KOZSelectRegionCountryTableViewCell>(*countryTableView);
    ext::register_<KOZSelectRegionCityTableViewCell>(*cityTableView);
    auto self = std::static_pointer_cast<KOZSelectRegionViewController>(sharedController());
    countryTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    cityTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));

    viewModel = std::make_shared<KOZSelectRegionViewModel>(viewParam.value_or(KOZSelectRegionViewParam{}),
                                                           countryTableView, cityTableView);
    std::weak_ptr<KOZSelectRegionViewController> weak = self;
    viewModel->updateStateHandlerBlock = [weak](RequestState newState) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->state = newState;
        if (newState == RequestState::isLoading) screen->startIndicator();
        else screen->stopIndicator();
    };
    viewModel->updateInitData();
    if (viewModel->countries.empty()) return;
    DispatchQueue::main().async([weak] {
        auto screen = weak.lock();
        if (!screen || !screen->viewModel) return;
        const auto& list = screen->viewModel->countries;
        const auto& selected = screen->viewModel->selectedCountry;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& each) {
            return each && selected && each->keyName() == selected->keyName();
        });
        const int row = it == list.end() ? 0 : static_cast<int>(it - list.begin());
        screen->countryTableView->selectRow(IndexPath(row, 0), false, UITableViewScrollPosition::middle);
    });
}

void KOZSelectRegionViewController::closeButtonAction(UIControl&) { dismiss(true); }

std::optional<CGFloat> KOZSelectRegionViewController::heightForRowAt(UITableView&, const IndexPath&) { return 56; }

void KOZSelectRegionViewController::didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) {
    if (!viewModel) return;
    const auto row = indexPath.row;
    if (&tableView == countryTableView.get()) {
        if (row < 0 || static_cast<std::size_t>(row) >= viewModel->countries.size()) return;
        const auto& tapped = viewModel->countries[static_cast<std::size_t>(row)];
        const auto& current = viewModel->selectedCountry;
        if (tapped && current && tapped->keyName() == current->keyName()) return;
        viewModel->selectedCountry = tapped;
        viewModel->updateDataWithSelectCountry();
        return;
    }
    std::shared_ptr<KOZCityProtocol> city;
    if (row > 0 && viewModel->selectedCountry) {
        const auto cities = viewModel->selectedCountry->cities();
        // A row past the cities shown (a stale tap) picks nothing.
        if (static_cast<std::size_t>(row - 1) >= cities.size()) return;
        city = cities[static_cast<std::size_t>(row - 1)];
    }
    viewModel->selectedCity = city;
    viewModel->updateDataWithSelectCountry();
    if (selectHandler) selectHandler(viewModel->selectedCountry, city);
    dismiss(true);
}
