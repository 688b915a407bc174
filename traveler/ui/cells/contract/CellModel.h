#pragma once

#include "platform/foundation/values/Geometry.h"
#include "platform/foundation/values/Variant.h"
#include "platform/ui/lists/IndexPath.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class UITableView;
class UITableViewCell;
class UICollectionView;
class UICollectionViewCell;

// What every cell model offers: one table row or collection item that names
// the cell class drawing it (its reuse identifier, the class name), produces
// that cell for a position and hands itself to it. Class models are shared
// by their section and the cell they were last given to (made with
// std::make_shared, so they can hand themselves out); value models are
// copied into their cell. A model never keeps its cell alive.
//
// The editable and movable flags default to false and the prefetch hooks do
// nothing; no model of ours changes them but the sign-up inputs. Main thread
// only.
class CellModel : public std::enable_shared_from_this<CellModel> {
public:
    virtual ~CellModel() = default;

    std::string reuseIdentifier;
    bool selected = false;

    virtual bool isEditable() const { return false; }
    virtual bool isMovable() const { return false; }
    virtual void prefetch() {}
    virtual void cancelPrefetch() {}

protected:
    CellModel() = default;
    explicit CellModel(std::string reuseIdentifier, bool selected = false)
        : reuseIdentifier(std::move(reuseIdentifier)), selected(selected) {}
    CellModel(const CellModel&) = default;
    CellModel& operator=(const CellModel&) = default;

    // This model as T, shared with its owners; null for a model that no
    // shared_ptr owns (which then configures nothing).
    template <class T>
    std::shared_ptr<T> sharedSelf() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
};

// A model of one table row.
class TableViewCellModel : public CellModel {
public:
    // Dequeues, casts, configures and returns the row's cell.
    virtual std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) = 0;

    // The cell reusable under this model's identifier for the row, as it
    // comes: neither cast nor configured (a reused cell still shows its
    // earlier row until the caller configures it). An identifier never
    // registered is a programming error the table reports.
    std::shared_ptr<UITableViewCell> cell(UITableView& tableView, const IndexPath& indexPath) const;

protected:
    using CellModel::CellModel;

    // The dequeued cell as the model's own cell class. A registration that
    // makes another class is a programming error: std::logic_error naming
    // the identifier.
    template <class Cell>
    std::shared_ptr<Cell> dequeue(UITableView& tableView, const IndexPath& indexPath) const {
        auto cell = std::dynamic_pointer_cast<Cell>(this->cell(tableView, indexPath));
        if (!cell) throw std::logic_error("cell registered as \"" + reuseIdentifier + "\" is of another class");
        return cell;
    }
};

// A model of one collection item.
class CollectionViewCellModel : public CellModel {
public:
    virtual std::shared_ptr<UICollectionViewCell> cellForCollectionView(UICollectionView& collectionView,
                                                                        const IndexPath& indexPath) = 0;

protected:
    using CellModel::CellModel;

    std::shared_ptr<UICollectionViewCell> cell(UICollectionView& collectionView, const IndexPath& indexPath) const;

    template <class Cell>
    std::shared_ptr<Cell> dequeue(UICollectionView& collectionView, const IndexPath& indexPath) const {
        auto cell = std::dynamic_pointer_cast<Cell>(this->cell(collectionView, indexPath));
        if (!cell) throw std::logic_error("cell registered as \"" + reuseIdentifier + "\" is of another class");
        return cell;
    }
};

// A model that carries the insets its cell keeps between its edges and its
// content.
class Insetable {
public:
    virtual ~Insetable() = default;
    UIEdgeInsets inset;

protected:
    Insetable() = default;
    explicit Insetable(const UIEdgeInsets& inset) : inset(inset) {}
    Insetable(const Insetable&) = default;
    Insetable& operator=(const Insetable&) = default;
};

// A model that carries a named tap action and its arguments, for the screen
// to read when the row is tapped.
class ActionValues {
public:
    virtual ~ActionValues() = default;
    std::optional<std::string> action;
    std::optional<Variant::Map> values;

protected:
    ActionValues() = default;
    ActionValues(std::optional<std::string> action, std::optional<Variant::Map> values)
        : action(std::move(action)), values(std::move(values)) {}
    ActionValues(const ActionValues&) = default;
    ActionValues& operator=(const ActionValues&) = default;
};
