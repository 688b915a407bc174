#pragma once

#include "platform/foundation/values/Variant.h"

#include <string>
#include <string_view>

class JSON;

// The one redaction for log lines that show outside data: opened links and
// their query, request parameters and headers, answer bodies, push payloads,
// script messages, attribution and analytics parameters. Every writer of such
// a line builds it with these functions and keeps its own leading text as it
// is ("installData in handleOpen : " + koz_log::redactedLink(url)).
//
// Redact by default: a value is shown only when its key is on the allow-list
// of harmless keys (isHarmlessKey) and the value is a plain word (letters,
// digits and "_ - . , :", at most 64 bytes) that is no telephone number; a
// flag (true or false, typed or as text) shows under any key but a secret's.
// The value of a secret key (KOZLog's isSecretKey: passwords, tokens,
// sessions, cookies, one-time codes, PINs, passports, card, bank and device fields,
// e-mail, phone, mobile and tel, position, in English and in Korean; and any
// "...code", which in outside data is a
// coupon, invitation, verification or payment code) becomes "****", with no
// length, whatever it holds: "null", "nil", "0" and "false" as text or typed,
// a number, a date, data, and every leaf of a list or map under it. Every
// other value becomes its length in bytes, "****(12)", which tells nothing
// about a secret. Only what holds no value shows as it is, under any key: an
// empty value stays empty, and a null (JSON's, a dynamic value's) stays null.
// A value that is an address ("scheme://...", percent-encoded or not) under a
// key that is no secret is itself redacted as a link, up to four addresses
// deep; deeper ones show their length.
//
// A link keeps its scheme, host and path (they name the screen and the ids
// it opens); user information before "@" (it holds a password) shows as
// "****"; the query and a
// fragment that holds "=" are redacted pair by pair ("a=1&b=2"), a fragment
// without "=" shows its length. Pairs split at "&" only, so a nested address
// written unencoded after "url=" loses its own pairs to the outer query, and
// each of those is redacted on its own. Keys are shown as written and judged
// folded (see isHarmlessKey), percent-decoded.
//
// The masks are the ones KOZLog's own secret masking leaves alone, so a line
// built here passes through KOZLog unchanged but for the contacts KOZLog
// finds by their shape (an e-mail address in a link's path, a "mailto:" or
// "tel:" link), which it masks in every line. Pure functions, any thread; bad
// input (malformed escapes, unclosed brackets, no scheme) is redacted, never
// refused.
namespace koz_log {

// Shows that a value was there without showing any of it: "****(12)". Only
// for values that are no secret: a secret's length is part of it.
std::string masked(std::string_view value);
// Shows that a secret was there, and nothing else: "****".
std::string maskedSecret();

// Keys whose values say nothing about the person: ids of offers, cities,
// countries, pages, themes, items, banners, guides, hotels, reviews and
// notices; the city and country key names; kinds (type, kind, group,
// category, status, platform, provider, screen and section names);
// sort orders; page, per and the paging counts. Compared without case and
// without "_" and "-", on the innermost name of a bracketed form key
// ("user[email]" is judged as "email", "categories[]" as "categories").
bool isHarmlessKey(std::string_view key);

// A link or address, as described above.
std::string redactedLink(std::string_view address);
// Form pairs "key=value&key=value" (a query, a payment return body).
std::string redactedForm(std::string_view pairs);
// A dynamic value (parameters, a push payload, a script message body, install
// data) with every leaf judged by the key it sits under; list elements by the
// list's key, and everything under a secret key as a secret. Elsewhere
// objects, rectangles and data (described by size) stay; a date is masked.
Variant redactedValue(const Variant& value, std::string_view key = {});
// Request parameters or headers as the request log writes them, key=value
// joined with "&" in key order.
std::string redactedParameters(const Variant::Map& parameters);
// An answer body: its size and top-level members, never whole:
// "512 bytes {api_client: {2 keys}, coupon_code: ****, offers: [20 items], page: 2}".
std::string redactedBody(const JSON& body);

}  // namespace koz_log
