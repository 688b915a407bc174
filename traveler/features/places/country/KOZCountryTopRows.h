#pragma once

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/places/KOZCountryCityCollectionViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KOZCityProtocol;
class KOZCountryProtocol;
class KOZOfferLeastProtocol;
class KOZThemeProtocol;
class NSAttributedString;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

// The rows of the featured country's top page, each registered and dequeued
// by the identifier that names its class. Main thread only.
inline constexpr std::string_view kKOZCountryTopTitleTableViewCell = "KOZCountryTopTitleTableViewCell";
inline constexpr std::string_view kKOZCountryActivityInnerHeaderTableViewCell =
    "KOZCountryActivityInnerHeaderTableViewCell";
inline constexpr std::string_view kKOZCountryCityCollectionTableViewCell = "KOZCountryCityCollectionTableViewCell";
inline constexpr std::string_view kKOZCountryMoreCityCollectionViewCell = "KOZCountryMoreCityCollectionViewCell";
inline constexpr std::string_view kKOZCountryActivityTableViewCell = "KOZCountryActivityTableViewCell";
inline constexpr std::string_view kKOZCountryMoreTripTableViewCell = "KOZCountryMoreTripTableViewCell";
inline constexpr std::string_view kKOZCountryStudyingWordTableViewCell = "KOZCountryStudyingWordTableViewCell";

// ---- title rows

// A section title of the page: shows any text unchanged.
class KOZCountryTopTitleTableViewCell : public KOZCommonTableViewCell {
public:
    KOZCountryTopTitleTableViewCell() : KOZCommonTableViewCell(CGRect{0, 0, 375, 60}) {}
    std::weak_ptr<UILabel> titleLabel;
    void buildInterface();
    void updateCellWithString(const std::string& text);
};

// A theme's title over its offers, slightly tightened: every character but
// the last is followed by -0.9 points of kerning. The range is counted in
// whole characters and written in UTF-16 units, so a character made of
// several units (an emoji, a letter with marks) is never split, and an empty
// title forms no range at all. No theme keeps what the row showed.
class KOZCountryActivityInnerHeaderTableViewCell : public KOZCommonTableViewCell {
public:
    KOZCountryActivityInnerHeaderTableViewCell() : KOZCommonTableViewCell(CGRect{0, 0, 375, 53}) {}
    std::weak_ptr<UILabel> contextLabel;
    void buildInterface();
    void updateCellWithTheme(const std::shared_ptr<KOZThemeProtocol>& theme);
};

// The title with the tighter spacing over all its characters but the last.
NSAttributedString tightenedThemeTitle(const std::string& title);

// ---- city grid

class KOZCountryCityCollectionTableViewCellDelegate {
public:
    virtual ~KOZCountryCityCollectionTableViewCellDelegate() = default;
    // A city tile was tapped; the index is the city's place in the list.
    virtual void selectItemAtIndex(int index) = 0;
    // The more tile was tapped; the grid is opening to every city.
    virtual void openAllItem() = 0;
};

// The tile under the fourth line of a closed grid; all its look is its layout.
class KOZCountryMoreCityCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZCountryMoreCityCollectionViewCell() : KOZCollectionViewCell2(CGRect{0, 0, 343, 55}) {}
};

// A country's cities as a grid of large tiles (one a line) and small tiles
// (two a line), each the shared city tile. Closed, it shows at most four lines and, above six cities, a
// more tile under them; the more tile opens it for good. The open state
// survives new data and reuse.
class KOZCountryCityCollectionTableViewCell : public UITableViewCell,
                                              public ReusableView,
                                              public NibLoadableView,
                                              public UICollectionViewDataSource,
                                              public UICollectionViewDelegateFlowLayout {
public:
    struct Items {
        int large = 0;
        int small = 0;
    };

    KOZCountryCityCollectionTableViewCell() : UITableViewCell(CGRect{0, 0, 375, 149}) {}

    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<NSLayoutConstraint> collectionViewHeightConstraint;
    std::weak_ptr<KOZCountryCityCollectionTableViewCellDelegate> delegate;
    Items items;

    bool isOpenedAllCities() const { return isOpenedAllCities_; }
    // Closes the grid again, for another country; the grid reloads with the
    // next data.
    void close() { isOpenedAllCities_ = false; }

    void buildInterface();
    void awakeFromNib() override;
    // No list changes nothing; a list replaces the cities and reloads.
    void updateCellWithData(const std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>>& cities);
    // Writes the grid height for that many cities into the constraint and
    // answers the row height (grid + 19).
    CGFloat heightForCellWithCount(int count, bool isOpened);
    static Items itemsForCell(int itemCount);
    CGFloat widthOfCityCellAtIndexPath(const IndexPath& indexPath) const;

    int numberOfSections(UICollectionView& collectionView) override;
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    std::optional<std::vector<std::shared_ptr<KOZCityProtocol>>> cities_;
    bool isOpenedAllCities_ = false;
};

// ---- things to do

class KOZCountryActivityTableViewCellDelegate {
public:
    virtual ~KOZCountryActivityTableViewCellDelegate() = default;
    virtual void didSelectOffer(const std::shared_ptr<KOZOfferLeastProtocol>& offer) = 0;
};

// The country's themes, each a section of a header row and one row per
// offer, in an inner table; its height is computed from the themes alone.
class KOZCountryActivityTableViewCell : public UITableViewCell,
                                        public ReusableView,
                                        public NibLoadableView,
                                        public UITableViewDataSource,
                                        public UITableViewDelegate {
public:
    KOZCountryActivityTableViewCell() : UITableViewCell(CGRect{0, 0, 375, 200}) {}

    std::shared_ptr<UITableView> tableView;
    std::weak_ptr<KOZCountryActivityTableViewCellDelegate> delegate;
    std::optional<std::vector<std::shared_ptr<KOZThemeProtocol>>> themes;

    void buildInterface();
    void awakeFromNib() override;
    // 0 for no list.
    CGFloat heightForCellWithThemes(const std::optional<std::vector<std::shared_ptr<KOZThemeProtocol>>>& list) const;
    // No list changes nothing; a list replaces the themes and reloads.
    void setupCellWithThemes(const std::optional<std::vector<std::shared_ptr<KOZThemeProtocol>>>& list);

    int numberOfSections(UITableView& tableView) override;
    int numberOfRowsInSection(UITableView& tableView, int section) override;
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::shared_ptr<KOZThemeProtocol> theme(int section) const;
};

// ---- all trips and greeting

class KOZCountryMoreTripTableViewCellDelegate {
public:
    virtual ~KOZCountryMoreTripTableViewCellDelegate() = default;
    // -1 names no city: every trip of the country.
    virtual void selectItemAtIndex(int index) = 0;
};

// One button, "<country>의 모든 여행 보기", asking for every trip of the country.
class KOZCountryMoreTripTableViewCell : public KOZTableViewCell {
public:
    KOZCountryMoreTripTableViewCell() : KOZTableViewCell(CGRect{0, 0, 375, 64}) {}
    std::shared_ptr<UIButton> moreTripButton;
    std::weak_ptr<KOZCountryMoreTripTableViewCellDelegate> delegate;

    void buildInterface();
    void awakeFromNib() override;
    // A country without a name keeps the button's title.
    void updateCellWithData(const std::shared_ptr<KOZCountryProtocol>& country);
    void allTripButtonAction();
};

// The country's hello message over its landscape photo, with a fixed title
// and a listen button that only writes to the debug log.
class KOZCountryStudyingWordTableViewCell : public KOZTableViewCell {
public:
    KOZCountryStudyingWordTableViewCell() : KOZTableViewCell(CGRect{0, 0, 375, 200}) {}
    std::shared_ptr<UIImageView> bgImageView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UILabel> foreignWordsLabel;
    std::shared_ptr<UIButton> listenButton;

    void buildInterface();
    // No country changes nothing; a country without a hello message shows an
    // empty message.
    void updateCellWithData(const std::shared_ptr<KOZCountryProtocol>& country);
    void llistenButtonAction();
};

// The nibs of these rows; once, before a table uses them.
void registerCountryTopNibs();
