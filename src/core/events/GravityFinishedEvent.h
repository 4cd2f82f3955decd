#pragma once

namespace Quillaby
{

struct GravityFinishedEvent
{
};

} // namespace Quillaby
