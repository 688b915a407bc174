#pragma once

#include <string>

// A random (version 4) UUID in upper-case text form
// ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), drawn from the system's source
// of randomness at each call. Any thread.
std::string randomUUIDString();
