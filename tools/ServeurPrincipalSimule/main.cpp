// ServeurPrincipalSimule --tcp <IPv4>:<port> --udp <IPv4>:<port>
//                        [--base <fichier> [--parametres <fichier>] [--fichiers <dossier>]]
//                        [--mot-de-passe-spr <mot de passe>] [--version-host <a.b.c.d>]
// (port 0: a free one). See ServeurPrincipalSimule.h and README.md.
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/InvocationService.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ResultatsServices.h"
#include "link/TransfertFlux.h"
#include "platform/BoucleMessages.h"
#include "platform/EntreeStandard.h"
#include "storage/DeclarationsStockage.h"
#include "tools/ServeurPrincipalSimule/FichiersSimules.h"
#include "tools/ServeurPrincipalSimule/FluxSimules.h"
#include "tools/ServeurPrincipalSimule/MessagesSimules.h"
#include "tools/ServeurPrincipalSimule/SaisiesSimulees.h"
#include "tools/ServeurPrincipalSimule/OrdresSimules.h"
#include "tools/ServeurPrincipalSimule/ServeurPrincipalSimule.h"
#include "tools/ServeurPrincipalSimule/SessionSimulee.h"
#include "tools/ServeurPrincipalSimule/UtilisateursSimules.h"

namespace {

void Ecrire(const std::string& ALigne) {
  std::fputs(ALigne.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::string tcp = "127.0.0.1:0", udp = "127.0.0.1:0";
  std::string base, parametres, fichiers;
  // The users base and the login (UtilisateursSimules.h), the host record's
  // version.
  std::string motDePasseSpr, versionHost;
  bool avecUtilisateurs = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--tcp" || argument == "--udp") && i + 1 < argc) {
      (argument == "--tcp" ? tcp : udp) = argv[++i];
    } else if ((argument == "--base" || argument == "--parametres") && i + 1 < argc) {
      (argument == "--base" ? base : parametres) = argv[++i];
    } else if (argument == "--fichiers" && i + 1 < argc) {
      fichiers = argv[++i];
    } else if (argument == "--mot-de-passe-spr" && i + 1 < argc) {
      motDePasseSpr = argv[++i];
      avecUtilisateurs = true;
    } else if (argument == "--version-host" && i + 1 < argc) {
      versionHost = argv[++i];
    } else {
      std::cerr << "usage : ServeurPrincipalSimule --tcp <adresse>:<port> --udp <adresse>:<port>"
                   " [--base <fichier> [--parametres <fichier>] [--fichiers <dossier>]]"
                   " [--mot-de-passe-spr <mot de passe>] [--version-host <a.b.c.d>]\n";
      return 2;
    }
  }
  // The classes of the orders, results and exceptions it reads by name.
  DeclarerFondation();
  DeclarerOrdresReseau();
  DeclarerResultatsServices();
  DeclarerOrdreDeclencherException();
  DeclarerOrdresSimules();
  DeclarerOrdresEnregistrementBase();
  DeclarerInvocationServices();
  // The base behind its table services: its results, change commands and
  // the service descriptions.
  DeclarerResultatsBase();
  DeclarerCommandesModification();
  DeclarerStockage();
  DefinirSortieOrdresSimules(Ecrire);
  TServeurPrincipalSimule serveur(Ecrire);

  // The stream transfers it serves (FluxSimules.h).
  TransfertFlux::DeclarerTransfertFlux();
  IPtr<TGestionnaireTransfertFluxSimule> flux(new TGestionnaireTransfertFluxSimule(Ecrire));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFlux::IID,
                                                     IPtr<IInterface>(flux->CommeInterface()));
  std::string erreurFlux;
  if ((!base.empty() && !flux->ChargerBase(base, erreurFlux)) ||
      (!parametres.empty() && !flux->ChargerParametres(parametres, erreurFlux))) {
    Ecrire("ERREUR " + erreurFlux);
    return 1;
  }
  if (!flux->IdentifiantBase().empty()) serveur.SetIdentifiantBase(flux->IdentifiantBase());
  // The external files of the base (FichiersSimules.h).
  OrdreTelechargementFichierExterne::DeclarerOrdreTelechargementFichierExterne();
  TFichiersExternesSimules fichiersExternes(Ecrire);
  if (!fichiers.empty()) {
    DeclarerAvantBase();
    std::string erreurFichiers = "--fichiers demande --base";
    if (base.empty() || !fichiersExternes.Charger(base, fichiers, erreurFichiers)) {
      Ecrire("ERREUR " + erreurFichiers);
      return 1;
    }
  }
  const auto executer = [&](const std::string& ALigne) {
    if (ALigne.rfind("flux ", 0) == 0 || ALigne == "flux") {
      std::istringstream mots(ALigne);
      std::vector<std::string> arguments;
      for (std::string mot; mots >> mot;) arguments.push_back(mot);
      return flux->Executer(arguments);
    }
    return serveur.Executer(ALigne);
  };
  // The session it plays on its base (SessionSimulee.h).
  TSessionSimulee session(serveur, *flux, fichiersExternes, base);
  serveur.CommandesSupplementaires.push_back(
      [&session](const std::vector<std::string>& AArguments, std::string& AReponse) {
        return session.ExecuterCommande(AArguments, AReponse);
      });
  // The messages to read of its interlocutors 1 and 8 (MessagesSimules.h).
  TMessagesSimules messages(serveur);
  // The input service of the web client (SaisiesSimulees.h).
  TSaisiesSimulees saisies(serveur);
  std::unique_ptr<TUtilisateursSimules> utilisateurs;
  if (avecUtilisateurs) utilisateurs = std::make_unique<TUtilisateursSimules>(serveur, DepuisUtf8(motDePasseSpr));
  if (!versionHost.empty()) {
    uint32_t numeros[4] = {};
    if (std::sscanf(versionHost.c_str(), "%u.%u.%u.%u", &numeros[0], &numeros[1], &numeros[2], &numeros[3]) != 4) {
      Ecrire("ERREUR version invalide : " + versionHost);
      return 2;
    }
    serveur.AjusterHost = [numeros](TypeEnvoiHostServeur& AHost) {
      AHost.VersionBase.NoVersion = numeros[0];
      AHost.VersionBase.NoSousVersion = numeros[1];
      AHost.VersionBase.NoRelease = numeros[2];
      AHost.VersionBase.NoSousRelease = numeros[3];
    };
  }
  std::string erreur;
  if (!serveur.Demarrer(tcp, udp, erreur)) {
    Ecrire("ERREUR " + erreur);
    return 1;
  }
  Ecrire("PRET tcp=" + std::to_string(serveur.PortTcp()) + " udp=" + std::to_string(serveur.PortUdp()));
  bool finEntree = false;
  LireLignesEntreeStandard([&](const std::string& ALigne) { Ecrire(executer(ALigne)); }, [&] { finEntree = true; });
  while (!serveur.Fini() && !finEntree) TraiterMessages();
  serveur.Arreter();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFlux::IID);
  return 0;
}
