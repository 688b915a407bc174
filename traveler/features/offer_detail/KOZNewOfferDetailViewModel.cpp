/*
 * Fetches an offer's detail and turns the answer into state changes, handler calls and table
 * rebuilds. Given an offer, make() fills the table from it before asking for the detail; given an
 * ID, it asks straight away. The completion sets the loaded state first, then either reports the
 * failure or runs updateData() followed by the success handler. Requests start in make(), not in
 * the constructor, because shared_from_this() needs a shared_ptr that already owns the model.
 */
#include "traveler/features/offer_detail/KOZNewOfferDetailViewModel.h"

#include "platform/ui/lists/UITableView.h"
#include "platform/ui/lists/UITableViewCell.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/features/offer_detail/KOZNewOfferDetailSeparators.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/models/catalogue/KOZOfferDetail.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/endpoints/KOZRequestCatalogue.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

std::shared_ptr<UITableViewCell> KOZNewOfferDetailNotNeededDataModel::cellForTableView(UITableView& tableView,
                                                                                      const IndexPath& indexPath) {
    auto cell = this->cell(tableView, indexPath);
    if (cell) cell->selectionStyle = UITableViewCellSelectionStyle::none;
    return cell;
}

// dataSource_ is built from the member because the parameter has already been moved from; this
// works only while tableView_ is declared before dataSource_.
KOZNewOfferDetailViewModel::KOZNewOfferDetailViewModel(std::shared_ptr<UITableView> tableView, Handlers handlers)
    : tableView_(std::move(tableView)), dataSource_(TableViewDataSource::make(tableView_)),
      handlers_(std::move(handlers)) {}

std::shared_ptr<KOZNewOfferDetailViewModel> KOZNewOfferDetailViewModel::make(
    const std::shared_ptr<KOZOfferLeastProtocol>& offer, std::shared_ptr<UITableView> tableView, Handlers handlers) {
    auto model = std::make_shared<KOZNewOfferDetailViewModel>(std::move(tableView), std::move(handlers));
    // Without an offer there is no ID to ask for, so the model stays in notLoaded and no request
    // goes out.
    if (!offer) return model;
    model->updateData(KOZOffer::make(*offer), nullptr);
    model->requestOfferDetail(offer->ID());
    return model;
}

std::shared_ptr<KOZNewOfferDetailViewModel> KOZNewOfferDetailViewModel::make(std::int64_t offerID,
                                                                            std::shared_ptr<UITableView> tableView,
                                                                            Handlers handlers) {
    auto model = std::make_shared<KOZNewOfferDetailViewModel>(std::move(tableView), std::move(handlers));
    model->requestOfferDetail(offerID);
    return model;
}

void KOZNewOfferDetailViewModel::setState(State state) {
    state_ = state;
    if (handlers_.changeStateHandler) handlers_.changeStateHandler(state);
}

void KOZNewOfferDetailViewModel::requestOfferDetail(std::int64_t offerID) {
    offerID_ = offerID;
    setState(State::isLoading);
    std::weak_ptr<KOZNewOfferDetailViewModel> weak =
        std::static_pointer_cast<KOZNewOfferDetailViewModel>(shared_from_this());
    KOZRequest::offers::ID(offerID, std::nullopt, [weak](const KOZRequestResult<KOZOfferDetail>& result) {
        // Here loaded means the request has ended, failed or not. It is announced before
        // updateData(), so a state handler still finds the previous offer in offer().
        if (auto self = weak.lock()) self->setState(State::loaded);
        if (!result) {
            auto self = weak.lock();
            if (self && self->handlers_.failure) self->handlers_.failure(result.error());
            return;
        }
        const std::shared_ptr<KOZOfferDetailProtocol> detail = *result;
        const auto offer = detail ? detail->offer() : nullptr;
        if (!offer) return;
        // Posted before the model is locked, so the event goes out even when the model is already
        // gone.
        KOZStatistics::event(KOZStatistics::event::contentView{offer}).post();
        auto self = weak.lock();
        if (!self) return;
        self->updateData(offer, detail);
        if (self->handlers_.success) self->handlers_.success(detail);
    });
}
