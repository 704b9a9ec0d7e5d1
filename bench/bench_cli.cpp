// zerwinta-cli as a program: its CPU time at the start values and at 2000 × 2000 against a
// bare QCoreApplication program, and a batch of 1,000 input sets against 1,000 separate
// runs of the same sets (with a check that both wrote the same bytes), and against a batch of
// another build of the program.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;

struct Usage {
    double cpu = 0;  // s, user + system, of the program and every process it waited for
    double wall = 0; // s
    int status = -1;
};

Usage runProgram(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Usage usage;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        rusage r{};
        wait4(pid, &usage.status, 0, &r);
        usage.cpu = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec)
                    + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
    }
    posix_spawn_file_actions_destroy(&actions);
    usage.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return usage;
}

std::string contents(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// zerwinta-cli's CPU time over the bare program's, as medians of runs taken in turns: a
// mean would follow the first touches of fresh memory, which this machine's kernel serves
// at times ten times slower than usual.
void BM_StartAgainstBareQt(benchmark::State &state)
{
    std::vector<std::string> cli{ZERWINTA_CLI_PATH, "-o", "/dev/null"};
    if (state.range(0) > 0)
        cli.insert(cli.end(), {"--grid-x", std::to_string(state.range(0)), "--grid-y", std::to_string(state.range(0))});
    std::vector<double> own, bare;
    for (auto _ : state) {
        own.push_back(runProgram(cli).cpu);
        bare.push_back(runProgram({BARE_CORE_APPLICATION_PATH}).cpu);
    }
    state.counters["cli_ms"] = 1e3 * median(own);
    state.counters["bare_ms"] = 1e3 * median(bare);
    state.counters["cli_per_bare"] = median(own) / median(bare);
}

// `sets` piles in `folder`, "pal0.txt" on: the start values but for diameters from 400 mm
// up in steps of 1 mm (so no two share their concrete).
std::vector<std::string> pileInputs(const fs::path &folder, int sets)
{
    fs::create_directories(folder);
    std::vector<std::string> inputs;
    for (int k = 0; k < sets; ++k) {
        const fs::path input = folder / ("pal" + std::to_string(k) + ".txt");
        const int millimetres = 400 + k;
        std::string fraction = std::to_string(millimetres % 1000);
        fraction.insert(0, 3 - fraction.size(), '0');
        std::ofstream(input, std::ios::binary)
            << std::to_string(millimetres / 1000) + ',' + fraction
                   + "\r\n0,05\r\n50\r\n1,4\r\n435\r\n200\r\n0\r\n435\r\n200\r\n4\r\n2,02\r\n";
        inputs.push_back(input.string());
    }
    return inputs;
}

// 1,000 piles computed by one --batch run and by 1,000 runs.
void BM_BatchAgainstSeparateRuns(benchmark::State &state)
{
    const int sets = int(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("zerwinta_bench_" + std::to_string(getpid()));
    std::vector<std::string> batch{ZERWINTA_CLI_PATH, "--batch", (dir / "batch").string()};
    const std::vector<std::string> inputs = pileInputs(dir / "in", sets);
    batch.insert(batch.end(), inputs.begin(), inputs.end());
    Usage together, separate;
    bool identical = true;
    for (auto _ : state) {
        // The batch's time is the median of a few runs, each into an empty folder: it is short
        // enough for a stray disk flush of another process to double it.
        std::vector<Usage> batches;
        for (int run = 0; run < 5; ++run) {
            fs::remove_all(dir / "batch");
            batches.push_back(runProgram(batch));
        }
        std::nth_element(batches.begin(), batches.begin() + 2, batches.end(),
                         [](const Usage &a, const Usage &b) { return a.wall < b.wall; });
        together = batches[2];
        separate = {};
        for (int k = 0; k < sets; ++k) {
            const std::string name = "pal" + std::to_string(k);
            const fs::path output = dir / (name + "_M-N.txt");
            const Usage one = runProgram(
                {ZERWINTA_CLI_PATH, "-o", output.string(), (dir / "in" / (name + ".txt")).string()});
            separate.cpu += one.cpu;
            separate.wall += one.wall;
            identical = identical && one.status == 0
                        && contents(output) == contents(dir / "batch" / (name + "_M-N.txt"));
        }
    }
    fs::remove_all(dir);
    state.counters["batch_s"] = together.wall;
    state.counters["separate_s"] = separate.wall;
    state.counters["separate_per_batch"] = separate.wall / together.wall;
    state.counters["separate_per_batch_cpu"] = separate.cpu / together.cpu;
    state.counters["identical"] = identical && together.status == 0;
}

// The same 1,000 piles as one --batch run of this build against one of another build (the
// program named by ZERWINTA_CLI_REFERENCE, e.g. an earlier version), in turns, each into
// an empty folder: the ratio of the medians, and whether both wrote the same bytes.
void BM_BatchAgainstReferenceBuild(benchmark::State &state)
{
    const char *reference = std::getenv("ZERWINTA_CLI_REFERENCE");
    if (!reference) {
        state.SkipWithError("ZERWINTA_CLI_REFERENCE names no program to compare with");
        for (auto _ : state) {
        }
        return;
    }
    const int sets = int(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("zerwinta_bench_ref_" + std::to_string(getpid()));
    const std::vector<std::string> inputs = pileInputs(dir / "in", sets);
    std::vector<std::string> own{ZERWINTA_CLI_PATH, "--batch", (dir / "own").string()};
    std::vector<std::string> other{reference, "--batch", (dir / "other").string()};
    own.insert(own.end(), inputs.begin(), inputs.end());
    other.insert(other.end(), inputs.begin(), inputs.end());
    std::vector<double> ownWall, otherWall, ownCpu, otherCpu;
    bool identical = true;
    for (auto _ : state) {
        for (int run = 0; run < 5; ++run) {
            fs::remove_all(dir / "own");
            fs::remove_all(dir / "other");
            const Usage a = runProgram(own);
            const Usage b = runProgram(other);
            identical = identical && a.status == 0 && b.status == 0;
            ownWall.push_back(a.wall);
            otherWall.push_back(b.wall);
            ownCpu.push_back(a.cpu);
            otherCpu.push_back(b.cpu);
        }
        for (int k = 0; k < sets; ++k) {
            const std::string name = "pal" + std::to_string(k) + "_M-N.txt";
            identical = identical && contents(dir / "own" / name) == contents(dir / "other" / name)
                        && !contents(dir / "own" / name).empty();
        }
    }
    fs::remove_all(dir);
    state.counters["own_s"] = median(ownWall);
    state.counters["reference_s"] = median(otherWall);
    state.counters["reference_per_own"] = median(otherWall) / median(ownWall);
    state.counters["reference_per_own_cpu"] = median(otherCpu) / median(ownCpu);
    state.counters["identical"] = identical;
}

} // namespace

BENCHMARK(BM_StartAgainstBareQt)->Arg(0)->Iterations(41)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartAgainstBareQt)->Arg(2000)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchAgainstSeparateRuns)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_BatchAgainstReferenceBuild)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
