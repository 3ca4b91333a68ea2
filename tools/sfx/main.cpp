// Turns one sound parameter file (assets/Audios/Params/…json) into a WAV.
// Run by the build for every parameter file; a bad file stops the build with
// a message that names the file and what is wrong in it.
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "SoundParams.h"
#include "Synth.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: sfx PARAMS.json OUT.wav\n");
        return 2;
    }
    const std::string in = argv[1], out = argv[2];
    try {
        std::ifstream f(in, std::ios::binary);
        if (!f) throw dv::sfx::ParamError("cannot be read");
        std::stringstream text;
        text << f.rdbuf();
        const auto sound = dv::sfx::ParseSound(text.str());
        dv::sfx::WriteWav(out, dv::sfx::Render(sound), sound.sampleRate);
    } catch (const std::exception& e) {
        fmt::print(stderr, "sfx: {}: {}\n", in, e.what());
        return 1;
    }
    return 0;
}
