#pragma once

#include "platform/foundation/values/Object.h"
#include "platform/location/CLLocationManager.h"
#include "platform/ui/views/UIView.h"

#include <memory>
#include <optional>
#include <string>

// Something a map marks at a coordinate, with an optional callout title and
// subtitle.
class MKAnnotation : public Object {
public:
    virtual CLLocationCoordinate2D coordinate() const = 0;
    virtual std::optional<std::string> title() const { return std::nullopt; }
    virtual std::optional<std::string> subtitle() const { return std::nullopt; }
};

// The device's own position, which a map adds while it shows the user's
// location.
class MKUserLocation : public MKAnnotation {
public:
    explicit MKUserLocation(CLLocationCoordinate2D coordinate) : coordinate_(coordinate) {}
    CLLocationCoordinate2D coordinate() const override { return coordinate_; }
    std::optional<std::string> title() const override { return "My Location"; }

private:
    CLLocationCoordinate2D coordinate_;
};

// The view that draws one annotation, reusable under its identifier.
class MKAnnotationView : public UIView {
public:
    MKAnnotationView(std::shared_ptr<MKAnnotation> annotation, std::optional<std::string> reuseIdentifier)
        : annotation_(std::move(annotation)), reuseIdentifier_(std::move(reuseIdentifier)) {}

    const std::shared_ptr<MKAnnotation>& annotation() const { return annotation_; }
    void setAnnotation(std::shared_ptr<MKAnnotation> annotation) { annotation_ = std::move(annotation); }
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }

    bool canShowCallout = false;
    CGPoint calloutOffset{0, 0};
    std::shared_ptr<UIView> leftCalloutAccessoryView;
    std::shared_ptr<UIView> rightCalloutAccessoryView;

private:
    std::shared_ptr<MKAnnotation> annotation_;
    std::optional<std::string> reuseIdentifier_;
};

// A pin standing on its annotation's coordinate.
class MKPinAnnotationView : public MKAnnotationView {
public:
    using MKAnnotationView::MKAnnotationView;
};
