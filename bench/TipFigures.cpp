#include "Figures.h"

#include "driftlet/DriftletTypes.h"
#include "driftlet/tips/TipsDocker.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "support/Files.h"

#include <benchmark/benchmark.h>

#include <map>

namespace tovrelin::bench {
namespace {

using namespace Fenro::Driftlet;

/// A tip lives for this many updates, so each update retires this share of the live ones.
constexpr int updatesPerLife = 100;

/// The sample's second docker, which has all five tracks, in a steady state with three-character tips: all
/// ages are present, and the pools have been through several lives.
class Stage {
public:
    explicit Stage(std::int64_t liveTips) : _perUpdate(liveTips / updatesPerLife) {
        RegisterDriftletTypes();
        Random::seed(1);
        _engine.openScene("tips");
        docker = Scene::get().require("Tumbling")->require<TipsDocker>();
        for (int i = 0; i < 3 * updatesPerLife; ++i) {
            showAndRetire();
        }
    }

    void showAndRetire() {
        // The update after a tip's last step still has it, so it takes one step less than it takes updates.
        docker->UpdateTips(docker->times.back() / (updatesPerLife - 1.01f));
        for (std::int64_t i = 0; i < _perUpdate; ++i) {
            docker->ShowTips(Vec3(0), std::to_string(Random::integer(100, 1000)), white);
        }
    }

    Handle<TipsDocker> docker;

private:
    Engine _engine{test::built("sample/app")};
    std::int64_t _perUpdate;
};

void updateTips(benchmark::State& state) {
    Stage stage(state.range());
    // The oldest tips leave with any update, even one of no length; as many new ones keep the number whole.
    stage.docker->UpdateTips(0);
    for (std::int64_t i = 0; i < state.range() / updatesPerLife; ++i) {
        stage.docker->ShowTips(Vec3(0), "123", white);
    }
    for ([[maybe_unused]] auto iteration : state) {
        stage.docker->UpdateTips(0);
    }
}

void showAndRetire(benchmark::State& state) {
    Stage stage(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        stage.showAndRetire();
    }
}

/// The reference: the same five reads and the same writes, over one array and with no objects.
void flatLoop(benchmark::State& state) {
    struct Tip {
        float timer;
        std::array<Vec3, 4> positionKeys;
        Transform target;
        std::array<Color, 3> colors;
        std::array<std::int32_t, 3> sortingOrders;
    };
    const Stage stage(0);
    const TipsDocker& docker = *stage.docker;
    const float duration = docker.times.back();
    const std::array<float, 4> fractions{0, docker.times[1] / duration, docker.times[2] / duration, 1};

    const auto read = [&fractions](const auto& keys, const SharedArray<EaseType>& eases, float t) {
        std::size_t i = 0;
        while (fractions[i + 1] < t) {
            ++i;
        }
        const EaseType ease = eases.empty() ? EaseType::Linear : eases[std::min(i, eases.size() - 1)];
        const float k =
            EaseManager::Evaluate(ease, (t - fractions[i]) / (fractions[i + 1] - fractions[i]), 1);
        return keys[i] + (keys[i + 1] - keys[i]) * k;
    };

    std::vector<Tip> tips(state.range());
    for (std::size_t i = 0; i < tips.size(); ++i) {
        tips[i].timer = duration * static_cast<float>(i) / static_cast<float>(tips.size());
        tips[i].positionKeys = {Vec3(0), Vec3(1), Vec3(2), Vec3(3)};
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (Tip& tip : tips) {
            const float t = tip.timer / duration;
            const Color color = read(docker.colors, docker.colorEaseTypes, t);
            tip.colors.fill(Color(Vec3(color), read(docker.alphas, docker.alphaEaseTypes, t)));
            tip.target = {read(tip.positionKeys, docker.positionEaseTypes, t),
                          read(docker.rotations, docker.rotationEaseTypes, t),
                          read(docker.scales, docker.scaleEaseTypes, t)};
            tip.sortingOrders.fill(static_cast<std::int32_t>(1000 - 100 * t));
        }
        benchmark::DoNotOptimize(tips.data());
        benchmark::ClobberMemory();
    }
}

/// Keeps the nanoseconds of each repetition, and prints nothing.
struct Collector : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times[run.run_name.function_name + run.run_name.args].push_back(run.GetAdjustedRealTime());
            }
        }
    }

    double perTip(const std::string& name, int tips) const {
        return median(times.at(name + std::to_string(tips))) / tips;
    }

    std::map<std::string, std::vector<double>> times;
};

BENCHMARK(flatLoop)->Arg(1'000)->Arg(10'000)->MinTime(0.1)->Repetitions(9);
BENCHMARK(updateTips)->Arg(1'000)->Arg(10'000)->MinTime(0.1)->Repetitions(9);
BENCHMARK(showAndRetire)->Arg(1'000)->Arg(10'000)->MinTime(0.1)->Repetitions(9);

} // namespace

Figures measureTips() {
    // Shuffled, so that a busy spell of the machine does not fall on one figure or on its reference alone.
    std::string program = "tovrelin-bench";
    std::string shuffle = "--benchmark_enable_random_interleaving";
    std::array arguments{program.data(), shuffle.data()};
    int count = arguments.size();
    benchmark::Initialize(&count, arguments.data());

    Collector results;
    benchmark::RunSpecifiedBenchmarks(&results);

    Figures figures;
    for (const int tips : {1'000, 10'000}) {
        const std::string size = std::to_string(tips / 1000) + ",000";
        const double update = results.perTip("updateTips", tips);
        const double flat = results.perTip("flatLoop", tips);
        figures.push_back({"UpdateTips per tip, " + size + " live", update, "ns", flat, "a flat-array loop",
                           4 * flat, "at most 4x"});
        figures.push_back({"  the same", update, "ns", flat, "a flat-array loop", 2 * flat, "aim 2x"});
        figures.push_back({"  with 1 % shown and retired each time", results.perTip("showAndRetire", tips),
                           "ns", update, "updating alone"});
    }
    const double few = results.perTip("updateTips", 1'000);
    figures.push_back({"UpdateTips per tip, 10,000 against 1,000", results.perTip("updateTips", 10'000), "ns",
                       few, "at 1,000 live", 2 * few, "at most 2x"});
    return figures;
}

} // namespace tovrelin::bench
