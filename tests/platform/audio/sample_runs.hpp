#pragma once
// Reads rendered audio back as the listener would hear it: stretches of sound and silence,
// each with its length and, for sound, the pitch measured from its sign changes.
#include <cstdint>
#include <span>
#include <vector>

namespace dw::test {

struct SampleRun {
    bool sound = false;
    std::int64_t start = 0;
    std::int64_t length = 0;
    double hertz = 0;           // from the first to the last sign change
    bool onlyFullScale = true;  // every sample is +amplitude or -amplitude
    bool startsHigh = false;
};

inline std::vector<SampleRun> sampleRuns(std::span<const std::int16_t> samples, int sampleRate,
                                         std::int16_t amplitude) {
    std::vector<SampleRun> runs;
    std::size_t i = 0;
    while (i < samples.size()) {
        SampleRun run;
        run.start = static_cast<std::int64_t>(i);
        run.sound = samples[i] != 0;
        run.startsHigh = samples[i] > 0;
        std::int64_t changes = 0;
        std::size_t firstChange = 0;
        std::size_t lastChange = 0;
        std::size_t j = i;
        for (; j < samples.size() && (samples[j] != 0) == run.sound; ++j) {
            if (run.sound && samples[j] != amplitude && samples[j] != -amplitude) run.onlyFullScale = false;
            if (j > i && (samples[j] > 0) != (samples[j - 1] > 0)) {
                if (changes == 0) firstChange = j;
                lastChange = j;
                ++changes;
            }
        }
        run.length = static_cast<std::int64_t>(j - i);
        if (changes >= 2) {
            run.hertz =
                static_cast<double>(changes - 1) * sampleRate / (2.0 * static_cast<double>(lastChange - firstChange));
        }
        runs.push_back(run);
        i = j;
    }
    return runs;
}

// The stretches of sound and the silences between them, without the silence before the first
// sound and after the last.
inline std::vector<SampleRun> heardRuns(std::span<const std::int16_t> samples, int sampleRate, std::int16_t amplitude) {
    auto runs = sampleRuns(samples, sampleRate, amplitude);
    if (!runs.empty() && !runs.front().sound) runs.erase(runs.begin());
    if (!runs.empty() && !runs.back().sound) runs.pop_back();
    return runs;
}

}  // namespace dw::test
