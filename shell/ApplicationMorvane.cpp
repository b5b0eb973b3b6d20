#include "shell/ApplicationMorvane.h"

#include <cstdio>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/InformationApplication.h"
#include "foundation/MKPartition.h"
#include "foundation/Repertoire.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "shell/OptionsLibrairies.h"
#include "shell/RessourcesShell.h"
#include "shell/ServicesApplication.h"

MK_DEFINIR_CLASSE(TApplicationMorvane, TObjetInterfacable, nullptr);
MK_DEFINIR_CLASSE(TInstanceApplicationMorvane, TClasseFinalisable, nullptr);

namespace AP = ApplicationPlateforme;

namespace {

TCrochetsServiceNT gCrochetsServiceNT;
TJournalErreurs gJournalErreurs = nullptr;
TApplicationMorvane::TRoutineAfficherFenetre gRoutineAfficherFenetre = nullptr;
TApplicationMorvane* gApplication = nullptr;

Chaine NomProgrammeSansExtension() { return NomExecutableSansExtension(); }

void JournaliserFinDeSession() {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                               LoadResString(I_JournalEvenements_RS_PrioriteInfo), LoadResString(rsFinDeSessionTitre),
                               LoadResString(rsFinDeSessionIgnoree), 1);
}

Chaine AvecSeparateur(Chaine ADossier) {
  if (!ADossier.empty() && ADossier.back() != u'/' && ADossier.back() != u'\\') ADossier += u'/';
  return ADossier;
}

void Ecrire(std::FILE* AFlux, const Chaine& ATitre, const Chaine& AMessage) {
  const Chaine texte = ATitre.empty() ? AMessage : ATitre + u" : " + AMessage;
  std::fputs((VersUtf8(texte) + "\n").c_str(), AFlux);
  std::fflush(AFlux);
}

}  // namespace

TApplicationMorvane::TApplicationMorvane() : TObjetInterfacable(false) {
  FGestionnaireEvenements = new TMulticastEventsManager();
  FNomApplication = NomProgrammeSansExtension();
  FIdleActif = true;
  FSurDisqueDistant = TMKPartition::EstDisqueDistant(DisqueVolumeInformations::RepertoireApplication());
  // The service identity must be known before any command-line action.
  DefinirIdentiteServiceNT();
  FSurPremierPassage = new TMulticastEvent<TNotifyEvent>();
}

TApplicationMorvane::~TApplicationMorvane() {
  delete FSurPremierPassage;
  delete FGestionnaireEvenements;
}

void TApplicationMorvane::DefinirCrochetsServiceNT(const TCrochetsServiceNT& ACrochets) {
  gCrochetsServiceNT = ACrochets;
}

void TApplicationMorvane::DefinirJournalErreurs(TJournalErreurs AJournal) { gJournalErreurs = AJournal; }

void TApplicationMorvane::DefinirIdentiteServiceNT() {}

void TApplicationMorvane::DefinirRoutineAfficherFenetre(TRoutineAfficherFenetre ARoutine) {
  gRoutineAfficherFenetre = ARoutine;
}

void TApplicationMorvane::AfficherErreur(const Chaine& ATitre, const Chaine& AMessage) {
  if (gRoutineAfficherFenetre == nullptr) Ecrire(stderr, ATitre, AMessage);
  if (gJournalErreurs != nullptr) gJournalErreurs(ATitre, AMessage);
  if (gRoutineAfficherFenetre != nullptr) gRoutineAfficherFenetre(true, ATitre, AMessage);
}

void TApplicationMorvane::AfficherMessage(const Chaine& ATitre, const Chaine& AMessage) {
  if (gRoutineAfficherFenetre != nullptr)
    gRoutineAfficherFenetre(false, ATitre, AMessage);
  else
    Ecrire(stdout, ATitre, AMessage);
}

bool TApplicationMorvane::TraiterLigneDeCommande() { return false; }

namespace {

Chaine NomProduit(const Chaine& ANomProduit) {
  if (!ANomProduit.empty()) return ANomProduit;
  const auto information = I_InformationApplication::InformationApplication();
  return information ? information->GetNomProduit() : Chaine();
}

bool SwitchPresent(const Chaine& ANom) {
  return gCrochetsServiceNT.SwitchPresent != nullptr && gCrochetsServiceNT.SwitchPresent(ANom);
}

}  // namespace

void TApplicationMorvane::InstallerServiceNT(const Chaine& ANomProduit) {
  const bool reussi = gCrochetsServiceNT.Installer != nullptr && gCrochetsServiceNT.Installer();
  const Chaine texte = reussi ? Format(LoadResString(rsServiceNTInstalle), {NomProduit(ANomProduit)})
                              : LoadResString(rsServiceNTRenouveler);
  if (!SwitchPresent(u"install")) AfficherMessage(Chaine(), texte);
}

void TApplicationMorvane::DesinstallerServiceNT(const Chaine& ANomProduit) {
  const bool reussi = gCrochetsServiceNT.Desinstaller != nullptr && gCrochetsServiceNT.Desinstaller();
  const Chaine texte = reussi ? Format(LoadResString(rsServiceNTDesinstalle), {NomProduit(ANomProduit)})
                              : LoadResString(rsServiceNTRenouveler);
  if (!SwitchPresent(u"uninstall")) AfficherMessage(Chaine(), texte);
}

bool TApplicationMorvane::EstLanceEnServiceNT() const {
  return gCrochetsServiceNT.EstLance != nullptr && gCrochetsServiceNT.EstLance();
}

void TApplicationMorvane::Executer() {
  if (TraiterLigneDeCommande()) return;
  // Failed until the start has gone through, whatever way it leaves.
  FDemarrageEchoue = true;
  try {
    try {
      try {
        Initialiser();
        Demarrer();
        FDemarrageEchoue = false;
      } catch (const EAbort&) {
        AP::Terminate();
      } catch (const Exception& E) {
        if (!E.Message().empty()) AfficherErreur(u"", E.Message());
        AP::Terminate();
      }
      // Also after a failed start: the quit request ends the loop at its
      // first pass, after what was already posted.
      BoucleDeMessages();
    } catch (...) {
      Arreter();
      throw;
    }
    Arreter();
  } catch (...) {
    // The run template ends silently whatever reaches it: the program is
    // stopping and has shown what it could.
  }
}

void TApplicationMorvane::Initialiser() {
  if (FNiveauInitialisation++ != 0) return;
  OptionsLibrairies::InstallerGestionnaireAssertions();
  FOnIdlePrecedent = AP::OnIdle();
  AP::SetOnIdle([this](bool& ADone) { Idle(ADone); });
  if (EstLanceEnServiceNT() && gCrochetsServiceNT.Demarrer != nullptr) gCrochetsServiceNT.Demarrer();
  // The end of the user's session must not stop a server; it is said in the
  // event journal.
  AP::IgnorerFinDeSession(true, &JournaliserFinDeSession);
  AP::Initialize();
}

void TApplicationMorvane::Demarrer() {}

void TApplicationMorvane::Arreter() {
  if (FNiveauInitialisation == 1) {
    FGestionnaireEvenements->Event<TNotifFermetureApplication>().Invoke()();
    if (EstLanceEnServiceNT() && gCrochetsServiceNT.Arreter != nullptr) gCrochetsServiceNT.Arreter();
    if (gCrochetsServiceNT.EffacerDescription != nullptr) gCrochetsServiceNT.EffacerDescription();
    AP::SetOnIdle(nullptr);
    AP::IgnorerFinDeSession(false);
    AP::Finalize();
    OptionsLibrairies::RetirerGestionnaireAssertions();
  }
  --FNiveauInitialisation;
  if (gCrochetsServiceNT.ArreterThreadService != nullptr) gCrochetsServiceNT.ArreterThreadService();
}

void TApplicationMorvane::Idle(bool& ADone) {
  if (!FIdleActif) return;
  if (FOnIdlePrecedent) FOnIdlePrecedent(ADone);
  if (FOnIdleSupplementaire) FOnIdleSupplementaire(this, ADone);
  TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
}

void TApplicationMorvane::GererException(const std::exception& AException) {
  if (dynamic_cast<const EAbort*>(&AException) != nullptr) return;
  AfficherErreur(u"", MessageException(AException));
}

void TApplicationMorvane::BoucleDeMessages() {
  AP::SetRunning(true);
  try {
    while (!AP::Terminated()) {
      try {
        // A ready message is handled at once; an empty queue first gives the
        // S_Defaut services their turn, then the idle pass and the wait.
        if (!TraiterMessagePret()) {
          TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
          AP::HandleMessage();
        }
        if (!FPremierPassageFait) {
          // Set first, so that a failing subscriber does not make it fire again.
          FPremierPassageFait = true;
          FSurPremierPassage->Invoke()(this);
        }
      } catch (const std::exception& E) {
        GererException(E);
      }
    }
    TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
    TServicesApplication::Arreter();
  } catch (...) {
    AP::SetRunning(false);
    throw;
  }
  AP::SetRunning(false);
}

Chaine TApplicationMorvane::RepertoireDonnees() const {
  Chaine appData;
  if (!LireVariableEnvironnement(u"APPDATA", appData) || appData.empty())
    return DisqueVolumeInformations::RepertoireApplication();
  Chaine dossier = AvecSeparateur(appData) + u"MorvaneKelsa";
  TDirectory::CreateDirectory(dossier);
  TypeVersion version = VersionProgramme();
  if (const auto information = I_InformationApplication::InformationApplication()) information->GetVersion(version);
  const Chaine majeure = version.Numeros.Length() == 0 ? u"0" : DepuisUtf8(std::to_string(version.Numeros[0]));
  dossier += u"/" + FNomApplication + u"-" + majeure + u"-" + ClassName();
  TDirectory::CreateDirectory(dossier);
  return dossier + u"/";
}

bool TInstanceApplicationMorvane::Enregistrer(TApplicationMorvane* AApplication) {
  if (gApplication != nullptr) return false;
  gApplication = AApplication;
  EnregistrerFinalisation<TInstanceApplicationMorvane>();
  return true;
}

TApplicationMorvane* TInstanceApplicationMorvane::Instance() { return gApplication; }

void TInstanceApplicationMorvane::Finaliser() {
  TApplicationMorvane* application = gApplication;
  gApplication = nullptr;
  delete application;
}

TApplicationMorvane& ApplicationMorvane::Application() {
  if (gApplication == nullptr) throw Exception(LoadResString(rsApplicationNonInitialisee));
  return *gApplication;
}
