#include "ui/kit/SkinListe.h"

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/MKbsSkinData.h"

MK_DEFINIR_CLASSE(TMKSkinListe, TQeLStringList, nullptr)

TMKSkinListe::TMKSkinListe(TComponent* AOwner) : TQeLStringList(AOwner), TSkinnableDelegue(this) {
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { AppliquerSkin(ASkinData); };
}

void TMKSkinListe::AppliquerSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  CouleurFixe = jeu.CouleurLegere;
  CouleurGrille = jeu.CouleurClaire;
  CouleurSelection = jeu.CouleurMoyen1;
  CouleurFantome = jeu.CouleurFoncee;
  CouleurPoubelle = jeu.CouleurFoncee;
  RafraichirCouleurs();
}

void TMKSkinListe::ShowingChanged() {
  TQeLStringList::ShowingChanged();
  if (!IsInitialized()) MKSkinInformations().Init();
}

void TMKSkinListe::Paint(QPainter& APeintre) {
  if (!IsInitialized()) MKSkinInformations().Init();
  TQeLStringList::Paint(APeintre);
}
