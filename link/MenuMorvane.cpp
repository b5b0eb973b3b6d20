#include "link/MenuMorvane.h"

#include <chrono>

#include "datacore/SingletonVerifiables.h"
#include "datacore/Verifiable.h"
#include "link/ImplOptionsVerification.h"
#include "link/RessourcesLien.h"
#include "platform/Format.h"
#include "shell/ApplicationMorvane.h"
#include "shell/MkRegistre.h"
#include "shell/OptionsProduits.h"

namespace {

constexpr char16_t cClefUsageInterne[] = u"Software\\Morvane Kelsa\\UsageInterne\\";

// A monotonic count of milliseconds: the elapsed time of a verification is
// right even when the system clock moves or a 32-bit count wraps.
int64_t MillisecondesMenu() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Runs AVerifiable with AOptions; the error found, nil when none.
IPtr<IErreur> VerifierAvec(IVerifiable* AVerifiable, TypeOptionsVerification AOptions) {
  const IPtr<IOptionsVerification> options(new TImplOptionsVerification(AOptions));
  IPtr<IErreur> erreur;
  AVerifiable->Verifier(options.get(), erreur);
  return erreur;
}

// The error's text, then its sub-results below a "Détail :" heading.
Chaine TexteErreur(const IPtr<IErreur>& AErreur) {
  Chaine texte = AErreur->GetMessage();
  const IResultats resultats = AErreur->GetResultats();
  if (resultats.Length() == 0) return texte;
  texte += u"\r\n\r\n" + LoadResString(rsLienDetail) + u"\r\n";
  for (int32_t i = 0; i < resultats.Length(); ++i)
    texte += u"\r\n" + (resultats[i] ? resultats[i]->GetMessage() : Chaine());
  return texte;
}

}  // namespace

bool TMenuMorvane::EstVisible() {
  if (!GOptionsCommunProduits.VerifRegistreMenuMorvane) return true;
  MkRegistre::TRegistre registre;
  const Chaine valeur = registre.LireMachineClef(cClefUsageInterne, u"MenuMorvane");
  return !registre.WasError() && valeur == u"1";
}

void TMenuMorvane::ShowDebugLogger() {}

void TMenuMorvane::AjouterIdentiteControleActif(MenuMorvane::TMainMenu*, MenuMorvane::TMenuItem*) {}

void TMenuMorvane::AjouterTraceArborescenceMoteurAffichage(MenuMorvane::TMainMenu*, MenuMorvane::TMenuItem*) {}

void TMenuMorvane::ActiverDesactiverVerificateurBase(MenuMorvane::TMenuItem* AItem, IVerifiable* AVerifiable) {
  AItem->Checked = !AItem->Checked;
  TSingletonVerifiables::SetServiceActif(AItem->Checked);
  AVerifiable->SetVerificationActive(true);
}

void TMenuMorvane::VerifierBaseManuellement(IVerifiable* AVerifiable) {
  const int64_t debut = MillisecondesMenu();
  const IPtr<IErreur> erreur = VerifierAvec(
      AVerifiable, TImplOptionsVerification::Ensemble({OV_AvecMessage, OV_InvocationManuelle}));
  const int64_t duree = MillisecondesMenu() - debut;
  TApplicationMorvane& application = ApplicationMorvane::Application();
  if (erreur) {
    application.AfficherMessage(Format(LoadResString(rsLienErreurBaseDeDonnees), {duree}), TexteErreur(erreur));
    return;
  }
  application.AfficherMessage(Format(LoadResString(rsLienAucuneErreurBaseDeDonnees), {duree}), Chaine());
  AVerifiable->SetVerificationActive(true);
}

void TMenuMorvane::CorrigerBase(IVerifiable* AVerifiable) {
  const IPtr<IErreur> erreur = VerifierAvec(
      AVerifiable, TImplOptionsVerification::Ensemble({OV_AvecCorrection, OV_AvecMessage, OV_InvocationManuelle}));
  TApplicationMorvane& application = ApplicationMorvane::Application();
  if (erreur) {
    application.AfficherMessage(LoadResString(rsLienCorrectionBaseDeDonnees), TexteErreur(erreur));
    return;
  }
  application.AfficherMessage(LoadResString(rsLienAucuneCorrectionNecessaire), Chaine());
  AVerifiable->SetVerificationActive(true);
}

namespace {
TRoutineFermerFenetres gFermerFenetres = nullptr;
}  // namespace

bool FermerFenetres(TObject* AFiche) {
  // Without windows there is none to close: the exclusive mode's effects
  // reach the program through its link instead.
  return gFermerFenetres != nullptr && gFermerFenetres(AFiche);
}

void InstallerFermerFenetres(TRoutineFermerFenetres ARoutine) { gFermerFenetres = ARoutine; }
