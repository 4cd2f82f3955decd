/*
 * Gives physics tests a scene wired to a PhysicsWorld, a way to place boxes in it and a way to
 * read a pick back as object names, topmost first.
 */
#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

#include <gtest/gtest.h>
#include <string>

namespace Quillaby::Platform::Physics
{

// A scene whose Services hold a PhysicsWorld, with helpers to place colliders.
class PhysicsTestScene : public ::testing::Test
{
protected:
    PhysicsTestScene() { services.Provide(world); }

    BoxCollider& AddBox(const std::string& name, Vector2 at, int layer, int order = 0,
                        Vector2 size = {1.0f, 1.0f})
    {
        GameObject& object = scene.CreateObject(name);
        object.GetTransform().LocalPosition = {at.X, at.Y, 0.0f};
        auto& box = object.AddComponent<BoxCollider>();
        box.Layer = layer;
        box.SortingOrder = order;
        box.Size = size;
        return box;
    }

    // Reads just the first count entries, since the rest of the buffer holds no hits. The list is
    // therefore no longer than a HitBuffer.
    std::vector<std::string> HitNames(Vector2 point, LayerMask mask)
    {
        PhysicsWorld::HitBuffer hits;
        int count = world.RaycastAll(point, mask, hits);
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index)
            names.push_back(hits[std::size_t(index)].Object->Name());
        return names;
    }

    // Members are destroyed in reverse order, so the scene and its colliders go while the services
    // and the world still exist.
    PhysicsWorld world;
    Services services;
    Scene scene{services};
};

} // namespace Quillaby::Platform::Physics
