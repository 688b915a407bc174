#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UITextField.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelHeadTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelResultsViewController.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelViewControllerModel.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

namespace {
constexpr std::string_view kDelayedHotelSearch = "searchHotelQuery";
}  // namespace

KOZMainV3SearchForHotelViewController::KOZMainV3SearchForHotelViewController()
    : KOZViewController(std::string("KOZMainV3SearchForHotelViewController")) {}

KOZMainV3SearchForHotelViewController::~KOZMainV3SearchForHotelViewController() {
    RunLoop::main().cancelPreviousPerformRequests(this);
}

void KOZMainV3SearchForHotelViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    const auto bounds = root->bounds();
    searchField = std::make_shared<UITextField>(CGRect{20, 8, bounds.size.width - 40, 40});
    searchField->setAccessibilityIdentifier("hotelSearch.field");
    tableView = std::make_shared<UITableView>(CGRect{0, 56, bounds.size.width, bounds.size.height - 56});
    tableView->separatorStyle = UITableViewCellSeparatorStyle::none;
    root->addSubview(searchField);
    root->addSubview(tableView);
    setView(root);
}

void KOZMainV3SearchForHotelViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    ext::register_<KOZMainV3SearchForHotelLocationTableViewCell>(*tableView);
    ext::register_<KOZMainV3SearchForHotelHeadTableViewCell>(*tableView);
    auto self = std::static_pointer_cast<KOZMainV3SearchForHotelViewController>(sharedController());
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
    viewModel = KOZMainV3SearchForHotelViewControllerModel::make(tableView, popularHotels);

    resultsViewController = std::make_shared<KOZMainV3SearchForHotelResultsViewController>();
    addChild(resultsViewController);
    resultsViewController->view()->setFrame(tableView->frame());
    resultsViewController->view()->setHidden(true);
    view()->addSubview(resultsViewController->view());
    resultsViewController->didMove(self);
    std::weak_ptr<KOZMainV3SearchForHotelViewController> weak = self;
    resultsViewController->selectItemHandler = [weak](const KOZSearchHotelModel& hotel) {
        if (auto screen = weak.lock()) screen->choose(hotel);
    };
    (void)searchField->addTarget(
        [weak](UIControl& control) {
            auto screen = weak.lock();
            auto field = dynamic_cast<UITextField*>(&control);
            if (screen && field) screen->textDidChange(field->text());
        },
        UIControlEvents::editingChanged);
    (void)searchField->addTarget(
        [weak](UIControl&) {
            if (auto screen = weak.lock()) screen->searchButtonClicked();
        },
        UIControlEvents::editingDidEndOnExit);
}

void KOZMainV3SearchForHotelViewController::textDidChange(const std::string& text) {
    if (!resultsViewController) return;
    resultsViewController->view()->setHidden(text.empty());
    if (text.empty()) {
        resultsViewController->setResponse(nullptr);
        resultsViewController->setIsHiddenLoader(true);
        return;
    }
    resultsViewController->setResponse(nullptr);
    resultsViewController->setIsHiddenLoader(false);
    answered_ = false;
    RunLoop::main().cancelPreviousPerformRequests(this, kDelayedHotelSearch);
    if (text.back() == ' ') {
        search(text);
        return;
    }
    std::weak_ptr<KOZMainV3SearchForHotelViewController> weak =
        std::static_pointer_cast<KOZMainV3SearchForHotelViewController>(sharedController());
    RunLoop::main().perform(this, std::string(kDelayedHotelSearch), searchDelay, [weak, text] {
        if (auto screen = weak.lock()) screen->search(text);
    });
}

void KOZMainV3SearchForHotelViewController::searchButtonClicked() {
    RunLoop::main().cancelPreviousPerformRequests(this, kDelayedHotelSearch);
    if (answered_ && resultsViewController) {
        if (auto first = resultsViewController->getFirstItem()) choose(*first);
        return;
    }
    search(searchField ? searchField->text() : std::string());
}

void KOZMainV3SearchForHotelViewController::search(const std::string& query) {
    if (!viewModel) return;
    std::weak_ptr<KOZMainV3SearchForHotelViewController> weak =
        std::static_pointer_cast<KOZMainV3SearchForHotelViewController>(sharedController());
    viewModel->search(query, [weak](const std::shared_ptr<KOZHotelsSearch>& answer) {
        auto screen = weak.lock();
        if (!screen || !screen->resultsViewController) return;
        screen->answered_ = answer != nullptr;
        screen->resultsViewController->setResponse(answer);
        screen->resultsViewController->setIsHiddenLoader(true);
    });
}

void KOZMainV3SearchForHotelViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    if (!viewModel) return;
    using Row = KOZMainV3SearchForHotelLocationTableViewCellModel;
    auto row = std::dynamic_pointer_cast<Row>(viewModel->dataSource->item(indexPath));
    if (!row) return;
    if (row->searchItemType == Row::SearchItemType::recentSearch)
        KOZStatistics::event(KOZStatistics::event::clickHotel{"recent_search"}).post();
    else if (row->searchItemType == Row::SearchItemType::popularCity)
        KOZStatistics::event(KOZStatistics::event::clickHotel{"popular_city"}).post();
    choose(row->hotel);
}

void KOZMainV3SearchForHotelViewController::choose(const KOZSearchHotelModel& hotel) {
    auto handler = selectItemHandler;
    dismiss(true);
    if (handler) handler(hotel);
}
