#pragma once

namespace Quillaby
{

struct ResolveBombPowerupEvent
{
};

} // namespace Quillaby
