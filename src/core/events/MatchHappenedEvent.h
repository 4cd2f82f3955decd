#pragma once

namespace Quillaby
{

struct MatchHappenedEvent
{
};

} // namespace Quillaby
