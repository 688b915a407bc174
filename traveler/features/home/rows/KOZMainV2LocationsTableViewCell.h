#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KOZMainV2ExternalHotel;
class KOZMainV2LocationProtocol;
class CollectionViewDataSource;
class UIButton;
class UICollectionView;

// The home's recent places: a strip of place tiles and, when the feed names
// a partner hotel page, a button that opens it. The cell applies a model
// only while `isNeededUpdate` holds; its copy has both flags cleared, the
// table's keeps them.
class KOZMainV2LocationsTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(std::shared_ptr<KOZMainV2LocationProtocol>)>;

    KOZMainV2LocationsTableViewCellModel(std::vector<std::shared_ptr<KOZMainV2LocationProtocol>> locations,
                                         std::shared_ptr<KOZMainV2ExternalHotel> externalHotel,
                                         bool isNeededUpdate = true, SelectHandler didSelectLocationHandler = nullptr);

    bool isNeededUpdate;
    std::vector<std::shared_ptr<KOZMainV2LocationProtocol>> locations;
    SelectHandler didSelectLocationHandler;
    std::shared_ptr<KOZMainV2ExternalHotel> externalHotel;
    bool refreshed = true;

    void didUpdateItems() { isNeededUpdate = false; }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// A tile tap posts enter_newcountry or enter_newcity with the place's key
// names, then hands the place on. The partner button posts the
// first-generation click and "enter_hotel", then presents the partner page
// in the in-app web view; only an http or https address opens. Main thread
// only.
class KOZMainV2LocationsTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    KOZMainV2LocationsTableViewCell();

    std::weak_ptr<UIButton> hotelOutlinkButton;
    std::weak_ptr<UICollectionView> collectionView;

    const std::optional<KOZMainV2LocationsTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZMainV2LocationsTableViewCellModel& model);
    void hotelOutlinkButtonAction();

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> collectionViewDataSource;
    std::optional<KOZMainV2LocationsTableViewCellModel> model_;
};
