#pragma once
// TMKMerePatience: the progress window of long operations, driven by the
// code that runs them through IProgression (datacore/Progression.h): the
// maker's logo on the left ("LogoMorvaneFairePatienter"), the main text,
// an optional information line, a progress bar or the endless gauge, the
// line "Veuillez patienter." and an optional "&Interrompre" button, which
// only records that it was pressed (EstInterrompu).
//
// The window counts its own IProgression references: it frees itself when
// the last one is released. It is not modal: while it shows, the program's
// other windows are disabled, and enabled again when it hides; Escape
// hides it (without interrupting); a press anywhere on it drags it. The
// operation runs on the main thread and must let the loop run for the
// button (and the endless gauge) to be seen.
//
// The window is a rounded form without band (FormArrondie.h); the
// variable controls and their layout are its descendants' (MKFichePatience.h).
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "datacore/Progression.h"
#include "platform/Texte.h"
#include "ui/kit/FormArrondie.h"

class TControl;
class TMKGaugeInfinie;
class TWinControl;

class TMKMerePatience : public TMKCustomFormArrondie, public IProgression {
  MK_CLASSE(TMKMerePatience);

 public:
  ~TMKMerePatience() override;

  // IProgression, with the window's own count.
  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  int32_t _AddRef() override;
  int32_t _Release() noexcept override;
  bool EstInterrompu() override { return FInterrompu; }
  void SetTexte(const Chaine& ATexte) override;
  void SetTexteInfoProgression(const Chaine& ATexte) override;
  void SetValeur(uint32_t AValeur) override;
  void SetValeurMin(uint32_t AValeur) override;
  void SetValeurMax(uint32_t AValeur) override;
  void Avancer(uint32_t APas) override;
  void SetOptions(TypeOptionsProgression AOptions) override;
  TypeOptionsProgression GetOptions() override { return FOptions; }
  void Afficher() override;
  void Masquer() override;

  // The main text.
  Chaine Caption() const;
  void SetCaption(const Chaine& ACaption) { SetTexte(ACaption); }
  Chaine TexteInfoProgression() const;
  uint32_t Valeur() const { return FValeur; }
  uint32_t ValeurMin() const { return FValeurMin; }
  uint32_t ValeurMax() const { return FValeurMax; }
  // Hide the form's own: always "Inutilisé", writes ignored.
  Chaine Color() const;
  void SetColor(const Chaine&) {}
  Chaine BorderWidth() const { return Color(); }
  void SetBorderWidth(const Chaine&) {}
  Chaine BorderIcons() const { return Color(); }
  void SetBorderIcons(const Chaine&) {}
  Chaine BorderStyle() const { return Color(); }
  void SetBorderStyle(const Chaine&) {}

  // The controls, for the descendants and the tests.
  TControl* LabelTexte() const { return FLabelTexte; }
  TControl* LabelInfo() const { return FLabelInfo; }
  TControl* LabelPatienter() const { return FLabelPatienter; }
  TControl* Logo() const { return FLogo; }
  TWinControl* BarreProgression() const { return FBarre; }
  TMKGaugeInfinie* JaugeInfinie() const { return FJauge; }
  TWinControl* BoutonInterrompre() const { return FBouton; }

  // The clock of the refresh limit (option 16), in milliseconds; the
  // steady clock by default. Tests only.
  std::function<int64_t()> Horloge;

 protected:
  // The bare window: each descendant's constructor builds it (CreerAvecTexte
  // or its own construction), so that its overrides are the ones called;
  // without text, "Traitement en cours ..." and options 2.
  TMKMerePatience(TComponent* AOwner, TSansInitialisation);
  // The bare window with that owner, then Construire.
  virtual void CreerAvecTexte(const Chaine& ATexte, TypeOptionsProgression AOptions);
  virtual TWinControl* CreerBarreProgression() = 0;
  virtual TMKGaugeInfinie* CreerJaugeInfinie() = 0;
  virtual TWinControl* CreerBoutonInterrompre() = 0;
  virtual void CreerDecor() = 0;
  virtual void Construire(const Chaine& ATexte, TypeOptionsProgression AOptions);
  virtual void AppliquerOptions();
  virtual void AfficherProgression();
  virtual void Disposer() = 0;

  // No band.
  TMKCustomPanelTitre* CreerBarreDeTitre() override { return nullptr; }
  void Resize() override;
  void ShowingChanged() override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;

  // Size to content: the client area takes the texts, the visible bar or
  // gauge, the button and the square logo (at least 400 x 80), then the
  // controls are laid out.
  void Dimensionner();
  // The refresh after a value change (none within 500 ms with option 16).
  void Rafraichir();
  // A press on the window or its labels drags the window.
  void Glisser();

  TControl* FLabelTexte = nullptr;
  TControl* FLabelInfo = nullptr;
  TControl* FLabelPatienter = nullptr;
  TControl* FLogo = nullptr;
  TWinControl* FBarre = nullptr;
  TMKGaugeInfinie* FJauge = nullptr;
  TWinControl* FBouton = nullptr;
  TypeOptionsProgression FOptions = cOptionProgressionJaugeInfinie;
  bool FInterrompu = false;
  uint32_t FValeurMin = 0;
  uint32_t FValeurMax = 100;
  uint32_t FValeur = 0;
  int64_t FDernierRafraichissement = 0;

 private:
  int32_t FReferences = 0;
  bool FLiberation = false;
  bool FDisposition = false;
  // The windows disabled while this one shows.
  std::vector<TControl*> FDesactivees;
  void ReactiverFenetres();
};
