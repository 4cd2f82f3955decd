#pragma once

namespace Quillaby
{

struct ResolveCrusherPowerupEvent
{
};

} // namespace Quillaby
