#include "BenchRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{

std::string& Summary()
{
    static std::string summary;
    return summary;
}

} // namespace

Figures Summarise(std::vector<double> samples)
{
    if ( samples.empty() )
        return { 0.0, 0.0, 0.0 };
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    const double median = n % 2 ? samples[n / 2]
                                : (samples[n / 2 - 1] + samples[n / 2]) / 2.0;
    return { samples.front(), median, samples.back() };
}

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> ratios;
    for ( std::size_t i = 0; i < a.size() && i < b.size(); ++i )
        ratios.push_back(a[i] / b[i]);
    return ratios;
}

std::vector<double> Differences(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> differences;
    for ( std::size_t i = 0; i < a.size() && i < b.size(); ++i )
        differences.push_back(a[i] - b[i]);
    return differences;
}

void AddHeading(const std::string& heading)
{
    char line[200];
    std::snprintf(line, sizeof(line), "%-60s %9s %9s %9s\n", heading.c_str(),
                  "min", "median", "max");
    Summary() += line;
}

void AddFigures(const std::string& label, const Figures& figures)
{
    char line[200];
    std::snprintf(line, sizeof(line), "  %-58s %9.2f %9.2f %9.2f\n", label.c_str(),
                  figures.min, figures.median, figures.max);
    Summary() += line;
}

void AddValue(const std::string& label, double value, const std::string& goal)
{
    char line[200];
    std::snprintf(line, sizeof(line), "  %-58s %19s %9.2f", label.c_str(), "", value);
    Summary() += line;
    Summary() += goal.empty() ? "\n" : "   " + goal + "\n";
}

bool StartRun(int& argc, char** argv, const PrivateDisplay& display)
{
    benchmark::Initialize(&argc, argv);
    if ( benchmark::ReportUnrecognizedArguments(argc, argv) )
        return false;

    setenv("GSETTINGS_BACKEND", "memory", 0);
    setenv("NO_AT_BRIDGE", "1", 0);
    if ( !display.Error().empty() )
    {
        std::fprintf(stderr, "%s\n", display.Error().c_str());
        return false;
    }
    return true;
}

void RunAndSummarise()
{
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if ( !Summary().empty() )
        std::printf("\n%s", Summary().c_str());
    std::fflush(stdout);
}
