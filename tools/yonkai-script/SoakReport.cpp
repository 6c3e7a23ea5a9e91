/*
 * Writes a finished soak run as text to a stream the caller owns. PrintSoakReport goes from totals
 * to loops, then memory, then faults, and takes its verdicts from the report's own methods, so the
 * last line agrees with any caller that tests Clean().
 */
#include "SoakReport.h"

#include <algorithm>
#include <iomanip>

namespace yonkai::soak {

namespace {

// Dividing as double keeps the fraction: 1536 KiB prints as 1.5.
double MiB(long kib) {
    return static_cast<double>(kib) / 1024.0;
}

void PrintFaults(const char* kind, const std::vector<Fault>& faults, std::ostream& out) {
    for (const Fault& fault : faults) {
        out << kind << ": " << fault.what << " (" << fault.times << " times, first at "
            << fault.where << ")\n  inputs before:";
        for (const std::string& input : fault.lastInputs) {
            out << "\n    " << input;
        }
        out << '\n';
    }
}

}  // namespace

void PrintSoakReport(const SoakReport& report, std::ostream& out) {
    // The one-decimal format stays set on the caller's stream after the return.
    out << std::fixed << std::setprecision(1) << "played " << report.loops.size() << " loops, "
        << report.frames << " frames, " << report.inputs << " inputs in " << report.seconds
        << " s\n";
    for (std::size_t i = 0; i < report.loops.size(); ++i) {
        const Loop& loop = report.loops[i];
        out << "  loop " << i + 1 << ": " << loop.ending << ", " << loop.frames << " frames, "
            << loop.inputs << " inputs, resident " << MiB(loop.rssKiB) << " MiB\n";
    }
    // This guard also keeps loops[1] and the dereferenced maximum valid.
    if (report.MemoryJudged()) {
        const auto most = std::max_element(
            report.loops.begin(), report.loops.end(),
            [](const Loop& a, const Loop& b) { return a.rssKiB < b.rssKiB; });
        out << "resident memory: first " << MiB(report.loops.front().rssKiB) << " MiB, last "
            << MiB(report.loops.back().rssKiB) << " MiB, max " << MiB(most->rssKiB)
            << " MiB; the last loop " << (report.MemoryFlat() ? "within" : "grew past") << ' '
            << MiB(report.rssToleranceKiB) << " MiB of the second ("
            << MiB(report.loops[1].rssKiB) << " MiB)\n";
    } else {
        out << "resident memory: not judged, fewer than 3 loops were played (play longer)\n";
    }
    PrintFaults("lock", report.locks, out);
    PrintFaults("error", report.errors, out);
    // Sizes count distinct faults, so one met 5 times adds 1. With fewer than 3 loops MemoryFlat()
    // is false, so even a faultless short run prints "NOT clean".
    out << report.locks.size() << " locks, " << report.errors.size() << " error lines; "
        << (report.Clean() ? "clean" : "NOT clean") << '\n';
}

}  // namespace yonkai::soak
