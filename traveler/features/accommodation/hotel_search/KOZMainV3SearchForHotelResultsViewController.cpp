#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelResultsViewController.h"

#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/features/accommodation/hotel_search/KOZMainV3SearchForHotelLocationTableViewCell.h"
#include "traveler/models/search/KOZHotelsSearch.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/kit/loader/Loader.h"

KOZMainV3SearchForHotelResultsViewControllerModel::KOZMainV3SearchForHotelResultsViewControllerModel(
    const std::shared_ptr<UITableView>& tableView)
    : dataSource(TableViewDataSource::make(tableView)) {
    // Virtual calls from a constructor reach this class's own forms only.
    KOZMainV3SearchForHotelResultsViewControllerModel::initializeDataSource();
}

void KOZMainV3SearchForHotelResultsViewControllerModel::setEmpty() {
    dataSource->removeAllSections();
    dataSource->reloadData();
}

void KOZMainV3SearchForHotelResultsViewControllerModel::updateData(const std::shared_ptr<KOZHotelsSearch>& response) {
    const auto queries = response ? response->hotelQueries() : std::vector<std::shared_ptr<KOZHotelsSearchQuery>>{};
    if (queries.empty()) {
        setEmpty();
        return;
    }
    std::vector<std::shared_ptr<TableViewCellModel>> rows;
    for (const auto& query : queries)
        if (query)
            rows.push_back(std::make_shared<KOZMainV3SearchForHotelLocationTableViewCellModel>(
                KOZSearchHotelModel::fromHotelQuery(*query)));
    dataSource->removeAllSections();
    dataSource->addSection(std::make_shared<TableViewSection>(0, std::move(rows)));
    dataSource->reloadData();
}

KOZMainV3SearchForHotelResultsViewController::KOZMainV3SearchForHotelResultsViewController()
    : KOZViewController(std::string("KOZMainV3SearchForHotelResultsViewController")) {}

void KOZMainV3SearchForHotelResultsViewController::loadView() {
    auto root = std::make_shared<UIView>(UIWindow::screenBounds());
    table_ = std::make_shared<UITableView>(root->bounds());
    // The hits fill the view at whatever size the search's cover gives it.
    table_->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    root->addSubview(table_);
    // The loader's placeholder shapes: two bars per row, three rows.
    resultLoaderView = std::make_shared<UIView>(root->bounds());
    for (int row = 0; row < 3; ++row) {
        resultLoaderView->addSubview(std::make_shared<UIView>(CGRect{64, 14.0 + 69 * row, 200, 16}));
        resultLoaderView->addSubview(std::make_shared<UIView>(CGRect{64, 36.0 + 69 * row, 120, 14}));
    }
    resultEmptyView = std::make_shared<UIView>(root->bounds());
    // Within the margins of whatever width the list gives the view.
    auto nothing = std::make_shared<UILabel>(CGRect{20, 40, resultEmptyView->bounds().size.width - 40, 20});
    nothing->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    nothing->setText("검색 결과가 없습니다.");
    resultEmptyView->addSubview(nothing);
    // A failed query's words, whole at every width.
    resultFailureView = std::make_shared<UIView>(root->bounds());
    resultFailureView->setAccessibilityIdentifier("hotelSearch.loadFailure");
    auto failed = std::make_shared<UILabel>(CGRect{20, 40, resultFailureView->bounds().size.width - 40, 20});
    failed->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth);
    failed->setNumberOfLines(0);
    failed->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    failed->setText(failure_.value_or(""));
    resultFailureView->addSubview(failed);
    setView(root);
    tableView = table_;
}

void KOZMainV3SearchForHotelResultsViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    resultLoaderView->setHidden(false);
    Loader::addLoaderToViews(resultLoaderView->subviews());
    resultEmptyView->setHidden(false);
    table_->setDelegate(std::static_pointer_cast<UITableViewDelegate>(
        std::static_pointer_cast<KOZMainV3SearchForHotelResultsViewController>(sharedController())));
    table_->setBackgroundView(resultLoaderView);
    table_->rowHeight = UITableViewAutomaticDimension;
    table_->estimatedRowHeight = 69;
    table_->setContentInset(UIEdgeInsets{0, 0, 92.5, 0});
    table_->separatorStyle = UITableViewCellSeparatorStyle::none;
    ext::register_<KOZMainV3SearchForHotelLocationTableViewCell>(*table_);
    viewModel = std::make_shared<KOZMainV3SearchForHotelResultsViewControllerModel>(table_);
    // What the screen set before the view existed.
    if (isHiddenLoader_) {
        if (!response_) table_->setBackgroundView(noAnswerView());
    }
    if (response_) applyResponse();
}

void KOZMainV3SearchForHotelResultsViewController::setIsHiddenLoader(bool hidden) {
    if (hidden == isHiddenLoader_) return;
    isHiddenLoader_ = hidden;
    if (!viewModel) return;
    if (!hidden) {
        viewModel->setEmpty();
        table_->setBackgroundView(resultLoaderView);
    } else if (!response_) {
        // No answer came: the failure's words when the query failed, never
        // the words of nothing found; nothing else shimmers on.
        table_->setBackgroundView(noAnswerView());
    }
}

std::shared_ptr<UIView> KOZMainV3SearchForHotelResultsViewController::noAnswerView() const {
    return failure_ ? resultFailureView : resultEmptyView;
}

void KOZMainV3SearchForHotelResultsViewController::setFailure(std::optional<std::string> words) {
    failure_ = std::move(words);
    if (!resultFailureView || resultFailureView->subviews().empty()) return;
    if (auto label = std::dynamic_pointer_cast<UILabel>(resultFailureView->subviews().front()))
        label->setText(failure_.value_or(""));
    if (viewModel && isHiddenLoader_ && !response_) table_->setBackgroundView(noAnswerView());
}

void KOZMainV3SearchForHotelResultsViewController::setResponse(std::shared_ptr<KOZHotelsSearch> response) {
    response_ = std::move(response);
    if (!viewModel) return;
    if (!response_) {
        viewModel->setEmpty();
        return;
    }
    applyResponse();
}

void KOZMainV3SearchForHotelResultsViewController::applyResponse() {
    table_->setBackgroundView(response_->hotelQueries().empty() ? resultEmptyView : nullptr);
    viewModel->updateData(response_);
}

std::optional<KOZSearchHotelModel> KOZMainV3SearchForHotelResultsViewController::getFirstItem() const {
    if (!viewModel) return std::nullopt;
    auto row = std::dynamic_pointer_cast<KOZMainV3SearchForHotelLocationTableViewCellModel>(
        viewModel->dataSource->item(IndexPath(0, 0)));
    if (!row) return std::nullopt;
    return row->hotel;
}

std::optional<CGFloat> KOZMainV3SearchForHotelResultsViewController::estimatedHeightForRowAt(UITableView&,
                                                                                            const IndexPath&) {
    return 69;
}

void KOZMainV3SearchForHotelResultsViewController::didSelectRowAt(UITableView&, const IndexPath& indexPath) {
    if (!viewModel) return;
    auto row = std::dynamic_pointer_cast<KOZMainV3SearchForHotelLocationTableViewCellModel>(
        viewModel->dataSource->item(IndexPath(indexPath.row, 0)));
    if (!row) return;
    KOZStatistics::event(KOZStatistics::event::clickHotel{"search"}).post();
    if (selectItemHandler) selectItemHandler(row->hotel);
}
