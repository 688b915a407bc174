#include "traveler/features/booking/KOZWebViewController.h"

// The pages' script messages. Nothing is acted on yet.
void KOZWebViewController::userContentController(WKUserContentController&, const WKScriptMessage&) {}
