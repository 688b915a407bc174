#pragma once

#include "platform/foundation/values/Object.h"
#include "traveler/config/vocabulary/RequestState.h"

#include <functional>
#include <memory>

class CollectionViewDataSource;
class UICollectionView;

// The base of the view models that feed one collection view, the twin of
// KOZBaseViewModel: it owns the collection's data source and the screen's
// request state, and tells the screen of every assignment of that state,
// synchronously, the same value again included.
//
// Made with make(): the data source is made for the collection view, then
// the subclass's setupDataSource() runs once (after its own constructor, so
// it may use its own fields). The collection view itself is not kept. The
// data source's type is the cell kit's CollectionViewDataSource, which the
// caller of make() includes (this layer sits under the kit). The screen's
// handler should capture the screen weakly. Main thread only.
class KOZBaseCollectionViewModel : public Object {
public:
    ~KOZBaseCollectionViewModel() override = default;

    template <class T, class... Args>
    static std::shared_ptr<T> make(const std::shared_ptr<UICollectionView>& collectionView, Args&&... args) {
        auto model = std::make_shared<T>(std::forward<Args>(args)...);
        using DataSource = typename decltype(model->dataSource)::element_type;
        model->dataSource = DataSource::make(collectionView);
        model->setupDataSource();
        return model;
    }

    std::shared_ptr<CollectionViewDataSource> dataSource;

    RequestState state() const { return state_; }
    void setState(RequestState state);
    std::function<void(RequestState)> updateStateHandlerBlock;

    // Builds the data source's sections; nothing here.
    virtual void setupDataSource() {}

protected:
    KOZBaseCollectionViewModel() = default;

private:
    RequestState state_ = RequestState::notLoaded;
};
