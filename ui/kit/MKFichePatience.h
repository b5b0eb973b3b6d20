#pragma once
// The skinned progress windows (MKMerePatience.h) and their maker:
// - TMKCustomPatienceSkinnable: the skinned bar ("gauge", green 33FF33),
//   the endless gauge (red blocks or picture on white), the "&Interrompre"
//   button, the rounded outline (radius 8, the top-left corner square, 2
//   pixels in "Souris"'s dark grey) and the layout; it follows a skin data
//   (ISkinnable).
// - TMKSkinPatience: takes the skin's colours (background CouleurLight,
//   outline CouleurFoncee) whenever its skin data changes; the class the
//   program makes.
// - TInstanciateurProgressionSkinnee: IInstanciateurProgression over the
//   skin manager: windows without owner dressed in skin 1, the dialogs'.
// Main thread only.
#include <cstdint>

#include "datacore/Progression.h"
#include "foundation/ObjetInterfacable.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/MKMerePatience.h"
#include "ui/kit/Skinnable.h"

class TMKbsSkinData;

class TMKCustomPatienceSkinnable : public TMKMerePatience, public TSkinnableDelegue {
  MK_CLASSE(TMKCustomPatienceSkinnable);

 public:
  // "Traitement en cours ...", options 2, no skin.
  explicit TMKCustomPatienceSkinnable(TComponent* AOwner);
  TMKCustomPatienceSkinnable(TComponent* AOwner, TMKbsSkinData* ASkinData, const Chaine& ATexte);
  TMKCustomPatienceSkinnable(TComponent* AOwner, TMKbsSkinData* ASkinData, TypeOptionsProgression AOptions);
  TMKCustomPatienceSkinnable(TComponent* AOwner, TMKbsSkinData* ASkinData, TypeOptionsProgression AOptions,
                             const Chaine& ATexte);
  ~TMKCustomPatienceSkinnable() override;

  // The window's background; the outline follows.
  void SetCouleurFond(TColor ACouleur);

 protected:
  TMKCustomPatienceSkinnable(TComponent* AOwner, TSansInitialisation);
  TWinControl* CreerBarreProgression() override;
  TMKGaugeInfinie* CreerJaugeInfinie() override;
  TWinControl* CreerBoutonInterrompre() override;
  void CreerDecor() override;
  void AppliquerOptions() override;
  void AfficherProgression() override;
  void Disposer() override;
  // Construire, then the skin data (when given) becomes the follower's.
  virtual void ConstruireSkin(const Chaine& ATexte, TypeOptionsProgression AOptions, TMKbsSkinData* ASkinData);
};

class TMKSkinPatience : public TMKCustomPatienceSkinnable {
  MK_CLASSE(TMKSkinPatience);

 public:
  explicit TMKSkinPatience(TComponent* AOwner);
  TMKSkinPatience(TComponent* AOwner, TMKbsSkinData* ASkinData, const Chaine& ATexte);
  TMKSkinPatience(TComponent* AOwner, TMKbsSkinData* ASkinData, TypeOptionsProgression AOptions);
  TMKSkinPatience(TComponent* AOwner, TMKbsSkinData* ASkinData, TypeOptionsProgression AOptions,
                  const Chaine& ATexte);
  ~TMKSkinPatience() override;

 protected:
  void ConstruireSkin(const Chaine& ATexte, TypeOptionsProgression AOptions, TMKbsSkinData* ASkinData) override;

 private:
  void InitialiserSkin(TMKbsSkinData* ASkinData);
};

class TInstanciateurProgressionSkinnee : public TObjetInterfacable, public IInstanciateurProgression {
  MK_CLASSE(TInstanciateurProgressionSkinnee);

 public:
  // Freed when unreferenced.
  explicit TInstanciateurProgressionSkinnee(const IPtr<IGestionSkin>& AGestionSkin);
  ~TInstanciateurProgressionSkinnee() override;
  // A new window (shown by Afficher), nil while no windows are open.
  void CreerProgression(const Chaine& ATexte, TypeOptionsProgression AOptions,
                        IPtr<IProgression>& AProgression) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  IPtr<IGestionSkin> FGestionSkin;
};
