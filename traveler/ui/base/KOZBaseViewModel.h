#pragma once

#include "platform/foundation/values/Object.h"
#include "traveler/config/vocabulary/RequestState.h"

#include <functional>
#include <memory>

class TableViewDataSource;
class UITableView;

// What every table view model offers: building its data source's sections,
// and refreshing its rows from its current data.
class KOZBaseViewModelProtocol {
public:
    virtual ~KOZBaseViewModelProtocol() = default;
    virtual void updateNewValue() = 0;
    virtual void setupDataSource() = 0;
};

// The base of the view models that feed one table: it owns the table's data
// source and the screen's request state, and tells the screen of every
// assignment of that state, synchronously, the same value again included.
//
// Made with make(): the data source is made for the table, then the
// subclass's setupDataSource() runs once (after its own constructor, so it
// may use its own fields). The table itself is not kept. The data source's
// type is the cell kit's TableViewDataSource, which the caller of make()
// includes (this layer sits under the kit). The screen's handler should
// capture the screen weakly. Main thread only.
class KOZBaseViewModel : public Object {
public:
    ~KOZBaseViewModel() override = default;

    // Makes a view model of type T from T's constructor arguments, then
    // creates its data source and sets it up.
    template <class T, class... Args>
    static std::shared_ptr<T> make(const std::shared_ptr<UITableView>& tableView, Args&&... args) {
        auto model = std::make_shared<T>(std::forward<Args>(args)...);
        using DataSource = typename decltype(model->dataSource)::element_type;
        model->dataSource = DataSource::make(tableView);
        model->setupDataSource();
        return model;
    }

    std::shared_ptr<TableViewDataSource> dataSource;

    RequestState state() const { return state_; }
    void setState(RequestState state);
    std::function<void(RequestState)> updateStateHandlerBlock;

    // Builds the data source's sections; nothing here.
    virtual void setupDataSource() {}

protected:
    KOZBaseViewModel() = default;

private:
    RequestState state_ = RequestState::notLoaded;
};
