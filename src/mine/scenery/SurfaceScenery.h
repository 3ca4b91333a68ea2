#pragma once

namespace dv {

class GameObject;

// The sky over a continent's surface and what moves in it: the sun with its
// glow, the distant hills, clouds, and each continent's own touch (birds over
// the grass, blowing sand over the desert, falling cherry petals).
namespace SurfaceScenery {

// Builds it under `parent` (world units, the surface line at y 3.86).
void Build(GameObject& parent, int continent);

}  // namespace SurfaceScenery
}  // namespace dv
