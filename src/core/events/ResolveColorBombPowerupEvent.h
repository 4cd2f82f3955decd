#pragma once

namespace Quillaby
{

struct ResolveColorBombPowerupEvent
{
};

} // namespace Quillaby
