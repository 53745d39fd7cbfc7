/*
 * Turns line, band and histogram descriptions into PNG bytes by painting them with cairo. Each
 * Draw first estimates the legend's rows, since the canvas needs that number to place its plot
 * area, then scans the data for the range of values it can show. Without a finite range it returns
 * a "no data" picture. Otherwise the range becomes axes that map values to pixels, and ticks,
 * data, legend and border are painted in that order, because later paint covers earlier paint.
 * Colour and line width are state of the shared cairo context, so each step relies on what was set
 * last.
 */
#include "platform/plot/Charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include <cairo.h>

namespace vs::plot {
namespace {

// Pixels kept free around the plot area. The left margin holds right-aligned tick labels and band
// row names, the top one the title, and the bottom one tick labels and the x axis name.
constexpr double kMarginLeft = 78.0;
constexpr double kMarginRight = 18.0;
constexpr double kMarginTop = 40.0;
constexpr double kMarginBottom = 46.0;
constexpr double kLegendRow = 16.0;
constexpr Rgb kInk{0.15, 0.17, 0.2};
constexpr Rgb kGrid{0.88, 0.89, 0.91};
constexpr Rgb kBackground{1.0, 1.0, 1.0};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

/// A canvas of the chart's size with its plot area; owns the cairo objects.
class Canvas {
public:
    // Sizes below 200 by 120 are raised, so the plot area keeps a positive width. Each legend row
    // pushes the plot down: a 900 by 360 chart with two rows gets left 78, top 72, right 882 and
    // bottom 314.
    explicit Canvas(const Frame& frame, int legendRows)
        : m_Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(frame.width, 200),
                                               std::max(frame.height, 120))),
          m_Cr(cairo_create(m_Surface.get())) {
        left = kMarginLeft;
        top = kMarginTop + legendRows * kLegendRow;
        right = std::max(frame.width, 200) - kMarginRight;
        bottom = std::max(frame.height, 120) - kMarginBottom;
        Colour(kBackground);
        cairo_paint(m_Cr.get());
        cairo_select_font_face(m_Cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(m_Cr.get(), 15.0);
        Colour(kInk);
        cairo_move_to(m_Cr.get(), left, 24.0);
        cairo_show_text(m_Cr.get(), frame.title.c_str());
        cairo_select_font_face(m_Cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(m_Cr.get(), 11.0);
        Text(frame.xLabel, (left + right) / 2.0, bottom + 36.0, 0.5);
        // The origin moves to the label's centre before the quarter turn, so the text is centred
        // there and reads upwards. Restoring brings back the unturned coordinates that all later
        // drawing expects.
        cairo_save(m_Cr.get());
        cairo_translate(m_Cr.get(), 16.0, (top + bottom) / 2.0);
        cairo_rotate(m_Cr.get(), -M_PI / 2.0);
        Text(frame.yLabel, 0.0, 0.0, 0.5);
        cairo_restore(m_Cr.get());
    }

    [[nodiscard]] cairo_t* cr() const { return m_Cr.get(); }

    // The colour stays in force for text, fills and strokes until the next call, so callers set it
    // again after anything that may have changed it.
    void Colour(const Rgb& c) const { cairo_set_source_rgb(m_Cr.get(), c.r, c.g, c.b); }

    /// Writes `text` with its anchor at (x, y): 0 left, 0.5 centre, 1 right of x.
    void Text(const std::string& text, double x, double y, double anchor) const {
        cairo_text_extents_t extents;
        cairo_text_extents(m_Cr.get(), text.c_str(), &extents);
        cairo_move_to(m_Cr.get(), x - extents.x_advance * anchor, y);
        cairo_show_text(m_Cr.get(), text.c_str());
    }

    /// The legend: one swatch and name per entry, in rows above the plot area.
    void Legend(const std::vector<std::pair<std::string, Rgb>>& entries) const {
        double x = left;
        double y = kMarginTop + 2.0;
        for (const auto& [name, colour] : entries) {
            cairo_text_extents_t extents;
            cairo_text_extents(m_Cr.get(), name.c_str(), &extents);
            // 18 pixels for the swatch and its gap, the measured text, then 16 pixels before the
            // next entry.
            const double width = 18.0 + extents.x_advance + 16.0;
            // An entry that would pass the right edge starts a new row. At the start of a row it
            // is drawn however wide it is, as wrapping would gain no room and leave an empty row.
            if (x + width > right && x > left) {
                x = left;
                y += kLegendRow;
            }
            Colour(colour);
            cairo_rectangle(m_Cr.get(), x, y - 9.0, 12.0, 10.0);
            cairo_fill(m_Cr.get());
            Colour(kInk);
            Text(name, x + 18.0, y, 0.0);
            x += width;
        }
    }

    void Box() const {
        Colour(kInk);
        cairo_set_line_width(m_Cr.get(), 1.0);
        // A one-pixel line centred on a half coordinate covers exactly one row or column of
        // pixels; on a whole coordinate it would blur over two.
        cairo_rectangle(m_Cr.get(), left + 0.5, top + 0.5, right - left, bottom - top);
        cairo_stroke(m_Cr.get());
    }

    void NoData() const {
        Colour(kInk);
        Text("no data", (left + right) / 2.0, (top + bottom) / 2.0, 0.5);
        Box();
    }

    [[nodiscard]] Png Encode() const {
        // Finishes pending drawing before the surface's pixels are read.
        cairo_surface_flush(m_Surface.get());
        Png png;
        // Cairo hands over the PNG in pieces, in order, and the callback appends each one. The
        // lambda captures nothing, as it must convert to a plain C function pointer, so the output
        // vector travels through the closure argument.
        cairo_surface_write_to_png_stream(
            m_Surface.get(),
            [](void* closure, const unsigned char* data, unsigned int length) {
                auto* out = static_cast<Png*>(closure);
                out->insert(out->end(), data, data + length);
                return CAIRO_STATUS_SUCCESS;
            },
            &png);
        return png;
    }

    // Edges of the plot area in pixels. Cairo's y grows downwards, so top is the smaller number.
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;

private:
    // Must stay declared before m_Cr: members are initialised in this order and the context is
    // created from the surface. Destruction runs in reverse, context first.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> m_Surface;
    std::unique_ptr<cairo_t, ContextDeleter> m_Cr;
};

/// A number as an axis label: short, with k/M/B/T or powers of ten for large values.
std::string TickText(double value) {
    char buffer[32];
    // The size is judged without the sign, so -2500000 becomes "-2.5M" just as 2500000 becomes
    // "2.5M".
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0e", value);
    } else if (magnitude >= 1e12) {
        std::snprintf(buffer, sizeof buffer, "%gT", value / 1e12);
    } else if (magnitude >= 1e9) {
        std::snprintf(buffer, sizeof buffer, "%gB", value / 1e9);
    } else if (magnitude >= 1e6) {
        std::snprintf(buffer, sizeof buffer, "%gM", value / 1e6);
    } else if (magnitude >= 1e4) {
        // Thousands are shortened only from 10000 on: 5000 stays "5000", while 20000 becomes
        // "20k".
        std::snprintf(buffer, sizeof buffer, "%gk", value / 1e3);
    } else {
        std::snprintf(buffer, sizeof buffer, "%g", value);
    }
    return buffer;
}

/// A "nice" step (1, 2 or 5 times a power of ten) for about `count` ticks over `span`.
double NiceStep(double span, int count) {
    // Written as a negation so that a NaN span also ends here, not only zero and negative ones.
    if (!(span > 0.0)) return 1.0;
    const double raw = span / std::max(count, 1);
    // Splits the raw step into a power of ten and a fraction from 1 to 10, then rounds the
    // fraction. A span of 100 with count 6 gives 16.7, so power 10 and fraction 1.67, which rounds
    // to 2: a step of 20.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double nice = fraction < 1.5 ? 1.0 : fraction < 3.5 ? 2.0 : fraction < 7.5 ? 5.0 : 10.0;
    return nice * power;
}

/// A linear or logarithmic mapping of values onto pixels, with its ticks.
struct Axis {
    double low = 0.0, high = 1.0;  // in axis units (log10 of the value when logarithmic)
    bool log = false;
    // `from` is the pixel of `low` and may be the larger one: vertical axes run from the plot's
    // bottom to its top, so that greater values lie higher.
    double from = 0.0, to = 1.0;   // pixels

    // To be checked before Unit or Pixel where data may hold gaps: on a logarithmic axis zero and
    // negative values have no finite position.
    [[nodiscard]] bool Valid(double value) const { return std::isfinite(value) && (!log || value > 0.0); }
    [[nodiscard]] double Unit(double value) const { return log ? std::log10(value) : value; }
    [[nodiscard]] double Pixel(double value) const {
        // Needs high to differ from low, which MakeAxis sees to. Values outside the range are not
        // clamped; they land outside the pixel range in proportion.
        const double t = (Unit(value) - low) / (high - low);
        return from + (to - from) * t;
    }
    [[nodiscard]] std::vector<double> Ticks() const {
        std::vector<double> ticks;
        if (log) {
            // Ticks sit on whole powers of ten, thinned out on long axes. Over 20 decades the step
            // is ceil(20 / 8) = 3, giving 1, 1e3, 1e6 and so on up to 1e18.
            const int step = std::max(1, static_cast<int>(std::ceil((high - low) / 8.0)));
            for (int p = static_cast<int>(std::ceil(low)); p <= static_cast<int>(std::floor(high)); p += step) {
                ticks.push_back(std::pow(10.0, p));
            }
            return ticks;
        }
        const double step = NiceStep(high - low, 6);
        // Starts at the first multiple of the step at or above low: 5 for low 3 and step 5. The
        // small allowance at the end keeps a last tick that repeated addition has pushed just past
        // high.
        for (double v = std::ceil(low / step) * step; v <= high + step * 1e-9; v += step) ticks.push_back(v);
        return ticks;
    }
};

/// An axis over [low, high] values, widened when it would be empty.
Axis MakeAxis(double low, double high, bool log, double from, double to) {
    Axis axis;
    axis.log = log;
    axis.from = from;
    axis.to = to;
    // A logarithmic axis needs low and high above zero; the callers leave other values out of the
    // range they pass.
    double a = log ? std::log10(low) : low;
    double b = log ? std::log10(high) : high;
    // A single value still needs a span, or Pixel would divide by zero. Linear 50 becomes 45 to
    // 55, and 0 becomes -1 to 1.
    if (!(b > a)) {
        a -= log ? 0.5 : std::max(std::fabs(a) * 0.1, 1.0);
        b += log ? 0.5 : std::max(std::fabs(b) * 0.1, 1.0);
    }
    // Widens to whole decades, so both ends of the axis carry a power of ten: values from 30 to
    // 2000 give an axis from 10 to 10000.
    if (log) {
        a = std::floor(a);
        b = std::ceil(b);
    }
    axis.low = a;
    axis.high = b;
    return axis;
}

// Draws the grid lines and labels along the bottom. It strokes with the current line width, so
// callers set that first, and it runs before the data, which then covers the grid.
void DrawXTicks(const Canvas& canvas, const Axis& x) {
    cairo_t* cr = canvas.cr();
    for (double tick : x.Ticks()) {
        const double px = x.Pixel(tick);
        canvas.Colour(kGrid);
        cairo_move_to(cr, px + 0.5, canvas.top);
        cairo_line_to(cr, px + 0.5, canvas.bottom);
        cairo_stroke(cr);
        canvas.Colour(kInk);
        canvas.Text(TickText(tick), px, canvas.bottom + 16.0, 0.5);
    }
}

void DrawYTicks(const Canvas& canvas, const Axis& y) {
    cairo_t* cr = canvas.cr();
    for (double tick : y.Ticks()) {
        const double py = y.Pixel(tick);
        canvas.Colour(kGrid);
        cairo_move_to(cr, canvas.left, py + 0.5);
        cairo_line_to(cr, canvas.right, py + 0.5);
        cairo_stroke(cr);
        canvas.Colour(kInk);
        // The label ends 6 pixels left of the plot; its baseline is 4 pixels below the tick, so
        // that the digits stand about level with the grid line.
        canvas.Text(TickText(tick), canvas.left - 6.0, py + 4.0, 1.0);
    }
}

/// How many legend rows `names` need in a chart of `width` pixels (an estimate of
/// 7 pixels a character, as the legend's own layout is done with real text sizes).
int LegendRows(const std::vector<std::string>& names, int width) {
    if (names.empty()) return 0;
    const double room = std::max(width, 200) - kMarginLeft - kMarginRight;
    int rows = 1;
    double x = 0.0;
    for (const std::string& name : names) {
        // 34 is the 18 + 16 pixels that Legend adds around each name. In a 900-pixel chart the
        // room is 804, so seven names of ten characters (104 each) fit and the eighth opens a
        // second row.
        const double w = 34.0 + 7.0 * static_cast<double>(name.size());
        if (x + w > room && x > 0.0) {
            ++rows;
            x = 0.0;
        }
        x += w;
    }
    return rows;
}

}  // namespace

Rgb PaletteColour(int n) {
    static constexpr Rgb kPalette[] = {{0.12, 0.47, 0.71}, {0.89, 0.45, 0.10}, {0.17, 0.63, 0.17},
                                       {0.84, 0.15, 0.16}, {0.58, 0.40, 0.74}, {0.55, 0.34, 0.29},
                                       {0.89, 0.47, 0.76}, {0.50, 0.50, 0.50}};
    constexpr int count = static_cast<int>(std::size(kPalette));
    // The second remainder brings negative numbers into range, since % keeps the sign in C++: -1
    // gives -1 + 8 = 7, the last colour, and 8 gives 0.
    return kPalette[((n % count) + count) % count];
}

Png Draw(const LineChart& chart) {
    std::vector<std::string> names;
    for (const Line& line : chart.lines) names.push_back(line.name);
    const Canvas canvas(chart.frame, LegendRows(names, chart.frame.width));
    // The range starts inside out, so the first usable point sets both ends. If xLow is still
    // infinite after the scan, no point was usable.
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow;
    double yLow = xLow, yHigh = -xLow;
    for (const Line& line : chart.lines) {
        // Only complete pairs count; a longer x or y list has its tail ignored, here and when
        // drawing.
        for (std::size_t i = 0; i < std::min(line.x.size(), line.y.size()); ++i) {
            if (!std::isfinite(line.x[i]) || !std::isfinite(line.y[i]) || (chart.logY && !(line.y[i] > 0.0))) continue;
            xLow = std::min(xLow, line.x[i]);
            xHigh = std::max(xHigh, line.x[i]);
            yLow = std::min(yLow, line.y[i]);
            yHigh = std::max(yHigh, line.y[i]);
        }
    }
    if (!std::isfinite(xLow)) {
        canvas.NoData();
        return canvas.Encode();
    }
    // A linear value axis takes in zero, so heights can be compared: values from 40 to 60 get an
    // axis from 0 to 60.
    if (!chart.logY) yLow = std::min(yLow, 0.0);
    // A stray tiny value (rounding noise) would stretch a logarithmic axis for nothing:
    // the axis starts no lower than 0.01, unless the whole chart lies below that.
    if (chart.logY) yLow = std::max(yLow, std::min(yHigh * 1e-12, 0.01));
    const Axis x = MakeAxis(xLow, xHigh, false, canvas.left, canvas.right);
    // Bottom is passed before top, which turns the axis upwards.
    const Axis y = MakeAxis(yLow, yHigh, chart.logY, canvas.bottom, canvas.top);
    cairo_t* cr = canvas.cr();
    cairo_set_line_width(cr, 1.0);
    DrawXTicks(canvas, x);
    DrawYTicks(canvas, y);
    // Clips to the plot area, as points below the start of a logarithmic axis map to pixels
    // beneath it. The save and restore pair also keeps the clip away from the legend, which lies
    // above the plot.
    cairo_save(cr);
    cairo_rectangle(cr, canvas.left, canvas.top, canvas.right - canvas.left, canvas.bottom - canvas.top);
    cairo_clip(cr);
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Line& line : chart.lines) {
        canvas.Colour(line.colour);
        // Whether the path has a point to continue from. An unusable point lifts the pen, so y
        // values 1, 2, NaN, 4, 5 give two separate pieces and no bridge across the gap.
        bool drawing = false;
        for (std::size_t i = 0; i < std::min(line.x.size(), line.y.size()); ++i) {
            if (!std::isfinite(line.x[i]) || !y.Valid(line.y[i])) {
                drawing = false;
                continue;
            }
            const double px = x.Pixel(line.x[i]);
            const double py = y.Pixel(line.y[i]);
            if (drawing) {
                cairo_line_to(cr, px, py);
            } else {
                cairo_move_to(cr, px, py);
                drawing = true;
            }
        }
        // Strokes all pieces of the line at once and empties the path, so the next line starts
        // afresh in its own colour.
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    std::vector<std::pair<std::string, Rgb>> legend;
    for (const Line& line : chart.lines) legend.emplace_back(line.name, line.colour);
    canvas.Legend(legend);
    canvas.Box();
    return canvas.Encode();
}

Png Draw(const BandChart& chart) {
    const Canvas canvas(chart.frame, LegendRows(chart.names, chart.frame.width));
    double xLow = std::numeric_limits<double>::infinity(), xHigh = -xLow;
    for (const BandRow& row : chart.rows) {
        for (double v : row.x) {
            if (!std::isfinite(v)) continue;
            xLow = std::min(xLow, v);
            xHigh = std::max(xHigh, v);
        }
    }
    // Leaving here without rows also protects the division by the number of rows below.
    if (!std::isfinite(xLow) || chart.rows.empty()) {
        canvas.NoData();
        return canvas.Encode();
    }
    const Axis x = MakeAxis(xLow, xHigh, false, canvas.left, canvas.right);
    cairo_t* cr = canvas.cr();
    cairo_set_line_width(cr, 1.0);
    DrawXTicks(canvas, x);
    // The rows share the plot's height equally, the first one at the top.
    const double rowHeight = (canvas.bottom - canvas.top) / static_cast<double>(chart.rows.size());
    for (std::size_t r = 0; r < chart.rows.size(); ++r) {
        const BandRow& row = chart.rows[r];
        const double top = canvas.top + rowHeight * static_cast<double>(r);
        // Runs of one category are drawn as one block, so that no seams show between samples.
        const std::size_t spans = std::min(row.x.empty() ? 0 : row.x.size() - 1, row.category.size());
        // With x of 0, 1, 2, 3 and categories 1, 1, 0 there are three spans, drawn as two blocks:
        // 0 to 2 and 2 to 3. As j never exceeds spans, x[j] is always a valid right edge.
        for (std::size_t i = 0; i < spans;) {
            std::size_t j = i + 1;
            while (j < spans && row.category[j] == row.category[i]) ++j;
            const int category = row.category[i];
            // A category without a colour, such as -1, is skipped and leaves the background
            // showing.
            if (category >= 0 && category < static_cast<int>(chart.colours.size())) {
                canvas.Colour(chart.colours[category]);
                const double a = x.Pixel(row.x[i]);
                const double b = x.Pixel(row.x[j]);
                // Blocks keep 4 pixels free above and below, which separates the rows, and are at
                // least half a pixel wide, so that a very short run leaves a trace.
                cairo_rectangle(cr, a, top + 4.0, std::max(b - a, 0.5), rowHeight - 8.0);
                cairo_fill(cr);
            }
            i = j;
        }
        canvas.Colour(kInk);
        canvas.Text(row.name, canvas.left - 6.0, top + rowHeight / 2.0 + 4.0, 1.0);
    }
    std::vector<std::pair<std::string, Rgb>> legend;
    for (std::size_t k = 0; k < chart.names.size() && k < chart.colours.size(); ++k) {
        legend.emplace_back(chart.names[k], chart.colours[k]);
    }
    canvas.Legend(legend);
    canvas.Box();
    return canvas.Encode();
}

Png Draw(const Histogram& chart) {
    std::vector<std::string> names;
    for (const Sample& sample : chart.samples) names.push_back(sample.name);
    const Canvas canvas(chart.frame, LegendRows(names, chart.frame.width));
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const Sample& sample : chart.samples) {
        for (double v : sample.values) {
            // Values of zero or less cannot set the ends of a logarithmic axis, but they are still
            // counted below.
            if (!std::isfinite(v) || (chart.logX && !(v > 0.0))) continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // Keeps the count at 1 or more, as it is a divisor and the size of the count lists.
    const int bins = std::clamp(chart.bins, 1, 200);
    if (!std::isfinite(low)) {
        canvas.NoData();
        return canvas.Encode();
    }
    const Axis x = MakeAxis(low, high, chart.logX, canvas.left, canvas.right);
    std::vector<std::vector<int>> counts(chart.samples.size(), std::vector<int>(bins, 0));
    int most = 1;
    for (std::size_t s = 0; s < chart.samples.size(); ++s) {
        for (double v : chart.samples[s].values) {
            if (!std::isfinite(v)) continue;
            // On a logarithmic axis, values of zero or less are placed at the axis start and so
            // counted in bin 0.
            const double unit = chart.logX ? (v > 0.0 ? std::log10(v) : x.low) : v;
            const double t = (unit - x.low) / (x.high - x.low);
            // The value at the axis end gives t = 1, one past the last bin, and is clamped into
            // it. With 20 bins over 0 to 10, 2.5 falls in bin 5 and 10 in bin 19.
            const int bin = std::clamp(static_cast<int>(t * bins), 0, bins - 1);
            most = std::max(most, ++counts[s][bin]);
        }
    }
    // Leaves 8% of headroom over the tallest bar: a highest count of 50 gives an axis to 54.
    const Axis y = MakeAxis(0.0, most * 1.08, false, canvas.bottom, canvas.top);
    cairo_t* cr = canvas.cr();
    cairo_set_line_width(cr, 1.0);
    // Labels only: unlike DrawXTicks, this draws no vertical grid lines among the bars.
    for (double tick : x.Ticks()) {
        canvas.Colour(kInk);
        canvas.Text(TickText(tick), x.Pixel(tick), canvas.bottom + 16.0, 0.5);
    }
    DrawYTicks(canvas, y);
    const double binWidth = (canvas.right - canvas.left) / bins;
    // The samples stand side by side within each bin. 20 bins over 804 pixels are 40.2 wide, so
    // two samples get 20.1 each.
    const double barWidth = binWidth / static_cast<double>(std::max<std::size_t>(chart.samples.size(), 1));
    for (std::size_t s = 0; s < chart.samples.size(); ++s) {
        canvas.Colour(chart.samples[s].colour);
        for (int b = 0; b < bins; ++b) {
            if (counts[s][b] == 0) continue;
            const double px = canvas.left + binWidth * b + barWidth * static_cast<double>(s);
            const double py = y.Pixel(counts[s][b]);
            // One pixel of the bar's share is left as a gap, but the bar never gets thinner than
            // half a pixel, even with many bins and samples.
            cairo_rectangle(cr, px + 0.5, py, std::max(barWidth - 1.0, 0.5), canvas.bottom - py);
            cairo_fill(cr);
        }
    }
    std::vector<std::pair<std::string, Rgb>> legend;
    for (const Sample& sample : chart.samples) legend.emplace_back(sample.name, sample.colour);
    canvas.Legend(legend);
    canvas.Box();
    return canvas.Encode();
}

}  // namespace vs::plot
