/*
 * Builds the sky as one "Scenery" object and hangs every sprite on it, the glow by way of the sun.
 * Build makes nothing when the continent has no picture base; otherwise it lays the sun, hills and
 * two clouds, and a switch adds the extras of Grass, Sand or Sakura. Sprites that move get a
 * controller, which is handed its numbers through Init as soon as it is added.
 */
#include "mine/scenery/SurfaceScenery.h"

#include <string>

#include "data/ContinentType.h"
#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "mine/scenery/CloudController.h"
#include "mine/MineLayout.h"
#include "mine/scenery/PetalController.h"
#include "mine/scenery/SandController.h"
#include "mine/scenery/SunController.h"

namespace dv::SurfaceScenery {
namespace {

using MineLayout::AddSprite;

// Drawing orders between the sky (-30) and the ground strip (-20).
constexpr int kGlowOrder = -29;
// One above the glow, so the sun is drawn over it even though the glow is its child.
constexpr int kSunOrder = -28;
constexpr int kCloudOrder = -27;
constexpr int kBirdOrder = -26;
constexpr int kHillsOrder = -25;
constexpr int kSandOrder = -24;
// Petals fall in front of the ground, behind the buildings.
constexpr int kPetalOrder = -19;

constexpr float kCloudWidth = 3.8f;
constexpr float kBirdWidth = 0.9f;
constexpr float kSandWidth = 10.8f;
constexpr float kSkyTop = 7.4f;
constexpr float kGround = 3.9f;

// Sets only the sprite's height, leaving x at 0; width and pace go to the CloudController. Birds
// use it too, narrower and with a higher pace.
void AddCloud(GameObject& parent, const std::string& sprite, const char* name, float y, float width,
              float pace, int order) {
    GameObject& cloud = AddSprite(parent, name, sprite, 0, y, order);
    cloud.AddComponent<CloudController>()->Init(width, pace);
}

}  // namespace

void Build(GameObject& parent, int continent) {
    const std::string base = DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_BASE(continent);
    // Returns before the group is created, so a continent without pictures leaves no empty object
    // behind.
    if (base.empty()) return;
    GameObject* sky = parent.GetWorld().CreateObject("Scenery", &parent);

    GameObject& sun = AddSprite(*sky, "Sun", "Images/Gameplay/Surface/sun", -3.5f, 6.15f, kSunOrder);
    // At 0, 0 under the sun the glow stays centred on it, and as the glow is the child, its
    // swelling does not scale the sun.
    GameObject& glow = AddSprite(sun, "Glow", "Images/Gameplay/Surface/sun_glow", 0, 0, kGlowOrder);
    sun.AddComponent<SunController>()->Init(*glow.GetComponent<SpriteRenderer>());

    AddSprite(*sky, "Hills", base + "hills", 0, 4.85f, kHillsOrder);
    const std::string cloud = DATA_RESOURCES::IMAGE::GAMEPLAY_CONTINENT_CLOUD(continent);
    AddCloud(*sky, cloud, "Cloud", 6.6f, kCloudWidth, 1.f, kCloudOrder);
    AddCloud(*sky, cloud, "Cloud", 5.5f, kCloudWidth, 0.6f, kCloudOrder);

    // There is no default: any other continent keeps just the sun, hills and clouds.
    switch (static_cast<ContinentType>(continent)) {
        case ContinentType::Grass:
            AddCloud(*sky, base + "bird", "Bird", 6.0f, kBirdWidth, 1.8f, kBirdOrder);
            AddCloud(*sky, base + "bird", "Bird", 6.35f, kBirdWidth, 2.1f, kBirdOrder);
            break;
        case ContinentType::Sand: {
            GameObject& first = AddSprite(*sky, "SandCloud", base + "sandCloud", 0, 4.95f, kSandOrder);
            GameObject& second = AddSprite(*sky, "SandCloud", base + "sandCloud", 0, 4.95f, kSandOrder);
            // Both strips start at the same spot, and one controller on the group gets the pair,
            // not one controller each.
            sky->AddComponent<SandController>()->Init(first, second, kSandWidth);
            break;
        }
        case ContinentType::Sakura:
            for (int i = 0; i < 6; ++i) {
                GameObject& petal = AddSprite(*sky, "Petal", base + "petal", 0, kSkyTop, kPetalOrder);
                // All six petals are created at the same point, so any spread between them has to
                // come from their controllers.
                petal.AddComponent<PetalController>()->Init(kSkyTop, kGround);
            }
            break;
    }
}

}  // namespace dv::SurfaceScenery
