/*
 * Shows a place's landmarks in a collection view and turns a tap on a tile into two analytics
 * events and an opened offer list. The view model owns the rows, the landmark list and the
 * request; the controller supplies layout, navigation and the loading and failure display. Loading
 * runs from viewDidLoad through initialize, which builds the view model from viewParam, to
 * requestLandmarks. State changes come back through updateStateHandlerBlock, which drives the
 * indicator and the failure view. Taps index the view model's landmarks directly, so that list and
 * the tiles must keep the same order.
 */
#include "traveler/features/places/KOZLandmarksViewController.h"

#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UINavigationItem.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controllers/UIBarButtonItem.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UIRefreshControl.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UICollectionView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/places/KOZLandmarksViewModel.h"
#include "traveler/features/places/KOZPlacesScreens.h"
#include "traveler/models/common/KOZLandmark.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/CollectionViewDataSource.h"
#include "traveler/ui/cells/insetable/KOZFullLabelCollectionViewCell.h"
#include "traveler/ui/cells/places/KOZLandmarkCountCollectionViewCell.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

constexpr std::string_view kLandmarkSearchStoryboard = "Search";
constexpr std::string_view kLandmarkSearchScene = "KOZSearchNavigationController";
constexpr CGFloat kSummaryHeight = 51;

// Section numbers in the collection are the values of the view model's Section enum, which its
// data source also uses as section ids. Layout and taps both rely on this match.
bool isLandmarkSection(int section) {
    return section == static_cast<int>(KOZLandmarksViewModel::Section::landmark);
}

}  // namespace

KOZLandmarksViewController::KOZLandmarksViewController()
    : KOZViewController(std::string("KOZLandmarksViewController")), refreshControl_(std::make_shared<UIRefreshControl>()) {
    // Made here rather than in viewDidLoad, so viewWillAppear can use it without a null check. It
    // gets its place over the list and its retry action later, through attach.
    loadFailureView = KOZLoadFailureView::make("landmarks.loadFailure");
}

KOZLandmarksViewController::~KOZLandmarksViewController() = default;

void KOZLandmarksViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) {
        startIndicator();
    } else {
        stopIndicator();
    }
}

void KOZLandmarksViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    collectionView = std::make_shared<UICollectionView>(view()->bounds(), std::make_shared<UICollectionViewFlowLayout>());
    addFilling(view(), collectionView);
    // Taking a weak pointer from shared_from_this needs a shared_ptr that already owns the
    // controller. None exists during construction, which is why this wiring belongs in
    // viewDidLoad.
    std::weak_ptr<KOZLandmarksViewController> again =
        std::dynamic_pointer_cast<KOZLandmarksViewController>(shared_from_this());
    // The closure looks up viewModel when it runs, so attaching before initialize has created the
    // model is fine. It holds the controller weakly because the controller owns the failure view.
    loadFailureView->attach(collectionView, [again] {
        auto self = again.lock();
        if (self && self->viewModel) self->viewModel->requestLandmarks();
    });
    collectionView->isScrollEnabled = true;
    collectionView->setContentInset(UIEdgeInsets{0, 0, 44, 0});
    collectionView->setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegateFlowLayout>(shared_from_this()));
    // These are the cell classes behind the view model's two kinds of row. They are registered
    // before initialize creates the model, so no row can be asked for ahead of its class.
    ext::register_<KOZFullLabelCollectionViewCell>(*collectionView);
    ext::register_<KOZLandmarkCountCollectionViewCell>(*collectionView);
    initialize();
    // Comes after initialize because the state handler must be in place to see the first
    // isLoading; otherwise the indicator would not start. Without a viewParam there is no view
    // model and nothing is requested.
    if (viewModel) viewModel->requestLandmarks();
}

void KOZLandmarksViewController::initialize() {
    updateNavigation(std::optional<std::string>("관광 명소"));
    initializeViewModel();
}

// Needs both viewParam and the collection view, and leaves viewModel null when either is missing.
// The other methods here check for that null before using the model.
void KOZLandmarksViewController::initializeViewModel() {
    if (!viewParam || !collectionView) return;
    viewModel = KOZLandmarksViewModel::make(*viewParam, collectionView);
    std::weak_ptr<KOZLandmarksViewController> weak =
        std::dynamic_pointer_cast<KOZLandmarksViewController>(shared_from_this());
    // The controller owns the view model and the view model keeps this handler, so a strong
    // capture would keep both alive for good. The failure view is updated on loaded alone: by then
    // the model has stored its loadFailure and landmarks, so a failed reload with landmarks still
    // listed is told apart from one with an empty list.
    viewModel->updateStateHandlerBlock = [weak](RequestState state) {
        auto self = weak.lock();
        if (!self) return;
        self->setState(state);
        if (state == RequestState::loaded && self->loadFailureView && self->viewModel)
            self->loadFailureView->update(self->viewModel->loadFailure, self->viewModel->landmarks.empty());
    };
}

void KOZLandmarksViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    (void)ext::showOpaqueNavigationBar(*this, true, {.hidesBottomLine = false, .background = ColorName::clear.color()});
    (void)loadFailureView->retry();
}

void KOZLandmarksViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.landmark().post();
    ext::setCurrentScreenName(*this, std::string(KOZStatistics2::Screen::landmark.identifier()));
}

void KOZLandmarksViewController::addRightButton() {
    auto button = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    button->setImage(UIImage::named("ic_search_black"), UIControlState::normal);
    button->setTitleEdgeInsets(UIEdgeInsets{0, 10, 0, 0});
    std::weak_ptr<KOZLandmarksViewController> weak =
        std::dynamic_pointer_cast<KOZLandmarksViewController>(shared_from_this());
    (void)button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->rightButtonAction();
        },
        UIControlEvents::touchUpInside);
    navigationItem()->setRightBarButtonItem(std::make_shared<UIBarButtonItem>(button));
}

void KOZLandmarksViewController::rightButtonAction() {
    const std::string storyboard(kLandmarkSearchStoryboard);
    const std::string scene(kLandmarkSearchScene);
    // The scene is looked up before it is instantiated, so a missing storyboard or scene turns the
    // tap into a no-op. An empty navigation controller, or a page outside any navigation stack,
    // also presents nothing.
    if (!UIStoryboard::hasScene(storyboard, scene)) return;
    auto search =
        std::dynamic_pointer_cast<UINavigationController>(UIStoryboard(storyboard).instantiateViewController(scene));
    auto navigation = navigationController();
    if (!search || search->viewControllers().empty() || !navigation) return;
    KOZPresenter::present(search, navigation, false);
}

// Two tiles share what remains after the side insets and the gap. For a 375-point collection that
// is (375 - 32 - 13) / 2 = 165 wide, and the height is 110 * 165 / 165 + 50 = 160. The first part
// of the height scales with the width and the 50 stays fixed: at 390 points a tile is 172.5 wide
// and 115 + 50 = 165 high.
std::optional<CGSize> KOZLandmarksViewController::sizeForItemAt(UICollectionView& collection, UICollectionViewLayout&,
                                                                const IndexPath& indexPath) {
    const CGFloat width = collection.bounds().size.width;
    const CGFloat sides = sectionInsets.left + sectionInsets.right;
    if (isLandmarkSection(indexPath.section)) {
        const CGFloat tile = (width - sides - interitemSpace * (itemsPerRow - 1)) / itemsPerRow;
        return CGSize{tile, 110 * tile / 165 + 50};
    }
    // The summary fits between the section's side insets.
    return CGSize{SCREEN_WIDTH() - sides, kSummaryHeight};
}

std::optional<UIEdgeInsets> KOZLandmarksViewController::insetForSectionAt(UICollectionView&, UICollectionViewLayout&,
                                                                          int) {
    return sectionInsets;
}

std::optional<CGFloat> KOZLandmarksViewController::minimumLineSpacingForSectionAt(UICollectionView&,
                                                                                 UICollectionViewLayout&, int section) {
    // Rows of tiles stand 8 points apart; the summary section needs no line gap.
    return isLandmarkSection(section) ? 8 : 0;
}

std::optional<CGFloat> KOZLandmarksViewController::minimumInteritemSpacingForSectionAt(UICollectionView&,
                                                                                      UICollectionViewLayout&, int) {
    // The tile width in sizeForItemAt subtracts this same constant. A larger value here alone
    // would leave too little room for two tiles in a row.
    return interitemSpace;
}

// Taps on the summary are ignored, and so is an index past the landmarks. The item number picks
// straight from viewModel->landmarks, which is built from the same answer and in the same order as
// the tiles.
void KOZLandmarksViewController::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    if (!isLandmarkSection(indexPath.section) || !viewModel || indexPath.item() < 0) return;
    const auto index = static_cast<std::size_t>(indexPath.item());
    if (index >= viewModel->landmarks.size()) return;
    const auto& landmark = viewModel->landmarks[index];
    using Click = KOZStatistics::click;
    // The two events identify the landmark differently: this one carries its id, the
    // KOZStatistics2 one below carries its name.
    Click(Click::countryCity{Click::CountryCity(Click::CountryCity::clickLandmark{
              std::string(QxProp::LANDMARK_LIST), std::nullopt, landmark->id()})})
        .post();
    KOZStatistics2::Event::make
        .select_landmark(KOZStatistics2::Screen::landmark.identifier(), StatPropertyValue::landmark_list,
                         landmark->name())
        .post();
    // Country and city travel as key names, while the landmark travels as the object itself. A
    // country-wide list has no city, so that key is left out rather than sent empty.
    Variant::Map parameter;
    if (viewModel->country) parameter.insert_or_assign("country", Variant(viewModel->country->keyName()));
    if (viewModel->city) parameter.insert_or_assign("city", Variant(viewModel->city->keyName()));
    parameter.insert_or_assign("landmark", Variant(std::dynamic_pointer_cast<KOZLandmark>(landmark)));
    // The route is a replaceable function. While it is unset the tap opens nothing, though both
    // events have already been posted.
    if (const auto& route = KOZPlacesScreens::shared().offers) route(parameter);
}
