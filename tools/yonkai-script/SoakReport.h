#pragma once

#include <ostream>

#include "Soak.h"

namespace yonkai::soak {

// What was played (loops, frames, inputs, time), resident memory per loop
// and its verdict, then each lock and error line with where it was first
// met and the inputs before it.
void PrintSoakReport(const SoakReport& report, std::ostream& out);

}  // namespace yonkai::soak
