#pragma once

namespace Quillaby
{

// Marks a booster that is to detonate.
struct PendingBoosterData
{
};

} // namespace Quillaby
