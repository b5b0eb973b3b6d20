#pragma once
// IGestionSkin: the skin manager of the screens, registered once in the
// extension registry; I_GestionSkin::GestionSkin finds it (nil when none).
// Skin numbers are positions in the manager's skin data list (0 the main
// windows, 1 the dialogs); another number raises "Argument hors limites".
#include <cstdint>
#include <memory>

#include "foundation/Interface.h"
#include "foundation/JeuxCouleurs.h"
#include "ui/kit/Composants.h"

class TCustomForm;
class TGraphic;
class TMKbsSkinData;
class TMKPopupMenu;

class IGestionSkin : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{963E875E-9014-4F46-8E76-BC030FBE1F9A}"_guid;
  // A new skin data without owner, skin effects off; the caller owns it.
  virtual std::unique_ptr<TMKbsSkinData> CreerSkinData() = 0;
  // Every named image of every skin data read again and recoloured (after
  // the colour-blind mode changed).
  virtual void RechargerImages() = 0;
  virtual TMKbsSkinData* GetSkinData(int32_t ASkin) = 0;
  // A form of AClasse made with AOwner, dressed in skin ASkin. EInvalidCast
  // when AClasse makes no form, EIntfCastError when the form is not
  // skinnable (the object made stays with its owner).
  virtual TCustomForm* CreerFiche(TComponentClass AClasse, TComponent* AOwner, int32_t ASkin) = 0;
  // The same, owned by the application's windows, in skin 1; AFiche is
  // filled before the skin is applied.
  virtual void CreerFicheApplication(TComponentClass AClasse, TCustomForm*& AFiche) = 0;
  virtual void AppliquerSkin(TCustomForm* AFiche, int32_t ASkin) = 0;
  virtual void AppliquerCouleursMenu(TMKPopupMenu* AMenu, int32_t ASkin) = 0;
  virtual void AppliquerCouleursMenuDegrade(TMKPopupMenu* AMenu, int32_t ASkin) = 0;
  // The skin data's own image of that name (not a copy), nil when none.
  virtual TGraphic* GetImage(const Chaine& ANom, int32_t ASkin) = 0;
  virtual void GetJeuCouleursSkin(int32_t ASkin, TJeuxCouleurs& AJeu) = 0;
  virtual TMKbsSkinData* GetSkinDataDialogue() = 0;
  // The set last given to that skin; EListError "Elément introuvable" when
  // none was.
  virtual void GetJeuCouleursEnregistre(int32_t ASkin, TJeuxCouleurs& AJeu) = 0;
  virtual void SetJeuCouleurs(int32_t ASkin, const TJeuxCouleurs& AJeu) = 0;
  // A new bitmap of the resources recoloured from "Olive" into the skin's
  // set (AOption: the recolouring's options); the caller owns it.
  virtual std::unique_ptr<TGraphic> GetImageRecoloree(const Chaine& ANom, int32_t ASkin, uint8_t AOption) = 0;
  virtual void AjouterImagesCommunes(TMKbsSkinData* ASkinData) = 0;
  virtual int32_t GetNombreJeuxCouleurs() = 0;
  // Empty at or beyond the end.
  virtual void GetNomJeuCouleurs(int32_t APosition, Chaine& ANom) = 0;
  // The first set of that name, case ignored; false (and an empty set) when
  // none.
  virtual bool ChercherJeuCouleurs(const Chaine& ANom, TJeuxCouleurs& AJeu) = 0;
  // "Souris" at or beyond the end.
  virtual void GetJeuCouleursParPosition(int32_t APosition, TJeuxCouleurs& AJeu) = 0;

 protected:
  ~IGestionSkin() = default;
};

namespace I_GestionSkin {
IPtr<IGestionSkin> GestionSkin();
}  // namespace I_GestionSkin
