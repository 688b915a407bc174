#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZCollectionViewCell2.h"
#include "traveler/ui/base/KOZTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CollectionViewDataSource;
class KOZSearchGuideProtocol;
class UIImageView;
class UILabel;

// The card of one guide hit: photo, user name, job, the guide-brand badge
// for the marketplace's own guides and the new-guide mark. What the card
// shows is derived from the guide each time it is read.
class KOZNewSearchUnifiedGuideCollectionViewCellModel : public CollectionViewCellModel {
public:
    explicit KOZNewSearchUnifiedGuideCollectionViewCellModel(std::shared_ptr<KOZSearchGuideProtocol> guide);

    std::shared_ptr<KOZSearchGuideProtocol> guide;

    std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) override;

private:
    friend class KOZNewSearchUnifiedGuideCollectionViewCell;
    std::optional<std::string> profileImageUrl() const;
    std::string name() const;
    std::optional<std::string> job() const;
    bool isHiddenKozunaGuideBadge() const;
    bool isNewbieHidden() const;
};

class KOZNewSearchUnifiedGuideCollectionViewCell : public KOZCollectionViewCell2 {
public:
    KOZNewSearchUnifiedGuideCollectionViewCell();

    std::weak_ptr<UIImageView> profileImageView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> jobLabel;
    std::weak_ptr<UIImageView> kozunaguideImageView;
    std::weak_ptr<UILabel> newbieLabel;
    std::optional<KOZNewSearchUnifiedGuideCollectionViewCellModel> model;

    void buildInterface();
    virtual void configureWithModel(const KOZNewSearchUnifiedGuideCollectionViewCellModel& model);
    // Sets every view from the model, badge and mark shown as well as hidden,
    // so a reused card keeps nothing of its earlier guide.
    virtual void updateViews(const KOZNewSearchUnifiedGuideCollectionViewCellModel& model);
};

// The all-results row of every guide hit, in answer order. A tap on a card
// hands its guide to `selectGuideHandler`; the row neither navigates nor
// posts analytics. Its height is the list's to decide.
class KOZNewSearchUnifiedGuidesTableViewCellModel : public TableViewCellModel {
public:
    using SelectGuideHandler = std::function<void(const std::shared_ptr<KOZSearchGuideProtocol>&)>;

    KOZNewSearchUnifiedGuidesTableViewCellModel(std::vector<std::shared_ptr<KOZSearchGuideProtocol>> guides,
                                                SelectGuideHandler selectGuideHandler);

    std::vector<std::shared_ptr<KOZSearchGuideProtocol>> guides;
    SelectGuideHandler selectGuideHandler;
    // Cleared only in the cell's own copy, so the list's copy rebuilds the
    // cards at every configuration.
    bool isNeededRefresh = true;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// A horizontal strip of guide cards. Each rebuild returns the strip to its
// first card one main-queue turn later, also when the user had scrolled it.
// Main thread only.
class KOZNewSearchUnifiedGuidesTableViewCell : public KOZTableViewCell, public UICollectionViewDelegateFlowLayout {
public:
    // The height its layout is made for; the list sizes the row by it.
    static constexpr CGFloat layoutHeight = 192;

    KOZNewSearchUnifiedGuidesTableViewCell();

    std::weak_ptr<UICollectionView> collectionView;
    std::optional<KOZNewSearchUnifiedGuidesTableViewCellModel> model;

    void buildInterface();
    void awakeFromNib() override;

    virtual void configureWithModel(const KOZNewSearchUnifiedGuidesTableViewCellModel& model);
    virtual void setupCollectionView();
    virtual void updateDataSource(const std::vector<std::shared_ptr<KOZSearchGuideProtocol>>& guides);

    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> dataSource_;
};
