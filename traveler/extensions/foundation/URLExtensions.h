#pragma once

#include "platform/foundation/values/Variant.h"

#include <map>
#include <string>
#include <string_view>

class URL;

// Reading a link's query into a dictionary, for the analytics events that
// copy a chosen offer's or flight's link parameters into their properties.
//
// The items are the URL components' query items: split at "&", each at its
// first "=", names and values percent-decoded once, "+" left as it is; an
// item without "=" has no value. A URL without a query (or with an empty
// one) reads as the empty dictionary. Pure functions; any thread.
namespace ext {

// Later items of a name replace earlier ones; an item without a value removes
// its name. Names are compared exactly.
std::map<std::string, std::string> queryItems(const URL& url);

// Repeated names are kept together: an item whose name matches an entry
// already made (case ignored) is stored under its own exact name as the text
// stored there ("" when none), "^", then its value (" " when it has none or
// it is empty): koz://x?to=NRT&to=KIX&to=&TO=OKA gives {to: "NRT^KIX^ ",
// TO: "^OKA"}. Otherwise a value is stored as it is and an item without one
// stores nothing.
std::map<std::string, std::string> queryItemsConcat(const URL& url);

// Names and values are decoded a second time; an item that fails that (a "%"
// not followed by two hex digits) or has no value is skipped. A name holding
// "[]" is a list: its key is the name in lower case without the "[]", and its
// values gather in a list of texts (a list replaces a single text stored
// before). Other names keep their case and store a single text, replacing
// any earlier entry (also a list). Values are texts or lists of texts.
Variant::Map queryItemsWithArray(const URL& url);

// Whether an outside address may open in the in-app web view: it begins
// with "http://" or "https://" (any case) followed by a host. The text is
// not parsed further: partners' addresses may hold characters a strict
// parser refuses, which the web view's own reading accepts.
bool isWebAddress(std::string_view text);

// The text as one query key or value of a link built from outside values:
// every byte but letters, digits and "-._~" percent-encoded, so it can
// neither end its pair nor add another, nor change a path.
std::string escapedComponent(std::string_view text);

}  // namespace ext
