#pragma once

#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/views/UIScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class UICollectionView;
class UICollectionViewCell;
class UICollectionReusableView;
class UICollectionViewLayout;
class UICollectionViewLayoutAttributes;

// Where an item should end up when scrolled to; the phone's option set,
// of which one vertical and one horizontal value may be combined.
enum class UICollectionViewScrollPosition : unsigned {
    none = 0,
    top = 1 << 0,
    centeredVertically = 1 << 1,
    bottom = 1 << 2,
    left = 1 << 3,
    centeredHorizontally = 1 << 4,
    right = 1 << 5,
};
constexpr UICollectionViewScrollPosition operator|(UICollectionViewScrollPosition a, UICollectionViewScrollPosition b) {
    return static_cast<UICollectionViewScrollPosition>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    virtual int numberOfSections(UICollectionView& collectionView) {
        (void)collectionView;
        return 1;
    }
    virtual int numberOfItemsInSection(UICollectionView& collectionView, int section) = 0;
    virtual std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                                const IndexPath& indexPath) = 0;
    virtual std::shared_ptr<UICollectionReusableView> viewForSupplementaryElementOfKind(
        UICollectionView& collectionView, std::string_view kind, const IndexPath& indexPath) {
        (void)collectionView, (void)kind, (void)indexPath;
        return nullptr;
    }
};

// What a collection view tells and asks its delegate; every member optional.
class UICollectionViewDelegate : public UIScrollViewDelegate {
public:
    virtual bool shouldHighlightItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
        return true;
    }
    // A finger went down on the item (after should-highlight agreed) and
    // lifted again.
    virtual void didHighlightItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
    }
    virtual void didUnhighlightItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
    }
    virtual bool shouldSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
        return true;
    }
    virtual void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
    }
    virtual bool shouldDeselectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
        return true;
    }
    virtual void didDeselectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) {
        (void)collectionView, (void)indexPath;
    }
    virtual void willDisplay(UICollectionView& collectionView, UICollectionViewCell& cell,
                             const IndexPath& indexPath) {
        (void)collectionView, (void)cell, (void)indexPath;
    }
    virtual void didEndDisplaying(UICollectionView& collectionView, UICollectionViewCell& cell,
                                  const IndexPath& indexPath) {
        (void)collectionView, (void)cell, (void)indexPath;
    }
};

// A scroll view of items placed by a layout object.
//
// Registration and reuse work as in UITableView: a factory (or nib name)
// per reuse identifier for cells, and per kind and identifier for
// supplementary views; dequeuing an unregistered identifier throws
// std::logic_error naming it. Cells leaving the visible range go to a pool;
// a pooled cell is handed out again after prepareForReuse.
//
// The layout is prepared when it was invalidated (first use, reloadData,
// updates, invalidateLayout, a change of size), then the collection view
// asks it for the elements in the viewport (the bounds, or the screen's size
// while the view has none) and asks the data source for those cells and
// supplementary views, calling willDisplay. cellForItem answers for
// visible items only.
//
// Updates (insert/delete/reload of items, alone or in performBatchUpdates)
// are checked against the data source's new counts: a section whose count
// does not add up throws std::logic_error and leaves the view as it was.
// After an update the visible cells are asked for again and the selection
// is cleared (the table view keeps and moves both). scrollToItem past
// the known items throws std::out_of_range.
//
// Main thread only.
class UICollectionView : public UIScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<UICollectionViewCell>()>;
    using SupplementaryFactory = std::function<std::shared_ptr<UICollectionReusableView>()>;

    UICollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);
    ~UICollectionView() override;

    std::shared_ptr<UICollectionViewLayout> collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<UICollectionViewLayout> layout, bool animated = false);

    void setDataSource(std::weak_ptr<UICollectionViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
    std::shared_ptr<UICollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(std::weak_ptr<UICollectionViewDelegate> delegate);
    std::shared_ptr<UICollectionViewDelegate> delegate() const { return collectionDelegate_.lock(); }

    // --- registration and reuse
    void registerCell(CellFactory factory, const std::string& reuseIdentifier);
    template <class Cell>
    void registerClass(const std::string& reuseIdentifier) {
        registerCell([] { return std::make_shared<Cell>(); }, reuseIdentifier);
    }
    void registerNib(const std::string& nibName, const std::string& reuseIdentifier);
    void registerSupplementary(SupplementaryFactory factory, std::string_view kind, const std::string& reuseIdentifier);
    // The identifiers registered for cells, and the (kind, identifier) pairs
    // registered for supplementary views, in order; for a test that builds
    // every one.
    std::vector<std::string> cellIdentifiersForTesting() const;
    std::vector<std::pair<std::string, std::string>> supplementaryRegistrationsForTesting() const;
    // Throws std::logic_error naming the identifier when it was never registered.
    std::shared_ptr<UICollectionViewCell> dequeueReusableCell(const std::string& identifier,
                                                              const IndexPath& indexPath);
    std::shared_ptr<UICollectionReusableView> dequeueReusableSupplementaryView(std::string_view kind,
                                                                               const std::string& identifier,
                                                                               const IndexPath& indexPath);

    // --- data
    void reloadData();
    int reloadDataCount() const { return reloadCount_; }
    int numberOfSections();
    // 0 for a section that does not exist.
    int numberOfItems(int inSection);

    // --- visibility
    std::shared_ptr<UICollectionViewCell> cellForItem(const IndexPath& indexPath) const;
    std::vector<std::shared_ptr<UICollectionViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleItems() const;
    std::optional<IndexPath> indexPath(const UICollectionViewCell& cell) const;
    std::optional<IndexPath> indexPathForItem(CGPoint point);
    std::shared_ptr<UICollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath);
    std::shared_ptr<UICollectionReusableView> supplementaryView(std::string_view kind, const IndexPath& indexPath) const;
    // The index paths of the supplementary views of `kind` shown now, in order.
    std::vector<IndexPath> indexPathsForVisibleSupplementaryElements(std::string_view kind) const;
    // The decoration view of `kind` shown at the index path, or null.
    std::shared_ptr<UICollectionReusableView> decorationView(std::string_view kind, const IndexPath& indexPath) const;
    // Throws std::out_of_range for an item past the known items.
    void scrollToItem(const IndexPath& indexPath, UICollectionViewScrollPosition position, bool animated);

    std::shared_ptr<UIView> backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<UIView> view);

    // --- selection
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    std::vector<IndexPath> indexPathsForSelectedItems() const { return {selected_.begin(), selected_.end()}; }
    // Selects without asking the delegate; none clears the selection. An
    // item that does not exist is ignored.
    void selectItem(const std::optional<IndexPath>& indexPath, bool animated, UICollectionViewScrollPosition position);
    void deselectItem(const IndexPath& indexPath, bool animated);
    // Harness: the user taps the item (should-highlight, did-highlight and
    // did-unhighlight, should-select,
    // deselection of the previous item, selection, did-select; a tap on a
    // selected item of a multiple-selection view deselects it). False when
    // nothing was selected or deselected. A view whose items stand for
    // something else of its own (a calendar's days) takes the tap its way.
    virtual bool userSelectItem(const IndexPath& indexPath);

    // --- updates
    void insertItems(const std::vector<IndexPath>& indexPaths);
    void deleteItems(const std::vector<IndexPath>& indexPaths);
    void reloadItems(const std::vector<IndexPath>& indexPaths);
    void insertSections(const std::vector<int>& sections);
    void deleteSections(const std::vector<int>& sections);
    void reloadSections(const std::vector<int>& sections);
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = nullptr);

    void layoutSubviews() override;
    // Called by the layout when it is invalidated.
    void layoutDidInvalidate();

protected:
    void boundsDidChange(const CGRect& old) override;

private:
    struct Pending {
        std::set<IndexPath> insertItems, deleteItems, reloadItems;
        std::set<int> insertSections, deleteSections, reloadSections;
    };

    void ensureLoaded();
    void loadCounts();
    void prepareLayoutIfNeeded();
    void updateVisible();
    void layOutShownView(UICollectionReusableView& view, bool fresh);
    void recycleCell(const IndexPath& indexPath, const std::shared_ptr<UICollectionViewCell>& cell);
    void recycleAll();
    void applyPending(Pending pending);
    void invalidateOwnLayout(bool everything, bool dataSourceCounts);
    void updateDecorations(const std::vector<std::shared_ptr<UICollectionViewLayoutAttributes>>& elements);
    void noteUpdate();
    bool validItem(const IndexPath& p) const;

    std::shared_ptr<UICollectionViewLayout> layout_;
    std::weak_ptr<UICollectionViewDataSource> dataSource_;
    std::weak_ptr<UICollectionViewDelegate> collectionDelegate_;
    std::map<std::string, CellFactory> cellFactories_;
    std::map<std::pair<std::string, std::string>, SupplementaryFactory> supplementaryFactories_;
    std::map<std::string, std::vector<std::shared_ptr<UICollectionViewCell>>> cellPool_;
    std::map<std::pair<std::string, std::string>, std::vector<std::shared_ptr<UICollectionReusableView>>> viewPool_;
    std::map<IndexPath, std::shared_ptr<UICollectionViewCell>> visible_;
    std::map<std::pair<std::string, IndexPath>, std::shared_ptr<UICollectionReusableView>> visibleSupplementary_;
    std::vector<int> counts_;
    std::set<IndexPath> selected_;
    bool loaded_ = false;
    bool updatingVisible_ = false;
    int reloadCount_ = 0;
    int batchDepth_ = 0;
    Pending pending_;
    std::shared_ptr<UIView> backgroundView_;
    std::map<std::pair<std::string, IndexPath>, std::shared_ptr<UICollectionReusableView>> visibleDecorations_;
    std::map<std::string, std::vector<std::shared_ptr<UICollectionReusableView>>> decorationPool_;
};
