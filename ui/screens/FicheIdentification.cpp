#include "ui/screens/FicheIdentification.h"

#include "ui/kit/FormArrondie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/RessourcesEcrans.h"

namespace FicheIdentification {

int32_t Preparer(TMKSkinFormArrondie& AFiche, const Chaine& ANom, int32_t ALargeurClient, int32_t AHauteurClient,
                 int32_t AMarge) {
  AFiche.Name = ANom;
  AFiche.SetCaption(LoadResString(rsEcrConnexion));
  AFiche.Position = TPosition::poScreenCenter;
  AFiche.SetFermer(true);
  AFiche.SetAide(false);
  AFiche.SetMaximiser(false);
  AFiche.SetConfiguration(false);
  TFont police = AFiche.Font();
  police.Name = u"Arial";
  AFiche.SetFont(police);
  AFiche.SetClientWidth(ALargeurClient);
  AFiche.SetClientHeight(AHauteurClient);
  return ALargeurClient - 2 * AMarge;
}

TLibelleEcran* Libelle(TMKSkinFormArrondie& AFiche, const Chaine& ANom, const Chaine& ACaption, int32_t AGauche,
                       int32_t AHaut, int32_t ALargeur, const TFont* APolice) {
  auto* libelle = new TLibelleEcran(&AFiche);
  libelle->Name = ANom;
  libelle->SetCaption(ACaption);
  libelle->SetParent(&AFiche);
  if (APolice != nullptr) libelle->SetFont(*APolice);
  libelle->SetBounds(AGauche, AHaut, ALargeur, 16);
  return libelle;
}

void PlacerChamp(TMKbsSkinEdit& AChamp, TWinControl& AParent, const Chaine& ANom, int32_t AGauche, int32_t AHaut,
                 int32_t ALargeur, const TFont* APolice) {
  AChamp.Name = ANom;
  AChamp.SetParent(&AParent);
  if (APolice != nullptr) AChamp.SetFont(*APolice);
  AChamp.SetBounds(AGauche, AHaut, ALargeur, 21);
}

TMKbsSkinButton* Bouton(TMKSkinFormArrondie& AFiche, TWinControl& AParent, const Chaine& ANom, const Chaine& ACaption) {
  auto* bouton = new TMKbsSkinButton(&AFiche);
  bouton->Name = ANom;
  bouton->SetCaption(ACaption);
  bouton->SetParent(&AParent);
  return bouton;
}

void PlacerBoutons(TMKbsSkinButton& AOK, TMKbsSkinButton& AAnnuler, int32_t ADroite, int32_t AHaut) {
  AAnnuler.SetBounds(ADroite - AAnnuler.Width(), AHaut, AAnnuler.Width(), AAnnuler.Height());
  AOK.SetBounds(AAnnuler.Left() - 6 - AOK.Width(), AHaut, AOK.Width(), AOK.Height());
}

void EntreeVers(TMKbsSkinEdit& AChamp, TWinControl& ASuivant) {
  AChamp.OnKeyDown = [&ASuivant](int32_t& ATouche, TShiftState) {
    if (ATouche != kToucheEntree && ATouche != kToucheEntreePave) return;
    ATouche = 0;
    if (ASuivant.CanFocus()) ASuivant.SetFocus();
  };
  AChamp.OnKeyPress = [](char16_t& ACaractere) {
    if (ACaractere == u'\r' || ACaractere == u'\n') ACaractere = 0;
  };
}

}  // namespace FicheIdentification
