#include "mine/stations/ShaftLook.h"

#include <cmath>

#include "data/names/DataResources.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RichTextLabel.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/MineLayout.h"
#include "mine/stations/StationStages.h"
#include "mine/scenery/UndergroundController.h"
#include "model/CorridorModel.h"
#include "shell/BaseController.h"

namespace dv {

namespace IMG = DATA_RESOURCES::IMAGE;
using MineLayout::AddSprite;

namespace {

// Heights within a shaft's row (its centre is the shaft's origin), from the
// pictures: the tunnel wall and the rock face hang 50 px below the row's top,
// the timbering 40 px, and its floor is 250 px below the timbering's top.
constexpr float kWallY = -0.1f;
constexpr float kTimberingY = -0.05f;
constexpr float kFloorY = 1.25f - 2.5f;
constexpr float kWallHeight = 2.5f;
constexpr float kRowHeight = 3.3f;
constexpr float kTunnelX = 0.9f;  // the wall and timbering start at the elevator shaft
constexpr float kHeapY = 1.45f;   // above the box's foot: the heap's foot sinks into the box
// The rock face's broken edge sits just beyond where a digger stops.
constexpr float kRockFaceFromStop = 1.45f;
constexpr float kLightHomeX = -0.3f;
constexpr float kLightY = 0.65f;
constexpr float kFinalLightX = -1.4f;
constexpr float kFinalLightY = 0.95f;
// A stage-4 shaft hangs its first light this far towards the box.
constexpr float kLightShiftX = 0.8f;
// The amount is written on the box's face, low enough that the cabin's own load plate never
// covers it when the cabin stops beside the box.
constexpr float kBoxAmountX = MineLayout::kBoxX;
constexpr float kBoxAmountY = kFloorY + 0.6f;
// The shaft's number hangs from the beam over the box, where the tunnel opens on the elevator.
constexpr float kNumberY = 1.1f;
constexpr float kNumberTextY = -0.06f;  // the middle of the plank, below its ropes
constexpr float kBoxTiltDegrees = 20.f;
constexpr double kBoxTiltSeconds = 0.2;

std::string Frame(std::string_view folder, int frame) {
    return std::string(folder) + "/" + std::to_string(frame);
}

SpriteRenderer* RendererOf(GameObject& object) {
    return object.GetComponent<SpriteRenderer>();
}

}  // namespace

ShaftLook& ShaftLook::Dress(CorridorLevelController& shaft, GameObject& mineGroup, int continent,
                            std::string_view mineName, int sortingOrder, Random& random) {
    auto* look = mineGroup.AddComponent<ShaftLook>();
    look->shaft_ = &shaft;
    look->random_ = &random;
    look->order_ = sortingOrder;
    look->Build(continent, mineName, random);
    if (GameObject* workers = shaft.GetGameObject().FindChild("Workers"))
        workers->GetTransform().SetLocalPosition({MineLayout::kDiggerHomeX, kFloorY});
    shaft.OnDiggerTurn.Add(look, [look] { look->ChangeRockFace(); });
    shaft.OnElevatorCollect.Add(look, [look](double seconds) { look->TipBox(seconds); });
    look->Refresh();
    return *look;
}

void ShaftLook::Build(int continent, std::string_view mineName, Random& random) {
    GameObject& group = GetGameObject();
    const int o = order_;
    AddSprite(group, "RockLayer", IMG::GAMEPLAY_CONTINENT_LAYER_ROCK(continent), kTunnelX, kWallY, o - 14);
    GameObject& timbering =
        AddSprite(group, "MineLevel", Frame(IMG::MINE_LEVEL, 0), kTunnelX, kTimberingY, o - 12);
    // Unmirrored, its beam spans the tunnel with a post by the box and one at the rock face.
    timbering_ = RendererOf(timbering);
    AddSprite(group, "ElevatorPart", IMG::GAMEPLAY_CONTINENT_ELEVATOR_DOWN(continent), MineLayout::kElevatorX,
              0, o - 11);

    // Solid rock beyond the face hides the tunnel that is not dug yet; it is the rock of the shaft's row,
    // so it darkens with depth as the rock around the shaft does.
    const int tier = shaft_->Tier();
    rockMass_ =
        &AddSprite(group, "RockMass", UndergroundController::RockPicture(continent, tier), 0, kWallY, o - 10);
    rockMass_->GetTransform().SetLocalScale({1.f, kWallHeight / kRowHeight});
    RendererOf(*rockMass_)->SetTint(UndergroundController::LookOf(tier).tint);
    rockFaces_ = IMG::GAMEPLAY_CONTINENT_RESOURCE_SAND(continent);
    GameObject& face =
        AddSprite(group, "RockFace", rockFaces_[static_cast<size_t>(random.Range(0, 3))], 0, kWallY, o - 9);
    rockFace_ = RendererOf(face);
    rockFace_->SetFlipX(true);  // the broken edge faces the box
    // Deeper shafts are darker.
    const float grey = std::max(0.f, 1.f - 0.02f * static_cast<float>(shaft_->Tier()));
    rockFace_->SetTint({grey, grey, grey, 1.f});
    ScatterOre(mineName, random);

    light1_ = RendererOf(
        AddSprite(group, "CandleLevel1", Frame(IMG::MINE_LEVEL_CANDLE, 0), kLightHomeX, kLightY, o - 5));
    light2_ = RendererOf(
        AddSprite(group, "CandleLevel2", Frame(IMG::MINE_LEVEL_LIGHT, 0), kLightHomeX, kLightY, o - 5));

    // The box stands on the floor and tips about its foot; its heap tips with it.
    box_ = RendererOf(
        AddSprite(group, "CorridorBox", Frame(IMG::MINE_LEVEL_BOX, 0), MineLayout::kBoxX, kFloorY, o));
    box_->SetPivot({0.5f, 0.f});
    heaps_ = IMG::GAMEPLAY_ELEVATOR_RESOURCE(mineName);
    GameObject& heap = AddSprite(box_->GetGameObject(), "CorridorBoxResource", heaps_[0], 0, kHeapY, o - 1);
    heapSprite_ = RendererOf(heap);
    heap.SetActive(false);
    GameObject& sign = AddSprite(group, "ShaftNumber", "Images/Gameplay/Labels/shaft_number",
                                 MineLayout::kBoxX, kNumberY, o + 14);
    RichTextLabel& number = MineLayout::AddPlateText(sign, "Number", o + 15);
    number.GetTransform().SetLocalPosition({0, kNumberTextY});
    number.SetText(std::to_string(shaft_->Tier()));
    boxAmount_ = AmountPlate(group, "BoxAmount", BaseController::GetCoinType(continent), kBoxAmountX,
                             kBoxAmountY, o + 15);
}

void ShaftLook::ScatterOre(std::string_view mineName, Random& random) {
    GameObject& face = rockFace_->GetGameObject();
    const std::array<std::string, 3> pieces = IMG::GAMEPLAY_RESOURCE_LIST(mineName);
    const int tier = shaft_->Tier();
    const float t = static_cast<float>(tier);
    for (int row = 0; row < 3; ++row) {
        const int count = random.Range(tier / 3 + 3, tier / 3 + 5);
        for (int i = 0; i < count; ++i) {
            const int kind = random.Range(0, 3);
            const float x = 0.1f + 0.001f * t + random.Between(-1.1f, 1.5f);
            const float y = 0.44f * static_cast<float>(row) - 0.33f - random.Between(0.f, 0.22f);
            GameObject& piece =
                AddSprite(face, "Ore", pieces[static_cast<size_t>(kind)], x, y, order_ - 8 + kind);
            piece.GetTransform().SetLocalRotation(static_cast<float>(random.Range(0, 360)));
            piece.GetTransform().SetLocalScale(random.Between(0.1f + 0.001f * t, 0.15f + 0.001f * t));
        }
    }
}

double ShaftLook::RoundLoad() const {
    const CorridorModel& model = shaft_->Model();
    return model.Worker().CapacityStat().Value() * static_cast<double>(shaft_->Workers().size());
}

void ShaftLook::Refresh() {
    CorridorLevelController* shaft = shaft_.Get();
    if (!shaft) return;
    // Stat values are recomputed on every read: look them up only when what they depend on moved.
    const int level = shaft->Model().Level();
    const size_t crew = shaft->Workers().size();
    const double box = shaft->BoxAmount();
    const bool levelMoved = level != level_ || crew != crew_;
    if (!levelMoved && box == boxShown_) return;
    level_ = level;
    crew_ = crew;
    boxShown_ = box;

    const int stage = StationStages::LevelStage(level);
    if (stage != stage_) ApplyStage(stage);

    boxAmount_.Show(box);
    if (levelMoved) roundLoad_ = RoundLoad();
    const int heap = StationStages::HeapStage(box, roundLoad_);
    if (heap != heap_) {
        heap_ = heap;
        GameObject& object = heapSprite_->GetGameObject();
        object.SetActive(heap != StationStages::kNoHeap);
        if (heap != StationStages::kNoHeap) heapSprite_->SetSprite(heaps_[static_cast<size_t>(heap)]);
    }

    if (!levelMoved) return;
    const float stop = MineLayout::kDiggerHomeX + shaft->CorridorLength() + 0.7f;
    GameObject& face = rockFace_->GetGameObject();
    face.GetTransform().SetLocalPosition({stop + kRockFaceFromStop, kWallY});
    // The solid rock starts at the face's middle and runs off the screen.
    rockMass_->GetTransform().SetLocalPosition({stop + kRockFaceFromStop + 5.4f, kWallY});
}

void ShaftLook::ApplyStage(int stage) {
    stage_ = stage;
    timbering_->SetSprite(Frame(IMG::MINE_LEVEL, stage));
    box_->SetSprite(Frame(IMG::MINE_LEVEL_BOX, stage));
    const StationStages::LightLook light = StationStages::LightAt(stage);
    lightSprite_ = light.sprite;
    float x = kLightHomeX;
    float y = kLightY;
    if (light.place == StationStages::LightPlace::LeftOfHome) x -= kLightShiftX;
    if (light.place == StationStages::LightPlace::Final) {
        x = kFinalLightX;
        y = kFinalLightY;
    }
    light1_->GetGameObject().GetTransform().SetLocalPosition({x, y});
    light2_->GetGameObject().SetActive(light.second);
    light1_->SetSprite(Frame(lightSprite_, lightFrame_));
    light2_->SetSprite(Frame(lightSprite_, lightFrame_));
}

void ShaftLook::Update() {
    Refresh();
    const double now = Scheduler::Of(GetWorld()).Now();
    const int frame = static_cast<int>(std::floor(now / kLightFrameSeconds)) % 3;
    if (frame != lightFrame_) {
        lightFrame_ = frame;
        light1_->SetSprite(Frame(lightSprite_, frame));
        light2_->SetSprite(Frame(lightSprite_, frame));
    }
}

void ShaftLook::ChangeRockFace() {
    const double now = Scheduler::Of(GetWorld()).Now();
    if (now - lastRockChange_ <= kRockChangeSeconds) return;
    lastRockChange_ = now;
    rockFace_->SetSprite(rockFaces_[static_cast<size_t>(random_->Range(0, 3))]);
}

void ShaftLook::TipBox(double seconds) {
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    GameObject& box = box_->GetGameObject();
    tilt_.Kill();
    Sequence tip = scheduler.NewSequence(this);
    tip.Append(scheduler.Rotate(box, kBoxTiltDegrees, kBoxTiltSeconds));
    if (seconds > kBoxTiltSeconds) tip.AppendInterval(seconds - kBoxTiltSeconds);
    tip.Append(scheduler.Rotate(box, 0, kBoxTiltSeconds));
    tilt_ = tip;
}

// Its lights take their frame from the game time when drawn.
double ShaftLook::NextFrameNeeded(double) {
    return kNoFrameNeeded;
}

}  // namespace dv
