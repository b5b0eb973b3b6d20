#pragma once
// Installing, removing, querying and stopping the program's services. A
// service is a systemd unit "<identifier>.service" in the unit folder
// (/etc/systemd/system/ unless changed), whose description is the display
// title "Morvane - <title>"; the service manager is driven through systemctl.
// The unit folder and the way systemctl is run can be changed, so that tests
// work in a folder of their own and record the calls instead of making them.
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ExecutionProgramme.h"
#include "platform/Texte.h"

class TServiceNTMorvane;
class TStringList;

// Runs a program with its arguments (AArguments[0] is the program).
using TExecuteurCommande = std::function<bool(const std::vector<Chaine>& AArguments, TResultatExecution& AResultat)>;

// The display titles of the maker's services begin with this text.
inline constexpr char16_t kPrefixeTitreService[] = u"Morvane - ";

// One installed unit, as TListeServices reads it.
struct TEntreeService {
  Chaine Identifiant;
  Chaine Titre;
  // ExecStart as written in the unit.
  Chaine LigneDeCommande;
};

// A snapshot of the services found in the unit folder, in name order.
class TListeServices {
 public:
  // False (and no service) when the unit folder cannot be read.
  bool Charger();
  int32_t NombreServices() const { return static_cast<int32_t>(FServices.size()); }
  // Numbered from 1; nullptr for 0 or a number above the count.
  const TEntreeService* Service(int32_t ANumero) const;

 private:
  std::vector<TEntreeService> FServices;
};

class TServiceControlManager {
 public:
  TServiceControlManager() = delete;

  // False at once when the program runs as a service, when the identifier is
  // not a unit name, or when the unit cannot be written or enabled.
  static bool InstallerServiceNT(const TServiceNTMorvane& AService);
  // Disables the unit and removes its file; false when there is none.
  static bool DesinstallerServiceNT(const TServiceNTMorvane& AService);
  static bool DesinstallerServiceNT(const Chaine& AIdentifiant);
  static bool IlExisteUnServiceMorvane();
  static bool IlExisteUnServiceMorvane(const Chaine& ACritereTitre, const Chaine& AFichierExe);
  static bool ChercherServicesMorvane(TStringList& AIdentsSvc, TStringList& ATitresSvc, const Chaine& AFichierExe,
                                      const Chaine& ACritereTitre);
  static bool DesinstallerServicesMorvane(const Chaine& ACritereTitre, Chaine& ARapport);
  static bool ServiceNTEstInstalle(const TServiceNTMorvane& AService);
  static bool ServiceNTEstInstalle(const Chaine& AIdentifiant);
  // SERVICE_STOPPED .. SERVICE_PAUSED, or 0 when the unit is not installed or
  // the service manager does not answer.
  static uint32_t EtatDuServiceNT(const TServiceNTMorvane& AService);
  static uint32_t EtatDuServiceNT(const Chaine& AIdentifiant);
  static bool StopperServiceNT(const Chaine& AIdentifiant);

  // The unit file's text for a service whose program is AProgramme.
  static Chaine TexteUnite(const TServiceNTMorvane& AService, const Chaine& AProgramme);
  // One word of ExecStart: in double quotes, with backslashes, quotes and
  // control characters escaped, "%" doubled (systemd's specifiers) and "$"
  // doubled (its variables), so that systemd reads back exactly AArgument.
  static Chaine QuoterPourExecStart(ChaineVue AArgument);
  // Unit names: letters, digits and ":_.@-", not beginning with ".".
  static bool IdentifiantValide(ChaineVue AIdentifiant);

  static const Chaine& DossierUnites();
  // With its final "/".
  static void DefinirDossierUnites(const Chaine& ADossier);
  // Without an argument, systemctl is run for real again.
  static void DefinirExecuteur(TExecuteurCommande AExecuteur = {});
};
