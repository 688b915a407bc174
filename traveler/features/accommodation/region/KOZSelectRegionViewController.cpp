/*
 * Builds the picker's two tables and close button in code, puts a view model over them when the
 * view loads, and turns row taps into changes of that model's selection. One delegate serves both
 * tables, so a tap is told apart by the type of the cell it hit. A tap writes selectedCountry or
 * selectedCity, then asks the model to rebuild the city rows from them. The tables must exist
 * before initializeViewModel runs, as the model takes them in its constructor; loadView sees to
 * that.
 */
#include "traveler/features/accommodation/region/KOZSelectRegionViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/base/KOZNavigationController.h"

#include <algorithm>

KOZSelectRegionViewController::KOZSelectRegionViewController()
    : KOZViewController(std::string("KOZSelectRegionViewController")) {}

void KOZSelectRegionViewController::loadView() {
    // What the interface file held: the close button over the two tables.
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    // They stand below the status bar.
    auto content = ext::safeAreaHolder(*root);
    const CGFloat width = root->bounds().size.width;
    const CGFloat height = root->bounds().size.height;
    using namespace UIViewAutoresizingMask;
    // The flexible left margin keeps the button at the right edge when the width changes.
    auto close = std::make_shared<UIButton>(CGRect{width - 56, 0, 56, 56});
    close->setImage(UIImage::named("ic_close"), UIControlState::normal);
    close->setAccessibilityIdentifier("region.close");
    close->setAutoresizingMask(flexibleLeftMargin);
    auto countries = std::make_shared<UITableView>(CGRect{0, 56, 140, height - 56});
    countries->setAutoresizingMask(flexibleHeight);
    // The countries keep a fixed 140 points and the cities take the rest: 235 points on a
    // 375-point screen.
    auto cities = std::make_shared<UITableView>(CGRect{140, 56, width - 140, height - 56});
    cities->setAutoresizingMask(flexibleWidth | flexibleHeight);
    for (const auto& table : {countries, cities}) {
        table->separatorStyle = UITableViewCellSeparatorStyle::none;
        content->addSubview(table);
    }
    content->addSubview(close);
    // The button lives in the view this controller owns, so a strong capture in its closure would
    // keep both alive for good.
    std::weak_ptr<KOZSelectRegionViewController> weak =
        std::static_pointer_cast<KOZSelectRegionViewController>(sharedController());
    (void)close->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->closeButtonAction(sender);
        },
        UIControlEvents::touchUpInside);
    setView(root);
    closeButton = close;
    // Going through the setters registers the cells and sets the delegate. The members hold the
    // tables weakly; the view hierarchy keeps them alive once this method returns.
    setCountryTableView(countries);
    setCityTableView(cities);
}

void KOZSelectRegionViewController::setUpTable(UITableView& table) {
    table.rowHeight = UITableViewAutomaticDimension;
    // Cast down to this class first, then to its delegate base, because the delegate interface is
    // mixed in at this class. The picker must already be held by a shared_ptr.
    table.setDelegate(std::static_pointer_cast<UITableViewDelegate>(
        std::static_pointer_cast<KOZSelectRegionViewController>(sharedController())));
    table.estimatedRowHeight = rowHeight;
}

void KOZSelectRegionViewController::setCountryTableView(const std::shared_ptr<UITableView>& table) {
    countryTableView_ = table;
    if (!table) return;
    ext::register_<KOZSelectRegionCountryTableViewCell>(*table);
    setUpTable(*table);
}

void KOZSelectRegionViewController::setCityTableView(const std::shared_ptr<UITableView>& table) {
    cityTableView_ = table;
    if (!table) return;
    ext::register_<KOZSelectRegionCityTableViewCell>(*table);
    setUpTable(*table);
}

void KOZSelectRegionViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator();
    else stopIndicator();
}

void KOZSelectRegionViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    initialize();
}

void KOZSelectRegionViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    ext::showTranslucentNavigationBar(*this, UIColor::white());
}

void KOZSelectRegionViewController::initialize() {
    updateNavigation(std::optional<std::string>(""));
    initializeViewModel();
}

void KOZSelectRegionViewController::initializeViewModel() {
    // Without a viewParam the model gets empty values, and the city table then shows just its
    // all-regions row.
    viewModel = std::make_shared<KOZSelectRegionViewModel>(viewParam.value_or(KOZSelectRegionViewParam{}),
                                                           countryTableView(), cityTableView());
    viewModel->updatedDataHandler = updatedDataHandler;
    std::weak_ptr<KOZSelectRegionViewController> weak =
        std::static_pointer_cast<KOZSelectRegionViewController>(sharedController());
    // The controller owns the model and the model keeps this closure, so the closure must not own
    // the controller in turn.
    viewModel->updateStateHandlerBlock = [weak](RequestState newState) {
        if (auto screen = weak.lock()) screen->setState(newState);
    };
    viewModel->updateInitData();
    if (viewModel->countries.empty()) return;
    // The chosen country's row once the table has laid its rows out; a
    // selection in code, not a tap.
    auto keep = std::static_pointer_cast<KOZSelectRegionViewController>(sharedController());
    // The strong capture keeps the picker alive until this block has run.
    DispatchQueue::main().async([keep] {
        if (!keep->viewModel) return;
        const auto& list = keep->viewModel->countries;
        const auto& selected = keep->viewModel->selectedCountry;
        // Compares key names, not pointers. With keys A, B, C and B selected this gives row 1; no
        // match falls back to row 0.
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& each) {
            return each && selected && each->keyName() == selected->keyName();
        });
        const int row = it == list.end() ? 0 : static_cast<int>(it - list.begin());
        if (auto table = keep->countryTableView()) table->selectRow(IndexPath(row, 0), false, UITableViewScrollPosition::middle);
    });
}

void KOZSelectRegionViewController::closeButtonAction(UIControl&) { dismiss(true); }

std::optional<CGFloat> KOZSelectRegionViewController::heightForRowAt(UITableView&, const IndexPath&) { return rowHeight; }

void KOZSelectRegionViewController::didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) {
    auto cell = tableView.cellForRow(indexPath);
    if (!cell || !viewModel) return;
    const auto row = indexPath.row;
    if (std::dynamic_pointer_cast<KOZSelectRegionCountryTableViewCell>(cell)) {
        if (row < 0 || static_cast<std::size_t>(row) >= viewModel->countries.size()) return;
        const auto& tapped = viewModel->countries[static_cast<std::size_t>(row)];
        const auto& current = viewModel->selectedCountry;
        // Keys are compared as optionals so that an absent country equals another absent one and
        // differs from any key. Tapping the country already shown stops below, without a reload.
        const std::optional<std::string> currentKey = current ? std::optional(current->keyName()) : std::nullopt;
        const std::optional<std::string> tappedKey = tapped ? std::optional(tapped->keyName()) : std::nullopt;
        if (currentKey == tappedKey) return;
        viewModel->selectedCountry = tapped;
        // selectedCity stays as it was, so the chosen city is marked again when its country is
        // browsed again.
        viewModel->updateDataWithSelectCountry();
        return;
    }
    if (!std::dynamic_pointer_cast<KOZSelectRegionCityTableViewCell>(cell)) return;
    std::shared_ptr<KOZCityProtocol> city;
    // Row 0 is the all-regions row and leaves city null; row 3 reads index 2.
    if (row > 0 && viewModel->selectedCountry) {
        const auto cities = viewModel->selectedCountry->cities();
        // A row past the cities shown (a stale tap) picks nothing.
        if (static_cast<std::size_t>(row - 1) >= cities.size()) return;
        city = cities[static_cast<std::size_t>(row - 1)];
    }
    // The selection is stored and the rows are rebuilt before the handler runs, and the handler
    // runs before the picker starts to close.
    viewModel->selectedCity = city;
    viewModel->updateDataWithSelectCountry();
    if (selectHandler) selectHandler(viewModel->selectedCountry, city);
    dismiss(true);
}
