#pragma once

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewCell.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/ui/base/KOZViewController.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KOZCityProtocol;
class KOZCountriesProtocol;
class KOZCountryProtocol;
class KOZLoadFailureView;
class KOZRegionProtocol;
class NSLayoutConstraint;
class UIImageView;
class UILabel;

inline constexpr std::string_view kKOZSearchAllPlaceCountryCollectionViewCell =
    "KOZSearchAllPlaceCountryCollectionViewCell";
inline constexpr std::string_view kKOZSearchAllPlaceHeaderView = "KOZSearchAllPlaceHeaderView";

// Receives the country chosen in the region list, after the list has closed.
class KOZCountryListForRegionViewControllerDelegate {
public:
    virtual ~KOZCountryListForRegionViewControllerDelegate() = default;
    virtual void processViewControllerByCountry(const std::shared_ptr<KOZCountryProtocol>& country,
                                                const std::shared_ptr<KOZCityProtocol>& city, int selectedIndex) = 0;
};

// One country tile: flag and name; the chosen country's tile is blue with a
// white name; a tile without a country is blank.
class KOZSearchAllPlaceCountryCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZSearchAllPlaceCountryCollectionViewCell();
    std::shared_ptr<UIView> coverFlagView;
    std::shared_ptr<UILabel> nameLabel;
    std::shared_ptr<UIImageView> flagImageView;
    std::shared_ptr<NSLayoutConstraint> nameLabelLeadingSpaceConstraint;
    std::shared_ptr<NSLayoutConstraint> flagImageViewLeadingSpaceConstraint;
    std::shared_ptr<NSLayoutConstraint> nameTrailingSpaceConstraint;
    std::shared_ptr<KOZCountryProtocol> country;

    bool marginSpaceReduce() const { return marginSpaceReduce_; }
    // Compact spacing (10 points each) on the narrow devices; false keeps them.
    void setMarginSpaceReduce(bool reduce);
    void awakeFromNib() override;
    void updateCellWithRegion(const std::shared_ptr<KOZCityProtocol>& city,
                              const std::shared_ptr<KOZCountryProtocol>& shown, bool selected);

private:
    bool marginSpaceReduce_ = false;
};

// A region's title strip.
class KOZSearchAllPlaceHeaderView : public UICollectionReusableView {
public:
    KOZSearchAllPlaceHeaderView();
    std::shared_ptr<UILabel> subRegionNameLabel;
    void updateViewWithName(const std::optional<std::string>& name, bool isModal = false);
};

// The countries of the given country's part of the world, region by region,
// as a two-column grid; the given country's tile is highlighted and the bar
// carries the continent's Korean name. A tap on a country closes the screen
// and then hands the country to the delegate; the close button or a pull of
// 65 points or more closes it without a choice. Regions that fail to load
// while none shows say why, and the list asks again when shown again. Main
// thread only.
class KOZCountryListForRegionViewController : public KOZViewController,
                                              public UICollectionViewDataSource,
                                              public UICollectionViewDelegateFlowLayout {
public:
    KOZCountryListForRegionViewController();

    std::shared_ptr<UICollectionView> collectionView;
    std::vector<std::shared_ptr<KOZRegionProtocol>> regions;
    // Held until the screen closes.
    std::shared_ptr<KOZCountryListForRegionViewControllerDelegate> delegate;
    const std::map<std::string, std::string> regionNames{
        {"asia", "아시아"}, {"europe", "유럽"}, {"america", "아메리카"}, {"africa", "아프리카"}, {"oceania", "오세아니아"}};
    std::shared_ptr<KOZCountryProtocol> country;
    std::shared_ptr<KOZCityProtocol> city;
    std::shared_ptr<KOZLoadFailureView> loadFailureView;

    void settingData(const std::shared_ptr<KOZCountryProtocol>& shown,
                     const std::shared_ptr<KOZCityProtocol>& chosenCity = nullptr);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setupCollectionView();
    void request();
    void processGet(const KOZRequestResult<KOZCountriesProtocol>& result);
    void selectItem(const std::shared_ptr<KOZCountryProtocol>& chosen, const std::shared_ptr<KOZCityProtocol>& chosenCity,
                    int selectedIndex);

    int numberOfSections(UICollectionView& collectionView) override;
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(UICollectionView& collectionView,
                                                                                std::string_view kind,
                                                                                const IndexPath& indexPath) override;
    std::optional<CGSize> referenceSizeForHeaderInSection(UICollectionView& collectionView,
                                                          UICollectionViewLayout& layout, int section) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    std::optional<UIEdgeInsets> insetForSectionAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                  int section) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void didDeselectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

private:
    std::vector<std::shared_ptr<KOZCountryProtocol>> countries(int section) const;
};

// The nibs of the region list's tile and title strip.
void registerCountryListForRegionNibs();
