/*
 * Holds a colour as four floats, opaque white by default, and builds one from named constants or
 * bytes. Nothing clamps the components here, and equality compares them exactly.
 */
#pragma once

#include <cstdint>

namespace Quillaby::Platform::Render
{

// A straight-alpha colour with components from 0 to 1.
struct Color
{
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Dividing by 255 maps 0 to 0.0, 51 to 0.2 and 255 to 1.0.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    friend constexpr bool operator==(Color, Color) = default;
};

} // namespace Quillaby::Platform::Render
