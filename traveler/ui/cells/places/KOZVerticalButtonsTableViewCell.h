#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/cells/contract/CellModel.h"
#include "traveler/ui/base/KOZTableViewCell.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CollectionViewDataSource;
class UIImage;

// The things-to-do buttons of a country or city page, left to right, and
// who hears a tap (with the tapped kind). Shared by its section and its
// cell (std::make_shared).
class KOZVerticalButtonsTableViewCellModel : public TableViewCellModel {
public:
    enum class ThingsTodo { landmarks, tourTicket, flight, hotdeal, accommodations };
    // The button's caption and the asset name of its icon.
    static std::string title(ThingsTodo kind);
    static std::string imageName(ThingsTodo kind);
    static std::shared_ptr<UIImage> image(ThingsTodo kind);

    using TouchHandler = std::function<void(ThingsTodo)>;

    KOZVerticalButtonsTableViewCellModel(std::vector<ThingsTodo> items, TouchHandler touchHandler);

    std::vector<ThingsTodo> items;
    TouchHandler touchHandler;

    // Dequeues the row's cell, takes its highlight away and configures it.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The things-to-do row's cell: an inner collection of icon-over-title
// buttons on one line, each (screen width − n + 1) ÷ n wide and 80 high for
// n buttons, 1 apart, so together they fill the screen's width; a row
// without buttons asks for no size. Every configuration rebuilds the buttons
// from a fresh data source; no model leaves an empty collection (not
// reloaded). A tap hands the kind at the tapped index to the model's
// handler; an index the model has no kind for does nothing. A missing
// collection stops the process. Main thread only.
class KOZVerticalButtonsTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    enum class Section { contents = 0 };

    std::shared_ptr<CollectionViewDataSource> dataSource;

    const std::shared_ptr<KOZVerticalButtonsTableViewCellModel>& model() const { return model_; }
    // Rebuilds the buttons, even for the model already shown.
    void setModel(std::shared_ptr<KOZVerticalButtonsTableViewCellModel> model);
    std::shared_ptr<UICollectionView> collectionView() const { return collectionView_.lock(); }
    // Connecting the collection sets it up: no scroll to top, this cell its
    // delegate, the icon-over-title cell registered.
    void setCollectionView(const std::shared_ptr<UICollectionView>& collectionView);

    void setupDataSource();
    void configureWithModel(std::shared_ptr<KOZVerticalButtonsTableViewCellModel> model);

    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    std::optional<CGFloat> minimumLineSpacingForSectionAt(UICollectionView& collectionView,
                                                          UICollectionViewLayout& layout, int section) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

    void buildInterface();
    void awakeFromNib() override;

private:
    std::shared_ptr<UICollectionView> requiredCollectionView() const;

    std::shared_ptr<KOZVerticalButtonsTableViewCellModel> model_;
    std::weak_ptr<UICollectionView> collectionView_;
};
