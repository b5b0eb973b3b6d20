#pragma once
// TMKMenuItem: the item class of the kit's owner-drawn menu bar
// (MKMainMenu.h): a menu item with one setting of its own.
#include "ui/kit/MenuUtilitaires.h"

class TMKMenuItem : public TMenuItem {
  MK_CLASSE(TMKMenuItem);

 public:
  explicit TMKMenuItem(TComponent* AOwner);

  // Kept for the screens that tell context menu items apart; the menu does
  // not read it.
  bool MenuContextuel = false;
};
