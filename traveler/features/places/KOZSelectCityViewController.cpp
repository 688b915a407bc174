/*
 * Builds the sheet's views in code, then ties them to a view model that fills the table and loads
 * cities. loadView() creates the views and viewDidLoad() runs initialize(), which makes the model
 * from `viewParam`, shows its first rows and decides whether a request is needed. The model's
 * state changes come back through setState(), which drives the indicator and the failure view. A
 * tap travels the other way: didSelectRowAt() turns the row into an entry of the model's `cities`
 * and passes it to `selectHandler`. Both `viewParam` and the handlers are read along this path, so
 * they must be set before the view loads.
 */
#include "traveler/features/places/KOZSelectCityViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/features/places/KOZChooseDateCalendarViewController.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZSelectCellTopTableViewCell.h"
#include "traveler/ui/cells/generic/KOZSelectTableViewCell.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/blur/LiveBlurView.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

// The platform's flexible width and flexible height bits.
constexpr UIViewAutoresizing kFlexibleWidthAndHeight = (1u << 1) | (1u << 4);

}  // namespace

// The country is replaced by one with an empty key name when null, so the param made here has a
// country to read. `ufi` stays unset; hotels() fills it in.
KOZSelectCityViewParam KOZSelectCityViewParam::make(KOZSelectCityViewModel::ViewType viewType,
                                                    std::shared_ptr<KOZCountry> country, std::shared_ptr<KOZCity> city,
                                                    std::optional<std::vector<std::shared_ptr<KOZCity>>> cities) {
    KOZSelectCityViewParam param;
    param.viewType = viewType;
    param.country = country ? std::move(country) : KOZCountry::make("");
    param.city = std::move(city);
    param.cities = std::move(cities);
    return param;
}

// City and cities stay unset: a hotel search marks its row by `ufi`, and its list is loaded by the
// sheet.
KOZSelectCityViewParam KOZSelectCityViewParam::hotels(std::shared_ptr<KOZCountry> country, std::string ufi) {
    auto param = make(KOZSelectCityViewModel::ViewType::bookingHotels, std::move(country));
    param.ufi = std::move(ufi);
    return param;
}

KOZSelectCityViewController::KOZSelectCityViewController()
    : KOZViewController(std::string(kKOZSelectCityViewController)) {
    loadFailureView = KOZLoadFailureView::make("selectCity.loadFailure");
}

void KOZSelectCityViewController::registerStoryboard() {
    UIStoryboard::registerScene(std::string(kNewCountryCityStoryboard), std::string(kKOZSelectCityViewController), [] {
        return std::static_pointer_cast<UIViewController>(std::make_shared<KOZSelectCityViewController>());
    });
}

std::weak_ptr<KOZSelectCityViewController> KOZSelectCityViewController::weakSelf() {
    return std::static_pointer_cast<KOZSelectCityViewController>(sharedController());
}

void KOZSelectCityViewController::loadView() {
    // What the interface file held: the blur behind everything, the close
    // button at the top right and the city table below it.
    const CGRect screen = UIWindow::screenBounds();
    auto root = std::make_shared<UIView>(screen);
    auto blur = LiveBlurView::make(root->bounds());
    // Added first, so the button and the table lie above the blur.
    root->addSubview(blur);
    auto close = std::make_shared<UIButton>(CGRect{screen.size.width - 60, 20, 44, 44});
    close->setImage(UIImage::named("ic_close"), UIControlState::normal);
    close->setAccessibilityIdentifier("selectCity.close");
    // The button belongs to this controller's view, so a strong capture in its action would keep
    // the controller alive in a cycle.
    auto weak = weakSelf();
    close->addTarget(
        [weak](UIControl& sender) {
            if (auto self = weak.lock()) self->closeButtonAction(static_cast<UIButton&>(sender));
        },
        UIControlEvents::touchUpInside);
    root->addSubview(close);
    // The frame agrees with the constraints below: 20 above the button, 44 for its height and a
    // gap of 8 give 72. Once initialize() sets the gap to 0, the table starts at 64.
    auto table = std::make_shared<UITableView>(CGRect{0, 72, screen.size.width, screen.size.height - 72});
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    // Without this the frame would be turned into constraints of its own, which would conflict
    // with the pins below.
    table->setTranslatesAutoresizingMaskIntoConstraints(false);
    root->addSubview(table);
    // The table hangs below the close button, so the top space set at load
    // never slides it over the button; it fills the rest of the sheet.
    using A = NSLayoutAttribute;
    auto top = pinConstraint(table, A::top, close, A::bottom, 8);
    // The close button 20 points down and 16 in from the right edge.
    pinConstraint(close, A::top, root, A::top, 20);
    // The root comes first so that the constant is positive: its trailing edge lies 16 points
    // beyond the button's, as in the frame, where 16 + 44 = 60.
    pinConstraint(root, A::trailing, close, A::trailing, 16);
    sizeConstraint(close, A::width, 44);
    sizeConstraint(close, A::height, 44);
    pinConstraint(table, A::leading, root, A::leading);
    pinConstraint(table, A::trailing, root, A::trailing);
    pinConstraint(table, A::bottom, root, A::bottom);
    setView(root);
    topSpaceConstraint = top;
    closeButton = close;
    liveBlurView = blur;
    configureBlur(blur);
    tableView = table;
    configureTable(table);
}

// The cell classes are registered before a reload can ask for them. Rows size themselves from
// their content; 200 is just the estimate used until a row is measured.
void KOZSelectCityViewController::configureTable(const std::shared_ptr<UITableView>& table) {
    ext::register_<KOZSelectCellTopTableViewCell>(*table);
    ext::register_<KOZSelectTableViewCell>(*table);
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 200;
    table->setDelegate(weakSelf());
    // Lets the last row scroll 44 points clear of the bottom edge.
    table->setContentInset(UIEdgeInsets{0, 0, 44, 0});
}

void KOZSelectCityViewController::configureBlur(const std::shared_ptr<LiveBlurView>& blur) {
    // No presentation transition runs alongside here, so the blur is set
    // once and the table reloads on its own schedule (viewDidLoad).
    blur->setBlurRadius(70.0);
    blur->isDeepRendering = true;
    blur->blendColor = ColorName::white.color();
}

void KOZSelectCityViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    initialize();
    auto weak = weakSelf();
    // The reload comes half a second after loading; the weak capture lets a sheet closed before
    // then go away.
    DispatchQueue::main().asyncAfter(0.5, [weak] {
        auto self = weak.lock();
        if (self && self->tableView) self->tableView->reloadData();
    });
}

// The order matters: the failure view needs the table, and the choice between loading and showing
// the given cities needs the model that initializeViewModel() makes.
void KOZSelectCityViewController::initialize() {
    updateNavigation(std::string());
    // The superview test keeps a second call from attaching the failure view again.
    if (tableView && !loadFailureView->superview()) {
        auto again = weakSelf();
        loadFailureView->attach(tableView, [again] {
            if (auto self = again.lock()) self->refresh();
        });
    }
    initializeViewModel();
    // Closes the gap of 8 points that loadView() left between button and table.
    if (auto top = topSpaceConstraint.lock()) top->setConstant(0);
    if (!viewModel) return;
    // A hotel list is loaded even when cities were passed in. They are cleared first because the
    // model appends what it loads, and the old entries would otherwise stay in front of the new
    // ones.
    if (viewModel->viewType == KOZSelectCityViewModel::ViewType::bookingHotels) {
        if (viewModel->cities) viewModel->cities->clear();
        refresh();
    } else if (!viewParam->cities || viewParam->cities->empty()) {
        // The opener brought no cities. When it did bring some, the rows from
        // initializeViewModel() are enough and no request goes out.
        refresh();
    }
}

// The first argument scrolls the table to the top, the second asks for hotel cities. Also the
// retry action of the failure view.
void KOZSelectCityViewController::refresh() {
    if (!viewModel) return;
    viewModel->requestPopularCities(true, viewModel->viewType == KOZSelectCityViewModel::ViewType::bookingHotels);
}

// Makes a new model on each call, so rows and loaded cities of an earlier one are dropped. Without
// a `viewParam` the model stays as it was.
void KOZSelectCityViewController::initializeViewModel() {
    if (!viewParam) return;
    viewModel = KOZBaseViewModel::make<KOZSelectCityViewModel>(tableView, *viewParam);
    // The handler is copied here; one assigned to the controller later does not reach this model.
    viewModel->updatedDataHandler = updatedDataHandler;
    auto weak = weakSelf();
    // The controller owns the model, so the block holds the controller weakly to avoid a cycle.
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        if (auto self = weak.lock()) self->setState(state);
    };
    viewModel->update();
}

void KOZSelectCityViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator(0);
    else stopIndicator();
    // The model sets or clears `loadFailure` before it turns loaded, so the value read here
    // belongs to the request that just ended. The second argument is true when no city is there to
    // show.
    if (state == RequestState::loaded && loadFailureView && viewModel)
        loadFailureView->update(viewModel->loadFailure, !viewModel->cities || viewModel->cities->empty());
}

void KOZSelectCityViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    ext::showTranslucentNavigationBar(*this, ColorName::white.color());
    (void)loadFailureView->retry();
}

void KOZSelectCityViewController::closeButtonAction(UIButton&) { dismiss(true); }

void KOZSelectCityViewController::addBlurBackground() {
    auto blur = LiveBlurView::make(view()->bounds());
    // Width and height follow the parent, so the blur still covers the view after a resize.
    blur->setAutoresizingMask(kFlexibleWidthAndHeight);
    view()->insertSubview(blur, 0);
}

std::optional<CGFloat> KOZSelectCityViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

// Moves the check mark to the tapped row, locks the table, then reports the choice. A tap in the
// header section, or on a row without a cell, returns early and leaves the table open for another
// tap.
void KOZSelectCityViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    if (indexPath.section != static_cast<int>(KOZSelectCityViewModel::Section::city)) return;
    auto cell = table.cellForRow(indexPath);
    if (!cell) return;
    if (auto tapped = std::dynamic_pointer_cast<KOZSelectTableViewCell>(cell)) {
        // The opener's current city may still carry a check, so the visible rows are cleared
        // before the tapped one is marked.
        for (const auto& visible : table.visibleCells()) {
            if (auto row = std::dynamic_pointer_cast<KOZSelectTableViewCell>(visible)) {
                if (auto check = row->checkImageView.lock()) check->setHidden(true);
                row->setSelected(false);
            }
        }
        tapped->setSelected(true);
        if (auto check = tapped->checkImageView.lock()) {
            check->setHidden(false);
            std::weak_ptr<UIImageView> weakCheck = check;
            // The check grows to 1.3 times its size in 0.13 seconds and shrinks back in 0.6. The
            // blocks hold the image weakly, as the sheet may be dismissed meanwhile.
            UIView::animate(
                0.13, [weakCheck] {
                    if (auto image = weakCheck.lock()) image->setTransform(CGAffineTransform::makeScale(1.3, 1.3));
                },
                [weakCheck](bool) {
                    UIView::animate(0.6, [weakCheck] {
                        if (auto image = weakCheck.lock()) image->setTransform(CGAffineTransform::identity());
                    });
                });
        }
    }
    // Set before the handler runs, so a second tap cannot report another city.
    table.allowsSelection = false;
    if (!selectHandler || !viewModel) return;
    const bool hotels = viewModel->viewType == KOZSelectCityViewModel::ViewType::bookingHotels;
    // Outside a hotel search, row 0 is the all-cities row and the cities start at row 1: row 3
    // gives cities[2], and row 0 gives -1, which leaves `chosen` null. In a hotel search row 3 is
    // cities[3].
    const int position = hotels ? indexPath.row : indexPath.row - 1;
    std::shared_ptr<KOZCity> chosen;
    if (position >= 0 && viewModel->cities && position < static_cast<int>(viewModel->cities->size()))
        chosen = (*viewModel->cities)[static_cast<std::size_t>(position)];
    selectHandler(chosen);
}

// Previews the check while the finger is down; didUnhighlightRowAt() takes it back.
void KOZSelectCityViewController::didHighlightRowAt(UITableView& table, const IndexPath& indexPath) {
    if (indexPath.section != static_cast<int>(KOZSelectCityViewModel::Section::city)) return;
    if (auto row = std::dynamic_pointer_cast<KOZSelectTableViewCell>(table.cellForRow(indexPath))) {
        if (auto check = row->checkImageView.lock()) check->setHidden(false);
    }
}

// Restores the check from the cell model's own flag, so the row of the current city keeps its mark
// after a touch that chose nothing.
void KOZSelectCityViewController::hideCheckUnlessMarked(UITableView& table, const IndexPath& indexPath) {
    if (indexPath.section != static_cast<int>(KOZSelectCityViewModel::Section::city)) return;
    auto row = std::dynamic_pointer_cast<KOZSelectTableViewCell>(table.cellForRow(indexPath));
    if (!row || !row->model) return;
    if (auto check = row->checkImageView.lock()) check->setHidden(!row->model->selectedFlag());
}

void KOZSelectCityViewController::didUnhighlightRowAt(UITableView& table, const IndexPath& indexPath) {
    hideCheckUnlessMarked(table, indexPath);
}

void KOZSelectCityViewController::didDeselectRowAt(UITableView& table, const IndexPath& indexPath) {
    hideCheckUnlessMarked(table, indexPath);
}
