#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CollectionViewDataSource;
class KOZLocationType;
class KOZSearchLocationProtocol;

// The all-results row of the place hits: a strip of location cards, one per
// hit in answer order. A tap on a card hands that place to the handler.
class KOZNewSearchUnifiedLocationsTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(const KOZLocationType&)>;

    KOZNewSearchUnifiedLocationsTableViewCellModel(std::vector<std::shared_ptr<KOZSearchLocationProtocol>> locations,
                                                   SelectHandler selectLocationHandler);

    std::vector<std::shared_ptr<KOZSearchLocationProtocol>> locations;
    SelectHandler selectLocationHandler;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Rebuilds its cards from every model it is given and returns the strip to
// its start. A tap outside the cards of the last model is ignored. Main
// thread only.
class KOZNewSearchUnifiedLocationsTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 152;

    KOZNewSearchUnifiedLocationsTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;
    std::optional<KOZNewSearchUnifiedLocationsTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const KOZNewSearchUnifiedLocationsTableViewCellModel& model);

    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> dataSource_;
};
