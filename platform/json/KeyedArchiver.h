#pragma once

#include "platform/foundation/values/Data.h"

#include <optional>

class JSON;

// Turns a JSON value into bytes for keeping (the authentication record under
// its store key) and back. The bytes are JSON text in a small envelope that
// names this archiver and its version, so the reader only accepts what the
// writer made: an archive of another program, a bare JSON document, garbage or
// a truncated archive gives nothing. Only JSON values come back; no object of
// any other kind is ever made from the bytes.
//
// Stateless; any thread.
class KeyedArchiver {
public:
    static Data archive(const JSON& root);
    static std::optional<JSON> unarchive(const Data& bytes);
};
