// Cost of one backup's save: a mature store of about 600 keys, each save
// writing about 40 keys and 30 JSON documents of a few hundred bytes, then
// Save(). Measured side by side with rewriting the whole store as one file
// (write, fsync, rename, fsync of the folder), the simple alternative that a
// transaction-per-save store must beat. Runs in a temporary folder under
// $TMPDIR (default /tmp), on a real disk so that every fsync is paid.
// The store is measured in its steady state: the game saves seconds apart, so
// the background checkpoint of one save has finished before the next one and
// every save overwrites the already allocated write-ahead log from its start.
// The contenders take turns save by save, so that a slow spell of the disk
// weighs on all of them alike and the ratios compare like with like.

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStoreKeys = 600;
constexpr int kDocuments = 30;      // among the store's keys, rewritten on every save
constexpr int kKeysPerSave = 40;    // plain values rewritten on every save
constexpr int kSaves = 400;
// Saves before the clock starts, enough for the log to reach its working size.
constexpr int kWarmUpSaves = 50;

struct Summary {
    double medianMs = 0;
    double p99Ms = 0;
};
Summary g_Store;
Summary g_WholeFile;
Summary g_PlainText;

fs::path MakeTempDir() {
    const char* base = getenv("TMPDIR");
    std::string pattern = (fs::path(base && *base ? base : "/tmp") / "vs-bench-prefs-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

std::string Document(int index, int generation) {
    // A few hundred bytes, shaped like a saved shaft model.
    std::string text = "{\"level\":" + std::to_string(generation % 800 + 1) + ",\"capability\":" +
                       std::to_string(1.5e9 * (index + 1) + generation) +
                       ",\"speed\":1.25,\"walkingSpeed\":2.5,\"loadingSpeed\":" +
                       std::to_string(30.0 + generation * 0.5) + ",\"workers\":" +
                       std::to_string(index % 8 + 1) + ",\"remain_times\":[";
    for (int i = 0; i < 12; ++i) {
        text += std::to_string(generation * 13 + i * 97) + (i < 11 ? "," : "");
    }
    text += "],\"cost\":" + std::to_string(7.25e12 * (generation + 1)) + ",\"automatic\":true}";
    return text;
}

std::string KeyName(int index) { return "Country" + std::to_string(index % 5 + 1) + ".key_" + std::to_string(index); }
std::string DocumentKey(int index) { return "Country1_shaft_" + std::to_string(index + 1); }

/// The values one save writes, made before the clock starts: producing the JSON
/// text is the serializer's cost, not the store's.
struct SaveBatch {
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::pair<std::string, std::string>> documents;
};

SaveBatch MakeBatch(int generation) {
    SaveBatch batch;
    for (int k = 0; k < kKeysPerSave; ++k) {
        const int index = (generation * 7 + k * 13) % (kStoreKeys - kDocuments);
        batch.values.emplace_back(KeyName(index), std::to_string(1.0e6 * generation + k));
    }
    for (int d = 0; d < kDocuments; ++d) {
        batch.documents.emplace_back(DocumentKey(d), Document(d, generation));
    }
    return batch;
}

Summary Summarize(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    Summary summary;
    summary.medianMs = ms[ms.size() / 2];
    summary.p99Ms = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    return summary;
}

/// A mature store's keys: ints, floats and texts in turn, then the documents.
template <typename Store>
void FillMatureStore(Store& store) {
    for (int i = 0; i < kStoreKeys - kDocuments; ++i) {
        if (i % 3 == 0) {
            store.SetInt(KeyName(i), i);
        } else if (i % 3 == 1) {
            store.SetFloat(KeyName(i), static_cast<float>(i) * 0.5f);
        } else {
            store.SetString(KeyName(i), std::to_string(1.0e6 * i));
        }
    }
    for (int d = 0; d < kDocuments; ++d) {
        store.SetString(DocumentKey(d), Document(d, 0));
    }
}

/// Writes `text` as the whole file: a temporary beside it, fsync, rename, fsync
/// of the folder, so that a crash leaves either the old file or the new one.
void ReplaceFileDurably(const fs::path& file, const std::string& temp, const std::string& text) {
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        fsync(fd) != 0 || close(fd) != 0) {
        std::perror("whole-file write");
        std::exit(1);
    }
    if (rename(temp.c_str(), file.c_str()) != 0) {
        std::perror("rename");
        std::exit(1);
    }
    // The rename is durable only once the folder is synced.
    const int dirFd = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(dirFd);
    close(dirFd);
}

/// The alternative: the whole key space in memory as one JSON object of typed
/// values (what this game would write with its own JSON library), dumped and
/// written out entirely on each save.
class WholeFileStore {
public:
    explicit WholeFileStore(fs::path file) : m_File(std::move(file)), m_Temp(m_File.string() + ".tmp") {}

    void SetInt(const std::string& key, int value) { m_Values[key] = value; }
    void SetFloat(const std::string& key, float value) { m_Values[key] = value; }
    void SetString(const std::string& key, const std::string& value) { m_Values[key] = value; }
    void Save() { ReplaceFileDurably(m_File, m_Temp, m_Values.dump()); }

private:
    fs::path m_File;
    std::string m_Temp;
    vs::json::Json m_Values = vs::json::Json::object();
};

/// The floor under any whole-file format: plain "key<TAB>value" lines with no
/// kinds and no escaping (it could not read back a text holding a line break).
class PlainTextFileStore {
public:
    explicit PlainTextFileStore(fs::path file) : m_File(std::move(file)), m_Temp(m_File.string() + ".tmp") {}

    void SetInt(const std::string& key, int value) { m_Values[key] = std::to_string(value); }
    void SetFloat(const std::string& key, float value) { m_Values[key] = std::to_string(value); }
    void SetString(const std::string& key, const std::string& value) { m_Values[key] = value; }
    void Save() {
        std::string text;
        text.reserve(64 * 1024);
        for (const auto& [key, value] : m_Values) {
            text += key;
            text += '\t';
            text += value;
            text += '\n';
        }
        ReplaceFileDurably(m_File, m_Temp, text);
    }

private:
    fs::path m_File;
    std::string m_Temp;
    std::map<std::string, std::string> m_Values;
};

/// Applies one batch to a store and saves it; returns the milliseconds taken.
template <typename Store>
double TimedSave(Store& store, const SaveBatch& batch) {
    const auto start = Clock::now();
    for (const auto& [key, value] : batch.values) {
        store.SetString(key, value);
    }
    for (const auto& [key, value] : batch.documents) {
        store.SetString(key, value);
    }
    store.Save();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_SaveSideBySide(benchmark::State& state) {
    const fs::path dir = MakeTempDir();
    vs::PreferenceStore store;
    store.Open(dir / "prefs.db");
    FillMatureStore(store);
    store.Save();
    store.Checkpoint();
    WholeFileStore wholeFile(dir / "prefs.json");
    FillMatureStore(wholeFile);
    wholeFile.Save();
    PlainTextFileStore plainText(dir / "prefs.txt");
    FillMatureStore(plainText);
    plainText.Save();

    int generation = 0;
    for (; generation < kWarmUpSaves; ++generation) {
        const SaveBatch batch = MakeBatch(generation + 1);
        TimedSave(store, batch);
        store.WaitForBackgroundCheckpoints();
    }
    const std::uint64_t checkpointsBefore = store.BackgroundCheckpoints();

    std::vector<double> storeMs, wholeFileMs, plainTextMs;
    std::uintmax_t largestWal = 0;
    for (auto _ : state) {
        ++generation;
        const SaveBatch batch = MakeBatch(generation);
        // Each contender goes first in turn: whoever follows a save finds the disk
        // still busy with it.
        double storeTime = 0;
        for (int turn = 0; turn < 3; ++turn) {
            switch ((generation + turn) % 3) {
                case 0:
                    storeTime = TimedSave(store, batch);
                    storeMs.push_back(storeTime);
                    // The frames between two saves of the game, outside the measured time.
                    store.WaitForBackgroundCheckpoints();
                    break;
                case 1:
                    wholeFileMs.push_back(TimedSave(wholeFile, batch));
                    break;
                default:
                    plainTextMs.push_back(TimedSave(plainText, batch));
                    break;
            }
        }
        state.SetIterationTime(storeTime / 1e3);
        largestWal = std::max(largestWal, store.WalSize());
    }
    g_Store = Summarize(storeMs);
    g_WholeFile = Summarize(wholeFileMs);
    g_PlainText = Summarize(plainTextMs);
    state.counters["store_median_ms"] = g_Store.medianMs;
    state.counters["store_p99_ms"] = g_Store.p99Ms;
    state.counters["json_file_median_ms"] = g_WholeFile.medianMs;
    state.counters["text_file_median_ms"] = g_PlainText.medianMs;
    state.counters["largest_wal_kb"] = static_cast<double>(largestWal) / 1024.0;
    state.counters["checkpoints"] = static_cast<double>(store.BackgroundCheckpoints() - checkpointsBefore);
    store.Close();
    fs::remove_all(dir);
}

/// What a checkpoint at pause costs after a session of saves.
void BM_CheckpointAfterSaves(benchmark::State& state) {
    const fs::path dir = MakeTempDir();
    vs::PreferenceStore store;
    store.Open(dir / "prefs.db");
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int save = 0; save < 50; ++save) {
            ++generation;
            for (int d = 0; d < kDocuments; ++d) {
                store.SetString(DocumentKey(d), Document(d, generation));
            }
            store.Save();
        }
        state.ResumeTiming();
        store.Checkpoint();
    }
    store.Close();
    fs::remove_all(dir);
}

BENCHMARK(BM_SaveSideBySide)->Iterations(kSaves)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckpointAfterSaves)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    vs::log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The three summaries are filled together, by the side-by-side benchmark.
    if (g_Store.medianMs > 0) {
        std::printf("\nprefs save (%d keys, %d keys + %d documents per save):\n", kStoreKeys, kKeysPerSave,
                    kDocuments);
        std::printf("  store transaction   median %.3f ms   p99 %.3f ms\n", g_Store.medianMs, g_Store.p99Ms);
        std::printf("  whole-file rewrite  median %.3f ms   p99 %.3f ms   (one JSON object of typed values)\n",
                    g_WholeFile.medianMs, g_WholeFile.p99Ms);
        std::printf("  ratio store / whole file: median %.2f   p99 %.2f   (goal: median < 1 ms, p99 < 2 ms, ratio <= 0.5)\n",
                    g_Store.medianMs / g_WholeFile.medianMs, g_Store.p99Ms / g_WholeFile.p99Ms);
        std::printf("  plain-text rewrite  median %.3f ms   p99 %.3f ms   (untyped, unescaped: the floor of any file format)\n",
                    g_PlainText.medianMs, g_PlainText.p99Ms);
        std::printf("  ratio store / plain text: median %.2f   p99 %.2f\n", g_Store.medianMs / g_PlainText.medianMs,
                    g_Store.p99Ms / g_PlainText.p99Ms);
    }
    return 0;
}
