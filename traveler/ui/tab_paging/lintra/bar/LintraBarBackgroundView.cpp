/*
 * Builds a bar's background as two nested layers: a container pinned to the view, and inside it
 * one view that paints the current style. A style write stores the value and then rebuilds the
 * content from scratch, so nothing of the former style carries over.
 */
#include "traveler/ui/tab_paging/lintra/bar/LintraBarBackgroundView.h"

#include "traveler/ui/tab_paging/lintra/bar/LintraBarAppearance.h"
#include "traveler/ui/tab_paging/lintra/bar/LintraViewUtilities.h"

std::string LintraBarBackgroundStyle::description() const {
    switch (kind_) {
    case Kind::blur: return "blur" + std::to_string(static_cast<int>(blurStyle_));
    case Kind::solid: return "color" + std::to_string(color_.hash());
    case Kind::clear: return "none";
    }
    return "none";
}

std::shared_ptr<LintraBarBackgroundView> LintraBarBackgroundView::make(const CGRect& frame) {
    auto view = std::make_shared<LintraBarBackgroundView>(frame);
    // Stored directly, because the container that setStyle would paint into does not exist until
    // configure has run.
    view->style_ = LintraBarAppearance::defaultAppearance()->style.background.value_or(Style::clear());
    view->configure();
    return view;
}

void LintraBarBackgroundView::configure() {
    backgroundContainer_ = std::make_shared<UIView>();
    addSubview(backgroundContainer_);
    (void)ext::pinToEdges(*backgroundContainer_, *this);
    updateBackground(style_);
}

void LintraBarBackgroundView::setStyle(const Style& style) {
    style_ = style;
    updateBackground(style_);
}

void LintraBarBackgroundView::updateBackground(const Style& style) {
    // The container is null until configure has run; until then a style is stored but not painted.
    if (!backgroundContainer_) return;
    ext::removeAllSubviews(*backgroundContainer_);
    std::shared_ptr<UIView> content;
    switch (style.kind()) {
    case Style::Kind::blur: content = std::make_shared<UIVisualEffectView>(UIBlurEffect(style.blurStyle())); break;
    case Style::Kind::solid:
        content = std::make_shared<UIView>();
        content->setBackgroundColor(style.color());
        break;
    // The old content is already gone, so returning here leaves an empty container.
    case Style::Kind::clear: return;
    }
    backgroundContainer_->addSubview(content);
    (void)ext::pinToEdges(*content, *backgroundContainer_);
}
