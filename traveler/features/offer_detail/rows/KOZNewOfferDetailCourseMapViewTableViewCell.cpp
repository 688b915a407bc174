/*
 * Shows a meeting place on a small map inside a table row. configure() stores the model, has
 * buildMap() create the map on first need and then lets showPlace() move it to the model's
 * location. The cell is the map's delegate, so the map asks viewFor() for the pin's view, and a
 * tap recognizer on the map leads to tapped(). That method opens an action sheet whose choices
 * call the model's handlers. The cell must be owned by a shared_ptr by the time it is configured,
 * since buildMap() uses sharedView().
 */
#include "traveler/features/offer_detail/rows/KOZNewOfferDetailCourseMapViewTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/models/common/KOZCourse.h"

KOZNewOfferDetailCourseMapViewTableViewModel::KOZNewOfferDetailCourseMapViewTableViewModel(
    CellType type, LocationHandler googleMapHandler, LocationHandler appleMapHandler, ClipBoardHandler clipBoardHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailCourseMapViewTableViewCell>()), type(std::move(type)),
      googleMapHandler(std::move(googleMapHandler)), appleMapHandler(std::move(appleMapHandler)),
      clipBoardHandler(std::move(clipBoardHandler)) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailCourseMapViewTableViewModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailCourseMapViewTableViewCell>(tableView, indexPath);
    cell->configure(sharedSelf<KOZNewOfferDetailCourseMapViewTableViewModel>());
    return cell;
}

KOZNewOfferDetailCourseMapViewTableViewCell::KOZNewOfferDetailCourseMapViewTableViewCell()
    : KOZNewOfferDetailTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 180}) {}

void KOZNewOfferDetailCourseMapViewTableViewCell::buildInterface() {
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto contents = std::make_shared<UIView>(CGRect{52, 8, bounds().size.width - 68, 164});
    contents->layer().cornerRadius = 4;
    contents->setClipsToBounds(true);
    contentView()->addSubview(contents);
    contentsView = contents;
}

void KOZNewOfferDetailCourseMapViewTableViewCell::configure(
    const std::shared_ptr<KOZNewOfferDetailCourseMapViewTableViewModel>& newModel) {
    model = newModel;
    if (!model || !model->type.location) return;
    if (state_ == State::notLoaded) buildMap();
    // buildMap() leaves mapView_ null when the contents view is gone. The state then stays
    // notLoaded, so the next configuration tries again.
    if (mapView_) showPlace(*model->type.location);
}

void KOZNewOfferDetailCourseMapViewTableViewCell::buildMap() {
    auto contents = contentsView.lock();
    if (!contents) return;
    mapView_ = std::make_shared<MKMapView>(contents->bounds());
    contents->addSubview(mapView_);
    // The frame above fits only the size at this moment; the constraints keep the map filling its
    // container when that changes.
    makeConstraints(mapView_, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    mapView_->delegate = std::dynamic_pointer_cast<MKMapViewDelegate>(sharedView());
    mapView_->setShowsUserLocation(true);
    mapView_->isScrollEnabled = false;
    mapView_->showsCompass = true;
    mapView_->showsScale = true;
    // The cell owns the map and the map holds the recognizer, so a strong capture here would form
    // a cycle and keep the cell alive for good.
    std::weak_ptr<KOZNewOfferDetailCourseMapViewTableViewCell> weak =
        std::static_pointer_cast<KOZNewOfferDetailCourseMapViewTableViewCell>(sharedView());
    mapView_->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer& recognizer) {
        if (auto self = weak.lock()) self->tapped(&recognizer);
    }));
    state_ = State::loaded;
}

void KOZNewOfferDetailCourseMapViewTableViewCell::showPlace(const KOZLocationProtocol& location) {
    const CLLocationCoordinate2D coordinate{location.lat(), location.lng()};
    // Configuring again with the same coordinate, as a table reload does, neither recentres the
    // map nor replaces the pin.
    if (artwork_ && artwork_->coordinate() == coordinate) return;
    // The distances are full spans, so 500 metres shows about 250 on each side of the pin.
    mapView_->setRegion(MKCoordinateRegionMakeWithDistance(coordinate, regionDistance, regionDistance), true);
    // The old pin has to go before artwork_ is overwritten, as that is the cell's only reference
    // to it; otherwise a reused cell would collect pins.
    if (artwork_) mapView_->removeAnnotation(artwork_);
    artwork_ = std::make_shared<Artwork>("코주나", "만나는 장소", "코주나 제공", coordinate);
    mapView_->addAnnotation(artwork_);
}

void KOZNewOfferDetailCourseMapViewTableViewCell::tapped(UIGestureRecognizer* recognizer) {
    (void)recognizer;
    if (!model) return;
    // Each action keeps the model of this tap, whatever the cell shows later.
    const auto chosen = model;
    const auto location = chosen->type.location;
    auto apple = std::make_shared<UIAlertAction>("애플 맵으로 보기", UIAlertActionStyle::default_,
                                                 [chosen, location](UIAlertAction&) {
                                                     if (chosen->appleMapHandler) chosen->appleMapHandler(location);
                                                 });
    auto google = std::make_shared<UIAlertAction>("구글 맵으로 보기", UIAlertActionStyle::default_,
                                                  [chosen, location](UIAlertAction&) {
                                                      if (chosen->googleMapHandler) chosen->googleMapHandler(location);
                                                  });
    auto copy = std::make_shared<UIAlertAction>(
        "주소 복사", UIAlertActionStyle::default_, [chosen, location](UIAlertAction&) {
            // Without a location the copy handler still runs and receives no text; the two map
            // handlers likewise receive a null location.
            if (chosen->clipBoardHandler) chosen->clipBoardHandler(location ? location->meetingPoint() : std::nullopt);
        });
    auto cancel = std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel),
                                                  UIAlertActionStyle::cancel);
    showAlert(nullptr, std::nullopt, std::nullopt, UIAlertControllerStyle::actionSheet, {cancel, apple, google, copy});
}

std::shared_ptr<MKAnnotationView> KOZNewOfferDetailCourseMapViewTableViewCell::viewFor(
    MKMapView& mapView, const std::shared_ptr<MKAnnotation>& annotation) {
    // The map also asks for a view of the user's location. Null makes it draw its standard one, so
    // only the meeting place gets a pin.
    if (!std::dynamic_pointer_cast<Artwork>(annotation)) return nullptr;
    if (auto reused = std::dynamic_pointer_cast<MKPinAnnotationView>(mapView.dequeueReusableAnnotationView(pinIdentifier))) {
        // A reused view still refers to the annotation it last showed, so it is pointed at the new
        // one before it goes back to the map.
        reused->setAnnotation(annotation);
        return reused;
    }
    // Made with the same identifier that is asked for above, without which the view could not be
    // found again for reuse.
    auto view = std::make_shared<MKPinAnnotationView>(annotation, std::string(pinIdentifier));
    view->canShowCallout = true;
    view->calloutOffset = CGPoint{-5, 5};
    view->rightCalloutAccessoryView = std::make_shared<UIButton>(UIButton::ButtonType::detailDisclosure);
    return view;
}
