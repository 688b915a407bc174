/*
 * Declares a row of city tiles in two levels, each a pair of a model and the cell it fills. The
 * row model carries the cities and the tap handler; the row cell keeps a copy of it and makes one
 * tile model per city. Cells hold their subviews weakly and their models by value, so a cell stays
 * configured after the model passed to it is gone.
 */
#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/text/NSAttributedString.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Forward declarations are enough here, since the header uses these types only through pointers
// and references.
class KOZMainV2CityProtocol;
class CollectionViewDataSource;
class UICollectionView;
class UIImageView;
class UILabel;

// The home's popular cities: a strip of city tiles, 170 by 265 points.
class KOZMainV2PopularLocationsTableViewCellModel : public TableViewCellModel {
public:
    using SelectHandler = std::function<void(std::shared_ptr<KOZMainV2CityProtocol>)>;

    KOZMainV2PopularLocationsTableViewCellModel(std::vector<std::shared_ptr<KOZMainV2CityProtocol>> cities,
                                                SelectHandler selectLocationHandler = nullptr);

    // May be empty, as it is by default; taps then do nothing.
    SelectHandler selectLocationHandler;
    std::vector<std::shared_ptr<KOZMainV2CityProtocol>> cities;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// One city: "도쿄, 일본" over "Tokyo, Japan" and its landscape photo.
class KOZMainV2PopularLocationCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZMainV2PopularLocationCollectionViewCellModel(std::shared_ptr<KOZMainV2CityProtocol> city);

    // May be null: the name and image methods check for it.
    std::shared_ptr<KOZMainV2CityProtocol> city;
    TextStyle krStyle;
    TextStyle enStyle;

    NSAttributedString krName() const;
    NSAttributedString enName() const;
    std::optional<std::string> imageUrlString() const;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;
};

// Draws one tile. The text and the image address are worked out by the tile model, so changes to
// wording or style belong there.
class KOZMainV2PopularLocationCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZMainV2PopularLocationCollectionViewCell();

    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UILabel> locationKrLabel;
    std::weak_ptr<UILabel> locationEnLabel;

    void configureWithModel(const KOZMainV2PopularLocationCollectionViewCellModel& model);
    // Only redraws the subviews; configureWithModel is the one that also stores the model.
    void updateData(const KOZMainV2PopularLocationCollectionViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;

private:
    std::optional<KOZMainV2PopularLocationCollectionViewCellModel> model_;
};

// Every model reaching the row replaces the one taps read and the tiles
// are rebuilt from it, so a reused row never shows another feed's cities.
// A tap hands the city to the model's handler. Main thread only.
class KOZMainV2PopularLocationsTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    KOZMainV2PopularLocationsTableViewCell();

    // Set by buildInterface and empty before it. The view hierarchy owns the strip, so lock it and
    // check the result on each use.
    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<UICollectionViewFlowLayout> layout;

    // Holds nothing until the first configureWithModel.
    const std::optional<KOZMainV2PopularLocationsTableViewCellModel>& model() const { return model_; }
    void configureWithModel(const KOZMainV2PopularLocationsTableViewCellModel& model);

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    // Created in awakeFromNib; a model configured before that is stored, but no tiles are made
    // from it.
    std::shared_ptr<CollectionViewDataSource> dataSource;
    std::optional<KOZMainV2PopularLocationsTableViewCellModel> model_;
};
