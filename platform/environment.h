#pragma once

#include <string_view>

#include "base/counted_string.h"

namespace platform {

// The value of an environment variable of the services in force. The name is upper-cased (ASCII
// letters only) and, followed by "=", compared byte for byte with the start of each entry; the
// first entry that matches gives the value, cut at 255 bytes. An entry whose name is written in
// another case is not found. An absent variable gives the empty string.
CountedString<255> EnvironmentValue(std::string_view name);

}  // namespace platform
