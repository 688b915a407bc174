#include "platform/ui/maps/MKMapView.h"

#include <algorithm>

void MKMapView::setRegion(const MKCoordinateRegion& region, bool animated) {
    region_ = region;
    regionAnimated_ = animated;
}

void MKMapView::setShowsUserLocation(bool shows) {
    if (shows == showsUserLocation_) return;
    showsUserLocation_ = shows;
    if (!shows) {
        if (userLocation_) removeAnnotation(userLocation_);
        userLocation_.reset();
        return;
    }
    const auto position = CLLocationDevice::grantedPosition();
    if (!position) return;
    userLocation_ = std::make_shared<MKUserLocation>(*position);
    addAnnotation(userLocation_);
}

void MKMapView::addAnnotation(const std::shared_ptr<MKAnnotation>& annotation) {
    if (!annotation || views_.contains(annotation.get())) return;
    annotations_.push_back(annotation);
    std::shared_ptr<MKAnnotationView> view;
    if (auto target = delegate.lock()) view = target->viewFor(*this, annotation);
    if (!view) {
        std::optional<std::string> identifier;
        if (!std::dynamic_pointer_cast<MKUserLocation>(annotation)) identifier = "marker";
        view = std::make_shared<MKAnnotationView>(annotation, std::move(identifier));
    }
    views_[annotation.get()] = view;
    addSubview(view);
}

void MKMapView::removeAnnotation(const std::shared_ptr<MKAnnotation>& annotation) {
    auto found = std::find(annotations_.begin(), annotations_.end(), annotation);
    if (found == annotations_.end()) return;
    annotations_.erase(found);
    auto view = views_.find(annotation.get());
    if (view == views_.end()) return;
    view->second->removeFromSuperview();
    if (const auto& identifier = view->second->reuseIdentifier()) reuseQueue_.emplace(*identifier, view->second);
    views_.erase(view);
}

std::shared_ptr<MKAnnotationView> MKMapView::viewFor(const std::shared_ptr<MKAnnotation>& annotation) const {
    auto found = views_.find(annotation.get());
    return found == views_.end() ? nullptr : found->second;
}

std::shared_ptr<MKAnnotationView> MKMapView::dequeueReusableAnnotationView(const std::string& identifier) {
    auto found = reuseQueue_.find(identifier);
    if (found == reuseQueue_.end()) return nullptr;
    auto view = found->second;
    reuseQueue_.erase(found);
    return view;
}
