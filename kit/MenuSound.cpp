/*
 * Picks the system sound alias for a MenuSound; any value but Popup selects MenuCommand.
 */
#include "kit/MenuSound.h"

#include <windows.h>
#include <mmsystem.h>

namespace kit {

void PlayMenuSound(MenuSound sound)
{
    LPCSTR alias = sound == MenuSound::Popup ? "MenuPopup" : "MenuCommand";
    ::PlaySoundA(alias, NULL, SND_ALIAS | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace kit
