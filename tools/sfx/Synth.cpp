/*
 * Renders a Sound into float samples. Render sizes one buffer of doubles, and RenderNote adds each
 * note to it, passing an oscillator through a low-pass filter and an envelope. Echo, gain and peak
 * scaling then work on the finished mix, in that order, so the peak is measured with the echo
 * included. In a loop, note tails and echoes run on into the beginning; other sounds get a longer
 * buffer and a short fade instead.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dv::sfx {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Smooths the jump of a square or saw wave so high notes do not alias into
// a harsh buzz (the polynomial band-limited step).
double PolyBlep(double t, double dt) {
    // `t` is the phase from 0 to 1 and `dt` the phase step per sample, so only samples within one
    // step of the jump change. The correction climbs from 0 to 1 before it and from -1 back to 0
    // after it; a saw at phase 0 thus becomes 0, halfway between its two ends.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Noise {
public:
    // A state of 0 would stay 0 under shifts and exclusive-or, so a zero seed is replaced by 1.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state to the range from -1 to just below 1.
        return state_ / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

double Oscillator(Wave wave, double phase, double dt, double duty, Noise& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            // Runs from -1 at phase 0 to 1 at phase 0.5 and back; having no jump, it needs no
            // smoothing.
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        case Wave::Square: {
            double v = phase < duty ? 1.0 : -1.0;
            v += PolyBlep(phase, dt);
            // The falling edge lies at `duty`, so the phase is shifted to bring that point to 0:
            // with a duty of 0.25, phase 0.25 becomes 0.
            v -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
            return v;
        }
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

// Level of the attack-decay-sustain-release envelope `t` seconds into a note
// held for `gate` seconds.
double Envelope(const Instrument& in, double t, double gate) {
    auto held = [&](double x) {
        if (x < in.attack) return in.attack > 0 ? x / in.attack : 1.0;
        x -= in.attack;
        if (x < in.decay) return 1.0 - (1.0 - in.sustain) * (x / in.decay);
        return in.sustain;
    };
    if (t < gate) return held(t);
    if (in.release <= 0) return 0.0;
    const double r = (t - gate) / in.release;
    // The release starts from the level reached at the gate, so a note let go during its attack
    // does not jump. With an attack of 0.1 s and a gate of 0.05 s that level is 0.5, and halfway
    // through the release it is 0.5 * 0.25 = 0.125.
    return r >= 1 ? 0.0 : held(gate) * (1.0 - r) * (1.0 - r);
}

void RenderNote(const Instrument& in, const Note& note, int rate, uint32_t seed, std::vector<double>& out,
                bool wrap) {
    Noise noise(seed);
    const auto first = static_cast<int64_t>(std::llround(note.start * rate));
    const auto count = static_cast<int64_t>(std::ceil((note.length + in.release) * rate));
    const auto size = static_cast<int64_t>(out.size());
    // Coefficient of a one-pole low-pass; at 1 the filter passes the wave unchanged.
    const double lowA = in.lowpass > 0 ? 1.0 - std::exp(-kTwoPi * in.lowpass / rate) : 1.0;
    double phase = 0, low = 0;
    for (int64_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / rate;
        const double p = note.length > 0 ? std::min(1.0, t / note.length) : 1.0;
        // Slides by equal ratios and not equal steps in Hz: halfway from 220 to 880 lies 440. The
        // start frequency must not be 0.
        double f = note.frequency * std::pow(note.frequencyEnd / note.frequency, p);
        if (in.vibratoDepth > 0)
            f *= std::pow(2.0, in.vibratoDepth / 12.0 * std::sin(kTwoPi * in.vibratoRate * t));
        const double dt = f / rate;
        double v = Oscillator(in.wave, phase, dt, in.duty, noise);
        // The phase is summed step by step, because computing it from time and the current
        // frequency would make it jump during slides and vibrato.
        phase += dt;
        phase -= std::floor(phase);
        low += lowA * (v - low);
        v = low * Envelope(in, t, note.length) * in.volume * note.velocity;
        int64_t i = first + k;
        if (wrap) i %= size;
        if (i >= 0 && i < size) out[i] += v;
    }
}

void ApplyEcho(const Echo& echo, int rate, bool loop, std::vector<double>& buf) {
    if (echo.mix <= 0) return;
    const auto delay = static_cast<size_t>(std::max(1L, std::lround(echo.delay * rate)));
    std::vector<double> line(delay, 0.0);
    size_t pos = 0;
    // The loop below overwrites `buf`, and later passes need the untouched input again.
    const std::vector<double> dry = buf;
    // A loop runs through several times so the echo reaches the level it
    // keeps while looping; the last pass is what is written.
    const int passes = loop ? 6 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < dry.size(); ++i) {
            // Reads what was stored `delay` samples ago before replacing it. Feedback sets how
            // much goes round again, mix how much is heard.
            const double wet = line[pos];
            line[pos] = dry[i] + wet * echo.feedback;
            pos = (pos + 1) % delay;
            buf[i] = dry[i] + wet * echo.mix;
        }
    }
}

}  // namespace

std::vector<float> Render(const Sound& sound) {
    const int rate = sound.sampleRate;
    double end = sound.length;
    if (!sound.loop) {
        for (const auto& v : sound.voices)
            for (const auto& n : v.notes) end = std::max(end, n.start + n.length + v.instrument.release);
        // Leaves room until the repeats fall to a hundredth, at most 2 s: a delay of 0.2 s with
        // feedback 0.5 takes about 6.6 repeats, or 1.33 s.
        if (sound.echo.mix > 0 && sound.echo.feedback > 0)
            end += std::min(2.0, sound.echo.delay * std::log(0.01) / std::log(sound.echo.feedback));
        else if (sound.echo.mix > 0)
            end += sound.echo.delay;
    }
    // A loop holds exactly its length: one sample more would repeat the first.
    const auto samples = sound.loop ? static_cast<size_t>(std::llround(end * rate))
                                    : static_cast<size_t>(std::ceil(end * rate)) + 1;
    std::vector<double> buf(samples, 0.0);
    uint32_t seed = 0x9E3779B9u;
    // Each note gets the next seed, so noise notes differ from one another while the same Sound
    // renders the same way each time.
    for (const auto& v : sound.voices)
        for (const auto& n : v.notes) RenderNote(v.instrument, n, rate, seed++, buf, sound.loop);
    ApplyEcho(sound.echo, rate, sound.loop, buf);

    double peak = 0;
    for (double& x : buf) {
        x *= sound.gain;
        peak = std::max(peak, std::abs(x));
    }
    // Only lowers the level: a peak of 1.9 is halved, one of 0.5 stays as it is.
    const double scale = peak > 0.95 ? 0.95 / peak : 1.0;
    std::vector<float> out(buf.size());
    for (size_t i = 0; i < buf.size(); ++i) out[i] = static_cast<float>(buf[i] * scale);
    if (!sound.loop) {
        // A few milliseconds of fade so a cut tail never clicks.
        const size_t fade = std::min(out.size(), static_cast<size_t>(rate / 200));
        for (size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return out;
}

}  // namespace dv::sfx
