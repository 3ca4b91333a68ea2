#pragma once

#include <string>
#include <vector>

namespace dv {

class GameObject;
class TextureCache;

// Gives every amount, duration and manager number shown by the labels under
// `root` the widest form it takes in play: amounts "99.9ab" (three significant
// digits and the widest suffixes), plain decimals "99.9", durations of two
// parts "23h 59m " / "23小时59分 ", manager numbers "#88". Tags are left alone.
void FillWidestContent(GameObject& root);

// A label under `root` whose text does not stay where it is meant to: it
// leaves its box, breaks a word in two, or runs into a neighbour (a sibling's
// text, or a sibling button the label does not sit on).
struct TextFitProblem {
    std::string path;
    std::string text;
    std::string problem;
};
std::vector<TextFitProblem> FindTextFitProblems(GameObject& root, TextureCache& textures);

}  // namespace dv
