#pragma once

namespace dv {

class GameObject;
class World;

// The UI's layout pass: content size fitters from the leaves up, then every
// RectTransform from the canvas down, each layout group arranging its
// children before they are placed. The application runs it once a frame
// after everything has moved and before drawing, so a tap on the next frame
// hits what was drawn. Inactive objects are skipped.
void LayOutCanvases(World& world);
// Lays out one object and everything below it now, in its parent's box (a
// dialog just built or resized and read back in the same frame).
void LayOut(GameObject& object);

}  // namespace dv
