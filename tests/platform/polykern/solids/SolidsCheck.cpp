// Checks the modeller's booleans against what geometry says their results must be.
//   SolidsCheck --cases FILE...   runs the cases of each file (see CaseFile.h)
//   SolidsCheck --random SERIES   runs SERIES random series of features on a slab in each of nine placements
// Both may be given. It prints each wrong result and a count for each file and for the series, and exits
// with 1 when any result was wrong, 2 when it could not read its input.

#include "CaseFile.h"
#include "RandomSeries.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace SolidsCheck;

constexpr int kWrong = 1;
constexpr int kUnreadable = 2;

struct Options
{
    std::vector<std::string> caseFiles;
    int seriesCount = 0;
};

int Usage()
{
    std::cerr << "usage: SolidsCheck [--cases FILE...] [--random SERIES]\n";
    return kUnreadable;
}

bool ReadOptions(int argc, char** argv, Options& options)
{
    bool areCases = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--cases") {
            areCases = true;
        } else if (argument == "--random" && index + 1 < argc) {
            const std::string_view count = argv[++index];
            const auto [end, error] =
                std::from_chars(count.data(), count.data() + count.size(), options.seriesCount);
            if (error != std::errc() || end != count.data() + count.size() || options.seriesCount < 1)
                return false;
            areCases = false;
        } else if (areCases && !argument.starts_with("--")) {
            options.caseFiles.emplace_back(argument);
        } else {
            return false;
        }
    }
    return !options.caseFiles.empty() || options.seriesCount > 0;
}

void ReportWrong(const std::string& what)
{
    std::cout << "  wrong: " << what << '\n';
}

/// The number of wrong cases in the file; throws std::runtime_error where it cannot be read.
int CheckCaseFile(const std::string& path)
{
    std::ifstream text(path);
    if (!text)
        throw std::runtime_error("cannot open " + path);
    const std::vector<Case> cases = ReadCases(text);
    int wrong = 0;
    for (const Case& boolean : cases) {
        const std::string judgement = Run(boolean);
        if (!judgement.empty()) {
            ++wrong;
            ReportWrong(boolean.name + " in placement " + std::to_string(boolean.placement) + ": " +
                        judgement);
        }
    }
    std::cout << path << ": " << cases.size() - static_cast<std::size_t>(wrong) << " of " << cases.size()
              << " cases right\n";
    return wrong;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ReadOptions(argc, argv, options))
        return Usage();
    int wrong = 0;
    try {
        for (const std::string& path : options.caseFiles)
            wrong += CheckCaseFile(path);
    } catch (const std::runtime_error& error) {
        std::cerr << "SolidsCheck: " << error.what() << '\n';
        return kUnreadable;
    }
    if (options.seriesCount > 0) {
        const SeriesTally tally = RunRandomSeries(options.seriesCount, ReportWrong);
        std::cout << "random series: " << tally.steps - tally.wrong << " of " << tally.steps
                  << " steps right, in " << kPlacementCount * options.seriesCount << " series\n";
        wrong += tally.wrong;
    }
    return wrong == 0 ? 0 : kWrong;
}
