#pragma once

// The loopback servers live in tools/loopback, shared with the fixture server.
#include "tools/loopback/LocalHTTPServer.h"
