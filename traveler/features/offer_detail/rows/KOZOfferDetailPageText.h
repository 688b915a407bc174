#pragma once

#include "platform/ui/text/TextStyle.h"

#include <memory>

class ColorName;
class UIFont;
class UITextView;
class UIView;

// What the offer detail's text pages and rows share: their long texts in
// 14 points with a line spacing of 5, and a read-only text view over a whole
// page, as the item pages' scenes lay them out.

// The font and palette colour with the pages' line spacing.
TextStyle offerDetailPageTextStyle(const UIFont& font, const ColorName& color);
// Regular 14 in gray600: notices, how to use, included and excluded texts.
TextStyle offerDetailPageBodyStyle();
// A read-only text view the size of `root`, added to it.
std::shared_ptr<UITextView> addOfferDetailPageTextView(UIView& root);
