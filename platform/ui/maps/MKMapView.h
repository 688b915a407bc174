#pragma once

#include "platform/ui/maps/MKAnnotation.h"
#include "platform/ui/maps/MKGeometry.h"
#include "platform/ui/views/UIView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class MKMapView;

// Asked for the view of each annotation the map shows; null lets the map
// draw its own default view (the user's location dot, a plain marker).
class MKMapViewDelegate {
public:
    virtual ~MKMapViewDelegate() = default;
    virtual std::shared_ptr<MKAnnotationView> viewFor(MKMapView& mapView, const std::shared_ptr<MKAnnotation>& annotation) {
        (void)mapView, (void)annotation;
        return nullptr;
    }
};

// A map with no tiles: it keeps the region it shows, its switches and its
// annotations with their views. An annotation's view is asked of the
// delegate when the annotation is added (a delegate set later is asked for
// annotations added later); a removed annotation's view waits in the reuse
// queue under its identifier until dequeueReusableAnnotationView takes it.
// While it shows the user's location the map carries an MKUserLocation at
// the device's position (CLLocationDevice), when it has one. The delegate is
// held weakly. Main thread only.
class MKMapView : public UIView {
public:
    using UIView::UIView;

    std::weak_ptr<MKMapViewDelegate> delegate;

    const MKCoordinateRegion& region() const { return region_; }
    void setRegion(const MKCoordinateRegion& region, bool animated);
    bool lastRegionChangeWasAnimated() const { return regionAnimated_; }

    bool showsUserLocation() const { return showsUserLocation_; }
    void setShowsUserLocation(bool shows);
    const std::shared_ptr<MKUserLocation>& userLocation() const { return userLocation_; }

    bool isScrollEnabled = true;
    bool isZoomEnabled = true;
    bool showsCompass = true;
    bool showsScale = false;

    void addAnnotation(const std::shared_ptr<MKAnnotation>& annotation);
    void removeAnnotation(const std::shared_ptr<MKAnnotation>& annotation);
    const std::vector<std::shared_ptr<MKAnnotation>>& annotations() const { return annotations_; }
    // The view drawing the annotation, or null when the map does not show it.
    std::shared_ptr<MKAnnotationView> viewFor(const std::shared_ptr<MKAnnotation>& annotation) const;
    // A queued view of that identifier, taken out of the queue; null when none waits.
    std::shared_ptr<MKAnnotationView> dequeueReusableAnnotationView(const std::string& identifier);

private:
    MKCoordinateRegion region_;
    bool regionAnimated_ = false;
    bool showsUserLocation_ = false;
    std::shared_ptr<MKUserLocation> userLocation_;
    std::vector<std::shared_ptr<MKAnnotation>> annotations_;
    std::map<const MKAnnotation*, std::shared_ptr<MKAnnotationView>> views_;
    std::multimap<std::string, std::shared_ptr<MKAnnotationView>> reuseQueue_;
};
