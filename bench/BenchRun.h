// What both benchmarks share: the start of a run (the benchmark library's
// arguments, the environment of the programs measured, a display of its
// own) and the summary of smallest, middle and largest figures it prints.
#ifndef INSVELDRIX_BENCH_BENCHRUN_H
#define INSVELDRIX_BENCH_BENCHRUN_H

#include "PrivateDisplay.h"

#include <string>
#include <vector>

// Reads the library's arguments and readies the environment GTK programs
// see on display (no settings daemon, no accessibility bus); false, with the
// reason on stderr, when an argument is unknown or the display is missing.
bool StartRun(int& argc, char** argv, const PrivateDisplay& display);

// Runs the benchmarks, then prints the summary after the library's report.
void RunAndSummarise();

struct Figures
{
    double min;
    double median;
    double max;
};

// The figures of samples (zeros when there are none); the median of an
// even number of samples is the mean of the middle two.
Figures Summarise(std::vector<double> samples);

// Pair by pair: a[i] / b[i], or a[i] - b[i].
std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b);
std::vector<double> Differences(const std::vector<double>& a, const std::vector<double>& b);

// Lines of the summary: a heading with the column names, then a row of
// figures, or a single value with the goal it is held against, if any.
void AddHeading(const std::string& heading);
void AddFigures(const std::string& label, const Figures& figures);
void AddValue(const std::string& label, double value, const std::string& goal);

#endif // INSVELDRIX_BENCH_BENCHRUN_H
