/*
 * Turns the JSON text of a sound description into a Sound, or throws a ParamError that says where
 * the text is wrong. ParseSound reads the global settings first, because the tempo fixes the unit
 * by which note lengths and track starts are scaled, then the named instruments, so that tracks
 * can refer to them. Each track becomes one Voice: its note text is read once into notes that
 * count from zero, and these are copied and shifted for each repeat. The helpers hand a `where`
 * text down, which grows more exact from track to note.
 */
#include "SoundParams.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace dv::sfx {

namespace {

using nlohmann::json;

// An empty `where` stands for the top level and adds no prefix; otherwise the message reads like:
// track 2: "notes" must be text. Being noreturn, it lets ParseWave end without a return value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ParamError(where.empty() ? what : fmt::format("{}: {}", where, what));
}

// Misspelt keys would otherwise be ignored and the sound would quietly differ.
void CheckKeys(const json& j, const std::string& where, const std::set<std::string>& allowed) {
    // Comes before any key is looked up, so the callers can go on to use the value as an object.
    if (!j.is_object()) Fail(where, "expected an object");
    for (const auto& [key, value] : j.items())
        if (!allowed.count(key)) Fail(where, fmt::format("unknown key \"{}\"", key));
}

// A missing key returns the fallback without a range check, so a fallback may lie outside the
// range on purpose: tempo falls back to 0, meaning none, though a written tempo must be 20 to 400.
// Both bounds are inclusive.
double Number(const json& j, const std::string& key, const std::string& where, double fallback, double min,
              double max) {
    if (!j.contains(key)) return fallback;
    const auto& v = j.at(key);
    if (!v.is_number()) Fail(where, fmt::format("\"{}\" must be a number", key));
    const double d = v.get<double>();
    // The finite test is needed beside the bounds because NaN compares false with both and would
    // slip through.
    if (!std::isfinite(d) || d < min || d > max)
        Fail(where, fmt::format("\"{}\" = {} is outside [{}, {}]", key, d, min, max));
    return d;
}

// A missing wave means sine, while a present one must match a name exactly, in lower case.
Wave ParseWave(const json& j, const std::string& where) {
    if (!j.contains("wave")) return Wave::Sine;
    if (!j.at("wave").is_string()) Fail(where, "\"wave\" must be text");
    const auto w = j.at("wave").get<std::string>();
    if (w == "sine") return Wave::Sine;
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    if (w == "noise") return Wave::Noise;
    Fail(where, fmt::format("unknown wave \"{}\" (sine, square, triangle, saw, noise)", w));
}

Instrument ParseInstrument(const json& j, const std::string& where) {
    CheckKeys(j, where,
              {"wave", "duty", "attack", "decay", "sustain", "release", "volume", "vibratoRate",
               "vibratoDepth", "lowpass"});
    // The defaults of Instrument serve as fallbacks below: each field is passed in as its own
    // fallback, so a default is changed in the struct and nowhere else.
    Instrument in;
    in.wave = ParseWave(j, where);
    in.duty = Number(j, "duty", where, in.duty, 0.01, 0.99);
    in.attack = Number(j, "attack", where, in.attack, 0, 10);
    in.decay = Number(j, "decay", where, in.decay, 0, 10);
    in.sustain = Number(j, "sustain", where, in.sustain, 0, 1);
    in.release = Number(j, "release", where, in.release, 0, 10);
    in.volume = Number(j, "volume", where, in.volume, 0, 2);
    in.vibratoRate = Number(j, "vibratoRate", where, in.vibratoRate, 0, 50);
    in.vibratoDepth = Number(j, "vibratoDepth", where, in.vibratoDepth, 0, 12);
    in.lowpass = Number(j, "lowpass", where, in.lowpass, 0, 22000);
    return in;
}

// A pitch is a note name, a frequency in Hz, or a chord "C4+E4+G4".
std::vector<double> ParsePitches(const std::string& token, const std::string& where) {
    std::vector<double> out;
    std::stringstream ss(token);
    std::string part;
    while (std::getline(ss, part, '+')) {
        if (part.empty()) Fail(where, fmt::format("empty pitch in \"{}\"", token));
        // A leading digit decides the reading, as note names start with a letter: "440" is a
        // frequency, "A4" a note. The end check then rejects text such as "440x".
        if (std::isdigit(static_cast<unsigned char>(part[0]))) {
            char* end = nullptr;
            const double hz = std::strtod(part.c_str(), &end);
            if (*end != '\0' || !(hz >= 20 && hz <= 20000))
                Fail(where, fmt::format("bad frequency \"{}\" (20 to 20000 Hz)", part));
            out.push_back(hz);
        } else {
            // NoteFrequency does not know where the note stands, so its error is caught and thrown
            // again with the track and note in front.
            try {
                out.push_back(NoteFrequency(part));
            } catch (const ParamError& e) {
                Fail(where, e.what());
            }
        }
    }
    return out;
}

// "C5/1 E5~G5/0.5 R/2 C4+E4+G4/4": pitch[~slide target]/duration, one after
// another; durations are beats when the sound has a tempo, else seconds.
// Returns the sequence's length, rests included.
double ParseSequence(const std::string& text, double timeUnit, double velocity, Voice& voice,
                     const std::string& where) {
    std::stringstream ss(text);
    std::string token;
    // Running time in seconds. With a unit of 0.5 s, "C5/1 R/2 E5/1" starts its notes at 0 and 1.5
    // and returns 2.
    double t = 0;
    int index = 0;
    while (ss >> token) {
        ++index;
        const std::string at = fmt::format("{}, note {} \"{}\"", where, index, token);
        // Both sides of the slash must hold something, so "/1" and "C5/" stop here and the number
        // check below has text to read.
        const auto slash = token.rfind('/');
        if (slash == std::string::npos || slash == 0 || slash + 1 == token.size())
            Fail(at, "expected pitch/duration, e.g. C5/1");
        char* end = nullptr;
        const std::string durText = token.substr(slash + 1);
        const double dur = std::strtod(durText.c_str(), &end);
        if (*end != '\0' || !(dur > 0 && dur <= 64)) Fail(at, "duration must be a number in (0, 64]");
        const std::string pitch = token.substr(0, slash);
        // A rest adds no note; it only moves the running time on.
        if (pitch != "R" && pitch != "r") {
            const auto tilde = pitch.find('~');
            const auto from = ParsePitches(pitch.substr(0, tilde), at);
            const auto to = tilde == std::string::npos ? from : ParsePitches(pitch.substr(tilde + 1), at);
            // Slides pair pitches by position: "C4+E4~D4+F4/2" moves C4 to D4 and E4 to F4. A
            // missing side yields no pitches, so "C5~/1" fails here with one against none.
            if (to.size() != from.size()) Fail(at, "a slide needs as many target pitches as start pitches");
            // The pitches of a chord become separate notes with the same start and length.
            for (size_t i = 0; i < from.size(); ++i)
                voice.notes.push_back({t, dur * timeUnit, from[i], to[i], velocity});
        }
        t += dur * timeUnit;
    }
    if (index == 0) Fail(where, "\"notes\" holds no notes");
    return t;
}

}  // namespace

double NoteFrequency(const std::string& name) {
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) throw ParamError(fmt::format("bad note name \"{}\"", name));
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') throw ParamError(fmt::format("bad note name \"{}\"", name));
    // The table is indexed from A but counts semitones from C, where an octave begins. An
    // accidental may take the value to -1 or 12, which needs no correction: "Cb4" comes to 60 - 1
    // = 59, the same as "B3".
    int semi = kSemis[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semi, ++i;
    else if (name[i] == 'b')
        --semi, ++i;
    // Exactly one digit must remain, so octaves run from 0 to 9 and "A10" is refused. The length
    // is tested first, which keeps "A#" from being read past its end.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i])))
        throw ParamError(fmt::format("bad note name \"{}\" (e.g. A4, C#5, Eb3)", name));
    const int octave = name[i] - '0';
    // A4 gives (4 + 1) * 12 + 9 = 69 and so 440 Hz; Eb3 gives 51, which is 18 semitones lower and
    // about 155.6 Hz.
    const int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Sound ParseSound(const std::string& jsonText) {
    json root;
    try {
        root = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        // nlohmann's text carries the byte position; keep only its own words.
        Fail("", fmt::format("not valid JSON ({})", e.what()));
    }
    CheckKeys(root, "",
              {"comment", "sampleRate", "length", "loop", "tempo", "gain", "echo", "instruments", "tracks"});
    Sound s;
    s.sampleRate = static_cast<int>(Number(root, "sampleRate", "", 44100, 8000, 96000));
    s.gain = Number(root, "gain", "", 1, 0, 4);
    if (root.contains("loop")) {
        if (!root["loop"].is_boolean()) Fail("", "\"loop\" must be true or false");
        s.loop = root["loop"].get<bool>();
    }
    // The fallback 0 means that times are plain seconds. A tempo of 120 makes the unit 0.5, so a
    // length of 16 beats becomes 8 s.
    const double tempo = Number(root, "tempo", "", 0, 20, 400);
    const double unit = tempo > 0 ? 60.0 / tempo : 1.0;  // seconds per duration unit
    // A loop's length is in beats when there is a tempo, so it stays whole bars.
    s.length = Number(root, "length", "", 0, 0, 600) * (tempo > 0 ? unit : 1.0);
    if (s.loop && s.length <= 0) Fail("", "a loop needs a \"length\"");

    // Without this object the mix stays 0 and ApplyEcho does nothing, while an empty object
    // switches the echo on with the fallbacks below. The delay is in seconds even when there is a
    // tempo.
    if (root.contains("echo")) {
        const auto& e = root["echo"];
        CheckKeys(e, "echo", {"delay", "feedback", "mix"});
        s.echo.delay = Number(e, "delay", "echo", 0.2, 0.01, 2);
        // The limit of 0.9 keeps repeats dying away; Render's estimate of the tail also relies on
        // a feedback below 1.
        s.echo.feedback = Number(e, "feedback", "echo", 0.3, 0, 0.9);
        s.echo.mix = Number(e, "mix", "echo", 0.3, 0, 1);
    }

    std::map<std::string, Instrument> instruments;
    if (root.contains("instruments")) {
        if (!root["instruments"].is_object()) Fail("instruments", "expected an object of named instruments");
        for (const auto& [name, body] : root["instruments"].items())
            instruments[name] = ParseInstrument(body, fmt::format("instrument \"{}\"", name));
    }

    if (!root.contains("tracks") || !root["tracks"].is_array() || root["tracks"].empty())
        Fail("", "\"tracks\" must be a non-empty list");
    int trackIndex = 0;
    for (const auto& t : root["tracks"]) {
        const std::string where = fmt::format("track {}", ++trackIndex);
        CheckKeys(t, where, {"comment", "instrument", "notes", "start", "velocity", "repeat"});
        Voice voice;
        if (!t.contains("instrument")) Fail(where, "missing \"instrument\"");
        // Either the name of an instrument collected above or an object written in place. Any
        // other kind of value is turned down by the key check in ParseInstrument.
        const auto& in = t["instrument"];
        if (in.is_string()) {
            auto it = instruments.find(in.get<std::string>());
            if (it == instruments.end())
                Fail(where, fmt::format("no instrument named \"{}\"", in.get<std::string>()));
            voice.instrument = it->second;
        } else {
            voice.instrument = ParseInstrument(in, where + " instrument");
        }
        if (!t.contains("notes") || !t["notes"].is_string()) Fail(where, "\"notes\" must be text");
        const double start = Number(t, "start", where, 0, 0, 600) * unit;
        const double velocity = Number(t, "velocity", where, 1, 0, 2);
        const int repeat = static_cast<int>(Number(t, "repeat", where, 1, 1, 64));
        // Holds one pass counted from zero, so the text is parsed once however often it repeats.
        Voice once;
        const double seqLength = ParseSequence(t["notes"].get<std::string>(), unit, velocity, once, where);
        for (int r = 0; r < repeat; ++r) {
            for (auto n : once.notes) {
                // The sequence length includes rests, so a closing rest keeps its gap between
                // repeats. With a start of 1 s and a length of 2 s, a note at 0.5 s sounds at 1.5,
                // 3.5 and 5.5 s.
                n.start += start + r * seqLength;
                voice.notes.push_back(n);
            }
        }
        // Only starts are checked: a note that begins inside the loop may ring past its end, and
        // RenderNote carries that part round to the beginning.
        if (s.loop)
            for (const auto& n : voice.notes)
                if (n.start >= s.length) Fail(where, "a note starts after the end of the loop");
        s.voices.push_back(std::move(voice));
    }
    return s;
}

}  // namespace dv::sfx
