#pragma once

#include "platform/render/Image.h"

#include <optional>
#include <string>

namespace Quillaby::Platform::Render
{

// Reads a PNG (a screenshot, for tests and tools); none, with a message on
// stderr, when the file cannot be read.
std::optional<Image> LoadPng(const std::string& path);

} // namespace Quillaby::Platform::Render
