// The game is a library; this only picks what to run and hands over the command line.
#include "engine/Application.h"
#include "shell/DeepveinGame.h"
#ifdef DEEPVEIN_AUTOPLAY
#include "autoplay/AutoplayGame.h"
#endif

int main(int argc, char** argv) {
#ifdef DEEPVEIN_AUTOPLAY
    return dv::RunApplication(argc, argv, dv::WithAutoplay(dv::DeepveinGame()));
#else
    return dv::RunApplication(argc, argv, dv::DeepveinGame());
#endif
}
