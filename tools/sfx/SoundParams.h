#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dv::sfx {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Instrument {
    Wave wave = Wave::Sine;
    double duty = 0.5;                                                   // square only
    double attack = 0.005, decay = 0.05, sustain = 0.6, release = 0.05;  // seconds; sustain is a level
    double volume = 0.5;
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    double lowpass = 0;                        // cut-off in Hz; 0: none
};

// One sounding note: frequencies in Hz, times in seconds.
struct Note {
    double start = 0, length = 0;
    double frequency = 0, frequencyEnd = 0;  // equal unless the note slides
    double velocity = 1;
};

struct Voice {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Echo {
    double delay = 0, feedback = 0, mix = 0;
};

struct Sound {
    int sampleRate = 44100;
    double length = 0;  // seconds; loops are exactly this long
    bool loop = false;
    double gain = 1;
    Echo echo;
    std::vector<Voice> voices;
};

// A parameter file that cannot become a sound: the message says what is wrong
// and where inside the file.
class ParamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Sound ParseSound(const std::string& jsonText);

// "A4" → 440, "C#5", "Eb3"; throws ParamError on anything else.
double NoteFrequency(const std::string& name);

}  // namespace dv::sfx
