#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace dv {

// The rig at a resource path ("Skeletons/Digger"), read and checked once per
// file and then shared. A file that cannot be used throws AssetError naming
// the file and the member at fault ("animations.walk.bones.legF.rotate[2].time").
// Every attachment's picture must exist as a resource.
std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view resourcePath);

}  // namespace dv
