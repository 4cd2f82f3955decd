/*
 * Animates the powerup strikes with a fixed set of child pictures that Awake builds once and later
 * effects reuse. PlayHammer, PlayFuse and PlaySweep copy the struck tiles' pictures through Hold,
 * then Place their own pictures and tween them. The hammer's swing and the fuse's burn end in
 * Strike and Explode, which draw through Blast. Place and Hold kill the old tweens of the object
 * they show, so they have to run before new tweens are added to it. Without Blast the pictures
 * still move, but no flash or line appears.
 */
#include "board/PowerupEffect.h"

#include "board/BlastEffect.h"
#include "board/FadeAway.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Quillaby
{

using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Render::SpriteRenderer;

namespace
{

// The hammer is drawn upright, its head centred 34 px above the middle of its
// 128 px picture and its grip ending 60 px below: it turns about the grip.
constexpr float HammerCells = 1.3f;
constexpr float HammerHead = 34.0f / 128.0f;
constexpr float HammerGrip = 60.0f / 128.0f;
// Degrees, counter-clockwise: raised behind the cell, then down onto it.
constexpr float HammerRaised = -55.0f;
constexpr float HammerDown = 35.0f;
constexpr float AfterStrikeSeconds = 0.15f;

// The fuse of the bomb picture, a quadratic curve in its 128 px box from the
// lit end to the cap.
constexpr Vector2 FuseTip{118.0f, 12.0f};
constexpr Vector2 FuseBend{102.0f, 6.0f};
constexpr Vector2 FuseCap{88.0f, 34.0f};
constexpr float BombCells = 1.5f;
constexpr float BombSwell = 1.15f;
constexpr float SparkCells = 0.6f;
constexpr float SparkFlicker = 0.3f;
// Radians over the whole burn, as t runs from 0 to 1: about 9.5 flickers within FuseSeconds.
constexpr float SparkFlickerRate = 60.0f;
constexpr Platform::Render::Color SparkTint{1.0f, 0.78f, 0.3f, 1.0f};
constexpr float HeldPopScale = 1.25f;

Platform::Tweener& TweenerOf(const Platform::Behaviour& behaviour)
{
    return behaviour.GetServices().Get<Platform::Tweener>();
}

// The point `reach` away from `centre` along the up axis of a picture turned by `degrees`: 0 is
// straight up, 90 is to the left, and a negative reach goes the opposite way.
Vector3 Rotated(Vector3 centre, float degrees, float reach)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre.X - reach * std::sin(radians), centre.Y + reach * std::cos(radians), centre.Z};
}

// The curve's point in picture pixels, y down: t = 0 gives FuseTip, t = 1 gives FuseCap, and t =
// 0.5 gives (102.5, 14.5). FuseBend only pulls the curve and is not on it.
Vector2 FuseAt(float t)
{
    const float u = 1.0f - t;
    return {u * u * FuseTip.X + 2 * u * t * FuseBend.X + t * t * FuseCap.X,
            u * u * FuseTip.Y + 2 * u * t * FuseBend.Y + t * t * FuseCap.Y};
}

} // namespace

void PowerupEffect::Awake()
{
    hammer = Make(HammerSprite, "Hammer");
    bomb = Make(BombSprite, "Bomb");
    fuseSpark = Make(SparkSprite, "FuseSpark");
    for (int i = 0; i < HeldCount; ++i)
    {
        GameObject& child =
            GetScene().CreateObject("Held" + std::to_string(i + 1), &GetGameObject());
        // Held copies have no sprite until Hold gives them one, and sort one step below the
        // effect's pictures so that these cover them.
        held.push_back(&child.AddComponent<SpriteRenderer>(nullptr, SortingOrder - 1));
        child.SetActive(false);
        if (SparkSprite)
            sparks.push_back(Make(SparkSprite, "Spark"));
    }
    if (hammer)
        hammer->SortingOrder = SortingOrder + 1;
    if (fuseSpark)
        fuseSpark->SortingOrder = SortingOrder + 1;
}

SpriteRenderer* PowerupEffect::Make(const Platform::Render::Sprite* sprite, const char* name)
{
    if (!sprite)
        return nullptr;
    GameObject& child = GetScene().CreateObject(name, &GetGameObject());
    auto& renderer = child.AddComponent<SpriteRenderer>(sprite, SortingOrder);
    child.SetActive(false);
    return &renderer;
}

SpriteRenderer* PowerupEffect::NextHeld()
{
    // The copies are used in rotation: after the last one the first is taken again, even if it is
    // still showing. The modulo needs a filled pool, which Hold checks before calling.
    SpriteRenderer* renderer = held[std::size_t(nextHeld)];
    nextHeld = (nextHeld + 1) % int(held.size());
    return renderer;
}

SpriteRenderer* PowerupEffect::NextSpark()
{
    if (sparks.empty())
        return nullptr;
    SpriteRenderer* renderer = sparks[std::size_t(nextSpark)];
    nextSpark = (nextSpark + 1) % int(sparks.size());
    return renderer;
}

void PowerupEffect::Place(SpriteRenderer& renderer, Vector3 at, float cellSize, float cells)
{
    GameObject& object = renderer.GetGameObject();
    // The picture may still be fading from its last use; that tween would go on changing its
    // opacity and then switch it off in the middle of the new effect.
    TweenerOf(*this).Kill(object);
    object.SetActive(true);
    auto& transform = object.GetTransform();
    transform.SetPosition(at);
    transform.SetRotation(0.0f);
    // A sprite 128 wide shown 1.5 cells wide with cells of 64 gets 1.5 * 64 / 128 = 0.75. The
    // height follows the same scale.
    const float scale = cells * cellSize / renderer.Sprite->Size.X;
    transform.LocalScale = {scale, scale};
    renderer.Opacity = 1.0f;
}

void PowerupEffect::Hide(SpriteRenderer& renderer, float after, float fade)
{
    FadeAway(TweenerOf(*this), renderer, fade, after);
}

void PowerupEffect::Hold(const GameObject& tile, float seconds)
{
    // Everything needed is copied during this call and no pointer to the tile is kept, so the tile
    // may leave the board right afterwards.
    const auto* picture = tile.GetComponent<SpriteRenderer>();
    if (!picture || !picture->Sprite || held.empty())
        return;
    SpriteRenderer& copy = *NextHeld();
    GameObject& object = copy.GetGameObject();
    TweenerOf(*this).Kill(object);
    object.SetActive(true);
    copy.Sprite = picture->Sprite;
    copy.Tint = picture->Tint;
    copy.Opacity = picture->Opacity;
    const Vector2 size = picture->WorldSize();
    // Taken per axis from the size on show, so a stretched tile keeps its shape: 96 wide from a
    // sprite of 128 gives 0.75.
    const Vector2 scale{size.X / picture->Sprite->Size.X, size.Y / picture->Sprite->Size.Y};
    object.GetTransform().SetPosition(tile.GetTransform().Position());
    object.GetTransform().SetRotation(0.0f);
    object.GetTransform().LocalScale = scale;
    TweenerOf(*this)
        .Scale(object, {scale.X * HeldPopScale, scale.Y * HeldPopScale}, PopSeconds)
        .SetDelay(seconds);
    // The fade runs together with the growth above, both starting after `seconds`, and it is the
    // fade that switches the copy off.
    Hide(copy, seconds, PopSeconds);
}

void PowerupEffect::PlayHammer(const GameObject* struck, Vector3 at, float cellSize)
{
    if (!hammer || Calm())
    {
        Strike(at, cellSize);
        return;
    }
    if (struck)
        Hold(*struck, SwingSeconds);
    Place(*hammer, at, cellSize, HammerCells);
    const float size = HammerCells * cellSize;
    // Worked back from the impact: at HammerDown the head must be centred on `at`, so the grip
    // lies head plus grip lengths down the handle. With cells of 100 the picture is 130 wide and
    // the grip 95.5 away.
    const Vector3 grip = Rotated(at, HammerDown, -(HammerHead + HammerGrip) * size);
    const float toCentre = HammerGrip * size;
    GameObject& object = hammer->GetGameObject();
    const auto swing = [&object, grip, toCentre](float degrees)
    {
        object.GetTransform().SetPosition(Rotated(grip, degrees, toCentre));
        object.GetTransform().SetRotation(degrees);
    };
    // Poses the hammer at once, since Place has left it upright and centred on the cell.
    swing(HammerRaised);
    TweenerOf(*this)
        .To(
            object, [] { return HammerRaised; }, swing, HammerDown, SwingSeconds)
        .SetEase(Platform::Ease::InQuad)
        .OnComplete([this, at, cellSize] { Strike(at, cellSize); });
    // Comes after Place, which would kill this fade. The hammer stays down on the cell while it
    // fades, and is off 0.37 seconds after the start.
    Hide(*hammer, SwingSeconds, AfterStrikeSeconds);
}

void PowerupEffect::Strike(Vector3 at, float cellSize)
{
    if (!Blast)
        return;
    Blast->PlayFlash(at);
    // A quarter cell each way makes both strokes of the cross half a cell long, as wide as they
    // are long.
    const float reach = cellSize * 0.25f;
    Blast->PlayLine({at.X - reach, at.Y, at.Z}, {at.X + reach, at.Y, at.Z}, cellSize * 0.5f);
    Blast->PlayLine({at.X, at.Y - reach, at.Z}, {at.X, at.Y + reach, at.Z}, cellSize * 0.5f);
}

void PowerupEffect::PlayFuse(std::span<GameObject* const> struck, Vector3 at, float cellSize)
{
    if (!bomb || !fuseSpark || Calm())
    {
        Explode(at, cellSize);
        return;
    }
    for (const GameObject* tile : struck)
        if (tile)
            Hold(*tile, FuseSeconds);
    Place(*bomb, at, cellSize, BombCells);
    // Read after Place has set it, so the swelling is relative to the size for this cell.
    const float scale = bomb->GetGameObject().GetTransform().LocalScale.X;
    TweenerOf(*this)
        .Scale(bomb->GetGameObject(), {scale * BombSwell, scale * BombSwell}, FuseSeconds)
        .SetEase(Platform::Ease::InQuad);
    Hide(*bomb, FuseSeconds, PopSeconds / 2);
    Place(*fuseSpark, at, cellSize, SparkCells);
    fuseSpark->Tint = SparkTint;
    GameObject& spark = fuseSpark->GetGameObject();
    const float box = BombCells * cellSize;
    const float sparkScale = spark.GetTransform().LocalScale.X;
    const auto burn = [&spark, at, box, sparkScale](float t)
    {
        const Vector2 point = FuseAt(t);
        // Turns picture pixels into an offset from the bomb's centre, flipping y because the
        // picture counts downwards. FuseTip in a box of 96 lands 40.5 right of the centre and 39
        // above it.
        spark.GetTransform().SetPosition(
            {at.X + (point.X / 128.0f - 0.5f) * box, at.Y + (0.5f - point.Y / 128.0f) * box, at.Z});
        const float flicker = 1.0f + SparkFlicker * std::sin(t * SparkFlickerRate);
        spark.GetTransform().LocalScale = {sparkScale * flicker, sparkScale * flicker};
    };
    // Puts the spark on the fuse's tip straight away; Place left it at the bomb's centre.
    burn(0.0f);
    TweenerOf(*this)
        .To(
            spark, [] { return 0.0f; }, burn, 1.0f, FuseSeconds)
        .SetEase(Platform::Ease::Linear)
        .OnComplete(
            [this, at, cellSize, ref = spark.Ref()]
            {
                if (GameObject* done = ref.Get())
                    done->SetActive(false);
                Explode(at, cellSize);
            });
}

void PowerupEffect::Explode(Vector3 at, float cellSize)
{
    if (!Blast)
        return;
    Blast->PlayFlash(at);
    // The line runs from the left column's centre to the right one's, and its width of three cells
    // covers the rows.
    Blast->PlayLine({at.X - cellSize, at.Y, at.Z}, {at.X + cellSize, at.Y, at.Z}, cellSize * 3.0f);
}

// Calmer motion: the strikes at once, nothing swinging or flying.
bool PowerupEffect::Calm() const
{
    // Without a Blast nobody asks for calm, so the full animation plays.
    return Blast && Blast->Calm();
}

float PowerupEffect::SweepArrival(int index, int count)
{
    // The last spark must arrive early enough for its tile to pop within SweepSeconds, which
    // leaves 0.32 seconds to share. Five tiles keep the 0.05 step and the last arrives at 0.36; 33
    // tiles shrink it to 0.01 and the last arrives at 0.48. The max avoids dividing by 0 for a
    // single tile.
    const float room = SweepSeconds - SparkFlightSeconds - PopSeconds;
    const float step = std::min(SweepStepSeconds, room / float(std::max(1, count - 1)));
    return SparkFlightSeconds + float(index) * step;
}

void PowerupEffect::PlaySweep(std::span<GameObject* const> struck, Vector3 from, float cellSize)
{
    if (Blast)
        Blast->PlayFlash(from);
    if (Calm())
        return;
    order.assign(struck.begin(), struck.end());
    // Nulls go before the sort, which reads each tile's position, and before the count that sets
    // the pace.
    std::erase(order, nullptr);
    const auto distance = [from](const GameObject* tile)
    {
        const Vector3 at = tile->GetTransform().Position();
        return std::hypot(at.X - from.X, at.Y - from.Y);
    };
    // Stable, so tiles equally far away keep the order they were given in.
    std::stable_sort(order.begin(), order.end(),
                     [&](const GameObject* a, const GameObject* b)
                     { return distance(a) < distance(b); });
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        const float arrival = SweepArrival(int(i), int(order.size()));
        Hold(*order[i], arrival);
        Spark(from, order[i]->GetTransform().Position(), cellSize, arrival);
    }
}

void PowerupEffect::Spark(Vector3 from, Vector3 to, float cellSize, float arrival)
{
    SpriteRenderer* spark = NextSpark();
    if (!spark)
        return;
    Place(*spark, from, cellSize, SparkCells);
    spark->Tint = SparkTint;
    // Unseen at the start point until its delay is over; the first step of `fly` makes it visible.
    spark->Opacity = 0.0f;
    GameObject& object = spark->GetGameObject();
    const auto fly = [spark, from, to](float t)
    {
        spark->Opacity = 1.0f;
        spark->GetGameObject().GetTransform().SetPosition(
            {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t, from.Z});
    };
    // The delay is never negative, as SweepArrival starts at SparkFlightSeconds: the nearest
    // tile's spark leaves at once.
    TweenerOf(*this)
        .To(
            object, [] { return 0.0f; }, fly, 1.0f, SparkFlightSeconds)
        .SetDelay(arrival - SparkFlightSeconds)
        .SetEase(Platform::Ease::InQuad);
    Hide(*spark, arrival, PopSeconds);
}

void PowerupEffect::Clear()
{
    // Going through the children reaches every picture, pooled or not, without a list of its own.
    for (int i = 0; i < GetGameObject().ChildCount(); ++i)
    {
        GameObject& child = GetGameObject().Child(i);
        TweenerOf(*this).Kill(child);
        child.SetActive(false);
    }
}

int PowerupEffect::ActiveCount() const
{
    int count = 0;
    // Counts active objects, so a spark still transparent before its flight is included.
    for (int i = 0; i < GetGameObject().ChildCount(); ++i)
        count += GetGameObject().Child(i).ActiveSelf() ? 1 : 0;
    return count;
}

} // namespace Quillaby
