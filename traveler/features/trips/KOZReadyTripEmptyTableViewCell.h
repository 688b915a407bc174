#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZCityProtocol;
class KOZCountryProtocol;
class UICollectionView;
class UIView;

inline constexpr std::string_view kKOZReadyTripEmptyTableViewCell = "KOZReadyTripEmptyTableViewCell";

// Who hears a city chosen on the empty trips cell. The cell calls only the
// second; the first opens a city by key names.
class KOZReadyTripEmptyTableViewCellDelegate {
public:
    virtual ~KOZReadyTripEmptyTableViewCellDelegate() = default;
    virtual void didSelectCity(const std::string& cityKeyName, const std::string& countryKeyName) = 0;
    virtual void didSelect(const std::shared_ptr<KOZCityProtocol>& city,
                           const std::shared_ptr<KOZCountryProtocol>& country) = 0;
};

// The single row of a reservations tab with no trips: a search box that
// opens the search screen ("koz://search") and a two-column grid of popular
// cities. A city tap hands the delegate a new city and country made of the
// tapped city's key names and names; a city without a country, or a row the
// grid no longer has, does nothing.
//
// The delegate is held weakly (the screen owns the table that owns this
// cell). Setting a list of cities reloads the grid; setting none does not.
// Owned by its table; main thread only.
class KOZReadyTripEmptyTableViewCell : public KOZTableViewCell, public UICollectionViewDataSource,
                                       public UICollectionViewDelegateFlowLayout {
public:
    KOZReadyTripEmptyTableViewCell() = default;

    std::weak_ptr<UIView> moveSearchView;
    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<KOZReadyTripEmptyTableViewCellDelegate> delegate;

    const std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>>& cities() const { return cities_; }
    void setCities(std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>> cities);

    // Announces the search, reports it and opens the search screen.
    void searchButtonAction();

    void buildInterface();
    void awakeFromNib() override;
    void setupCollectionView();

    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>> cities_;
};
