#include "link/MachineAEtatsClient.h"

#include <exception>

#include "datacore/NetBaseChemins.h"
#include "foundation/TraceSimple.h"
#include "link/RessourcesMachineAEtats.h"
#include "platform/BoucleMessages.h"
#include "platform/Environnement.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "shell/ServiceMorvane.h"
#include "shell/ServicesApplication.h"
#include "shell/VCLRegis.h"

MK_DEFINIR_CLASSE(TEtatConnexionClient, TObject, nullptr)
MK_DEFINIR_CLASSE(TMachineAEtatsClient, TObjetInterfacable, nullptr)

void TEtatConnexionClient::SurDepart(TEtatConnexionClient*) {}

void TEtatConnexionClient::SurArrivee(TEtatConnexionClient*) {}

void TEtatConnexionClient::SurIdle(bool& aDone) { aDone = true; }

namespace {

constexpr char16_t cNomTraceMachineAEtats[] = u"TraceMachineAEtats";

Chaine NomClasse(const TEtatConnexionClient* AEtat) { return AEtat != nullptr ? AEtat->ClassName() : Chaine(); }

}  // namespace

// The machine's idle step among the application services of the idle pass.
class TServiceIdleMachineAEtats final : public TServiceMorvane {
 public:
  explicit TServiceIdleMachineAEtats(TMachineAEtatsClient* AMachine)
      : TServiceMorvane(u"MachineAEtatsClient", nullptr, true), FMachine(AMachine) {}
  void Detacher() { FMachine = nullptr; }

 protected:
  void Executer(IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (FMachine == nullptr) return;
    bool fini = true;
    FMachine->SurIdle(fini);
    // The services of the idle pass cannot report that they have more to
    // do: a posted empty task keeps the loop from waiting, so the next
    // transition comes at the next pass rather than after a tick.
    if (!fini) PosterSurThreadPrincipal([] {});
  }

 private:
  TMachineAEtatsClient* FMachine;
};

TMachineAEtatsClient::TMachineAEtatsClient() : TObjetInterfacable(true) {
  FTrace = new TTraceSimple(cNomTraceMachineAEtats, true, 1, true,
                            NetBaseChemins::ChangerExtension(CheminExecutable(), u".MachineAEtats.Traces"));
  VCLRegis::TRegistre registre;
  registre.SetRacine(u"Software\\Morvane Kelsa\\Traces");
  FTrace->Activer(registre.LireMachineClefInt(u"EtatsClient", 0));
  Tracer(LoadResString(rsLienTraceChangementsEtat));
}

TMachineAEtatsClient::~TMachineAEtatsClient() {
  RetirerServiceIdle();
  for (TEtatConnexionClient* etat : FEtats) delete etat;
  FEtats.clear();
  FEtatsEnAttente.clear();
  FEtatCourant = nullptr;
  delete FTrace;
}

void TMachineAEtatsClient::AfterConstruction() { CreerEtatsUneFois(); }

void TMachineAEtatsClient::CreerEtatsUneFois() {
  if (FEtatsCrees) return;
  CreerEtats();
  FEtatsCrees = true;
}

void TMachineAEtatsClient::Tracer(const Chaine& ATexte) { FTrace->Tracer(ATexte, 1); }

void TMachineAEtatsClient::AjouterEtat(TEtatConnexionClient* AEtat) {
  if (AEtat != nullptr) FEtats.push_back(AEtat);
}

TEtatConnexionClient* TMachineAEtatsClient::Etat(TClass AClasse) {
  for (TEtatConnexionClient* etat : FEtats)
    if (etat->InheritsFrom(AClasse)) return etat;
  return nullptr;
}

void TMachineAEtatsClient::PasserA(TEtatConnexionClient* AEtat) {
  if (AEtat == nullptr) return;
  if (!FEtatsEnAttente.empty() && FEtatsEnAttente.back() == AEtat) return;
  FEtatsEnAttente.push_back(AEtat);
  Chaine pile = u"[";
  for (size_t i = 0; i < FEtatsEnAttente.size(); ++i) {
    if (i != 0) pile += u", ";
    pile += FEtatsEnAttente[i]->ClassName();
  }
  pile += u"]";
  Tracer(Format(LoadResString(rsLienAjoutEtat), {AEtat->ClassName(), pile}));
}

void TMachineAEtatsClient::Demarrer(TEtatConnexionClient* AEtatInitial) {
  if (FEnMarche) throw Exception(LoadResString(rsLienMachineDejaEnMarche));
  CreerEtatsUneFois();
  FEtatCourant = nullptr;
  PasserA(AEtatInitial);
  FEnMarche = true;
  FEnPause = false;
  Tracer(Format(LoadResString(rsLienDemarrageMachine), {NomClasse(AEtatInitial)}));
  InscrireServiceIdle();
}

void TMachineAEtatsClient::Suspendre() {
  if (!FEnMarche) throw Exception(LoadResString(rsLienMachineNonDemarree));
  FEnPause = true;
}

void TMachineAEtatsClient::Reprendre() {
  if (!FEnMarche) throw Exception(LoadResString(rsLienMachineNonDemarree));
  FEnPause = false;
}

void TMachineAEtatsClient::Arreter() {
  if (!FEnMarche) return;
  if (FEtatCourant != nullptr) FEtatCourant->SurDepart(nullptr);
  FEnMarche = false;
  RetirerServiceIdle();
}

bool TMachineAEtatsClient::EffectuerTransition() {
  if (!FEnMarche || FEnPause || FEtatsEnAttente.empty()) return false;
  TEtatConnexionClient* nouveau = FEtatsEnAttente.front();
  FEtatsEnAttente.erase(FEtatsEnAttente.begin());
  TEtatConnexionClient* ancien = FEtatCourant;
  FEtatCourant = nouveau;
  if (ancien != nullptr) {
    try {
      ancien->SurDepart(nouveau);
    } catch (const std::exception& e) {
      JournaliserException(u"SurDepart", ancien, nouveau, MessageException(e));
    }
  }
  Tracer(Format(LoadResString(rsLienTransitionEtat), {NomClasse(ancien), NomClasse(nouveau)}));
  try {
    nouveau->SurArrivee(ancien);
  } catch (const std::exception& e) {
    JournaliserException(u"SurArrivee", nouveau, ancien, MessageException(e));
  }
  return true;
}

void TMachineAEtatsClient::SurIdle(bool& ADone) {
  if (!FEnMarche || FEnPause) return;
  if (EffectuerTransition()) {
    ADone = false;
    return;
  }
  if (FEtatCourant != nullptr) FEtatCourant->SurIdle(ADone);
}

void TMachineAEtatsClient::JournaliserException(const Chaine& AOperation, TEtatConnexionClient* AEtat,
                                                TEtatConnexionClient* AAutre, const Chaine& AMessage) {
  const Chaine texte =
      Format(LoadResString(rsLienExceptionTransition), {AOperation, NomClasse(AEtat), NomClasse(AAutre), AMessage});
  Tracer(texte);
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return;
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                             LoadResString(I_JournalEvenements_RS_PrioriteErreur), texte, Chaine(), 1);
}

void TMachineAEtatsClient::InscrireServiceIdle() {
  if (FServiceIdle || !EtapeIdleEnService) return;
  FServiceIdle = IPtr<IServiceMorvane>(new TServiceIdleMachineAEtats(this));
  TServicesApplication::Ajouter(FServiceIdle, TServicesApplication::S_OnIdle, TServicesApplication::PS_1, true);
}

void TMachineAEtatsClient::RetirerServiceIdle() {
  if (!FServiceIdle) return;
  if (auto* service = dynamic_cast<TServiceIdleMachineAEtats*>(FServiceIdle.get())) service->Detacher();
  TServicesApplication::Enlever(FServiceIdle);
  FServiceIdle.reset();
}
