#include "shell/ServiceNTMorvane.h"

#include "foundation/ClasseFinalisable.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/Chaines.h"
#include "platform/SignauxArret.h"
#include "shell/CmdLine.h"

MK_DEFINIR_CLASSE(TServiceNTMorvane, TObject, nullptr);

namespace {

bool EstSwitchService(const Chaine& AArgument) {
  if (AArgument.size() != 4 || (AArgument[0] != u'-' && AArgument[0] != u'/')) return false;
  return CompareText(ChaineVue(AArgument).substr(1), u"svc") == 0;
}

}  // namespace

TServiceNTMorvane::TServiceNTMorvane() : FDemandeFermeture([] { ApplicationPlateforme::Terminate(); }) {
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
    if (EstSwitchService(TCmdLine::ParamStr(i))) {
      FEstLance = true;
      break;
    }
  }
}

TServiceNTMorvane::~TServiceNTMorvane() = default;

Chaine TServiceNTMorvane::TexteParametresLigneDeCommande() const {
  Chaine texte;
  for (const Chaine& parametre : FParametresLigneDeCommande) texte += u" \"" + parametre + u"\"";
  return texte;
}

void TServiceNTMorvane::Demarrer() {
  if (FStartThread) return;
  FStartThread = std::make_unique<TSurveillanceSignauxArret>([this] { CtrlHandler(SERVICE_CONTROL_STOP); });
  Main();
}

void TServiceNTMorvane::Main() {
  FServiceStatus.dwServiceType = TYPE_STATUT_SERVICE;
  FServiceStatus.dwCurrentState = SERVICE_START_PENDING;
  FServiceStatus.dwControlsAccepted = SERVICE_ACCEPT_STOP;
  // The service manager follows the process itself: the status handle only
  // marks that the stop request is listened to.
  FHServiceStatus = 1;
  FServiceStatus.dwCheckPoint = 0;
  FServiceStatus.dwWaitHint = 0;
  SignalerStatut(SERVICE_RUNNING);
}

void TServiceNTMorvane::Arreter() {
  if (!FArretEnCours) CtrlHandler(SERVICE_CONTROL_STOP);
}

void TServiceNTMorvane::CtrlHandler(uint32_t ACode) {
  if (ACode != SERVICE_CONTROL_STOP) return;
  FServiceStatus.dwWin32ExitCode = 0;
  FServiceStatus.dwCheckPoint = 0;
  FServiceStatus.dwWaitHint = 0;
  SignalerStatut(SERVICE_STOP_PENDING);
  FArretEnCours = true;
  if (FDemandeFermeture) FDemandeFermeture();
}

void TServiceNTMorvane::ArreterThreadService() {
  if (!FStartThread) return;
  SignalerStatut(SERVICE_STOPPED);
  FStartThread.reset();
  FHServiceStatus = 0;
}

void TServiceNTMorvane::SignalerStatut(uint32_t AEtat) { FServiceStatus.dwCurrentState = AEtat; }

namespace {

TServiceNTMorvane* gServiceNTMorvane = nullptr;

class TFinalisationServiceNT : public TClasseFinalisable {
 public:
  static void Finaliser() {
    TServiceNTMorvane* service = gServiceNTMorvane;
    gServiceNTMorvane = nullptr;
    delete service;
  }
};

}  // namespace

TServiceNTMorvane& ServiceNTMorvane() {
  if (!gServiceNTMorvane) {
    gServiceNTMorvane = new TServiceNTMorvane;
    TClasseFinalisable::EnregistrerFinalisation<TFinalisationServiceNT>();
  }
  return *gServiceNTMorvane;
}
