#pragma once
// The pieces of the map tiles, made from the tile atlases (`tiles_WORLD`): a tile template is a MapPart
// whose children are meshes drawn with the atlas.
//
// - "Backdrop": the world's lower ground or water, a level plane 24 art pixels below the path, under the
//   tile's length and far to either side, its picture repeating across the world (animated when the
//   atlas has four frames of it).
// - "Floor" (object layer "Floor"): the slab, its top from z -2 to 3 along the tile's 4 units and its
//   near face, textured so that the camera sees the floor picture as drawn; the tile measures its length
//   from it.
// - "Back", "Water": the far scenery and the tile's own moving water, flat towards the camera.
// - "Front": the near scenery, flat towards the camera and lifted towards it so it covers whatever stands
//   on the tile; its solid pixels write depth.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "challenge/world/maps_manager.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {
class Object;
class Texture;
struct Sprite;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

class MapPart;

// Keeps textures made from the art (water strips, particle pictures) alive as long as the objects showing
// them.
class ArtTextures : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Texture>> textures;
};

struct MapTileArt {
    static constexpr float kLength = 4;  // along x, every tile
    static constexpr float kNearZ = -2;  // the slab's near edge
    static constexpr float kFarZ = 3;    // its far edge
    static constexpr float kFaceArtPixels = 24;
    static constexpr float kBackdropReach = 24;  // how far the backdrop goes on either side, in z
    static constexpr float kFrontLift = 1.6f;    // world units towards the camera
    static constexpr float kWaterLift = 0.02f;

    static std::string_view AtlasOf(MapTile tile);

    // Pictures made once for several templates: the backdrop of each world, with its frame count.
    using Strips = std::map<std::string, std::pair<std::shared_ptr<engine::Texture>, int>, std::less<>>;

    // The template of one tile, under `parent`, named after the tile. nullptr after a logged error when its
    // atlas or floor is missing. Templates built with the same `strips` share their world's backdrop.
    static MapPart* Build(MapTile tile, engine::Object& parent, Strips* strips = nullptr);

    // The frames `NAME/0`..`/3` of an atlas side by side in one texture (or `NAME` alone), rows from the
    // top; empty when the atlas has neither.
    static engine::Image FrameStrip(std::string_view atlas, std::string_view name, int& frames);
    // A sprite's pixels cut out of its atlas, rows from the top.
    static engine::Image Cut(const engine::Sprite& sprite);
};

}  // namespace QUOR::Levels::RpgIsoFight
