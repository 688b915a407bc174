#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/config/TableViewHeightable.h"
#include "traveler/features/search/rows/all_results/KOZNewSearchUnifiedSuggestQueryCollectionViewCell.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CollectionViewDataSource;

// The all-results row that lists the queries the server suggests, one full
// width line of 32 points each, in the server's order (repeats kept). Its
// height is fixed at creation: 36 + 32 per query. A tap hands the query to
// the handler the list gave.
class KOZNewSearchUnifiedSuggestQueryTableViewCellModel : public TableViewCellModel, public TableViewHeightable {
public:
    using SelectHandler = std::function<void(const std::string&)>;

    KOZNewSearchUnifiedSuggestQueryTableViewCellModel(std::vector<std::string> suggestedQueries,
                                                      SelectHandler selectRecommendedHandler);

    std::vector<std::string> suggestedQueries;
    SelectHandler selectRecommendedHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

private:
    friend class KOZNewSearchUnifiedSuggestQueryTableViewCell;
    // Cleared only in the cell's own copy: the list keeps its copy set, so
    // every configuration from the list rebuilds the items.
    bool isNeededRefresh = true;
};

// Made once from its nib (collection wired, item nib registered, data source
// made), then reused: each configuration from the list replaces the model
// and rebuilds the single section of items. Taps before any configuration,
// or on an item of another kind, are ignored. Main thread only.
class KOZNewSearchUnifiedSuggestQueryTableViewCell : public KOZTableViewCell,
                                                     public UICollectionViewDelegateFlowLayout {
public:
    KOZNewSearchUnifiedSuggestQueryTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;
    std::optional<KOZNewSearchUnifiedSuggestQueryTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;

    virtual void configureWithModel(const KOZNewSearchUnifiedSuggestQueryTableViewCellModel& model);
    virtual void setupCollectionView();
    virtual void updateDataSource(const std::vector<std::string>& queries);

    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> dataSource_;
};
