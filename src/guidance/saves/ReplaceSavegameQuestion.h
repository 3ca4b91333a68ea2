#pragma once

#include <string>

namespace dv {

class BaseDialog;

// Asks whether `document` should replace the live game and, once confirmed,
// replaces it through the central game object (which boots again over it);
// a refusal then is told as a toast. `opener` is hidden while the question shows.
void AskToReplaceSavegame(BaseDialog& opener, std::string title, std::string question, std::string document);

}  // namespace dv
