#pragma once
// How the fight world is seen: an orthographic camera turned 30 degrees down and 45 degrees about the
// vertical, so that the walk (+x) runs up and right at two pixels across for one up, the depth (+z) up
// and left, as the map art is drawn.
//
// World units: a tile is 4 long. Such a camera shows one unit of x as 1/sqrt(2) of a unit of its view
// plane, so every picture of the world (drawn at 48 art pixels a unit) is shown at kSpriteScale of its
// size: a sprite of the fight world carries an IsoSprite, which turns it towards the camera and shows its
// picture at that density (its object keeps scale 1, -1 in x to mirror). Height (y) shows sqrt(3/2) times
// taller than in the art, so pictures stand on y = 0 and nothing is drawn by raising it.
//
// Drawing order, back to front, by sorting layer: "Backdrop" (the water or ground below the slabs), "Map
// Floor", "Map Back" (far scenery, tile waters), "Default" (the characters, ordered among themselves by
// sortingOrder then depth), "Map Front" (the near scenery, which also writes depth so that a hero behind
// it can be drawn through it as a silhouette), "Canons" (particles over the whole scene).

#include <string>

#include "engine/core/math.h"

namespace QUOR::Levels::RpgIsoFight {

struct IsoView {
    static constexpr float kPitch = 30;  // degrees down
    static constexpr float kYaw = 45;    // degrees about y
    static constexpr float kSpriteScale = 0.70710678f;
    static constexpr float kArtPixelsPerUnit = 48;

    static constexpr const char* kBackdropLayer = "Backdrop";
    static constexpr const char* kFloorLayer = "Map Floor";
    static constexpr const char* kBackLayer = "Map Back";
    static constexpr const char* kFrontLayer = "Map Front";
    static constexpr const char* kCanonsLayer = "Canons";
    // The object layer of the tiles' floor meshes, which the tiles measure their length from.
    static constexpr const char* kFloorObjectLayer = "Floor";

    // The world camera's rotation (and its three axes in the world).
    static engine::Quat CameraRotation();
    static engine::Vec3 CameraRight();
    static engine::Vec3 CameraUp();
    static engine::Vec3 CameraForward();

    // Where the art draws a world point: art pixels right of and above the world origin.
    static engine::Vec2 ArtPixels(engine::Vec3 world);
    // The height in world units that shows as `artPixels` of height.
    static float HeightForArtPixels(float artPixels);

    // Puts the map's sorting layers around "Default" (keeping every layer already defined, in its order)
    // and names the "Floor" object layer; returns that layer. Safe to call again.
    static int EnsureLayers();
};

}  // namespace QUOR::Levels::RpgIsoFight
