/*
 * Writes the result of an exploration as plain text: totals first, then the endings, the locks and
 * errors with the input that led to each, the unreached lines and a closing summary.
 */
#include "ExploreReport.h"

#include <iomanip>

namespace yonkai::explore {

namespace {

void PrintFindings(const char* kind, const std::vector<Finding>& findings, std::ostream& out) {
    for (const Finding& finding : findings) {
        out << kind << ": " << finding.what << "\n  input:";
        for (const std::string& step : finding.input) {
            out << "\n    " << step;
        }
        out << "\n  reproduce: " << finding.reproduce << '\n';
    }
}

}  // namespace

void PrintReport(const Report& report, std::ostream& out) {
    // The number format stays set on the stream after the call. Seconds of 12.34 are printed as
    // 12.3.
    out << "played " << report.states << " states, " << report.outcomes << " options, "
        << report.frames << " frames in " << std::fixed << std::setprecision(1) << report.seconds
        << " s\n";
    if (!report.complete) {
        out << "stopped before the end: the limit of states was reached\n";
    }
    out << report.endings.size() << " distinct endings:";
    for (const std::string& ending : report.endings) {
        out << "\n  " << ending;
    }
    out << '\n';
    PrintFindings("lock", report.locks, out);
    PrintFindings("error", report.errors, out);
    for (const std::string& line : report.unreached) {
        out << line << '\n';
    }
    // Lines meant to be unreachable are counted apart from the unreached list, so both are
    // subtracted: 100 lines with 5 unreached and 3 meant to be so give 92 reached.
    out << report.lines - report.unreached.size() - report.meantUnreached << " of "
        << report.lines << " lines reached (" << report.meantUnreached
        << " more are marked as meant to be unreachable); " << report.locks.size() << " locks, " << report.errors.size()
        << " error lines\n";
}

}  // namespace yonkai::explore
