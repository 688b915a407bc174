#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <string>
#include <vector>

class CollectionViewDataSource;
class CollectionViewSection;
class CollectionViewCellModel;
class UIColor;
class NSLayoutConstraint;
class UICollectionView;
class KOZBaseCollectionViewTableViewCell;

// The model of one carousel row: a strip of items in the collection view of
// a KOZBaseCollectionViewTableViewCell. The row knows nothing of the items:
// the model registers their cells, builds its one section of item models on
// every configuration and answers sizes, insets and taps as the collection
// view's delegate. Screens share the model with the cell that shows it, so
// it is made with std::make_shared; it keeps its data source, never its cell.
//
// Its reuse identifier is the carousel cell's class name followed directly by
// the model's class name (carouselIdentifier<Model>()), so each kind of model
// has its own registration of the one cell class. Main thread only.
class KOZBaseCollectionViewTableViewCellProtocol : public TableViewCellModel,
                                                  public UICollectionViewDelegateFlowLayout {
public:
    // Registers the item cells, becomes the collection view's delegate and
    // sets its look.
    virtual void setupCollectionView(UICollectionView& collectionView) = 0;
    // One empty section per case of the model's section list; nothing
    // without a data source.
    virtual void updateSection();
    // The item models of the payload into the section; nothing without a
    // data source.
    virtual void updateModel() = 0;
    // Applies the layout values below to a flow layout (horizontal); any
    // other layout is left alone. No carousel of ours calls it on its own.
    virtual void updateCollectionViewLayout(UICollectionView& collectionView);

    std::shared_ptr<CollectionViewDataSource> dataSource;
    virtual CGFloat collectionViewHeight() const { return 80; }
    virtual UIEdgeInsets collectionViewMargin() const { return {}; }
    virtual UIEdgeInsets sectionInsets() const { return {}; }
    CGSize headerReferenceSize;
    CGSize footerReferenceSize;
    CGFloat itemSpacing = 0;
    CGFloat itemHeight = 0;
    CGFloat itemWidth = 0;
    // True until a configuration has moved the strip to its start.
    bool refreshed = true;
    // The row never draws a top line.
    virtual std::shared_ptr<KOZSeparatorView> topSeparatorView() const { return nullptr; }
    // None by default; a model that keeps one overrides both.
    virtual std::shared_ptr<KOZSeparatorView> bottomSeparatorView() const { return nullptr; }
    virtual void setBottomSeparatorView(std::shared_ptr<KOZSeparatorView> separator) { (void)separator; }

    // Dequeues the carousel cell under the reuse identifier and configures
    // it with this model.
    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;

protected:
    explicit KOZBaseCollectionViewTableViewCellProtocol(std::string reuseIdentifier)
        : TableViewCellModel(std::move(reuseIdentifier)) {}

    // The configured carousel cell, for models that add a step after it.
    std::shared_ptr<KOZBaseCollectionViewTableViewCell> configuredCell(UITableView& tableView,
                                                                       const IndexPath& indexPath);
    // The number of sections updateSection() lays out (one by default).
    virtual int sectionCount() const { return 1; }
    // The data source's section 0, or null.
    std::shared_ptr<CollectionViewSection> contentsSection() const;
    // This model as the collection view's delegate (held weakly there).
    void becomeDelegate(UICollectionView& collectionView);
    // The usual set-up after the item cells are registered: this model as
    // delegate, the background, no content inset, a horizontal flow.
    void setupStrip(UICollectionView& collectionView, const UIColor& background);
    // The items of section 0 become `items`; nothing without a data source.
    void replaceItems(std::vector<std::shared_ptr<CollectionViewCellModel>> items);
    // The element of `list` at the tapped row, or null when the row is out
    // of range (a reused cell can report a stale one).
    template <class T>
    static const T* element(const std::vector<T>& list, const IndexPath& indexPath) {
        if (indexPath.row < 0 || indexPath.row >= static_cast<int>(list.size())) return nullptr;
        return &list[static_cast<std::size_t>(indexPath.row)];
    }
};

// The table cell every carousel row is: one collection view (flow layout)
// in the content view, with a height and four edge constraints whose
// constants come from the model at each configuration, so the row is as
// tall as the model's height plus its top and bottom margins. A
// configuration gives the model a new data source, rebuilds its section,
// moves the strip to its start the first time a model is shown, draws the
// model's bottom line and stops any scrolling. A reused cell keeps its
// strip's offset, held inside the new content. Owned by its table; main
// thread only.
class KOZBaseCollectionViewTableViewCell : public KOZSeparatorTableViewCell {
public:
    KOZBaseCollectionViewTableViewCell();

    std::shared_ptr<KOZBaseCollectionViewTableViewCellProtocol> model;
    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<NSLayoutConstraint> collectionViewConstraintHeight;
    std::weak_ptr<NSLayoutConstraint> collectionViewConstraintTop;
    std::weak_ptr<NSLayoutConstraint> collectionViewConstraintBottom;
    std::weak_ptr<NSLayoutConstraint> collectionViewConstraintLeft;
    std::weak_ptr<NSLayoutConstraint> collectionViewConstraintRight;

    void configureWithModel(const std::shared_ptr<KOZBaseCollectionViewTableViewCellProtocol>& model);
    // The collection view's height and margins from the model, laid out at once.
    void updateCollectionViewLayout(const KOZBaseCollectionViewTableViewCellProtocol& model);

    void buildInterface();
    void awakeFromNib() override;
    void layoutSubviews() override;

private:
    void setupDataSource();
    void placeCollectionView();
};

// The carousel reuse identifier of Model: the cell's class name and the
// model's, run together.
template <class Model>
std::string carouselIdentifier() {
    return ext::reuseIdentifier<KOZBaseCollectionViewTableViewCell>() + ext::typeName<Model>();
}
