#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CollectionViewDataSource;
class KOZMainV2CityProtocol;
class NSLayoutConstraint;
class UIImageView;
class UILabel;

// One small city card: the medium image of the city's landscape photo and
// its name. A value copied into its cell.
class KOZSmallCityCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZSmallCityCollectionViewCellModel(std::shared_ptr<KOZMainV2CityProtocol> popularCity);

    std::shared_ptr<KOZMainV2CityProtocol> popularCity;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// The small city card's cell: every configuration sets the image (nothing
// is loaded for a city without a medium landscape photo), the name and a
// soft shadow around the card, drawn outside its bounds along the content's
// rounded corners. The card handles no touches.
class KOZSmallCityCollectionViewCell : public KOZCollectionViewCell2 {
public:
    std::weak_ptr<UIImageView> cityImageView;
    std::weak_ptr<UILabel> cityLabel;

    const std::optional<KOZSmallCityCollectionViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZSmallCityCollectionViewCellModel& model);

    void buildInterface();

private:
    std::optional<KOZSmallCityCollectionViewCellModel> model_;
};

// The popular-cities row of the tour-and-ticket home: a title above one
// line of small city cards, in the model's order. The title's top margin is
// the model's (30 unless given). A tapped card hands its city to the model's
// handler; the row itself posts nothing and opens nothing. A value copied
// into its cell; owners capture themselves weakly in the handler.
class KOZTourTicketPopularCityCollectionViewTableViewCellModel : public TableViewCellModel {
public:
    using TouchHandler = std::function<void(const std::shared_ptr<KOZMainV2CityProtocol>&)>;
    KOZTourTicketPopularCityCollectionViewTableViewCellModel(std::vector<std::shared_ptr<KOZMainV2CityProtocol>> cities,
                                                             float viewConstraintTop = 30,
                                                             TouchHandler touchHandler = nullptr);

    std::vector<std::shared_ptr<KOZMainV2CityProtocol>> cities;
    TouchHandler touchHandler;
    float viewConstraintTop;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The popular-cities row's cell. Cards are 96 × 89, 8 apart, the line
// inset 16 at both ends. Every model (or none) replaces the data source and
// all cards, so nothing of an earlier row stays. A tap at a position the
// model has no city for does nothing. No highlight. Main thread only.
class KOZTourTicketPopularCityCollectionViewTableViewCell : public KOZTableViewCell,
                                                            public UICollectionViewDelegateFlowLayout {
public:
    enum class Section { contents = 0 };

    std::shared_ptr<CollectionViewDataSource> dataSource;
    std::weak_ptr<NSLayoutConstraint> titleLabelConstraintTop;
    std::weak_ptr<UILabel> titleLabel;

    const std::optional<KOZTourTicketPopularCityCollectionViewTableViewCellModel>& model() const { return model_; }
    void setModel(std::optional<KOZTourTicketPopularCityCollectionViewTableViewCellModel> model);
    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_.lock(); }
    // Connecting the collection: no scroll to top, this cell its delegate,
    // the small city card registered.
    void setCollectionView(const std::shared_ptr<UICollectionView>& collectionView);
    void setupDataSource();
    void configureWithModel(const KOZTourTicketPopularCityCollectionViewTableViewCellModel& model);

    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                  int section) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                          UICollectionViewLayout& layout, int section) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZTourTicketPopularCityCollectionViewTableViewCellModel> model_;
    std::weak_ptr<UICollectionView> collectionView_;
};
