#include "tools/accuracy_docs/deviation_plot.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calculation/fixed_format.hpp"
#include "tools/accuracy_docs/doc_text.hpp"

namespace gasfill::docs {
namespace {

constexpr double kWidth = 1000;
constexpr double kHeight = 1060;
constexpr double kLeft = 80;
constexpr double kRight = 800;  // the legend stands right of this

// Ten colours that stay apart from each other on white.
constexpr std::array<std::string_view, 10> kColours = {
    "#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
    "#8c564b", "#e377c2", "#444444", "#bcbd22", "#17becf",
};

constexpr std::string_view kFont = "DejaVu Sans, Liberation Sans, Arial, sans-serif";

struct Scale {
    double from = 0;
    double to = 1;
    double step = 1;  // between grid lines
    double pixelFrom = 0;
    double pixelTo = 1;
    double at(double value) const {
        return pixelFrom + (value - from) / (to - from) * (pixelTo - pixelFrom);
    }
};

struct Panel {
    std::string_view id;
    std::string_view title;
    Scale x;  // temperature, °C
    Scale y;  // deviation, %
    bool shadeBand = false;
    double top() const { return y.pixelTo; }
    double bottom() const { return y.pixelFrom; }
};

struct Series {
    const GasAccuracy* gas = nullptr;
    std::string_view label;
    std::string_view colour;
    std::vector<PointDeviation> points;  // by temperature
};

std::string px(double value) {
    return formatFixed(value, 1);
}

// A tick label with a proper minus sign.
std::string tickText(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    if (text.front() == '-') text.replace(0, 1, "\u2212");
    return text;
}

int decimalsFor(double step) {
    return step < 1 ? 1 : 0;
}

std::vector<Series> plottedSeries(const std::vector<GasAccuracy>& gases) {
    std::vector<Series> series;
    for (const PlottedGas& plotted : kPlottedGases) {
        const auto found =
            std::find_if(gases.begin(), gases.end(),
                         [&plotted](const GasAccuracy& g) { return g.row->name == plotted.name; });
        if (found == gases.end()) continue;
        Series s{&*found, plotted.label, kColours[series.size() % kColours.size()], found->points};
        std::stable_sort(s.points.begin(), s.points.end(),
                         [](const PointDeviation& a, const PointDeviation& b) {
                             return a.temperatureC < b.temperatureC;
                         });
        series.push_back(s);
    }
    return series;
}

// A range of whole steps that holds [low, high] and zero.
Scale scaleAround(double low, double high, double step, double pixelFrom, double pixelTo) {
    return {std::floor(std::min(low, 0.0) / step) * step,
            std::ceil(std::max(high, 0.0) / step) * step, step, pixelFrom, pixelTo};
}

void writeGrid(std::ostream& out, const Panel& panel) {
    const Scale& x = panel.x;
    const Scale& y = panel.y;
    if (panel.shadeBand) {
        out << "<rect x=\"" << px(x.at(kBandLowC)) << "\" y=\"" << px(panel.top()) << "\" width=\""
            << px(x.at(kBandHighC) - x.at(kBandLowC)) << "\" height=\""
            << px(panel.bottom() - panel.top()) << "\" fill=\"#fff4cc\"/>\n";
        out << "<text x=\"" << px((x.at(kBandLowC) + x.at(kBandHighC)) / 2) << "\" y=\""
            << px(panel.top() + 18) << "\" text-anchor=\"middle\" font-size=\"13\" "
            << "fill=\"#7a5c00\">\u221240 to 60 \u00b0C</text>\n";
    }
    out << "<g stroke=\"#d9d9d9\" stroke-width=\"1\">\n";
    for (double t = x.from; t <= x.to + 1e-9; t += x.step)
        out << "<line x1=\"" << px(x.at(t)) << "\" y1=\"" << px(panel.top()) << "\" x2=\""
            << px(x.at(t)) << "\" y2=\"" << px(panel.bottom()) << "\"/>\n";
    for (double d = y.from; d <= y.to + 1e-9; d += y.step)
        out << "<line x1=\"" << px(kLeft) << "\" y1=\"" << px(y.at(d)) << "\" x2=\"" << px(kRight)
            << "\" y2=\"" << px(y.at(d)) << "\"/>\n";
    out << "</g>\n";
    out << "<line x1=\"" << px(kLeft) << "\" y1=\"" << px(y.at(0)) << "\" x2=\"" << px(kRight)
        << "\" y2=\"" << px(y.at(0)) << "\" stroke=\"#000000\" stroke-width=\"1.5\"/>\n";
}

void writeAxes(std::ostream& out, const Panel& panel) {
    const Scale& x = panel.x;
    const Scale& y = panel.y;
    out << "<rect x=\"" << px(kLeft) << "\" y=\"" << px(panel.top()) << "\" width=\""
        << px(kRight - kLeft) << "\" height=\"" << px(panel.bottom() - panel.top())
        << "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n";
    out << "<g font-size=\"14\" fill=\"#000000\">\n";
    for (double t = x.from; t <= x.to + 1e-9; t += x.step)
        out << "<text x=\"" << px(x.at(t)) << "\" y=\"" << px(panel.bottom() + 20)
            << "\" text-anchor=\"middle\">" << tickText(t, decimalsFor(x.step)) << "</text>\n";
    for (double d = y.from; d <= y.to + 1e-9; d += y.step)
        out << "<text x=\"" << px(kLeft - 8) << "\" y=\"" << px(y.at(d) + 5)
            << "\" text-anchor=\"end\">" << tickText(d, decimalsFor(y.step)) << "</text>\n";
    out << "</g>\n";
    out << "<text x=\"" << px(kLeft) << "\" y=\"" << px(panel.top() - 10)
        << "\" font-size=\"16\" font-weight=\"bold\">" << panel.title << "</text>\n";
    out << "<text x=\"" << px((kLeft + kRight) / 2) << "\" y=\"" << px(panel.bottom() + 46)
        << "\" text-anchor=\"middle\" font-size=\"15\">Temperature (\u00b0C)</text>\n";
    out << "<text transform=\"translate(" << px(kLeft - 52) << " "
        << px((panel.top() + panel.bottom()) / 2)
        << ") rotate(-90)\" text-anchor=\"middle\" font-size=\"15\">Deviation (%)</text>\n";
}

void writeSeries(std::ostream& out, const Panel& panel, const Series& series) {
    out << "<g stroke=\"" << series.colour << "\" fill=\"" << series.colour
        << "\" clip-path=\"url(#" << panel.id << ")\">\n<polyline fill=\"none\" "
        << "stroke-width=\"2.2\" stroke-linejoin=\"round\" points=\"";
    for (std::size_t i = 0; i < series.points.size(); ++i)
        out << (i == 0 ? "" : " ") << px(panel.x.at(series.points[i].temperatureC)) << ","
            << px(panel.y.at(series.points[i].percent));
    out << "\"/>\n";
    for (const PointDeviation& p : series.points)
        out << "<circle cx=\"" << px(panel.x.at(p.temperatureC)) << "\" cy=\""
            << px(panel.y.at(p.percent)) << "\" r=\"3.2\"/>\n";
    out << "</g>\n";
}

void writePanel(std::ostream& out, const Panel& panel, const std::vector<Series>& series) {
    // Points just outside the panel must not draw over its frame.
    out << "<clipPath id=\"" << panel.id << "\"><rect x=\"" << px(kLeft) << "\" y=\""
        << px(panel.top()) << "\" width=\"" << px(kRight - kLeft) << "\" height=\""
        << px(panel.bottom() - panel.top()) << "\"/></clipPath>\n";
    writeGrid(out, panel);
    for (const Series& s : series) writeSeries(out, panel, s);
    writeAxes(out, panel);
}

void writeLegend(std::ostream& out, const std::vector<Series>& series, double top) {
    const double left = kRight + 22;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const double y = top + 28 * static_cast<double>(i);
        const std::string_view colour = series[i].colour;
        out << "<line x1=\"" << px(left) << "\" y1=\"" << px(y) << "\" x2=\"" << px(left + 30)
            << "\" y2=\"" << px(y) << "\" stroke=\"" << colour << "\" stroke-width=\"2.2\"/>\n";
        out << "<circle cx=\"" << px(left + 15) << "\" cy=\"" << px(y) << "\" r=\"3.2\" fill=\""
            << colour << "\"/>\n";
        out << "<text x=\"" << px(left + 38) << "\" y=\"" << px(y + 5) << "\" font-size=\"15\">"
            << svgText(series[i].label) << "</text>\n";
    }
}

}  // namespace

void writeDeviationPlot(std::ostream& out, const std::vector<GasAccuracy>& gases) {
    const std::vector<Series> series = plottedSeries(gases);
    double coldest = kBandLowC, warmest = kBandHighC;
    double lowest = 0, highest = 0, lowestInBand = 0, highestInBand = 0;
    for (const Series& s : series)
        for (const PointDeviation& p : s.points) {
            coldest = std::min(coldest, p.temperatureC);
            warmest = std::max(warmest, p.temperatureC);
            lowest = std::min(lowest, p.percent);
            highest = std::max(highest, p.percent);
            if (p.temperatureC >= kBandLowC && p.temperatureC <= kBandHighC) {
                lowestInBand = std::min(lowestInBand, p.percent);
                highestInBand = std::max(highestInBand, p.percent);
            }
        }
    const Panel all{"all-points", "All reference points",
                    scaleAround(coldest, warmest, 20, kLeft, kRight),
                    scaleAround(lowest, highest, 1, 480, 110), true};
    const Panel band{"band", "\u221240 to 60 \u00b0C, enlarged",
                     Scale{kBandLowC, kBandHighC, 10, kLeft, kRight},
                     scaleAround(lowestInBand, highestInBand, 0.5, 970, 600), false};

    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- Generated by tools/generate-accuracy-docs; do not edit by hand. -->\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << px(kWidth) << "\" height=\""
        << px(kHeight) << "\" viewBox=\"0 0 " << px(kWidth) << " " << px(kHeight)
        << "\" font-family=\"" << kFont << "\">\n";
    out << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    out << "<text x=\"" << px(kLeft) << "\" y=\"34\" font-size=\"20\" font-weight=\"bold\">"
        << "Saturated-liquid density: correlation against reference equation of state</text>\n";
    out << "<text x=\"" << px(kLeft) << "\" y=\"60\" font-size=\"14\" fill=\"#333333\">"
        << "Deviation = (\u03c1 correlation \u2212 \u03c1 reference) / \u03c1 reference. "
        << "Above zero the program gives the higher density and filling mass.</text>\n";
    writePanel(out, all, series);
    writePanel(out, band, series);
    writeLegend(out, series, all.top() + 12);
    out << "</svg>\n";
}

}  // namespace gasfill::docs
