#pragma once
// The 80-bit extended value that the Format Clock fields and the document
// file hold. long double holds every such value exactly on the platforms we
// build for (x87 extended on x86, binary128 elsewhere), so a value read from
// a file goes back out with the same bytes.
#include <limits>

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits >= 64 && std::numeric_limits<Extended>::max_exponent >= 16384,
              "Extended must hold every 80-bit extended value");
