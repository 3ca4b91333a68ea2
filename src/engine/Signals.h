#pragma once

namespace dv {

// SIGINT and SIGTERM ask the main loop to quit the ordinary way (quit hooks,
// saves, exit code 0) instead of killing the process mid-frame.
void InstallQuitSignals();
bool QuitSignalled();

}  // namespace dv
