#include "ui/kit/ImplGestionSkin.h"

#include <algorithm>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/RessourcesPlateforme.h"
#include "ui/kit/ExceptionsKit.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/Skinnable.h"
#include "ui/kit/UtilitairesCouleur.h"

MK_DEFINIR_CLASSE(TGestionSkin, TObjetInterfacable, nullptr)

namespace I_GestionSkin {
IPtr<IGestionSkin> GestionSkin() { return GetExtensionTypee<IGestionSkin>(); }
}  // namespace I_GestionSkin

TGestionSkin::TGestionSkin(const Chaine& AFichierSkin, TMulticastEventsManager* AEvenements)
    : TObjetInterfacable(true), FFichierSkin(AFichierSkin), FEvenements(AEvenements) {
  FJeuxCouleurs = JeuxCouleurs::ListeTriee();
}

void TGestionSkin::Initialiser() {
  // The skin file's format (the skin pack's) is not readable by this build:
  // the skins are built without one, as when the file is not installed,
  // and nobody is told of a file missing.
  FCheminFichierSkin.clear();
  CreerSkinsData();
  if (FEvenements != nullptr)
    FEvenements->Event<TJeuCouleursFenetreChangeEvent>().Add(
        TJeuCouleursFenetreChangeEvent(this, &TGestionSkin::SurJeuCouleursFenetre));
}

TGestionSkin::~TGestionSkin() {
  if (FEvenements != nullptr)
    FEvenements->Event<TJeuCouleursFenetreChangeEvent>().Remove(
        TJeuCouleursFenetreChangeEvent(this, &TGestionSkin::SurJeuCouleursFenetre));
  FJeuxEnregistres.clear();
  FJeuxCouleurs.clear();
  FSkinsData.clear();
}

bool TGestionSkin::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionSkin, IGestionSkin>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TMKbsSkinData& TGestionSkin::SkinData(int32_t ASkin) {
  if (ASkin < 0 || ASkin >= static_cast<int32_t>(FSkinsData.size()) || !FSkinsData[static_cast<size_t>(ASkin)])
    throw EArgumentOutOfRangeException(LoadResString(rsArgumentHorsLimites));
  return *FSkinsData[static_cast<size_t>(ASkin)];
}

void TGestionSkin::SurJeuCouleursFenetre(const TJeuxCouleurs& AJeu) { SkinData(1).SetSkinJeuxCouleurs(AJeu); }

std::unique_ptr<TMKbsSkinData> TGestionSkin::CreerSkinData() {
  auto skinData = std::make_unique<TMKbsSkinData>(nullptr);
  skinData->SkinEffects = false;
  return skinData;
}

void TGestionSkin::RechargerImages() {
  for (auto& skinData : FSkinsData)
    if (skinData) skinData->RechargerImages();
}

TMKbsSkinData* TGestionSkin::GetSkinData(int32_t ASkin) { return &SkinData(ASkin); }

TCustomForm* TGestionSkin::CreerFiche(TComponentClass AClasse, TComponent* AOwner, int32_t ASkin) {
  TComponent* objet = AClasse(AOwner);
  auto* fiche = dynamic_cast<TCustomForm*>(objet);
  if (fiche == nullptr) throw EInvalidCast(LoadResString(rsTranstypageIncorrect));
  AppliquerSkin(fiche, ASkin);
  return fiche;
}

void TGestionSkin::CreerFicheApplication(TComponentClass AClasse, TCustomForm*& AFiche) {
  TComponent* objet = AClasse(&Fenetrage::FichesApplication());
  AFiche = dynamic_cast<TCustomForm*>(objet);
  if (AFiche == nullptr) throw EInvalidCast(LoadResString(rsTranstypageIncorrect));
  AppliquerSkin(AFiche, 1);
}

void TGestionSkin::AppliquerSkin(TCustomForm* AFiche, int32_t ASkin) {
  auto* skinnable = dynamic_cast<ISkinnable*>(AFiche);
  if (skinnable == nullptr) throw EIntfCastError(LoadResString(rsInterfaceNonSupportee));
  skinnable->SetMKSkinData(&SkinData(ASkin));
}

void TGestionSkin::AppliquerCouleursMenu(TMKPopupMenu* AMenu, int32_t ASkin) {
  const TJeuxCouleurs& jeu = SkinData(ASkin).SkinJeuxCouleurs();
  AMenu->Degrade = false;
  AMenu->BarColor = jeu.CouleurMoyen1;
  AMenu->Color = jeu.CouleurMoyen1;
  AMenu->SelectedColor = jeu.CouleurFoncee;
  AMenu->SelectedBorderColor = jeu.CouleurMoyen1;
  AMenu->SeparatorColor = jeu.CouleurFoncee;
}

void TGestionSkin::AppliquerCouleursMenuDegrade(TMKPopupMenu* AMenu, int32_t ASkin) {
  const TJeuxCouleurs& jeu = SkinData(ASkin).SkinJeuxCouleurs();
  AMenu->Degrade = true;
  int32_t h = 0, l = 0, s = 0;
  // In percent units, as the colour utilities give them.
  TUtilitairesCouleur::RGBtoHSL(jeu.CouleurLight, h, l, s);
  const TColor debut = TUtilitairesCouleur::HSLtoRGB(h, s - 0.3, l - 0.07);
  TUtilitairesCouleur::RGBtoHSL(jeu.CouleurMoyen1, h, l, s);
  const TColor fin = TUtilitairesCouleur::HSLtoRGB(h, s + 0.3, l + 0.07);
  AMenu->Color = debut;
  AMenu->EndGradientColor = fin;
  AMenu->BarWidth = 10;
  AMenu->BarColor = jeu.CouleurMoyen1;
  AMenu->SelectedColor = jeu.CouleurFoncee;
  AMenu->SelectedBorderColor = jeu.CouleurMoyen1;
  AMenu->SeparatorColor = jeu.CouleurFoncee;
}

TGraphic* TGestionSkin::GetImage(const Chaine& ANom, int32_t ASkin) { return SkinData(ASkin).GetImage(ANom); }

void TGestionSkin::GetJeuCouleursSkin(int32_t ASkin, TJeuxCouleurs& AJeu) { AJeu = SkinData(ASkin).SkinJeuxCouleurs(); }

TMKbsSkinData* TGestionSkin::GetSkinDataDialogue() { return &SkinData(1); }

void TGestionSkin::GetJeuCouleursEnregistre(int32_t ASkin, TJeuxCouleurs& AJeu) {
  const auto trouve = FJeuxEnregistres.find(ASkin);
  if (trouve == FJeuxEnregistres.end()) throw EListError(LoadResString(rsElementIntrouvable));
  AJeu = trouve->second;
}

void TGestionSkin::SetJeuCouleurs(int32_t ASkin, const TJeuxCouleurs& AJeu) {
  TMKbsSkinData& skinData = SkinData(ASkin);
  FJeuxEnregistres[ASkin] = AJeu;
  skinData.SetSkinJeuxCouleurs(AJeu);
}

std::unique_ptr<TGraphic> TGestionSkin::GetImageRecoloree(const Chaine& ANom, int32_t ASkin, uint8_t AOption) {
  const TJeuxCouleurs& jeu = SkinData(ASkin).SkinJeuxCouleurs();
  std::unique_ptr<TGraphic> image = TTraitementImage::Charger(ClassesGraphiques::Bitmap(), ANom);
  TMKbsSkinData::Recolorer(image->Image(), JeuxCouleurs::JeuDeNumero(cJeuCouleursReference), jeu, AOption);
  return image;
}

void TGestionSkin::AjouterImages(TMKbsSkinData* ASkinData, std::initializer_list<const char16_t*> ANoms) {
  for (const char16_t* nom : ANoms)
    ASkinData->AjouterImage(nom, TTraitementImage::Charger(ClassesGraphiques::Bitmap(), nom));
}

void TGestionSkin::AjouterImagesCommunes(TMKbsSkinData* ASkinData) {
  AjouterImages(ASkinData, {u"CroixPourFermetureFenetre", u"MonsieurFiche", u"OutilsPourBandeauTitre",
                            u"PhotoPourBandeauTitre", u"ContactPourBandeauTitre", u"PunaisePourBandeauTitre",
                            u"AssistantSaisieAppreciation", u"PleinEcranPourBandeauTitre"});
}

void TGestionSkin::RemplacerSkinData(int32_t ASkin, std::unique_ptr<TMKbsSkinData> ASkinData) {
  const size_t position = static_cast<size_t>(ASkin);
  AjouterImagesCommunes(ASkinData.get());
  // A fresh skin data wears no set: this only records what its pictures wear.
  ASkinData->SetSkinJeuxCouleurs(JeuxCouleurs::JeuDeNumero(cJeuCouleursReference));
  if (position < FSkinsData.size())
    FSkinsData[position] = std::move(ASkinData);
  else {
    FSkinsData.resize(position);
    FSkinsData.push_back(std::move(ASkinData));
  }
}

int32_t TGestionSkin::GetNombreJeuxCouleurs() { return static_cast<int32_t>(FJeuxCouleurs.size()); }

void TGestionSkin::GetNomJeuCouleurs(int32_t APosition, Chaine& ANom) {
  if (APosition < 0) throw EArgumentOutOfRangeException(LoadResString(rsArgumentHorsLimites));
  ANom = APosition < GetNombreJeuxCouleurs() ? FJeuxCouleurs[static_cast<size_t>(APosition)].Nom : Chaine();
}

bool TGestionSkin::ChercherJeuCouleurs(const Chaine& ANom, TJeuxCouleurs& AJeu) {
  for (const TJeuxCouleurs& jeu : FJeuxCouleurs)
    if (AnsiSameText(jeu.Nom, ANom)) {
      AJeu = jeu;
      return true;
    }
  AJeu = TJeuxCouleurs();
  return false;
}

void TGestionSkin::GetJeuCouleursParPosition(int32_t APosition, TJeuxCouleurs& AJeu) {
  if (APosition < 0) throw EArgumentOutOfRangeException(LoadResString(rsArgumentHorsLimites));
  AJeu = APosition < GetNombreJeuxCouleurs() ? FJeuxCouleurs[static_cast<size_t>(APosition)]
                                             : JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut);
}
