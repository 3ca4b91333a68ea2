// The game is a library; this only picks what to run and hands over the command line.
#include "autoplay/AutoplayGame.h"
#include "engine/Application.h"
#include "shell/DeepveinGame.h"

int main(int argc, char** argv) {
    return dv::RunApplication(argc, argv, dv::WithAutoplay(dv::DeepveinGame()));
}
