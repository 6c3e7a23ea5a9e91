#pragma once

#include <ostream>

#include "Explorer.h"

namespace yonkai::explore {

// The report an author reads: what was played, the endings, then each lock,
// error line and unreached line with the input that leads to it.
void PrintReport(const Report& report, std::ostream& out);

}  // namespace yonkai::explore
