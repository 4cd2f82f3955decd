#pragma once

namespace Quillaby::Platform
{
class Services;
}

namespace Quillaby::UiPointer
{

// The UI owns this frame's pointer (a press that began on a button, a popup
// or any other graphic that takes it, its drag and its release): the board
// must not see it, or a press meant for a popup would play on a tile.
bool TakenByUi(const Platform::Services& services);

} // namespace Quillaby::UiPointer
