#pragma once

// The platform parts that the game's widgets are wired to, declared only, so
// that a widget header needs none of the platform's GUI headers.
namespace Quillaby::Platform
{
class GameObject;
namespace Anim
{
class Animator;
class ParticleSystem;
} // namespace Anim
namespace Gui
{
class Image;
class Label;
} // namespace Gui
namespace Render
{
struct Sprite;
}
} // namespace Quillaby::Platform
