#pragma once
// TFichePatience: the wait screen the application shell puts up around a
// long or failed operation: a skinned rounded window with a text, an
// optional trace of lines, an optional progress bar and a button that reads
// "&Interrompre" while the work runs and "&Fermer" once it is over. While
// it is shown the application's other windows are disabled; hiding it
// (its band's close button, Escape) enables them again and counts as an
// interruption. Made by CreerFichePatience, owned by the application's
// forms (Fenetrage::FichesApplication) until its caller frees it.
//
// The progress panel (PanelPourcent, ProgressBar) is only shown or hidden
// here: what a caller writes there is its own business. The skin pack's
// gauge would pause its animation 3 seconds; the kit's gauge has none.
// Main thread only, and only while windows are open.
#include <cstdint>
#include <memory>

#include "platform/Texte.h"
#include "ui/kit/FormArrondie.h"

class TMKbsSkinButton;
class TMKbsSkinGauge;
class TMKbsSkinScrollBar;
class TMKSkinMemo;
class TMKSkinPanel;

class TFichePatience : public TMKSkinFormArrondie {
  MK_CLASSE(TFichePatience);

 public:
  explicit TFichePatience(TComponent* AOwner);
  ~TFichePatience() override;
  static TComponent* Creer(TComponent* AOwner) { return new TFichePatience(AOwner); }

  // Adds ATexte to the trace: before what it holds with AjouterEnTete,
  // after it otherwise; the trace is repainted at once. Callers end their
  // texts with a line break ("\r\n" or "\n"; the trace keeps "\n").
  void AjouterTrace(const Chaine& ATexte);
  // The work is over: the button becomes "&Fermer" (enabled), the trace
  // gets "Fin de traitement", and the messages are processed until the
  // button is pressed or the screen hidden. Returns at once when nobody can
  // press it: the screen is not shown (no display, or never put up) or the
  // application is closing.
  void TerminerTraitement();

  // The button was pressed, or the screen hidden.
  bool Interrompu = false;
  // The button has become the close button.
  bool Termine = false;
  // New trace text goes on top.
  bool AjouterEnTete = false;
  // Kept for the callers that read them; the screen uses neither.
  int32_t Minimum = 0;
  int32_t Maximum = 100;

  TMKSkinPanel* PanelPere = nullptr;
  TMKSkinPanel* PanelTexte = nullptr;
  TMKSkinPanel* PanelBouton = nullptr;
  TMKbsSkinButton* BtnInterrompre = nullptr;
  TMKSkinPanel* PanelGauge = nullptr;
  TMKSkinPanel* PanelPourcent = nullptr;
  TMKbsSkinGauge* ProgressBar = nullptr;
  TMKSkinPanel* PanelTrace = nullptr;
  TMKSkinMemo* Memo1 = nullptr;
  TMKbsSkinScrollBar* MKbsSkinScrollBar1 = nullptr;

 protected:
  void DoShow() override;
  void ShowingChanged() override;

 private:
  void FormCreate();
  void FormShow();
  void FormHide();
  void InterrompreClick();
  // The client size on show, from what is visible.
  void Dimensionner();

  struct TFenetresDesactivees;
  std::unique_ptr<TFenetresDesactivees> FDesactivees;
  bool FAffichee = false;
};

// Creates a wait screen, not shown: ASkinData (a TMKbsSkinData; anything
// else raises EInvalidCast) dresses it, ACaption goes in its band and ATexte
// above the trace. The caller shows, drives and frees it.
TFichePatience* CreerFichePatience(TObject* ASkinData, const Chaine& ACaption, const Chaine& ATexte,
                                   bool AAjouterEnTete, bool AAvecTrace, bool AInterruptible, bool AAvecProgression);
