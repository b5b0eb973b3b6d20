#include "ui/kit/MKFichePatience.h"

#include <QtWidgets/QWidget>

#include <algorithm>

#include "foundation/JeuxCouleurs.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/MKGaugeInfinie.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/Picture.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinGauge.h"

MK_DEFINIR_CLASSE(TMKCustomPatienceSkinnable, TMKMerePatience, nullptr)
MK_DEFINIR_CLASSE(TMKSkinPatience, TMKCustomPatienceSkinnable, nullptr)
MK_DEFINIR_CLASSE(TInstanciateurProgressionSkinnee, TObjetInterfacable, nullptr)

namespace {

const TJeuxCouleurs& JeuPatience() { return JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut); }

Chaine TexteDefaut() { return LoadResString(rsPatienceTraitementEnCours); }

int32_t EnEntier(uint32_t AValeur) { return static_cast<int32_t>(std::min<uint32_t>(AValeur, INT32_MAX)); }

}  // namespace

// ------------------------------------------------------------ TMKCustomPatienceSkinnable

TMKCustomPatienceSkinnable::TMKCustomPatienceSkinnable(TComponent* AOwner, TSansInitialisation) :
    TMKMerePatience(AOwner, TSansInitialisation{}), TSkinnableDelegue(this) {}

TMKCustomPatienceSkinnable::TMKCustomPatienceSkinnable(TComponent* AOwner) :
    TMKCustomPatienceSkinnable(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
  ConstruireSkin(TexteDefaut(), cOptionProgressionJaugeInfinie, nullptr);
}

TMKCustomPatienceSkinnable::TMKCustomPatienceSkinnable(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                                       const Chaine& ATexte) :
    TMKCustomPatienceSkinnable(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
  ConstruireSkin(ATexte, cOptionProgressionJaugeInfinie, ASkinData);
}

TMKCustomPatienceSkinnable::TMKCustomPatienceSkinnable(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                                       TypeOptionsProgression AOptions) :
    TMKCustomPatienceSkinnable(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
  ConstruireSkin(TexteDefaut(), AOptions, ASkinData);
}

TMKCustomPatienceSkinnable::TMKCustomPatienceSkinnable(TComponent* AOwner, TMKbsSkinData* ASkinData,
                                                       TypeOptionsProgression AOptions, const Chaine& ATexte) :
    TMKCustomPatienceSkinnable(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
  ConstruireSkin(ATexte, AOptions, ASkinData);
}

TMKCustomPatienceSkinnable::~TMKCustomPatienceSkinnable() { MKSkinInformations().OnInitialiseSkinData = nullptr; }

void TMKCustomPatienceSkinnable::ConstruireSkin(const Chaine& ATexte, TypeOptionsProgression AOptions,
                                                TMKbsSkinData* ASkinData) {
  Construire(ATexte, AOptions);
  if (ASkinData != nullptr) MKSkinInformations().SetMKSkinData(ASkinData);
}

void TMKCustomPatienceSkinnable::CreerDecor() {
  TMKCustomArrondi& arrondi = Arrondi();
  arrondi.SetParentRayonCourbure(false);
  arrondi.SetParentCoinsArrondis(false);
  arrondi.SetRayonCourbure(8);
  arrondi.SetCoinsArrondis(cCoinsArrondisDefaut);
  arrondi.SetMAJRegion(true);
  arrondi.SetBordure(true);
  arrondi.SetLargeurBordure(2);
  TMKCouleurActive couleur(nullptr, JeuPatience().CouleurFoncee);
  couleur.SetCouleurInactive(JeuPatience().CouleurMoyen1);
  arrondi.SetCouleurBordure(couleur);
  TMKCustomFormArrondie::SetBorderWidth(8);
  Widget()->setMinimumSize(416, 96);
  TControl::SetColor(JeuPatience().CouleurClaire);
}

void TMKCustomPatienceSkinnable::SetCouleurFond(TColor ACouleur) {
  TControl::SetColor(ACouleur);
  Arrondi().InvalidateNC();
}

TWinControl* TMKCustomPatienceSkinnable::CreerBarreProgression() {
  auto* barre = new TMKbsSkinGauge(this);
  barre->SetParent(this);
  barre->SetHeight(16);
  barre->SkinDataName = u"gauge";
  TFont police;
  police.Name = u"Arial";
  // A font 14 pixels high.
  police.Size = 10;
  police.Color = 0;
  barre->SetParentFont(false);
  barre->SetFont(police);
  barre->SetShowProgressText(false);
  barre->SetShowPercent(false);
  barre->SetVertical(false);
  barre->SetMKCouleur(0x33FF33);
  return barre;
}

TMKGaugeInfinie* TMKCustomPatienceSkinnable::CreerJaugeInfinie() {
  auto* jauge = new TMKGaugeInfinie(this);
  jauge->SetParent(this);
  jauge->SetStartAuto(false);
  jauge->SetHeight(16);
  jauge->SetCouleurFond(0xFFFFFF);
  jauge->SetNbImage(3);
  jauge->SetCouleurTransparente(0xFF00FF);
  jauge->SetChangeCouleurPicture(true);
  jauge->SetCouleur(0x0000FF);
  return jauge;
}

TWinControl* TMKCustomPatienceSkinnable::CreerBoutonInterrompre() {
  auto* bouton = new TMKbsSkinButton(this);
  bouton->SetParent(this);
  bouton->SetHeight(25);
  bouton->SkinDataName = u"button";
  TFont police;
  police.Name = u"Arial";
  police.Size = 10;
  bouton->SetParentFont(false);
  bouton->SetFont(police);
  bouton->SetCanFocused(true);
  bouton->SetDown(false);
  bouton->GroupIndex = 0;
  bouton->SetNumGlyphs(1);
  bouton->SetSpacing(0);
  bouton->SetCaption(LoadResString(rsBoutonInterrompre));
  // The button only records the request: the operation polls it.
  bouton->OnClick = [this] { FInterrompu = true; };
  return bouton;
}

void TMKCustomPatienceSkinnable::AppliquerOptions() {
  TMKMerePatience::AppliquerOptions();
  if (auto* barre = dynamic_cast<TMKbsSkinGauge*>(FBarre)) {
    barre->SetShowProgressText((FOptions & cOptionProgressionTexte) != 0);
    barre->SetShowPercent((FOptions & cOptionProgressionPourcentage) != 0);
  }
}

void TMKCustomPatienceSkinnable::AfficherProgression() {
  TMKMerePatience::AfficherProgression();
  auto* barre = dynamic_cast<TMKbsSkinGauge*>(FBarre);
  if (barre == nullptr) return;
  barre->SetMinValue(EnEntier(FValeurMin));
  barre->SetMaxValue(EnEntier(FValeurMax));
  barre->SetValue(EnEntier(FValeur));
  const bool restant =
      (FOptions & cOptionProgressionTexteRestant) != 0 && (FOptions & cOptionProgressionDecompte) == 0;
  // A value written above the maximum leaves a negative remainder, shown
  // as such.
  barre->SetProgressText(restant ? IntToStr(static_cast<int64_t>(FValeurMax) - FValeur) : UIntToStr(FValeur));
}

void TMKCustomPatienceSkinnable::Disposer() {
  Arrondi().SetMAJRegion(true);
  const int32_t hauteur = ClientHeight();
  int32_t x = 0;
  if (FLogo != nullptr) {
    FLogo->SetBounds(0, 0, hauteur, hauteur);
    x = FLogo->Width() + 4;
  }
  int32_t y = 0;
  if (FLabelTexte != nullptr) {
    FLabelTexte->SetBounds(x, 0, FLabelTexte->Width(), FLabelTexte->Height());
    y = FLabelTexte->Top() + FLabelTexte->Height() + 4;
  }
  if (FLabelInfo != nullptr && FLabelInfo->Visible()) {
    FLabelInfo->SetBounds(x, y, FLabelInfo->Width(), FLabelInfo->Height());
    y += FLabelInfo->Height() + 4;
  }
  // The bar and the gauge across what is left; hidden while moved, out of
  // sight when not shown.
  for (TControl* c : {static_cast<TControl*>(FJauge), static_cast<TControl*>(FBarre)}) {
    if (c == nullptr) continue;
    if (c->Visible()) {
      c->SetVisible(false);
      c->SetBounds(x, y, ClientWidth() - x, c->Height());
      c->SetVisible(true);
      y += c->Height() + 4;
    } else {
      c->SetTop(-100);
    }
  }
  if (FLabelPatienter != nullptr) {
    FLabelPatienter->SetBounds(x, y, FLabelPatienter->Width(), FLabelPatienter->Height());
    x += FLabelPatienter->Width() + 4;
  }
  if (FBouton != nullptr && FBouton->Visible()) FBouton->SetBounds(x, y, FBouton->Width(), FBouton->Height());
  Arrondi().InvalidateNC();
}

// ------------------------------------------------------------ TMKSkinPatience

TMKSkinPatience::TMKSkinPatience(TComponent* AOwner) : TMKCustomPatienceSkinnable(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
  ConstruireSkin(TexteDefaut(), cOptionProgressionJaugeInfinie, nullptr);
}

TMKSkinPatience::TMKSkinPatience(TComponent* AOwner, TMKbsSkinData* ASkinData, const Chaine& ATexte) :
    TMKCustomPatienceSkinnable(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
  ConstruireSkin(ATexte, cOptionProgressionJaugeInfinie, ASkinData);
}

TMKSkinPatience::TMKSkinPatience(TComponent* AOwner, TMKbsSkinData* ASkinData, TypeOptionsProgression AOptions) :
    TMKCustomPatienceSkinnable(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
  ConstruireSkin(TexteDefaut(), AOptions, ASkinData);
}

TMKSkinPatience::TMKSkinPatience(TComponent* AOwner, TMKbsSkinData* ASkinData, TypeOptionsProgression AOptions,
                                 const Chaine& ATexte) :
    TMKCustomPatienceSkinnable(AOwner, TSansInitialisation{}) {
  InitialiserFiche();
  ConstruireSkin(ATexte, AOptions, ASkinData);
}

TMKSkinPatience::~TMKSkinPatience() = default;

void TMKSkinPatience::ConstruireSkin(const Chaine& ATexte, TypeOptionsProgression AOptions,
                                     TMKbsSkinData* ASkinData) {
  TMKCustomPatienceSkinnable::ConstruireSkin(ATexte, AOptions, ASkinData);
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkin) { InitialiserSkin(ASkin); };
  if (ASkinData != nullptr) InitialiserSkin(ASkinData);
}

void TMKSkinPatience::InitialiserSkin(TMKbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
  SetCouleurFond(jeu.CouleurLight);
  TMKCouleurActive couleur = Arrondi().CouleurBordure();
  couleur.SetCouleurActive(jeu.CouleurFoncee);
  Arrondi().SetCouleurBordure(couleur);
}

// ------------------------------------------------------------ TInstanciateurProgressionSkinnee

TInstanciateurProgressionSkinnee::TInstanciateurProgressionSkinnee(const IPtr<IGestionSkin>& AGestionSkin) :
    TObjetInterfacable(true), FGestionSkin(AGestionSkin) {}

TInstanciateurProgressionSkinnee::~TInstanciateurProgressionSkinnee() = default;

bool TInstanciateurProgressionSkinnee::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInstanciateurProgressionSkinnee, IInstanciateurProgression>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TInstanciateurProgressionSkinnee::CreerProgression(const Chaine& ATexte, TypeOptionsProgression AOptions,
                                                        IPtr<IProgression>& AProgression) {
  AProgression.reset();
  if (!Fenetrage::Ouvert()) return;
  TMKbsSkinData* skin = nullptr;
  if (FGestionSkin) {
    try {
      skin = FGestionSkin->GetSkinData(1);
    } catch (const Exception&) {
      // A manager without the dialogs' skin: the kit's own colours.
      skin = nullptr;
    }
  }
  auto* fenetre = new TMKSkinPatience(nullptr, skin, AOptions, ATexte);
  // The window lives as long as this reference and the caller's copies.
  AProgression = IPtr<IProgression>(static_cast<IProgression*>(fenetre));
}
