#pragma once
// The screens' owner-drawn main menu: the look the main window and the
// client screen share, and the maker of their menu items. Main thread only.
#include <functional>

#include "ui/kit/MKMainMenu.h"
#include "ui/kit/MKMenuItem.h"

// Gives AMenu the screens' flat grey look: colours, heights, fonts, radius.
void PreparerMenuEcran(TMKMainMenu& AMenu);

// A new item owned by AOwner, named ANom, added under AParent.
TMKMenuItem* AjouterItemMenu(TComponent* AOwner, TMenuItem& AParent, const Chaine& ANom, const Chaine& ACaption,
                             std::function<void()> AClic);
