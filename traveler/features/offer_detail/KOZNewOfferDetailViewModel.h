#pragma once

#include "platform/foundation/values/Object.h"

#include <cstdint>
#include <functional>
#include <memory>

class KOZCityProtocol;
class KOZCountryProtocol;
struct KOZNewOfferDetailDetailItemDestination;
class KOZErrorData;
class KOZGuideProtocol;
class KOZOfferDetailProtocol;
class KOZOfferLeastProtocol;
class KOZOfferProtocol;
class TableViewDataSource;
class UITableView;
class UIView;

// The model behind the offer detail screen: it loads the offer's detail
// (GET /offers/<id>, once), reports its loading state and builds the
// screen's table (ten sections, see KOZNewOfferDetailSections.cpp) from the
// card-level offer at once and again from the detail when it arrives.
//
// The screen hands its handlers in at creation; the rows the model builds
// reach them through this model, held weakly, so a row outliving the model
// calls nothing. The request's completion holds the model weakly too: a
// screen closed before the answer gets no callback. Main thread only.
class KOZNewOfferDetailViewModel : public Object {
public:
    enum class State { notLoaded, isLoading, loaded };

    struct Handlers {
        // After a loaded detail with an offer, once the sections are rebuilt.
        std::function<void(const std::shared_ptr<KOZOfferDetailProtocol>&)> success;
        // The request's failure (the request layer has already handled the
        // common errors); the table keeps what it showed.
        std::function<void(const KOZErrorData&)> failure;
        // A recommended offer was chosen.
        std::function<void(const std::shared_ptr<KOZOfferLeastProtocol>&)> pushOfferDetailHandler;
        // The offer's place was touched: its country and, when known, city.
        std::function<void(const std::shared_ptr<KOZCountryProtocol>&, const std::shared_ptr<KOZCityProtocol>&)>
            touchedLocationHandler;
        std::function<void(const std::shared_ptr<KOZGuideProtocol>&)> messageToGuideHandler;
        // Every change of state after creation, with the new state.
        std::function<void(State)> changeStateHandler;
        std::function<void()> pushMoreReviewsHandler;
        // The instant-booking explanation was asked for from that view.
        std::function<void(const std::shared_ptr<UIView>&)> presentAboutInstantBookingLayerHandler;
        // A detail item link was tapped (after its click event): the page
        // to open.
        std::function<void(const KOZNewOfferDetailDetailItemDestination&)> openDetailItemHandler;
    };

    // Shows at once what the card-level offer allows, then loads its detail.
    static std::shared_ptr<KOZNewOfferDetailViewModel> make(const std::shared_ptr<KOZOfferLeastProtocol>& offer,
                                                            std::shared_ptr<UITableView> tableView,
                                                            Handlers handlers);
    // Shows nothing until the detail of `offerID` has loaded.
    static std::shared_ptr<KOZNewOfferDetailViewModel> make(std::int64_t offerID, std::shared_ptr<UITableView> tableView,
                                                            Handlers handlers);

    State state() const { return state_; }
    // The offer the table was last built from; null before the first build.
    const std::shared_ptr<KOZOfferProtocol>& offer() const { return offer_; }
    const std::shared_ptr<TableViewDataSource>& tableViewDataSource() const { return dataSource_; }
    const std::shared_ptr<UITableView>& tableView() const { return tableView_; }
    const Handlers& handlers() const { return handlers_; }

    // Rebuilds every section from the detail's offer when the detail has
    // one, else from `offer`, stores that offer and reloads the table.
    // Without either nothing changes.
    void updateData(const std::shared_ptr<KOZOfferProtocol>& offer,
                    const std::shared_ptr<KOZOfferDetailProtocol>& detail);

    // Loads nothing; make() is the way in. Made with std::make_shared, so
    // that the rows can reach the model.
    KOZNewOfferDetailViewModel(std::shared_ptr<UITableView> tableView, Handlers handlers);

    // Asks for the detail again, as make() did (a screen coming back to a
    // page whose load failed).
    void requestAgain() { requestOfferDetail(offerID_); }

private:
    void setState(State state);
    void requestOfferDetail(std::int64_t offerID);

    State state_ = State::notLoaded;
    std::int64_t offerID_ = 0;
    std::shared_ptr<KOZOfferProtocol> offer_;
    std::shared_ptr<UITableView> tableView_;
    std::shared_ptr<TableViewDataSource> dataSource_;
    Handlers handlers_;
};
