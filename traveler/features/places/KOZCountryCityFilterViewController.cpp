/*
 * Runs a filter screen built in code: a table of choices above an apply button, with a reset
 * button in the navigation bar while something is chosen. The choice lives in the view model,
 * which is made from `viewParam` when the view loads and filled when the screen first appears. Row
 * taps and the reset change that model, and `needUpdateHandler` brings the reset button in line
 * with it. The opener learns the choice only through `completedFilterHandler`, when apply is
 * tapped, so `viewParam` must be set before the view loads and the handler before that tap.
 */
#include "traveler/features/places/KOZCountryCityFilterViewController.h"

#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/places/filter/KOZCountryCityFilterRows.h"
#include "traveler/features/places/filter/KOZCountryCityFilterViewModel.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZRadioTitleTableViewCell.h"

KOZCountryCityFilterViewController::KOZCountryCityFilterViewController()
    : KOZViewController(std::string("KOZCountryCityFilterViewController")) {}

// Handlers stored in the button and the view model capture this weak pointer and lock it when they
// run; a strong one would let the screen's own parts keep it alive.
std::weak_ptr<KOZCountryCityFilterViewController> KOZCountryCityFilterViewController::weakSelf() {
    return std::static_pointer_cast<KOZCountryCityFilterViewController>(sharedController());
}

void KOZCountryCityFilterViewController::loadView() {
    // What the interface file held: the filter table above the apply button.
    const CGRect screen = UIWindow::screenBounds();
    auto root = std::make_shared<UIView>(screen);
    root->setBackgroundColor(ColorName::white.color());
    // The table ends 72 points above the bottom and the button starts at 68, leaving a gap of 4.
    // On a screen 800 high the table ends at 728 and the button spans 732 to 784.
    auto table = std::make_shared<UITableView>(CGRect{0, 0, screen.size.width, screen.size.height - 72});
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    // Laid out below the opaque bar, the table keeps the room above the
    // button and the button stays 16 points above the screen's bottom.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    root->addSubview(table);
    auto apply = std::make_shared<UIButton>(CGRect{20, screen.size.height - 68, screen.size.width - 40, 52});
    apply->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleTopMargin);
    apply->setTitle(std::string("적용하기"), UIControlState::normal);
    apply->setTitleColor(ColorName::white.color(), UIControlState::normal);
    apply->setBackgroundColor(ColorName::blue400.color());
    apply->setAccessibilityIdentifier("filter.apply");
    auto weak = weakSelf();
    apply->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->applyButtonAction(static_cast<UIButton&>(sender));
        },
        UIControlEvents::touchUpInside);
    root->addSubview(apply);
    setView(root);
    applyButton = apply;
    tableView = table;
    configureTable(table);
}

void KOZCountryCityFilterViewController::configureTable(const std::shared_ptr<UITableView>& table) {
    registerCountryCityFilterNibs();
    ext::register_<KOZCountryCityFilterTitleTableViewCell>(*table);
    ext::register_<KOZSelectTagsTableViewCell>(*table);
    ext::register_<KOZRadioTitleTableViewCell>(*table);
    ext::register_<KOZFilterIgnoreWaitTableViewCell>(*table);
    table->rowHeight = UITableViewAutomaticDimension;
    table->setDelegate(weakSelf());
    table->estimatedRowHeight = 200;
}

// The indicator started here runs on until viewDidAppear() either loads the data or finds no view
// model and stops it.
void KOZCountryCityFilterViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::string("필터"));
    initializeViewModel();
    startIndicator();
}

// Without `viewParam` the view model stays null, which the other methods test before using it. The
// table must exist by now, as the model is made with it.
void KOZCountryCityFilterViewController::initializeViewModel() {
    if (!viewParam) return;
    viewModel = KOZBaseViewModel::make<KOZCountryCityFilterViewModel>(tableView, *viewParam);
    auto weak = weakSelf();
    viewModel->needUpdateHandler = [weak] {
        if (auto self = weak.lock()) self->updateRightButton();
    };
}

// The bar is shared by the screens of the navigation controller, so its look is set at each
// appearance and not once at load.
void KOZCountryCityFilterViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false, .background = ColorName::clear.color()});
}

void KOZCountryCityFilterViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    if (!viewModel) {
        // Nothing to build: the indicator of the view's load must not stay.
        stopIndicator();
        return;
    }
    // Later appearances stop here once the first update is done, so coming back to the screen does
    // not reload the rows.
    if (!viewModel->isFirstUpdate) return;
    startIndicator();
    auto weak = weakSelf();
    viewModel->updateData([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopIndicator();
        self->updateRightButton();
    });
    // Called without waiting for the data, so a choice the model already holds shows its reset
    // button at once; the completion above checks again.
    updateRightButton();
}

// Any state but `isLoading` stops the indicator, `notLoaded` included.
void KOZCountryCityFilterViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator();
    else stopIndicator();
}

void KOZCountryCityFilterViewController::updateRightButton() {
    if (viewModel && viewModel->hasChoice()) {
        updateNavigationBar(std::nullopt, nullptr, std::string("초기화"), ext::font::medium(17),
                            ColorName::blue500.color());
    } else if (auto item = navigationItem()) {
        item->setRightBarButtonItem(nullptr);
    }
}

// Clears the same four selections that applyButtonAction() hands over, and does so before
// updateData(), so the update starts from the empty choice. The opener is not told: it hears of
// the reset only when apply is tapped.
void KOZCountryCityFilterViewController::rightButtonAction() {
    if (!viewModel) return;
    viewModel->selectedIsInstance = false;
    viewModel->selectedCategory = KOZCountryCityFilterViewModel::makeNone();
    viewModel->selectedGuideTourProcessCategory = KOZCountryCityFilterViewModel::makeNone();
    viewModel->selectedTags.clear();
    startIndicator();
    auto weak = weakSelf();
    viewModel->updateData([weak] {
        if (auto self = weak.lock()) self->stopIndicator();
    });
    // Nothing is chosen any more, so the button goes without waiting for the update.
    if (auto item = navigationItem()) item->setRightBarButtonItem(nullptr);
}

void KOZCountryCityFilterViewController::applyButtonAction(UIButton&) {
    if (!viewModel || !completedFilterHandler) return;
    startIndicator();
    KOZCountryCityFilterData data;
    data.isInstance = viewModel->selectedIsInstance;
    data.tags = viewModel->selectedTags;
    data.category = viewModel->selectedCategory;
    data.guideTourType = viewModel->selectedGuideTourProcessCategory;
    // The caller closes the screen in a moment: what is asked meanwhile (a
    // link) waits for it to go, so that close takes nothing asked.
    KOZPresenter::closing(sharedController());
    completedFilterHandler(data);
    // The caller closes the screen later; the indicator is not left running
    // should it keep the screen.
    stopIndicator();
}

std::optional<CGFloat> KOZCountryCityFilterViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

std::optional<CGFloat> KOZCountryCityFilterViewController::estimatedHeightForRowAt(UITableView&,
                                                                                   const IndexPath& indexPath) {
    // The heights the rows' layouts are made for.
    auto item = viewModel ? viewModel->rows().item(indexPath) : nullptr;
    if (std::dynamic_pointer_cast<KOZFilterIgnoreWaitTableViewCellModel>(item)) return 76;
    if (std::dynamic_pointer_cast<KOZCountryCityFilterTitleTableViewCellModel>(item))
        return KOZCountryCityFilterTitleTableViewCell::closedHeight;
    // Adding 3 before dividing rounds up to whole lines of four chips: 9 keywords give 12 / 4 = 3
    // lines and 44 * 3 + 24 = 156 points; no keywords give 24.
    if (auto chips = std::dynamic_pointer_cast<KOZSelectTagsTableViewCellModel>(item))
        return 44 * static_cast<CGFloat>((chips->keywords.size() + 3) / 4) + 24;
    // Also the answer when there is no view model, as a null item fails each cast above.
    return 44;
}

void KOZCountryCityFilterViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (!viewModel) return;
    // May be null for a row that is not on screen; the casts then give null and the tap changes
    // nothing.
    auto cell = table.cellForRow(indexPath);
    if (std::dynamic_pointer_cast<KOZCountryCityFilterTitleTableViewCell>(cell)) return;
    auto radio = std::dynamic_pointer_cast<KOZRadioTitleTableViewCell>(cell);
    auto model = radio ? std::dynamic_pointer_cast<KOZCountryCityFilterTableViewModel>(radio->model) : nullptr;
    if (!model) return;
    // The choice is updated before the handler runs, because updateRightButton() reads it through
    // hasChoice().
    viewModel->updateRowRadioItems(indexPath.section, model->category);
    if (viewModel->needUpdateHandler) viewModel->needUpdateHandler();
}
