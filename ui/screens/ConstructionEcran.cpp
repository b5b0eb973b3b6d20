#include "ui/screens/ConstructionEcran.h"

#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinPanelTitre.h"

TMKSkinPanel* PanneauEcran(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ALeft, int32_t ATop,
                           int32_t AWidth, int32_t AHeight) {
  auto* panneau = NouveauControleEcran<TMKSkinPanel>(AOwner, AParent, ANom, ALeft, ATop, AWidth, AHeight);
  panneau->SetParentColor(true);
  panneau->SetCouleurSkin(TCouleurSkin::tcsAucune);
  panneau->SetShowCaption(false);
  return panneau;
}

TMKSkinPanelTitre* PanelTitreCadre(TWinControl* ACadre, const Chaine& ACaption) {
  auto* titre = new TMKSkinPanelTitre(ACadre);
  titre->Name = u"PanelTitre";
  titre->SetParent(ACadre);
  titre->SetAlign(TAlign::alTop);
  titre->SetHeight(24);
  titre->SetCaption(ACaption);
  titre->SetTypeTitre(TT_Secondaire);
  return titre;
}
