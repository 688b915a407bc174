#pragma once

class CGContext;
class UIView;

// Renders a view tree into a context as the phone's layer rendering would,
// as far as a headless platform can: every visible view (not hidden, alpha
// above 0) fills its bounds with its background colour at its alpha, then
// its subviews follow, back to front, each offset by its frame's origin.
// Transforms, corner radii and text are not drawn. Main thread only.
void renderView(const UIView& view, CGContext& context);
