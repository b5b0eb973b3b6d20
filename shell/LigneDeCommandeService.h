#pragma once
// The command-line actions that install and remove the program's service,
// run by the application's run template before anything else (when one ran,
// the program ends at once):
// - the common layer's long switches "InstallerServiceNT",
//   "DesinstallerServiceNT" and "DesinstallerServicesNTMorvane" with the
//   value switches "Identifiant", "Titre", "Descriptif", "Groupe",
//   "NomApplication" and "Critere";
// - the web publication server's short switches "install" and "uninstall",
//   which first write "adrsrv", "portsrv", "portsoap" and "traceapplication"
//   into the program's parameter file.
// Switches are "-Nom" or "/Nom", letter case counting. Main thread only.
#include <functional>

#include "foundation/I_InformationApplication.h"
#include "platform/Texte.h"

class TServiceNTMorvane;

// What the actions need of the application object.
struct TApplicationLigneDeCommande {
  // The application's install and removal of its service, with their report
  // (shown unless "install" or "uninstall" is on the command line); true on
  // success.
  std::function<bool(const Chaine& ANomProduit)> InstallerServiceNT;
  std::function<bool(const Chaine& ANomProduit)> DesinstallerServiceNT;
  // An error box and an information box, each with an OK button.
  std::function<void(const Chaine& AMessage)> AfficherErreur;
  std::function<void(const Chaine& AMessage)> AfficherMessage;
  // The server's product information, registered while the short switches
  // run; when not given, the server's own ("VIRAMEL", genre 4).
  std::function<IPtr<IInformationApplication>()> CreerInformationApplication;
  // Sets the service's identifier, title, description and group.
  std::function<void()> DefinirIdentiteServiceNT;
};

// The common layer's actions. False when none of the three long switches is
// present; true otherwise, whatever happened (a missing switch or a failure
// is shown in an error box).
bool TraiterLigneDeCommandeCommune(TServiceNTMorvane& AService, const TApplicationLigneDeCommande& AApplication);

// The web publication server's actions: the common ones first, then "install"
// and "uninstall" (both: install, then remove). False when no action ran.
// Failures of the short switches are silent.
bool TraiterLigneDeCommandeServeurHttp(TServiceNTMorvane& AService, const TApplicationLigneDeCommande& AApplication);

// The node of the parameter file that holds the application traces' state.
inline constexpr char16_t kNoeudTracesApplicationServeurHttp[] = u"PARAMETRESTRACESAPPLICATIONSERVEURHTTP";
