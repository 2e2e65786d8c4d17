// gasfill-accuracy-docs: writes the accuracy table, the data-sources page and
// the accuracy plot from the compiled catalogue and the reference densities.
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/accuracy_docs/accuracy_table.hpp"
#include "tools/accuracy_docs/data_sources.hpp"
#include "tools/accuracy_docs/deviation_plot.hpp"
#include "tools/accuracy_docs/gas_accuracy.hpp"
#include "tools/accuracy_docs/reference_points.hpp"

namespace {

// The text goes to standard output for --help and to standard error for a bad command line.
constexpr std::string_view kUsage =
    "usage: gasfill-accuracy-docs --reference REFERENCE.tsv [--accuracy accuracy.md]\n"
    "                             [--sources data-sources.md] [--plot accuracy-plot.svg]\n";

// Written in binary mode so the pages hold "\n" line ends on every system.
template <typename Writer>
void writeFile(const std::string& path, Writer write) {
    // Truncation empties an existing page as soon as it is opened, so a failure after this point
    // leaves it short rather than as it was.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + path);
    write(file);
    // Closing first pushes the buffered bytes out, so a write that fails only then, as on a full
    // disk, is still seen by the test below.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

// Collects option and path pairs, then computes the deviations once and hands the same result to
// each requested page. Returns 2 for a bad command line, 1 when reading, checking or writing
// fails, and 0 otherwise, also when no page was asked for.
int main(int argc, char** argv) {
    std::map<std::string, std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // An option in last place has no path after it and is refused like an unknown one.
        if ((option != "--reference" && option != "--accuracy" && option != "--sources" &&
             option != "--plot") ||
            i + 1 == argc) {
            std::cerr << "gasfill-accuracy-docs: bad argument \"" << option << "\"\n" << kUsage;
            return 2;
        }
        // Steps over the path so the loop does not take it for an option; when an option is
        // repeated, the last path wins.
        paths[option] = argv[++i];
    }
    if (!paths.contains("--reference")) {
        std::cerr << kUsage;
        return 2;
    }

    using namespace gasfill::docs;
    try {
        std::ifstream reference(paths["--reference"], std::ios::binary);
        if (!reference) throw std::runtime_error("cannot read " + paths["--reference"]);
        // The whole table is read and compared before a page is opened, so a bad table leaves
        // existing pages untouched.
        const std::vector<GasAccuracy> gases = gasAccuracies(readReferencePoints(reference));
        if (paths.contains("--accuracy"))
            writeFile(paths["--accuracy"],
                      [&](std::ostream& out) { writeAccuracyTable(out, gases); });
        if (paths.contains("--sources"))
            writeFile(paths["--sources"], [&](std::ostream& out) {
                writeDataSources(out, gasfill::gasCatalogue(), gases);
            });
        if (paths.contains("--plot"))
            writeFile(paths["--plot"], [&](std::ostream& out) { writeDeviationPlot(out, gases); });
    } catch (const std::exception& error) {
        std::cerr << "gasfill-accuracy-docs: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
