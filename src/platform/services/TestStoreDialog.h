#pragma once

#include "platform/services/StoreProduct.h"
#include "platform/util/Translation.h"

#include <functional>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby::Platform::Commerce
{

// The test store's own purchase dialog over everything in the scene: the
// product, its price and the buttons "StoreBuy", "StoreCancel" and
// "StoreDecline". It outlives scene changes and closes itself on an answer.
namespace TestStoreDialog
{

enum class Answer
{
    Buy,
    Cancel,
    Decline,
};

inline constexpr const char* Notice = TrNoop("Test store \xe2\x80\x94 no money is charged");

GameObject& Open(Scene& scene, const StoreProduct& product, std::function<void(Answer)> onAnswer);

} // namespace TestStoreDialog

} // namespace Quillaby::Platform::Commerce
