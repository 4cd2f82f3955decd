#pragma once

namespace Quillaby
{

// Asks for the board at rest to be shuffled: it holds no chain.
struct ShuffleBoardData
{
};

} // namespace Quillaby
