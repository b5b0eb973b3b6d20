#pragma once
// TGestionSkin: the skin manager (I_GestionSkin.h). It owns the skin data
// of the screens, keeps the 21 colour sets in the order of their names
// (French collation, case counting; positions are not set numbers), the set
// last given to each skin, and colours forms and popup menus from them.
// Descendants decide how many skin data there are and which images they
// hold. The skin pack's skin files are not readable here: the skins are
// built from the colour sets alone. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "foundation/MulticastEvent.h"
#include "foundation/ObjetInterfacable.h"
#include "ui/kit/I_GestionSkin.h"

// A window's colour set changed: skin data 1 (the dialogs) takes it.
using TJeuCouleursFenetreChangeEvent =
    TMethode<void(const TJeuxCouleurs&), struct EtiquetteJeuCouleursFenetreChange>;

class TGestionSkin : public TObjetInterfacable, public IGestionSkin {
  MK_CLASSE(TGestionSkin);

 public:
  // AFichierSkin: the skin file's name without folder (kept, not read);
  // AEvenements: the event hub whose window colour changes the dialogs
  // follow, or nil (not owned).
  TGestionSkin(const Chaine& AFichierSkin, TMulticastEventsManager* AEvenements);
  ~TGestionSkin() override;

  std::unique_ptr<TMKbsSkinData> CreerSkinData() override;
  void RechargerImages() override;
  TMKbsSkinData* GetSkinData(int32_t ASkin) override;
  TCustomForm* CreerFiche(TComponentClass AClasse, TComponent* AOwner, int32_t ASkin) override;
  void CreerFicheApplication(TComponentClass AClasse, TCustomForm*& AFiche) override;
  void AppliquerSkin(TCustomForm* AFiche, int32_t ASkin) override;
  void AppliquerCouleursMenu(TMKPopupMenu* AMenu, int32_t ASkin) override;
  void AppliquerCouleursMenuDegrade(TMKPopupMenu* AMenu, int32_t ASkin) override;
  TGraphic* GetImage(const Chaine& ANom, int32_t ASkin) override;
  void GetJeuCouleursSkin(int32_t ASkin, TJeuxCouleurs& AJeu) override;
  TMKbsSkinData* GetSkinDataDialogue() override;
  void GetJeuCouleursEnregistre(int32_t ASkin, TJeuxCouleurs& AJeu) override;
  void SetJeuCouleurs(int32_t ASkin, const TJeuxCouleurs& AJeu) override;
  std::unique_ptr<TGraphic> GetImageRecoloree(const Chaine& ANom, int32_t ASkin, uint8_t AOption) override;
  void AjouterImagesCommunes(TMKbsSkinData* ASkinData) override;
  int32_t GetNombreJeuxCouleurs() override;
  void GetNomJeuCouleurs(int32_t APosition, Chaine& ANom) override;
  bool ChercherJeuCouleurs(const Chaine& ANom, TJeuxCouleurs& AJeu) override;
  void GetJeuCouleursParPosition(int32_t APosition, TJeuxCouleurs& AJeu) override;

  // The skin file's path; always empty: no skin file is read.
  const Chaine& CheminFichierSkin() const { return FCheminFichierSkin; }
  int32_t NombreSkinsData() const { return static_cast<int32_t>(FSkinsData.size()); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // Builds the skin data list.
  virtual void CreerSkinsData() = 0;
  // Adds the program's images to a new skin data of that number.
  virtual void AjouterImagesProduit(TMKbsSkinData* ASkinData, int32_t ASkin) = 0;
  // Puts ASkinData at position ASkin (freeing the one there), after the
  // common images and the reference set "Olive" were given to it.
  void RemplacerSkinData(int32_t ASkin, std::unique_ptr<TMKbsSkinData> ASkinData);
  // Adds each picture under its name, read from the resources as a bitmap.
  static void AjouterImages(TMKbsSkinData* ASkinData, std::initializer_list<const char16_t*> ANoms);
  // Runs CreerSkinsData and the subscription: the descendants' constructors
  // call it once their own fields exist.
  void Initialiser();

 private:
  void SurJeuCouleursFenetre(const TJeuxCouleurs& AJeu);
  TMKbsSkinData& SkinData(int32_t ASkin);

  Chaine FFichierSkin;
  Chaine FCheminFichierSkin;
  TMulticastEventsManager* FEvenements;
  std::vector<std::unique_ptr<TMKbsSkinData>> FSkinsData;
  std::vector<TJeuxCouleurs> FJeuxCouleurs;
  std::map<int32_t, TJeuxCouleurs> FJeuxEnregistres;
};
