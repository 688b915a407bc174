#pragma once

#include "platform/ui/lists/IndexPath.h"
#include "platform/ui/lists/internal/LazyPrefixSums.h"
#include "platform/ui/views/UIScrollView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class UITableView;
class UITableViewCell;
class UITableViewHeaderFooterView;
class UITableViewRowAction;

enum class UITableViewStyle { plain, grouped };
enum class UITableViewRowAnimation { fade, right, left, top, bottom, none, middle, automatic };
enum class UITableViewScrollPosition { none, top, middle, bottom };
enum class UITableViewCellSeparatorStyle { none, singleLine };
// `delete_` is the phone's `.delete`, renamed because `delete` is a C++ keyword.
// The raw values are the phone's.
enum class UITableViewCellEditingStyle { none = 0, delete_ = 1, insert = 2 };

// A height that the table works out itself: a row of automatic height takes
// the height its cell's content fits once it is laid out, and stands at its
// estimate (44 without one) until then; a header or footer takes what its
// view fits (UITableView below).
inline constexpr CGFloat UITableViewAutomaticDimension = -1;

// Where a table gets its counts and cells. Counts and cells are required;
// the rest have the platform's default answers.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual int numberOfSections(UITableView& tableView) {
        (void)tableView;
        return 1;
    }
    virtual int numberOfRowsInSection(UITableView& tableView, int section) = 0;
    virtual std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView, const IndexPath& indexPath) = 0;
    virtual std::optional<std::string> titleForHeaderInSection(UITableView& tableView, int section) {
        (void)tableView, (void)section;
        return std::nullopt;
    }
    virtual std::optional<std::string> titleForFooterInSection(UITableView& tableView, int section) {
        (void)tableView, (void)section;
        return std::nullopt;
    }
    virtual bool canEditRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return false;
    }
    // The user confirmed the row's editing control (the delete button of an
    // editing table, the insert button); the table changes nothing itself.
    virtual void commitEditingStyle(UITableView& tableView, UITableViewCellEditingStyle editingStyle,
                                    const IndexPath& indexPath) {
        (void)tableView, (void)editingStyle, (void)indexPath;
    }
};

// What a table tells and asks its delegate. Every member is optional; a
// height left unanswered (none) falls back to the table's own property.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    virtual std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> estimatedHeightForRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> heightForHeaderInSection(UITableView& tableView, int section) {
        (void)tableView, (void)section;
        return std::nullopt;
    }
    virtual std::optional<CGFloat> heightForFooterInSection(UITableView& tableView, int section) {
        (void)tableView, (void)section;
        return std::nullopt;
    }
    virtual std::shared_ptr<UIView> viewForHeaderInSection(UITableView& tableView, int section) {
        (void)tableView, (void)section;
        return nullptr;
    }
    virtual std::shared_ptr<UIView> viewForFooterInSection(UITableView& tableView, int section) {
        (void)tableView, (void)section;
        return nullptr;
    }
    virtual void willDisplay(UITableView& tableView, UITableViewCell& cell, const IndexPath& indexPath) {
        (void)tableView, (void)cell, (void)indexPath;
    }
    virtual void didEndDisplaying(UITableView& tableView, UITableViewCell& cell, const IndexPath& indexPath) {
        (void)tableView, (void)cell, (void)indexPath;
    }
    virtual bool shouldHighlightRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return true;
    }
    virtual void didHighlightRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
    }
    virtual void didUnhighlightRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
    }
    // The row to select instead, or none to refuse.
    virtual std::optional<IndexPath> willSelectRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        return indexPath;
    }
    virtual void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
    }
    virtual std::optional<IndexPath> willDeselectRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView;
        return indexPath;
    }
    virtual void didDeselectRowAt(UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
    }
    // The buttons a swipe on an editable row reveals, in order; none offers
    // no swipe.
    virtual std::optional<std::vector<std::shared_ptr<UITableViewRowAction>>> editActionsForRowAt(
        UITableView& tableView, const IndexPath& indexPath) {
        (void)tableView, (void)indexPath;
        return std::nullopt;
    }
};

// A vertical list of sections of rows over a scroll view.
//
// Cells come from registrations: a factory (or a nib name) per reuse
// identifier. Cells that leave the visible range, and every visible cell on
// reloadData, go to a pool per identifier; dequeue hands a pooled cell out
// again after prepareForReuse, else makes a new one. Dequeuing an
// identifier that was never registered is a programming error: the
// index-path form throws std::logic_error naming the identifier (the phone
// stops the process there); the form without an index path gives null.
//
// The visible range is the rows whose frames meet the viewport: the
// bounds' height, or `defaultViewportHeight` while the table has no height,
// capped at `visibleRowLimit` rows when that is set. reloadData (and the
// first layout of a table that never loaded) asks the data source for the
// counts and for the cells of that range, calling willDisplay for each;
// scrolling asks for the rows that come into range, which is what drives
// load-more. cellForRow answers for visible rows only.
//
// Row heights: the delegate's answer, else rowHeight, asked for every row
// when the table loads or reloads and for the rows an update inserts or
// reloads. An automatic row takes the height its cell's content fits at the
// table's width (UITableViewCell's fitting: its content view's constraints
// and the frames of what it places by frame, else its built-in labels),
// measured when the row is laid out: a row not yet laid out stands at its
// estimate, and once measured keeps its height, through reloads (by its
// place) and updates (moving with its row; a deleted or reloaded row's goes
// with it), until it is laid out again. A layout pass measures only the rows
// it shows, in one walk from the top, and reads positions only near them;
// only the sections it meets hold their header and footer views in the
// table: a screen costs the same at any length, in rows and in sections.
// A measured row moves the rows below it and the content size;
// one that begins above the top of what is shown moves the offset with it,
// so what the user looks at stays put. After a load, a reload, an update or
// a width change the offset lies between the top inset and the content's
// end. A width change fits the rows on screen again and keeps the row at the
// top of the screen there; a height measured at the old width stands for its
// row until the row is laid out again. An automatic header or footer with a
// view takes the height the view fits by a row's rule, else its estimate,
// else a titled one's standard height. contentSize is the table header,
// every section's header, rows and footer, and the table footer, stacked; a
// grouped table without a header view keeps the phone's 35 points of room
// above its first section in the header's place.
//
// Updates: insert/delete/reload of rows and sections, alone or between
// beginUpdates/endUpdates (or in performBatchUpdates), are checked against
// the data source's new counts when the outermost batch ends; an update
// that does not add up throws std::logic_error and leaves the table as it
// was. Deletes and reloads name rows before the update, inserts rows after
// it, as on the phone. Visible cells of rows that survive are kept; new and
// reloaded rows are asked for, and so are new and reloaded sections' headers
// and footers. An update that changes nothing (beginUpdates then endUpdates)
// asks every height again, the phone's way of letting rows take new heights
// in place. scrollToRow past the known rows throws
// std::out_of_range.
//
// Main thread only.
class UITableView : public UIScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<UITableViewCell>()>;
    using HeaderFooterFactory = std::function<std::shared_ptr<UITableViewHeaderFooterView>()>;
    static constexpr CGFloat defaultViewportHeight = 667;

    UITableView() = default;
    explicit UITableView(const CGRect& frame, UITableViewStyle style = UITableViewStyle::plain)
        : UIScrollView(frame), style_(style) {}

    UITableViewStyle style() const { return style_; }

    void setDataSource(std::weak_ptr<UITableViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(std::weak_ptr<UITableViewDelegate> delegate);
    std::shared_ptr<UITableViewDelegate> delegate() const { return tableDelegate_.lock(); }

    // --- registration and reuse
    void registerCell(CellFactory factory, const std::string& reuseIdentifier);
    template <class Cell>
    void registerClass(const std::string& reuseIdentifier) {
        registerCell([] { return std::make_shared<Cell>(); }, reuseIdentifier);
    }
    // Cells made from the nib of that name (UINib's registry); a name that is
    // not registered there fails when a cell is made, naming it.
    void registerNib(const std::string& nibName, const std::string& reuseIdentifier);
    void registerHeaderFooter(HeaderFooterFactory factory, const std::string& reuseIdentifier);
    bool isRegistered(const std::string& reuseIdentifier) const { return factories_.contains(reuseIdentifier); }
    // The identifiers registered for cells and for header and footer views,
    // in order; for a test that builds every one.
    std::vector<std::string> cellIdentifiersForTesting() const;
    std::vector<std::string> headerFooterIdentifiersForTesting() const;

    // Throws std::logic_error naming the identifier when it was never registered.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& identifier, const IndexPath& indexPath);
    // Null when nothing is pooled and nothing is registered for the identifier.
    std::shared_ptr<UITableViewCell> dequeueReusableCell(const std::string& identifier);
    std::shared_ptr<UITableViewHeaderFooterView> dequeueReusableHeaderFooterView(const std::string& identifier);

    // --- data
    void reloadData();
    int reloadDataCount() const { return reloadCount_; }
    int numberOfSections();
    // 0 for a section that does not exist.
    int numberOfRows(int inSection);
    // The sections of the last load, without loading (0 before the first):
    // what a reader of the table's views counts without making cells.
    int loadedNumberOfSections() const { return static_cast<int>(counts_.size()); }

    // --- geometry and visibility
    CGFloat rowHeight = 44;
    CGFloat estimatedRowHeight = 0;
    CGFloat sectionHeaderHeight = UITableViewAutomaticDimension;
    CGFloat sectionFooterHeight = UITableViewAutomaticDimension;
    CGFloat estimatedSectionHeaderHeight = 0;
    CGFloat estimatedSectionFooterHeight = 0;
    // At most this many rows count as visible (from the first visible one).
    std::optional<int> visibleRowLimit;

    // Null when the row is not visible.
    std::shared_ptr<UITableViewCell> cellForRow(const IndexPath& indexPath) const;
    std::optional<IndexPath> indexPath(const UITableViewCell& cell) const;
    std::optional<IndexPath> indexPathForRow(CGPoint point) const;
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::vector<IndexPath> indexPathsForVisibleRows() const;
    // A zero rectangle for a row that does not exist.
    CGRect rectForRow(const IndexPath& indexPath) const;
    CGRect rectForHeader(int inSection) const;
    CGRect rectForFooter(int inSection) const;
    // The view the delegate gave the section, at its place; only those of
    // the sections the viewport meets are in the table.
    std::shared_ptr<UIView> headerView(int forSection) const;
    std::shared_ptr<UIView> footerView(int forSection) const;

    std::shared_ptr<UIView> tableHeaderView() const { return tableHeaderView_; }
    void setTableHeaderView(std::shared_ptr<UIView> view);
    std::shared_ptr<UIView> tableFooterView() const { return tableFooterView_; }
    void setTableFooterView(std::shared_ptr<UIView> view);
    std::shared_ptr<UIView> backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<UIView> view);

    UITableViewCellSeparatorStyle separatorStyle = UITableViewCellSeparatorStyle::singleLine;
    std::optional<UIColor> separatorColor;
    UIEdgeInsets separatorInset{0, 15, 0, 0};

    // Throws std::out_of_range for a row past the known rows. Unanimated,
    // the row lands at `position` as the rows the scroll shows measure.
    void scrollToRow(const IndexPath& indexPath, UITableViewScrollPosition position, bool animated);

    // --- selection
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const;
    // Selects without asking the delegate, as code does; none clears the
    // selection. A row that does not exist is ignored.
    void selectRow(const std::optional<IndexPath>& indexPath, bool animated, UITableViewScrollPosition position);
    void deselectRow(const IndexPath& indexPath, bool animated);
    // Harness: the user taps the row. Highlight, will-select (which may
    // redirect or refuse), deselection of the previous row, selection,
    // did-select. False when the tap selected nothing (selection off, a row
    // that does not exist, the delegate refused).
    bool userSelectRow(const IndexPath& indexPath);
    // Harness: the user swipes the row. The actions the delegate offers when
    // the row exists and the data source lets it be edited; empty otherwise.
    std::vector<std::shared_ptr<UITableViewRowAction>> userSwipeRow(const IndexPath& indexPath);
    // Harness: the user swipes the row and presses action `index`. False when
    // there is no such action.
    bool userTriggerRowAction(const IndexPath& indexPath, std::size_t index);
    // Harness: the user confirms the row's editing control with `style`: the
    // data source is told to commit it when the row exists and may be
    // edited. False otherwise, and for the style none (no control to press).
    bool userCommitEditing(const IndexPath& indexPath, UITableViewCellEditingStyle style);

    // --- updates
    void beginUpdates();
    // Throws std::logic_error when the update does not add up.
    void endUpdates();
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = nullptr);
    void insertRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation animation);
    void deleteRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation animation);
    void reloadRows(const std::vector<IndexPath>& indexPaths, UITableViewRowAnimation animation);
    void insertSections(const std::vector<int>& sections, UITableViewRowAnimation animation);
    void deleteSections(const std::vector<int>& sections, UITableViewRowAnimation animation);
    void reloadSections(const std::vector<int>& sections, UITableViewRowAnimation animation);
    // The animation kind of the last applied update; for tests.
    std::optional<UITableViewRowAnimation> lastUpdateAnimationForTesting() const { return lastAnimation_; }
    int appliedUpdateCount() const { return appliedUpdates_; }

    bool isEditing() const { return editing_; }
    void setEditing(bool editing, bool animated = false) {
        (void)animated;
        editing_ = editing;
    }

    void layoutSubviews() override;

protected:
    void boundsDidChange(const CGRect& old) override;

private:
    struct Pending {
        std::set<IndexPath> insertRows, deleteRows, reloadRows;
        std::set<int> insertSections, deleteSections, reloadSections;
        std::optional<UITableViewRowAnimation> animation;
        bool empty() const {
            return insertRows.empty() && deleteRows.empty() && reloadRows.empty() && insertSections.empty() &&
                   deleteSections.empty() && reloadSections.empty();
        }
    };
    // A section's header and footer heights, its rows' heights and where
    // each begins within it, and whether each row sizes itself and has
    // been measured. A measured height moves with its row through updates.
    struct SectionLayout {
        CGFloat headerHeight = 0, footerHeight = 0;
        LazyPrefixSums rows;
        std::vector<char> automatic, measured;
        CGFloat total() const { return headerHeight + rows.total() + footerHeight; }
    };

    // The row exists and its data source lets it be edited.
    bool isEditableRow(const IndexPath& indexPath);
    void loadCounts();
    void ensureLoaded();
    // Every section's header, rows and footer from the delegate's answers,
    // keeping the measured heights of rows that are still there
    // (UITableViewGeometry.cpp).
    void computeLayout();
    SectionLayout sectionLayout(int section, UITableViewDelegate* delegate, const SectionLayout* kept);
    void resolveRow(SectionLayout& layout, const IndexPath& path, UITableViewDelegate* delegate, bool keepMeasured);
    void resolveHeaderAndFooter(int section, UITableViewDelegate* delegate);
    // The sections' totals after the sections changed in number or size.
    void restackSections();
    void restackSection(int section);
    void sizeContent();
    CGFloat sectionY(int section) const;
    CGFloat rowY(int section, int row) const;
    CGFloat tableHeaderHeight() const;
    // The section that holds `y`: the last one beginning at or above it.
    int sectionAt(CGFloat y) const;
    // Lays out the rows the viewport meets; `measureShown` measures every
    // automatic row among them again (after a reload or an update), else
    // only the rows that come into view.
    void updateVisibleCells(bool measureShown);
    // A measured row moves the rows after it, which may bring others into
    // view or take them out; each row is measured once a pass, top down, in
    // one walk that goes on from the row measured.
    void placeVisibleCells(bool measureShown, std::set<IndexPath>& measured);
    void resizeRows(const std::map<IndexPath, CGFloat>& heights);
    // The offset within the content again: between the top inset and the
    // content's end.
    void keepOffsetInContent();
    // The offset that shows the row at `position` as its height stands now,
    // within the content.
    CGFloat offsetShowingRow(const IndexPath& indexPath, UITableViewScrollPosition position);
    CGFloat estimateForRow(const IndexPath& indexPath, UITableViewDelegate* delegate);
    std::vector<IndexPath> rowsInViewport() const;
    // The first row after `after` (none: from the top) that the viewport meets.
    std::optional<IndexPath> nextRowInViewport(const std::optional<IndexPath>& after) const;
    void recycle(const IndexPath& indexPath, const std::shared_ptr<UITableViewCell>& cell);
    std::shared_ptr<UITableViewCell> makeCell(const std::string& identifier);
    void noteUpdate(UITableViewRowAnimation animation);
    // UITableViewUpdates.cpp.
    void applyPending(Pending pending);
    CGFloat resolvedHeaderHeight(int section, bool header);
    void positionHeaderAndFooterViews();

    UITableViewStyle style_ = UITableViewStyle::plain;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> tableDelegate_;
    std::map<std::string, CellFactory> factories_;
    std::map<std::string, HeaderFooterFactory> headerFooterFactories_;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>> pool_;
    std::map<IndexPath, std::shared_ptr<UITableViewCell>> visible_;
    std::map<int, std::shared_ptr<UIView>> headerViews_, footerViews_;
    // The header and footer views the last placing put in the table.
    std::vector<std::shared_ptr<UIView>> shownSectionViews_;
    std::vector<int> counts_;
    std::vector<SectionLayout> layout_;
    // Each section's total height, stacked below the table header.
    LazyPrefixSums sections_;
    bool loaded_ = false;
    bool updatingVisible_ = false;
    int reloadCount_ = 0;
    std::set<IndexPath> selected_;
    int updateDepth_ = 0;
    Pending pending_;
    std::optional<UITableViewRowAnimation> lastAnimation_;
    int appliedUpdates_ = 0;
    bool editing_ = false;
    std::shared_ptr<UIView> tableHeaderView_, tableFooterView_, backgroundView_;
};
