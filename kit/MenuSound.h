// The system's menu sounds, played as the user opens a popup menu and chooses a command.
#pragma once

namespace kit {

enum class MenuSound { Popup, Command };

// Plays the sound of the system's sound scheme ("MenuPopup", "MenuCommand") without waiting for
// it; the system plays it on a thread of its own. Nothing plays when the scheme has no sound.
void PlayMenuSound(MenuSound sound);

}  // namespace kit
