#pragma once
// Small charts drawn with cairo into PNG images: lines over time (optionally on a
// logarithmic axis), a coloured band of categories over time, and a histogram.
// They serve reports a person reads (the economy simulator's), not the game's
// frames, so they favour clear axes and labels over speed.

#include <cstdint>
#include <string>
#include <vector>

namespace vs::plot {

/// A colour with components from 0 to 1.
struct Rgb {
    double r = 0.0, g = 0.0, b = 0.0;
};

/// One line of a line chart: points (x[i], y[i]) joined in order. Points whose y is not
/// finite (or not above 0 on a logarithmic axis) break the line.
struct Line {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    Rgb colour;
};

/// What every chart has: its size in pixels, a title and the axis names.
struct Frame {
    int width = 900;
    int height = 360;
    std::string title;
    std::string xLabel;
    std::string yLabel;
};

/// A line chart; `logY` draws the value axis in powers of ten.
struct LineChart {
    Frame frame;
    bool logY = false;
    std::vector<Line> lines;
};

/// One row of a band chart: from x[i] to x[i + 1] the band shows category[i].
struct BandRow {
    std::string name;
    std::vector<double> x;
    std::vector<int> category;
};

/// Rows of coloured bands over the same x axis; category k is drawn in colours[k]
/// and named names[k] in the legend.
struct BandChart {
    Frame frame;
    std::vector<std::string> names;
    std::vector<Rgb> colours;
    std::vector<BandRow> rows;
};

/// One set of values of a histogram.
struct Sample {
    std::string name;
    std::vector<double> values;
    Rgb colour;
};

/// Histograms of samples on shared bins; `logX` spaces the bins in powers of ten
/// (values of 0 or less then fall in the first bin).
struct Histogram {
    Frame frame;
    int bins = 20;
    bool logX = false;
    std::vector<Sample> samples;
};

/// A PNG image in memory.
using Png = std::vector<std::uint8_t>;

/// Draws a chart. An empty chart (no points) still draws its frame with a "no data" note.
[[nodiscard]] Png Draw(const LineChart& chart);
[[nodiscard]] Png Draw(const BandChart& chart);
[[nodiscard]] Png Draw(const Histogram& chart);

/// The colour of the n-th series in the charts' palette (it repeats after eight).
[[nodiscard]] Rgb PaletteColour(int n);

}  // namespace vs::plot
