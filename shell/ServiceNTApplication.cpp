#include "shell/ServiceNTApplication.h"

#include "shell/ApplicationCommuneMorvane.h"
#include "shell/CmdLine.h"
#include "shell/LigneDeCommandeService.h"
#include "shell/ServiceControlManager.h"
#include "shell/ServiceNTMorvane.h"

namespace {

bool ActionsCommunes(TApplicationCommuneMorvane& AApplication) {
  TApplicationLigneDeCommande application;
  application.InstallerServiceNT = [&AApplication](const Chaine& ANomProduit) {
    AApplication.InstallerServiceNT(ANomProduit);
    return true;
  };
  application.DesinstallerServiceNT = [&AApplication](const Chaine& ANomProduit) {
    AApplication.DesinstallerServiceNT(ANomProduit);
    return true;
  };
  application.AfficherErreur = [&AApplication](const Chaine& AMessage) { AApplication.AfficherErreur(Chaine(), AMessage); };
  application.AfficherMessage = [&AApplication](const Chaine& AMessage) {
    AApplication.AfficherMessage(Chaine(), AMessage);
  };
  application.DefinirIdentiteServiceNT = [&AApplication] { AApplication.DefinirIdentiteServiceNT(); };
  return TraiterLigneDeCommandeCommune(ServiceNTMorvane(), application);
}

}  // namespace

void BrancherServiceNTApplication() {
  TCrochetsServiceNT crochets;
  crochets.EstLance = [] { return ServiceNTMorvane().EstLance(); };
  crochets.Demarrer = [] { ServiceNTMorvane().Demarrer(); };
  crochets.Arreter = [] { ServiceNTMorvane().Arreter(); };
  crochets.ArreterThreadService = [] { ServiceNTMorvane().ArreterThreadService(); };
  crochets.EffacerDescription = [] { ServiceNTMorvane().FDescription.clear(); };
  crochets.Installer = [] { return TServiceControlManager::InstallerServiceNT(ServiceNTMorvane()); };
  crochets.Desinstaller = [] { return TServiceControlManager::DesinstallerServiceNT(ServiceNTMorvane()); };
  crochets.SwitchPresent = [](const Chaine& ANom) {
    Chaine valeur;
    return TCmdLine::ValeurParam(ANom, valeur);
  };
  TApplicationMorvane::DefinirCrochetsServiceNT(crochets);
  TApplicationCommuneMorvane::DefinirActionsLigneDeCommande(&ActionsCommunes);
}
