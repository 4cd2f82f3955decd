#pragma once

namespace Quillaby
{

struct ResolveSwapPowerupEvent
{
};

} // namespace Quillaby
