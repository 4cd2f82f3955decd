#pragma once

#include <cstdint>

namespace Quillaby::Platform::Render
{

// A texture of the render backend; 0 is no texture.
struct TextureId
{
    std::int32_t Value = 0;

    constexpr bool IsNull() const { return Value == 0; }
    friend constexpr bool operator==(TextureId, TextureId) = default;
};

} // namespace Quillaby::Platform::Render
