#pragma once
// The skinned title bands. TMKSkinCustomPanelTitre: the title band with a
// skin follower; once it has skin data, its buttons wear the skin's
// pictures (help "MonsieurFiche", close "CroixPourFermetureFenetre",
// configuration "OutilsPourBandeauTitre"; the maximise and restore buttons
// keep the band's own), and so do the buttons added to the band under the
// names "BoutonPleinEcran" ("PleinEcranPourBandeauTitre"), "BoutonContact"
// ("ContactPourBandeauTitre"), "BoutonPhoto" ("PhotoPourBandeauTitre"),
// "BoutonPunaise" ("PunaisePourBandeauTitre") and "BoutonAssistant"
// ("AssistantSaisieAppreciation"); a picture the skin lacks leaves the
// button's as it is. Its radius and corners are its own, not its parent's.
//
// TMKSkinPanelTitre: the band of the main windows, in the skin's dark
// colours (TT_Principal) or in its middle one (TT_Secondaire).
// TMKSkinPanelTitreDlg: the band of the dialogs, dark while its window is
// active, in the middle colour while it is not. Main thread only.
#include <cstdint>

#include "ui/kit/PanelTitre.h"
#include "ui/kit/Skinnable.h"

class TMKbsSkinData;

class TMKSkinCustomPanelTitre : public TMKCustomPanelTitre, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinCustomPanelTitre);

 public:
  explicit TMKSkinCustomPanelTitre(TComponent* AOwner);
  ~TMKSkinCustomPanelTitre() override;

  // The gradient's colours (used with Degrade).
  TColor CouleurDebutDegrade() const { return FDebut; }
  void SetCouleurDebutDegrade(TColor ACouleur);
  TColor CouleurFinDegrade() const { return FFin; }
  void SetCouleurFinDegrade(TColor ACouleur);

  // The added buttons that take a skin picture, nil when the band has none
  // of that name.
  TMKFlatBoutonImage* BoutonPleinEcran() const { return Bouton(u"BoutonPleinEcran"); }
  TMKFlatBoutonImage* BoutonContact() const { return Bouton(u"BoutonContact"); }
  TMKFlatBoutonImage* BoutonPhoto() const { return Bouton(u"BoutonPhoto"); }
  TMKFlatBoutonImage* BoutonPunaise() const { return Bouton(u"BoutonPunaise"); }
  TMKFlatBoutonImage* BoutonAssistant() const { return Bouton(u"BoutonAssistant"); }

 protected:
  // The image loaders, in their order: each gives its button the skin's
  // picture, once the follower has skin data.
  void ChargerImageBoutonAide() override;
  virtual void ChargerImageBoutonAssistant();
  void ChargerImageBoutonFermer() override;
  void ChargerImageBoutonConfiguration() override;
  virtual void ChargerImageBoutonPleinEcran();
  virtual void ChargerImageBoutonPhoto();
  virtual void ChargerImageBoutonPunaise();
  virtual void ChargerImageBoutonContact();
  // The follower's handler: the eight loaders; the descendants add their
  // colours and font.
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);
  // True when the follower is initialised and has skin data (a change of a
  // setting then applies the skin at once).
  bool SkinDisponible() const;

  TColor CouleurDebut() const override { return FDebut; }
  TColor CouleurFin() const override { return FFin; }
  void Paint(QPainter& APeintre) override;
  void ShowingChanged() override;

 private:
  void ChargerImageSkin(TMKFlatBoutonImage* ABouton, const Chaine& ANom);

  TColor FDebut;
  TColor FFin;
};

enum EnumTypeTitre : uint8_t { TT_Principal = 0, TT_Secondaire = 1 };

class TMKSkinPanelTitre : public TMKSkinCustomPanelTitre {
  MK_CLASSE(TMKSkinPanelTitre);

 public:
  explicit TMKSkinPanelTitre(TComponent* AOwner);

  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre ATypeTitre);

 protected:
  // TT_Principal: CouleurFoncee, a gradient from CouleurFoncee to
  // CouleurMoyen1, the skin's font 3; TT_Secondaire: CouleurMoyen1 alone,
  // the skin's font 5.
  void AppliquerSkin(TMKbsSkinData* ASkinData) override;

 private:
  EnumTypeTitre FTypeTitre = TT_Principal;
};

class TMKSkinPanelTitreDlg : public TMKSkinCustomPanelTitre {
  MK_CLASSE(TMKSkinPanelTitreDlg);

 public:
  // Without gradient.
  explicit TMKSkinPanelTitreDlg(TComponent* AOwner);

  bool Active() const { return FActive; }
  void SetActive(bool AActive);

 protected:
  // Active: CouleurFoncee, the skin's font 3; inactive: CouleurMoyen1, the
  // name, size and style of the skin's font 6 and the text in CouleurLight
  // (unless it is font 6's colour already). The gradient's colours follow
  // the band's.
  void AppliquerSkin(TMKbsSkinData* ASkinData) override;

 private:
  bool FActive = true;
};
