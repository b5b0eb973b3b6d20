#pragma once
// The official programmes on the simulated main server: its list for client
// bases offers IServiceDossierProgression, whose ListeMatieres answers the
// subjects of a level as a programmes file lists them, in the file's order
// (the MATIERE elements under each NIVEAU whose "Libelle" is the level's
// label, without its rank; each subject's "Libelle" and "TitreProgramme"),
// and the empty array when the file cannot be read. Each call writes
//   SERVICE IServiceDossierProgression.ListeMatieres <level ident> matieres=<n>
// The file is "Programmes.xml" beside the server unless --programmes names
// another. The other operations of the service raise the abstract-operation
// error. Main thread only.
#include <functional>
#include <string>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "services/interfaces/Types_ServiceTrv_DossierProgression.h"

class TBaseXiVlm;
class TListeProxiesServicesInvocables;
class TServiceDossierProgressionSimule;

namespace ProgrammesSimules {
// The programmes file beside the program.
std::string FichierParDefaut();
// The subjects of the level labelled ANiveau in the programmes file
// AFichier; empty when the file cannot be read or names no such level.
TStringMatiereProgrammeDynArray MatieresDuNiveau(const std::string& AFichier, const Chaine& ANiveau);
}  // namespace ProgrammesSimules

class TProgrammesSimules {
 public:
  // Registers the service in AListe, the levels of the calls read in ABase.
  TProgrammesSimules(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, std::string AFichier,
                     std::function<void(const std::string&)> ASortie);
  ~TProgrammesSimules();
  TProgrammesSimules(const TProgrammesSimules&) = delete;
  TProgrammesSimules& operator=(const TProgrammesSimules&) = delete;

  // From now on the levels the calls name are rows of ABase (the base the
  // server serves, once opened).
  void ServirBase(TBaseXiVlm* ABase);

 private:
  void Enregistrer(TBaseXiVlm* ABase);

  TListeProxiesServicesInvocables* FListe;
  IPtr<TServiceDossierProgressionSimule> FService;
};
