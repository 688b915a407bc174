#include "traveler/ui/kit/ToastView.h"

#include "platform/text/NumberText.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/app/UIInterfaceOrientation.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/ui/kit/ToastWindow.h"

#include <limits>

ToastView::ToastView()
    : backgroundView_(std::make_shared<UIView>()), textLabel_(std::make_shared<UILabel>()) {
    backgroundView_->setBackgroundColor(UIColor::withWhite(0, 0.7));
    backgroundView_->layer().cornerRadius = 5;
    backgroundView_->layer().masksToBounds = true;
    textLabel_->setTextColor(UIColor::white());
    textLabel_->setBackgroundColor(UIColor::clear());
    const auto idiom = UIOrientationState::current().idiom;
    const bool pad = idiom == UIUserInterfaceIdiom::pad, tv = idiom == UIUserInterfaceIdiom::tv;
    bottomOffsetPortrait = pad ? 60 : tv ? 90 : 30;
    bottomOffsetLandscape = pad ? 40 : tv ? 60 : 20;
    textLabel_->setFont(UIFont::systemFont(pad ? 16 : tv ? 20 : 12));
    textLabel_->setNumberOfLines(0);
    textLabel_->setTextAlignment(NSTextAlignment::center);
    setUserInteractionEnabled(false);
}

ToastViewAppearance& ToastView::appearance() {
    static ToastViewAppearance proxy;
    return proxy;
}

// Subviews join on first need: a view cannot hand itself out while it is
// being constructed.
void ToastView::installSubviews() {
    if (installed_) return;
    installed_ = true;
    addSubview(backgroundView_);
    addSubview(textLabel_);
}

std::optional<std::string> ToastView::text() const { return textLabel_->text(); }
void ToastView::setText(std::optional<std::string> text) { textLabel_->setText(std::move(text)); }

std::optional<UIColor> ToastView::backgroundColor() const { return backgroundView_->backgroundColor(); }
void ToastView::setBackgroundColor(std::optional<UIColor> color) { backgroundView_->setBackgroundColor(color); }
CGFloat ToastView::cornerRadius() const { return backgroundView_->layer().cornerRadius; }
void ToastView::setCornerRadius(CGFloat radius) { backgroundView_->layer().cornerRadius = radius; }
std::optional<UIColor> ToastView::textColor() const { return textLabel_->textColor(); }
void ToastView::setTextColor(std::optional<UIColor> color) { textLabel_->setTextColor(color.value_or(UIColor::darkText())); }
UIFont ToastView::font() const { return textLabel_->font(); }
void ToastView::setFont(const UIFont& font) { textLabel_->setFont(font); }

void ToastView::didMoveToWindow() {
    UIView::didMoveToWindow();
    installSubviews();
    if (!window()) return;
    const auto& proxy = appearance();
    if (proxy.backgroundColor) setBackgroundColor(proxy.backgroundColor);
    if (proxy.cornerRadius) setCornerRadius(*proxy.cornerRadius);
    if (proxy.textInsets) textInsets = *proxy.textInsets;
    if (proxy.textColor) setTextColor(proxy.textColor);
    if (proxy.font) setFont(*proxy.font);
    if (proxy.bottomOffsetPortrait) bottomOffsetPortrait = *proxy.bottomOffsetPortrait;
    if (proxy.bottomOffsetLandscape) bottomOffsetLandscape = *proxy.bottomOffsetLandscape;
}

void ToastView::layoutSubviews() {
    UIView::layoutSubviews();
    installSubviews();
    const CGSize container = ToastWindow::shared()->frame().size;
    const CGSize fitted =
        textLabel_->sizeThatFits({container.width * 0.875, std::numeric_limits<CGFloat>::max()});
    textLabel_->setFrame({textInsets.left, textInsets.top, fitted.width, fitted.height});
    const CGSize bubble{fitted.width + textInsets.left + textInsets.right,
                        fitted.height + textInsets.top + textInsets.bottom};
    backgroundView_->setFrame({0, 0, bubble.width, bubble.height});

    // Upright unless the status bar lies sideways in a window turned by hand.
    const bool upright = isPortrait(UIOrientationState::current().statusBarOrientation) ||
                         !ToastWindow::shared()->shouldRotateManually();
    const CGFloat width = upright ? container.width : container.height;
    const CGFloat height = upright ? container.height : container.width;
    const CGFloat offset = upright ? bottomOffsetPortrait : bottomOffsetLandscape;
    const CGFloat x = (width - bubble.width) * 0.5;
    const CGFloat y = height - (bubble.height + offset);
    setFrame({x, y, bubble.width, bubble.height});

    const CGFloat proxyOffset = appearance().bottomOffsetPortrait.value_or(30);
    KOZLog("***&&& ToastView(layoutSubviews) : " + text::doubleDescription(proxyOffset));
    KOZLog("***&&& ToastView(layoutSubviews: y) : " + text::doubleDescription(y));
}

std::shared_ptr<UIView> ToastView::hitTest(CGPoint point) {
    if (!superview() || !isUserInteractionEnabled()) return nullptr;
    return pointInside(point) ? sharedView() : nullptr;
}
