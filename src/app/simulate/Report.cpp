/*
 * Turns finished run records and their JSON summary into the text, tables and images of a report
 * folder. WriteReport drives it: the charts are drawn first and kept in memory, then the CSV
 * texts, the summary and the PNG files are written, and last the page, which embeds the same image
 * bytes. The CSV files and charts are built from the run records, while the tables of the page
 * read only the summary, so a figure meant for both has to be supplied in both. The helpers hold
 * no shared state, and the first write that fails ends the work with a text naming it.
 */
#include "app/simulate/Report.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/plot/Charts.h"

namespace vs::sim {
namespace {

using Json = nlohmann::ordered_json;

// Seventeen significant digits are enough to read back exactly the same double, so the CSV loses
// nothing; the cost is that 0.1 appears as 0.10000000000000001. The longest result, with sign,
// point and exponent, is 24 characters and fits the buffer.
std::string Number(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

/// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string Field(const std::string& text) {
    // Plain text is returned as it is, so most fields stay free of quotes. Otherwise a quote
    // inside is doubled: the text a "b", c becomes "a ""b"", c" with the outer quotes added.
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The header and the row below are two separate lists of fourteen columns that must be changed
// together and in the same order. Free text goes through Field; the numbers contain no comma, and
// autowork is written as 1 or 0.
std::string SeriesCsv(const std::vector<RunRecord>& runs) {
    std::ostringstream out;
    out << "strategy,clock_s,game_s,stage,cash,income_per_s,shafts_speed,elevator_speed,warehouse_speed,"
           "bottleneck,levels,shafts,supercash,autowork\n";
    for (const RunRecord& run : runs) {
        for (const SeriesRow& row : run.series) {
            out << Field(run.strategy) << ',' << Number(row.clock) << ',' << Number(row.game) << ','
                << Field(row.stage) << ',' << Number(row.cash) << ',' << Number(row.income) << ','
                << Number(row.shaftsSpeed) << ',' << Number(row.elevatorSpeed) << ',' << Number(row.warehouseSpeed)
                << ',' << BottleneckName(row.limit) << ',' << row.levels << ',' << row.shafts << ','
                << row.supercash << ',' << (row.autowork ? 1 : 0) << '\n';
        }
    }
    return out.str();
}

// As in SeriesCsv, the header and the row must keep the same fourteen columns in the same order.
// The kind is written without Field, so it has to stay a word without commas or quotes, whereas
// target, land and error may hold any text.
std::string EventsCsv(const std::vector<RunRecord>& runs) {
    std::ostringstream out;
    out << "strategy,clock_s,stage,kind,target,land,levels,price,paid,wait_s,cash_before,cash_after,ok,error\n";
    for (const RunRecord& run : runs) {
        for (const EventRow& e : run.events) {
            out << Field(run.strategy) << ',' << Number(e.clock) << ',' << Field(e.stage) << ',' << e.kind << ','
                << Field(e.target) << ',' << Field(e.land) << ',' << e.levels << ',' << Number(e.price) << ','
                << Number(e.paid) << ',' << Number(e.wait) << ',' << Number(e.cashBefore) << ','
                << Number(e.cashAfter) << ',' << (e.ok ? 1 : 0) << ',' << Field(e.error) << '\n';
        }
    }
    return out.str();
}

// Takes three bytes at a time as one 24-bit number and writes it as four digits of 6 bits. Missing
// bytes at the end count as zero and their digits become '='. The two bytes 77 and 97 give
// 0x4D6100, cut into 19, 22 and 4, so the result is TWE=.
std::string Base64(const plot::Png& data) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, the exact
    // final length.
    out.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const unsigned a = data[i];
        const unsigned b = i + 1 < data.size() ? data[i + 1] : 0u;
        const unsigned c = i + 2 < data.size() ? data[i + 2] : 0u;
        const unsigned triple = (a << 16) | (b << 8) | c;
        out += kDigits[(triple >> 18) & 63];
        out += kDigits[(triple >> 12) & 63];
        out += i + 1 < data.size() ? kDigits[(triple >> 6) & 63] : '=';
        out += i + 2 < data.size() ? kDigits[triple & 63] : '=';
    }
    return out;
}

// Works in one pass over the input, so the '&' of an entity just added is not escaped again. A
// single quote is left alone, which means that attributes filled with this text must be enclosed
// in double quotes, as Page does.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// One drawn chart: the file name is used both for the PNG in the folder and in the caption on the
// page, and the bytes serve both places, so a chart is drawn once.
struct Plot {
    std::string file;
    std::string caption;
    plot::Png png;
};

plot::Frame FrameOf(std::string title, std::string xLabel, std::string yLabel, int height = 360) {
    plot::Frame frame;
    frame.title = std::move(title);
    frame.xLabel = std::move(xLabel);
    frame.yLabel = std::move(yLabel);
    frame.height = height;
    return frame;
}

// Fills all four charts in a single walk over the runs, then draws them. A run has the same colour
// in the line charts and the histogram because the colour is taken once per run. With no runs the
// charts are still drawn, only without data.
std::vector<Plot> Plots(const std::vector<RunRecord>& runs) {
    const std::string hours = "hours (device time)";
    plot::LineChart cash;
    cash.frame = FrameOf("Cash held", hours, "cash");
    cash.logY = true;
    plot::LineChart income;
    income.frame = FrameOf("Income delivered per second", hours, "cash / s");
    income.logY = true;
    plot::BandChart limits;
    // The height grows by 50 for each run's band: three runs give 110 + 150 = 260. No runs count
    // as one, giving 160.
    limits.frame = FrameOf("Bottleneck unit", hours, "", 110 + 50 * static_cast<int>(std::max<std::size_t>(runs.size(), 1)));
    // The bands carry row.limit as a plain int, so these names and the colours below must stay in
    // the order of Bottleneck's values.
    limits.names = {"shafts", "elevator", "warehouse"};
    limits.colours = {{0.95, 0.68, 0.18}, {0.25, 0.55, 0.85}, {0.35, 0.70, 0.40}};
    plot::Histogram waits;
    waits.frame = FrameOf("Wait before each purchase", "seconds (logarithmic bins)", "purchases");
    waits.bins = 24;
    waits.logX = true;
    int n = 0;
    for (const RunRecord& run : runs) {
        const plot::Rgb colour = plot::PaletteColour(n++);
        plot::Line cashLine;
        cashLine.name = run.strategy;
        cashLine.colour = colour;
        // Copied while cashLine still has no points, so the income line takes over only the name
        // and the colour.
        plot::Line incomeLine = cashLine;
        plot::BandRow band;
        band.name = run.strategy;
        for (const SeriesRow& row : run.series) {
            // The x axis is in hours while the records are in seconds: a clock of 5400 becomes
            // 1.5.
            cashLine.x.push_back(row.clock / 3600.0);
            cashLine.y.push_back(row.cash);
            incomeLine.x.push_back(row.clock / 3600.0);
            incomeLine.y.push_back(row.income);
            band.x.push_back(row.clock / 3600.0);
            band.category.push_back(static_cast<int>(row.limit));
        }
        plot::Sample sample;
        sample.name = run.strategy;
        sample.colour = colour;
        for (const EventRow& e : run.events) {
            // Only successful actions with a price count as purchases here; collecting is left out
            // even when it carries an amount. Waits are raised to at least 0.1 s because a
            // logarithmic axis has no place for zero, which two purchases at the same moment would
            // give.
            if (e.ok && e.price > 0.0 && e.kind != "collect") sample.values.push_back(std::max(e.wait, 0.1));
        }
        cash.lines.push_back(std::move(cashLine));
        income.lines.push_back(std::move(incomeLine));
        limits.rows.push_back(std::move(band));
        waits.samples.push_back(std::move(sample));
    }
    return {{"cash.png", "Cash held over time, on a logarithmic axis.", plot::Draw(cash)},
            {"income.png", "Cash delivered per second, measured over each game minute.", plot::Draw(income)},
            {"bottleneck.png", "Which unit limited the chain: the smallest of the shafts' sum, the elevator and "
                               "the warehouse.",
             plot::Draw(limits)},
            {"waits.png", "How long each purchase was waited for.", plot::Draw(waits)}};
}

// Picks the unit by size: 119 gives "119 s", 120 gives "2.0 min", 5400 gives "90.0 min" and 7200
// gives "2.00 h". Anything but a number, null included, gives a dash. The dash is an HTML entity,
// so the result must not be passed through Escape, which would show it as text.
std::string Duration(const Json& seconds) {
    if (!seconds.is_number()) return "&mdash;";
    const double s = seconds.get<double>();
    char buffer[48];
    if (s < 120.0) std::snprintf(buffer, sizeof buffer, "%.0f s", s);
    else if (s < 7200.0) std::snprintf(buffer, sizeof buffer, "%.1f min", s / 60.0);
    else std::snprintf(buffer, sizeof buffer, "%.2f h", s / 3600.0);
    return buffer;
}

// Four significant digits, so 1234567 becomes 1.235e+06. As with Duration, a value that is not a
// number gives the dash entity and the result goes into the page unescaped.
std::string Amount(const Json& value) {
    if (!value.is_number()) return "&mdash;";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.4g", value.get<double>());
    return buffer;
}

/// One table row per strategy of `summary` with the cells `cell` gives.
template <typename Cell>
std::string Rows(const Json& summary, Cell cell) {
    std::string html;
    // The text from cell goes in as it is, so each callback must escape its own names and return
    // whole td elements. Since summary is const, reading a key never adds it: "strategies" and
    // each "name" have to be present, and the name must be a string.
    for (const Json& s : summary["strategies"]) html += "<tr><th>" + Escape(s["name"].get<std::string>()) + "</th>" + cell(s) + "</tr>\n";
    return html;
}

// Builds the page from top to bottom in one stream. The column titles of each table are written
// apart from the cells its callback returns, so a new column needs both. Keys read without a
// contains test must exist in the summary, because a const JSON object does not create them.
std::string Page(const Json& summary, const std::vector<Plot>& plots) {
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Voltstack economy report</title>\n"
            "<style>body{font-family:sans-serif;margin:24px auto;max-width:960px;color:#262b33}"
            "table{border-collapse:collapse;margin:8px 0 20px}td,th{padding:4px 10px;border-bottom:1px solid #ddd;"
            "text-align:right}th:first-child{text-align:left}figure{margin:0 0 24px}img{max-width:100%}"
            ".note{color:#666;font-size:90%}.warn{color:#b3261e;font-weight:bold}</style></head><body>\n";
    html << "<h1>Voltstack economy report</h1>\n<p>" << Amount(summary["hours"]) << " device hours per strategy, seed "
         << summary["seed"].get<long long>() << ", the idle player away " << Amount(summary["awayHours"])
         << " h at a time.</p>\n";
    // The warning tells readers that the tables below cover only part of the requested hours.
    if (!summary["complete"].get<bool>()) {
        html << "<p class=\"warn\">Incomplete: the run was interrupted; the figures cover what was played.</p>\n";
    }
    html << "<h2>At the end</h2><table><tr><th>strategy</th><th>stage</th><th>cash</th><th>income/s</th>"
            "<th>shafts</th><th>levels</th><th>diamonds</th><th>largest cash</th></tr>\n"
         << Rows(summary, [](const Json& s) {
                // A strategy without "final" gets an empty object, so its cells fall back to
                // dashes, or to an empty text for the stage. The choice yields a temporary, which
                // the const reference keeps alive until the callback returns.
                const Json& f = s.contains("final") ? s["final"] : Json::object();
                auto get = [&f](const char* k) { return f.contains(k) ? f[k] : Json(nullptr); };
                return "<td>" + Escape(get("stage").is_string() ? get("stage").get<std::string>() : "") + "</td><td>" +
                       Amount(get("cash")) + "</td><td>" + Amount(get("income")) + "</td><td>" + Amount(get("shafts")) +
                       "</td><td>" + Amount(get("levels")) + "</td><td>" + Amount(get("supercash")) + "</td><td>" +
                       Amount(s["largestCash"]) + "</td>";
            })
         << "</table>\n";
    html << "<h2>Waiting</h2><table><tr><th>strategy</th><th>purchases</th><th>median wait</th><th>p90</th>"
            "<th>longest</th><th>longest wall was for</th></tr>\n"
         << Rows(summary, [](const Json& s) {
                const Json& w = s["waits"];
                // The presence of "median" stands for the whole group: p90, max and longestWall
                // are read only when it is there, while purchases is read in any case.
                const bool any = w.contains("median");
                return "<td>" + Amount(w["purchases"]) + "</td><td>" + (any ? Duration(w["median"]) : "&mdash;") +
                       "</td><td>" + (any ? Duration(w["p90"]) : "&mdash;") + "</td><td>" +
                       (any ? Duration(w["max"]) : "&mdash;") + "</td><td>" +
                       (any ? Escape(w["longestWall"]["waitedFor"].get<std::string>()) : "&mdash;") + "</td>";
            })
         << "</table>\n";
    html << "<h2>Milestones</h2><table><tr><th>strategy</th><th>shafts built (time of the last)</th>"
            "<th>stages reached</th><th>lands reached</th></tr>\n"
         << Rows(summary, [](const Json& s) {
                const Json& shafts = s["timeToShaft"];
                std::string last = "&mdash;";
                // The count and the time of the last entry share one cell: five entries ending in
                // 7200 give "5 (2.00 h)". The empty test must come first because back() needs at
                // least one entry.
                if (!shafts.empty()) last = std::to_string(shafts.size()) + " (" + Duration(shafts.back()) + ")";
                std::string stages;
                // The keys are the names and the values the times. An ordered JSON object keeps
                // its keys in insertion order, so the list appears in the order the summary was
                // filled.
                for (const auto& [name, at] : s["timeToStage"].items()) stages += Escape(name) + " " + Duration(at) + "<br>";
                std::string lands;
                for (const auto& [name, at] : s["timeToLand"].items()) lands += Escape(name) + " " + Duration(at) + "<br>";
                return "<td>" + last + "</td><td>" + (stages.empty() ? "&mdash;" : stages) + "</td><td>" +
                       (lands.empty() ? "&mdash;" : lands) + "</td>";
            })
         << "</table>\n";
    html << "<h2>Away and online</h2><p class=\"note\">Offline: what the collect menu offers after that time away. "
            "Online: the last game hour's delivered income over the same time.</p><table><tr><th>strategy</th>"
            "<th>1 h offline</th><th>1 h online</th><th>8 h offline</th><th>8 h online</th><th>24 h offline</th>"
            "<th>24 h online</th></tr>\n"
         << Rows(summary, [](const Json& s) {
                std::string cells;
                // Each entry adds two cells, while the header above is fixed at 1, 8 and 24 hours.
                // The summary must therefore hold exactly these three times, in this order.
                for (const Json& a : s["away"]) cells += "<td>" + Amount(a["offline"]) + "</td><td>" + Amount(a["online"]) + "</td>";
                return cells;
            })
         << "</table>\n";
    html << "<h2>Skills and statues</h2><table><tr><th>strategy</th><th>bought</th><th>price</th>"
            "<th>income before</th><th>after</th><th>payback</th></tr>\n";
    // Written without Rows because a strategy may have several paybacks or none. The name is
    // repeated in each row, and a strategy without paybacks does not appear.
    for (const Json& s : summary["strategies"]) {
        for (const Json& p : s["paybacks"]) {
            html << "<tr><th>" << Escape(s["name"].get<std::string>()) << "</th><td>"
                 << Escape(p["what"].get<std::string>()) << " at " << Duration(p["at"]) << "</td><td>"
                 << Amount(p["price"]) << "</td><td>" << Amount(p["incomeBefore"]) << "</td><td>"
                 << Amount(p["incomeAfter"]) << "</td><td>" << Duration(p["paybackSeconds"]) << "</td></tr>\n";
        }
    }
    html << "</table>\n";
    for (const Plot& plot : plots) {
        // The caption is used as an attribute and as text, and is escaped in both. The file name
        // goes in directly because it is one of the fixed names given in Plots.
        html << "<figure><img alt=\"" << Escape(plot.caption) << "\" src=\"data:image/png;base64," << Base64(plot.png)
             << "\"><figcaption class=\"note\">" << Escape(plot.caption) << " (also " << plot.file
             << ")</figcaption></figure>\n";
    }
    html << "<p class=\"note\">The raw figures are in series.csv (one row a game minute), events.csv (every "
            "purchase, collect and time away) and summary.json.</p>\n</body></html>\n";
    return html.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    // The flush is part of the result: without it, text still in the buffer could fail to reach
    // the disk in the destructor, where nobody would see the error. Opening replaces an earlier
    // file of the same name.
    return file && (file << text) && file.flush();
}

bool WriteFile(const std::filesystem::path& path, const plot::Png& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Written by length, since image data can contain zero bytes; the flush reports late errors as
    // in the text version.
    return file && file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) &&
           file.flush();
}

}  // namespace

std::string WriteReport(const std::filesystem::path& folder, const std::vector<RunRecord>& runs, const Json& summary) {
    std::error_code ec;
    // A folder that already exists is not an error here, and the call then returns false, so the
    // error code is tested instead of the result.
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot make " + folder.string() + ": " + ec.message();
    const std::vector<Plot> plots = Plots(runs);
    if (!WriteFile(folder / "series.csv", SeriesCsv(runs))) return "cannot write series.csv";
    if (!WriteFile(folder / "events.csv", EventsCsv(runs))) return "cannot write events.csv";
    if (!WriteFile(folder / "summary.json", summary.dump(2) + "\n")) return "cannot write summary.json";
    for (const Plot& plot : plots) {
        if (!WriteFile(folder / plot.file, plot.png)) return "cannot write " + plot.file;
    }
    // Comes last, so after an earlier failure no new page is written that refers to missing files.
    // Files already written stay in the folder.
    if (!WriteFile(folder / "report.html", Page(summary, plots))) return "cannot write report.html";
    return {};
}

}  // namespace vs::sim
