#pragma once
// TFicheTestAuthCas: the test of the CAS settings, "Test d'authentification
// par un serveur CAS". While it is open, the test listener
// (TServeurHttpTestCas) serves its home page and validates tickets on the
// CAS callback's prefix, and a browser (Debian's chromium, in a window of its
// own with a temporary profile, driven on its DevTools pipe) lets the
// administrator log in at the CAS server; every navigation of the browser is
// traced in the log pane. A URL under the substitution prefix is sent to the
// replacement instead. Closing the dialog ends the browser and removes its
// profile; without chromium a box names it and the dialog closes with
// Cancel. Main thread only, windows open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Texte.h"
#include "ui/kit/FormArrondie.h"

class TClientCasViramel;
class TCustomTraceur;
class TMKbsSkinButton;
class TMKSkinMemo;
class TMKSkinPanel;
class TNavigateurChromium;
class TServeurHttpTestCas;

namespace FicheTestAuthCas {
// Shows the CAS test window modally; answers its modal result. An empty APrefixe means no substitution.
int Executer(TClientCasViramel& AClient, const std::string& APrefixe, const std::string& ARemplacement);
}  // namespace FicheTestAuthCas

class TFicheTestAuthCas : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheTestAuthCas);

 public:
  explicit TFicheTestAuthCas(TComponent* AOwner);
  ~TFicheTestAuthCas() override;
  // Through the skin manager (skin 1) when one is registered.
  static std::unique_ptr<TFicheTestAuthCas> Nouvelle();

  // The client under test (the caller's; it outlives the dialog).
  void SetClientCas(TClientCasViramel* AClient) { FClientCas = AClient; }
  // The prefix to replace (empty: none) and its replacement.
  void SetSubstitution(const Chaine& APrefixe, const Chaine& ARemplacement);

  // The browser's program (empty: chromium found in PATH) and options added
  // to its command line, for every dialog opened afterwards.
  static void DefinirNavigateur(const std::string& AProgramme, const std::vector<std::string>& AOptions);

  TMKSkinPanel* PanelNavigation() const { return FPanelNavigation; }
  TMKSkinMemo* Journal() const { return FJournal; }
  TMKbsSkinButton* BtnAccueil() const { return FBtnAccueil; }
  TMKbsSkinButton* BtnFermer() const { return FBtnFermer; }
  // Nil until the dialog runs, and once it is closed.
  TNavigateurChromium* Navigateur() const { return FNavigateur.get(); }
  TServeurHttpTestCas* ServeurTest() const { return FServeurTest.get(); }

  // "Page d'accueil": the test's home page.
  void NaviguerAccueil();

 protected:
  void DoShow() override;
  void DoClose() override;

 private:
  // What the activation posts: the tracer, the listener, the browser, the
  // home page.
  void Demarrer();
  void Tracer(const Chaine& ATexte);
  void VerifierNavigateur();
  void FermerAvecAnnulation(const Chaine& AMessage);
  void FermerNavigateur();

  TClientCasViramel* FClientCas = nullptr;
  std::unique_ptr<TCustomTraceur> FTraceur;
  std::unique_ptr<TServeurHttpTestCas> FServeurTest;
  std::unique_ptr<TNavigateurChromium> FNavigateur;
  bool FNavigateurVerifie = false;
  bool FChargementEnCours = false;
  Chaine FPrefixeSubstitution;
  Chaine FRemplacementSubstitution;
  TMKSkinPanel* FPanelNavigation = nullptr;
  TMKSkinMemo* FJournal = nullptr;
  TMKbsSkinButton* FBtnAccueil = nullptr;
  TMKbsSkinButton* FBtnFermer = nullptr;
  // Expires with the dialog: what it posted to itself runs no more.
  std::shared_ptr<bool> FVie;
};
