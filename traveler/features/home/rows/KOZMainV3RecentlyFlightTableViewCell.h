#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/text/NSAttributedString.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZFlightProtocol;
class CollectionViewDataSource;
class UICollectionView;
class UILabel;

// The home feed's recent flight searches, as a carousel of flight cards.
// The cell applies a model only while its `isNeededUpdate` holds; the copy
// it applies has both flags cleared, the caller's copy keeps them, so each
// configuration with the caller's model rebuilds the cards and scrolls back
// to the first one.
class KOZMainV3RecentlyFlightTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(std::shared_ptr<KOZFlightProtocol>)>;

    KOZMainV3RecentlyFlightTableViewCellModel(std::vector<std::shared_ptr<KOZFlightProtocol>> flights,
                                              bool isNeededUpdate, SelectHandler didSelectFlightHandler = nullptr);

    bool isNeededUpdate;
    SelectHandler didSelectFlightHandler;
    bool refreshed = true;
    std::vector<std::shared_ptr<KOZFlightProtocol>> flights;

    void didUpdateItems() { isNeededUpdate = false; }

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// One flight search: its course type, airports, dates, passengers and
// cabin class. The texts are worked out on every read.
class KOZMainV3RecentlyFlightCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZMainV3RecentlyFlightCollectionViewCellModel(std::shared_ptr<KOZFlightProtocol> flight);

    std::shared_ptr<KOZFlightProtocol> flight;

    std::string courseType() const;
    std::string departure() const;
    // The arrival airport in semi-bold; with more than one transfer,
    // " 외 ", the further segments and "구간" follow in regular weight.
    NSAttributedString arrival() const;
    // "M월 d일 - M월 d일 · 승객 N명 · cabin class"; a date that does not read
    // as year-month-day (Gregorian, whole text) stands as it came.
    std::string information() const;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

class KOZMainV3RecentlyFlightCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZMainV3RecentlyFlightCollectionViewCell();

    std::weak_ptr<UILabel> directionLabel;
    std::weak_ptr<UILabel> departureLabel;
    std::weak_ptr<UILabel> destinationLabel;
    std::weak_ptr<UILabel> informationLabel;

    const std::optional<KOZMainV3RecentlyFlightCollectionViewCellModel>& model() const { return model_; }
    // A model binds the four labels; clearing it leaves them.
    void setModel(std::optional<KOZMainV3RecentlyFlightCollectionViewCellModel> model);
    void configureWithModel(const KOZMainV3RecentlyFlightCollectionViewCellModel& model) { setModel(model); }

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZMainV3RecentlyFlightCollectionViewCellModel> model_;
};

// The carousel row. A tap posts the first-generation click, then
// "select_flight", then hands the flight to the model's handler. Main
// thread only.
class KOZMainV3RecentlyFlightTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    KOZMainV3RecentlyFlightTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;
    std::shared_ptr<CollectionViewDataSource> dataSource;

    const std::optional<KOZMainV3RecentlyFlightTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZMainV3RecentlyFlightTableViewCellModel> model);
    void configureWithModel(const KOZMainV3RecentlyFlightTableViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;

    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    std::optional<KOZMainV3RecentlyFlightTableViewCellModel> model_;
};
