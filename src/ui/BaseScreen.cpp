#include "ui/BaseScreen.h"

#include "sound/SoundPlayer.h"

namespace Quillaby
{

void BaseScreen::Start()
{
    SoundPlayer::Initialize(GetScene());
}

} // namespace Quillaby
