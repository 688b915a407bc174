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

// A row of the place hits: a strip of location cards, one per hit in answer
// order. A tap on a card hands that place to the handler; the row neither
// navigates nor posts analytics.
class KOZNewSearchUnifiedLocationsTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(const KOZLocationType&)>;

    KOZNewSearchUnifiedLocationsTableViewCellModel(std::vector<std::shared_ptr<KOZSearchLocationProtocol>> locations,
                                                   SelectHandler selectLocationHandler);

    std::vector<std::shared_ptr<KOZSearchLocationProtocol>> locations;
    SelectHandler selectLocationHandler;
    // Cleared only in the cell's own copy, so the list's copy rebuilds the
    // cards at every configuration.
    bool isNeededRefresh = true;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// Rebuilds its cards from every model that asks for it and returns the strip
// to its first card one main-queue turn later, also when it was scrolled. A
// tap outside the cards of the last rebuild is only deselected. Main thread
// only.
class KOZNewSearchUnifiedLocationsTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 152;

    KOZNewSearchUnifiedLocationsTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;
    std::optional<KOZNewSearchUnifiedLocationsTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;
    virtual void configureWithModel(const KOZNewSearchUnifiedLocationsTableViewCellModel& model);
    virtual void setupCollectionView();
    virtual void updateCollectionViewDataSource(const KOZNewSearchUnifiedLocationsTableViewCellModel& model);

    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> dataSource_;
};
