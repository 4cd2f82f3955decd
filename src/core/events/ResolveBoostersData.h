#pragma once

namespace Quillaby
{

struct ResolveBoostersData
{
};

} // namespace Quillaby
