#include "ui/screens/ConstructionEcran.h"

#include "ui/kit/I_Saisies.h"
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

void TPanelSaisieEcran::AfficherTexte(const Chaine& ATexte) {
  FRemplissage = true;
  SetCaption(ATexte);
  FRemplissage = false;
}

void TPanelSaisieEcran::Editer(int32_t ALongueurMax) {
  if (I_Saisies::SaisieActive() != nullptr || !Enabled()) return;
  EditionEnPlace::Editer(*this, *this, ALongueurMax);
}

void TPanelSaisieEcran::CaptionChanged() {
  TMKSkinPanel::CaptionChanged();
  if (!FRemplissage && OnCaptionChange) OnCaptionChange();
}

TPanelSaisieEcran* ChampEnPlaceEcran(TComponent* AOwner, TWinControl* AParent, const Chaine& ANom, int32_t ALeft,
                                     int32_t ATop, int32_t AWidth, int32_t AHeight) {
  auto* champ = NouveauControleEcran<TPanelSaisieEcran>(AOwner, AParent, ANom, ALeft, ATop, AWidth, AHeight);
  champ->SetShowCaption(true);
  champ->SetBevelOuter(TPanelBevel::bvLowered);
  champ->SetCouleurSkin(TCouleurSkin::tcsLight);
  champ->SetCursor(TCursor::crIBeam);
  return champ;
}
