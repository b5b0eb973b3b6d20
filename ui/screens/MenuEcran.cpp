#include "ui/screens/MenuEcran.h"

#include <utility>

void PreparerMenuEcran(TMKMainMenu& AMenu) {
  AMenu.MenuItemHeight = 17;
  AMenu.SeparatorHeight = 10;
  AMenu.BarWidth = 18;
  AMenu.BarColor = 0xECECEC;
  AMenu.Color = 0xECECEC;
  AMenu.EndGradientColor = 0xCBCBCB;
  AMenu.SeparatorColor = 0x818181;
  AMenu.SelectedBorderColor = 0x818181;
  AMenu.SelectedColor = 0x818181;
  AMenu.SelectedFontColor = 0xFFFFFF;
  AMenu.FontColor = 0;
  AMenu.CheckedColor = 0xECECEC;
  AMenu.FlatMenu = true;
  AMenu.FontName = u"Arial";
  AMenu.FontSize = 9;
  AMenu.RayonCourbure = 8;
  AMenu.UseSystemFont = true;
  AMenu.FontMenuTitre = {u"Arial", 8, 0, TFontStyles{fsBold}};
}

TMKMenuItem* AjouterItemMenu(TComponent* AOwner, TMenuItem& AParent, const Chaine& ANom, const Chaine& ACaption,
                             std::function<void()> AClic) {
  auto* i = new TMKMenuItem(AOwner);
  i->Name = ANom;
  i->Caption = ACaption;
  i->OnClick = std::move(AClic);
  AParent.Add(i);
  return i;
}
