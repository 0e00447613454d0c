/*
 * Turns one map tile into a template: a root object named after the tile, whose children are
 * meshes textured from the tile's atlas. Build picks the atlas and floor through kTiles, gives up
 * if the floor sprite is missing, then adds backdrop, floor, back, water and front, and last the
 * MapPart that measures the floor. Mesh sizes and texture coordinates come from sprite rects and
 * pivots, so the pieces line up on the root's origin. Pictures with frames are copied from the
 * atlas into strip textures, which the root's ArtTextures keeps alive.
 */
#include "challenge/world/map_art.h"

#include <array>
#include <string>

#include "challenge/world/animate_water.h"
#include "challenge/world/iso_view.h"
#include "challenge/world/map_part.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

using engine::Vec2;
using engine::Vec3;

// Both names point at string literals, so the view that AtlasOf returns stays valid for the whole
// run.
struct TileRow {
    MapTile tile;
    const char* atlas;
    const char* floor;
};

// Which atlas draws each tile, and which of its world's floors it lies on.
constexpr std::array<TileRow, kMapTileCount> kTiles = {{
    {MapTile::countryside01, "tiles_countryside", "floor_a"},
    {MapTile::countryside02, "tiles_countryside", "floor_b"},
    {MapTile::countryside03, "tiles_countryside", "floor_a"},
    {MapTile::countryside04, "tiles_countryside", "floor_c"},
    {MapTile::countryside05, "tiles_countryside", "floor_b"},
    {MapTile::countrysideGarden, "tiles_countryside", "floor_c"},
    {MapTile::garden01, "tiles_countryside", "floor_c"},
    {MapTile::village01, "tiles_countryside", "floor_a"},
    {MapTile::village02, "tiles_countryside", "floor_b"},
    {MapTile::forest01, "tiles_countryside", "floor_a"},
    {MapTile::beach01, "tiles_beach", "floor_a"},
    {MapTile::beach02, "tiles_beach", "floor_c"},
    {MapTile::beach03, "tiles_beach", "floor_c"},
    {MapTile::beach04, "tiles_beach", "floor_b"},
    {MapTile::beach05, "tiles_beach", "floor_a"},
    {MapTile::cave01, "tiles_cave", "floor_b"},
    {MapTile::cave02, "tiles_cave", "floor_a"},
    {MapTile::cave03, "tiles_cave", "floor_c"},
    {MapTile::cave04, "tiles_cave", "floor_a"},
    {MapTile::cave05, "tiles_cave", "floor_b"},
    {MapTile::lava01, "tiles_lava", "floor_a"},
    {MapTile::lava02, "tiles_lava", "floor_c"},
    {MapTile::lava03, "tiles_lava", "floor_b"},
    {MapTile::lava04, "tiles_lava", "floor_a"},
    {MapTile::desert01, "tiles_desert", "floor_a"},
    {MapTile::desert02, "tiles_desert", "floor_b"},
    {MapTile::desert03, "tiles_desert", "floor_c"},
    {MapTile::desert04, "tiles_desert", "floor_a"},
    {MapTile::desert05, "tiles_desert", "floor_b"},
    {MapTile::desert06, "tiles_desert", "floor_c"},
    {MapTile::snow01, "tiles_snow", "floor_a"},
    {MapTile::snow02, "tiles_snow", "floor_b"},
    {MapTile::snow03, "tiles_snow", "floor_a"},
    {MapTile::snow04, "tiles_snow", "floor_c"},
    {MapTile::snow05, "tiles_snow", "floor_b"},
    {MapTile::zombieCastle01, "tiles_zombiecastle", "floor_hall"},
    {MapTile::zombieCastle02, "tiles_zombiecastle", "floor_a"},
    {MapTile::zombieCastle03, "tiles_zombiecastle", "floor_c"},
    {MapTile::zombieCastle04, "tiles_zombiecastle", "floor_b"},
    {MapTile::zombieCastle05, "tiles_zombiecastle", "floor_a"},
    {MapTile::zombieCastle06, "tiles_zombiecastle", "floor_c"},
    {MapTile::sewer01, "tiles_sewer", "floor_a"},
    {MapTile::sewer02, "tiles_sewer", "floor_b"},
    {MapTile::sewer03, "tiles_sewer", "floor_c"},
    {MapTile::sewer04, "tiles_sewer", "floor_a"},
    {MapTile::sewer05, "tiles_sewer", "floor_c"},
    {MapTile::dump01, "tiles_dump", "floor_a"},
    {MapTile::dump02, "tiles_dump", "floor_b"},
    {MapTile::dump03, "tiles_dump", "floor_c"},
    {MapTile::dump04, "tiles_dump", "floor_b"},
    {MapTile::mecha01, "tiles_mecha", "floor_a"},
    {MapTile::mecha02, "tiles_mecha", "floor_b"},
    {MapTile::mecha03, "tiles_mecha", "floor_c"},
    {MapTile::mecha04, "tiles_mecha", "floor_a"},
    {MapTile::mecha05, "tiles_mecha", "floor_b"},
    {MapTile::vozudud01, "tiles_vozudud", "floor_a"},
    {MapTile::vozudud02, "tiles_vozudud", "floor_b"},
    {MapTile::vozudud03, "tiles_vozudud", "floor_c"},
    {MapTile::vozudud04, "tiles_vozudud", "floor_a"},
    {MapTile::vozudud05, "tiles_vozudud", "floor_b"},
    {MapTile::castleEntrance, "tiles_castle", "floor_carpet"},
    {MapTile::castleHiddenPlace, "tiles_castle", "floor_stone"},
    {MapTile::castlePrison, "tiles_castle", "floor_dungeon"},
    {MapTile::castlePrisonEnd, "tiles_castle", "floor_dungeon"},
}};

// Searches by value, so the rows of kTiles may stand in any order. A tile without a row gets the
// first one and is drawn as countryside01, from tiles_countryside with floor_a.
const TileRow& RowOf(MapTile tile) {
    for (const TileRow& row : kTiles)
        if (row.tile == tile) return row;
    return kTiles.front();
}

// The pointer leads into the atlas's own map and is good only while the atlas keeps that entry.
// Null is a normal answer: Build uses it to leave out optional pieces.
const engine::Sprite* FindSprite(const engine::SpriteAtlas& atlas, const std::string& name) {
    auto it = atlas.sprites.find(name);
    return it == atlas.sprites.end() ? nullptr : &it->second;
}

// Art pixels of the sprite's pivot, from its rect's bottom-left.
Vec2 PivotPixels(const engine::Sprite& sprite) {
    return {sprite.pivot.x * sprite.rect.width, sprite.pivot.y * sprite.rect.height};
}

// The texture coordinate of the art pixel `art` (from the pivot) of a sprite in its atlas.
Vec2 AtlasUv(const engine::Sprite& sprite, Vec2 art) {
    const auto* texture = sprite.texture.Get();
    // Size 1 stands in for a missing texture and avoids a division by zero. In a 1000 by 500
    // atlas, a rect at (100, 50) with its pivot at pixel (100, 50) and art (-20, 0) gives (180,
    // 100) / (1000, 500) = (0.18, 0.2).
    const Vec2 size(texture ? texture->Width() : 1, texture ? texture->Height() : 1);
    return (Vec2(sprite.rect.x, sprite.rect.y) + PivotPixels(sprite) + art) / size;
}

// Only a raw pointer is passed in, so the texture needs an owner elsewhere: the atlas for its
// sheet, ArtTextures for a strip.
std::shared_ptr<engine::Material> MaterialFor(const char* shader, engine::Texture* texture) {
    auto material = engine::Material::Create(shader);
    material->SetMainTexture(texture);
    return material;
}

engine::Object& MeshPiece(engine::Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                          std::vector<std::shared_ptr<engine::Material>> materials, const char* sortingLayer,
                          int sortingOrder = 0) {
    engine::Object& piece = parent.Child(name);
    piece.AddComponent<engine::MeshFilter>(std::move(mesh));
    auto& renderer = piece.AddComponent<engine::MeshRenderer>();
    renderer.materials = std::move(materials);
    renderer.sortingLayerName = sortingLayer;
    renderer.sortingOrder = sortingOrder;
    return piece;
}

// A quad facing the camera that shows `uv` (a rect in texture coordinates) with the given art-pixel box
// around the origin (left, bottom, right, top), `lift` units towards the camera.
std::shared_ptr<engine::Mesh> FacingQuad(const std::string& name, engine::Vec4 box, engine::Rect uv,
                                         float lift) {
    // The box is in art pixels, so the camera's right and up axes are scaled to one pixel each.
    // The lift is in world units and moves the whole quad against the camera's forward axis.
    const float unitsPerPixel = IsoView::kSpriteScale / IsoView::kArtPixelsPerUnit;
    const Vec3 right = IsoView::CameraRight() * unitsPerPixel, up = IsoView::CameraUp() * unitsPerPixel;
    const Vec3 origin = -IsoView::CameraForward() * lift;
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->SetVertices({origin + right * box.x + up * box.y, origin + right * box.z + up * box.y,
                       origin + right * box.z + up * box.w, origin + right * box.x + up * box.w});
    // Same corner order as the vertices: bottom left, bottom right, top right, top left. Changing
    // one list alone would distort the picture.
    mesh->SetUvs({{uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}, {uv.x, uv.YMax()}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<engine::Mesh> SpriteQuad(const engine::Sprite& sprite, float lift) {
    // Puts the pivot on the quad's origin: a 200 by 100 sprite with its pivot at pixel (100, 25)
    // gets left -100, bottom -25, right 100 and top 75.
    const Vec2 pivot = PivotPixels(sprite);
    return FacingQuad(sprite.name,
                      {-pivot.x, -pivot.y, sprite.rect.width - pivot.x, sprite.rect.height - pivot.y},
                      sprite.UvRect(), lift);
}

// The slab: its top and its near face, each vertex textured where the art draws that world point.
std::shared_ptr<engine::Mesh> FloorMesh(const engine::Sprite& floor) {
    const float l = MapTileArt::kLength, nearZ = MapTileArt::kNearZ, farZ = MapTileArt::kFarZ;
    // The world height of the face and the 24 art pixels taken off in the loop below describe the
    // same edge. Changing one alone would stretch or squash the art on the face.
    const float drop = IsoView::HeightForArtPixels(MapTileArt::kFaceArtPixels);
    // Points 0 to 3 are the top, 4 to 7 the near face. Points 6 and 7 repeat 1 and 0 and get the
    // same texture coordinates, so the picture runs on over the edge.
    const std::array<Vec3, 8> points = {{{0, 0, nearZ},
                                         {l, 0, nearZ},
                                         {l, 0, farZ},
                                         {0, 0, farZ},
                                         {0, -drop, nearZ},
                                         {l, -drop, nearZ},
                                         {l, 0, nearZ},
                                         {0, 0, nearZ}}};
    std::vector<Vec3> vertices(points.begin(), points.end());
    std::vector<Vec2> uvs;
    for (size_t i = 0; i < points.size(); ++i) {
        // Height is left out here and taken off in art pixels instead: if a near-edge point lies
        // at art (0, -40), the point below it takes (0, -64).
        Vec2 art = IsoView::ArtPixels({points[i].x, 0, points[i].z});
        if (points[i].y < 0) art.y -= MapTileArt::kFaceArtPixels;
        uvs.push_back(AtlasUv(floor, art));
    }
    auto mesh = std::make_shared<engine::Mesh>(floor.name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    return mesh;
}

// The level plane below the tile; its shader repeats the picture by world position.
std::shared_ptr<engine::Mesh> BackdropMesh() {
    const float l = MapTileArt::kLength, reach = MapTileArt::kBackdropReach;
    // Same drop as in FloorMesh, so the plane meets the bottom edge of the slab's face. It runs 4
    // units in x and from -24 to 24 in z.
    const float y = -IsoView::HeightForArtPixels(MapTileArt::kFaceArtPixels);
    auto mesh = std::make_shared<engine::Mesh>("backdrop");
    mesh->SetVertices({{0, y, -reach}, {l, y, -reach}, {l, y, reach}, {0, y, reach}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

std::shared_ptr<engine::Texture> StripTexture(std::string_view atlas, std::string_view name, int& frames) {
    engine::Image strip = MapTileArt::FrameStrip(atlas, name, frames);
    if (strip.Empty()) return nullptr;
    auto texture = engine::Texture::FromImage(std::move(strip), std::string(atlas) + "/" + std::string(name));
    return std::shared_ptr<engine::Texture>(std::move(texture));
}

}  // namespace

std::string_view MapTileArt::AtlasOf(MapTile tile) {
    return RowOf(tile).atlas;
}

engine::Image MapTileArt::Cut(const engine::Sprite& sprite) {
    const engine::Texture* texture = sprite.texture.Get();
    if (!texture || texture->Pixels().Empty()) return {};
    const engine::Image& atlas = texture->Pixels();
    const int w = static_cast<int>(sprite.rect.width), h = static_cast<int>(sprite.rect.height);
    const int left = static_cast<int>(sprite.rect.x);
    // In an atlas 512 pixels high, a rect at y 100 with height 50 starts at row 512 - 100 - 50 =
    // 362 and ends with row 411.
    const int top = atlas.height - static_cast<int>(sprite.rect.y) - h;  // the rect counts from the bottom
    engine::Image cut(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) cut.SetPixel(x, y, atlas.GetPixel(left + x, top + y));
    return cut;
}

engine::Image MapTileArt::FrameStrip(std::string_view atlasName, std::string_view name, int& frames) {
    // Cleared first, so that the early returns report 0 frames with their empty image.
    frames = 0;
    const engine::SpriteAtlas* atlas = engine::Sprites::FindAtlas(atlasName);
    if (!atlas) atlas = engine::Sprites::LoadAtlas(atlasName);
    if (!atlas) return {};
    std::vector<const engine::Sprite*> pieces;
    // A missing number is passed over and later frames move up: with /0, /1 and /3 present, the
    // strip has three frames and /3 is the third.
    for (int i = 0; i < 4; ++i)
        if (auto* frame = FindSprite(*atlas, std::string(name) + "/" + std::to_string(i)))
            pieces.push_back(frame);
    if (pieces.empty())
        if (auto* single = FindSprite(*atlas, std::string(name))) pieces.push_back(single);
    if (pieces.empty()) return {};
    // The first piece sets the cell size for the whole strip, so frames of one name must be
    // equally large. Four frames of 64 by 32 make a strip of 256 by 32, in which frame 2 begins at
    // x 128.
    const int w = static_cast<int>(pieces.front()->rect.width),
              h = static_cast<int>(pieces.front()->rect.height);
    engine::Image strip(w * static_cast<int>(pieces.size()), h);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const engine::Image cut = Cut(*pieces[i]);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) strip.SetPixel(static_cast<int>(i) * w + x, y, cut.GetPixel(x, y));
    }
    frames = static_cast<int>(pieces.size());
    return strip;
}

MapPart* MapTileArt::Build(MapTile tile, engine::Object& parent, Strips* strips) {
    const TileRow& row = RowOf(tile);
    const std::string tileName(ToString(tile));
    const engine::SpriteAtlas* atlas = engine::Sprites::FindAtlas(row.atlas);
    if (!atlas) atlas = engine::Sprites::LoadAtlas(row.atlas);
    const engine::Sprite* floor = atlas ? FindSprite(*atlas, row.floor) : nullptr;
    // Checked before an object is created, so a failed build leaves the parent as it was.
    if (!floor) {
        engine::Log::Error("The map tile {} has no floor {} in the atlas {}.", tileName, row.floor,
                           row.atlas);
        return nullptr;
    }
    const int floorLayer = IsoView::EnsureLayers();
    engine::Texture* sheet = atlas->texture.get();

    engine::Object& root = parent.Child(tileName);
    auto& art = root.AddComponent<ArtTextures>();

    // Stands in when the caller shares no map, and is gone when Build returns; the backdrop then
    // lives on through the shared pointer in art.
    Strips own;
    if (!strips) strips = &own;
    auto found = strips->find(row.atlas);
    // Keyed by atlas, so tiles of one world make their backdrop once. A world without one is
    // stored too, as a null texture with 0 frames, and is not searched again.
    if (found == strips->end()) {
        int frames = 0;
        // A statement of its own, so that frames is filled in before it is copied into the pair;
        // C++ does not fix the order in which arguments are evaluated.
        auto made = StripTexture(row.atlas, "backdrop", frames);
        found = strips->emplace(row.atlas, std::make_pair(std::move(made), frames)).first;
    }
    const int backdropFrames = found->second.second;
    // A copy of the pointer: moving it into art below leaves the one in strips for the next tile.
    if (auto strip = found->second.first) {
        auto material = MaterialFor("Unlit/IsoBackdrop", strip.get());
        material->SetFloat("_Frames", static_cast<float>(backdropFrames));
        engine::Object& backdrop =
            MeshPiece(root, "Backdrop", BackdropMesh(), {material}, IsoView::kBackdropLayer);
        if (backdropFrames > 1) backdrop.AddComponent<AnimateWater>();
        art.textures.push_back(std::move(strip));
    }

    engine::Object& floorPiece = MeshPiece(root, "Floor", FloorMesh(*floor),
                                           {MaterialFor("Sprites/Default", sheet)}, IsoView::kFloorLayer);
    // MapPart::MeasureLength finds the floor by this layer and throws without it.
    floorPiece.layer = floorLayer;

    if (auto* back = FindSprite(*atlas, tileName + "_back"))
        MeshPiece(root, "Back", SpriteQuad(*back, 0), {MaterialFor("Sprites/Default", sheet)},
                  IsoView::kBackLayer);

    int waterFrames = 0;
    if (auto strip = StripTexture(row.atlas, tileName + "_water", waterFrames)) {
        const engine::Sprite* first = FindSprite(*atlas, tileName + "_water/0");
        const Vec2 pivot = PivotPixels(*first);
        // The quad has the size of one frame but its texture holds them side by side, so it shows
        // one frame's share of the width: with four frames, u runs from 0 to 0.25.
        const float share = 1.f / static_cast<float>(waterFrames);
        // A hair nearer than the back: drawn right after it, and before the backs of nearer tiles.
        auto mesh =
            FacingQuad(tileName + "_water",
                       {-pivot.x, -pivot.y, first->rect.width - pivot.x, first->rect.height - pivot.y},
                       {0, 0, share, 1}, kWaterLift);
        engine::Object& water = MeshPiece(root, "Water", mesh, {MaterialFor("Sprites/Default", strip.get())},
                                          IsoView::kBackLayer);
        water.AddComponent<AnimateWater>();
        art.textures.push_back(std::move(strip));
    }

    if (auto* front = FindSprite(*atlas, tileName + "_front"))
        MeshPiece(root, "Front", SpriteQuad(*front, kFrontLift),
                  {MaterialFor("Sprites/Scenery", sheet), MaterialFor("Sprites/SceneryShade", sheet)},
                  IsoView::kFrontLayer);

    // Added last, so that the floor is already in place whenever the part's Awake measures it.
    return &root.AddComponent<MapPart>();
}

}  // namespace QUOR::Levels::RpgIsoFight
