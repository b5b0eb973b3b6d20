// ServeurPrincipalSimule --tcp <IPv4>:<port> --udp <IPv4>:<port>
//                        [--base <fichier> [--parametres <fichier>] [--fichiers <dossier>] [--services-base]]
//                        [--fichier-mot-de-passe-spr <fichier> | --mot-de-passe-spr <mot de passe>]
//                        [--version-host <a.b.c.d>]
//                        [--programmes <fichier>] [--automatique] [--photos <dossier>] [--modele]
//                        [--host-sans-base]
// (port 0: a free one). See ServeurPrincipalSimule.h and README.md.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/OrdreReseau.h"
#include "datacore/ResultatsBase.h"
#include "foundation/BaseCourante.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/InvocationService.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdreTelechargementFichierExterne.h"
#include "link/OrdresEnregistrementBase.h"
#include "link/ResultatsServices.h"
#include "link/TransfertFlux.h"
#include "platform/BoucleMessages.h"
#include "platform/EntreeStandard.h"
#include "storage/bases/DeclarationsStockage.h"
#include "tools/ServeurPrincipalSimule/FichiersSimules.h"
#include "tools/ServeurPrincipalSimule/FluxSimules.h"
#include "tools/ServeurPrincipalSimule/MessagesSimules.h"
#include "tools/ServeurPrincipalSimule/NettoyageSimule.h"
#include "tools/ServeurPrincipalSimule/OrdresSimules.h"
#include "tools/ServeurPrincipalSimule/PhotosSimulees.h"
#include "tools/ServeurPrincipalSimule/ProgrammesSimules.h"
#include "tools/ServeurPrincipalSimule/SaisiesSimulees.h"
#include "tools/ServeurPrincipalSimule/ServeurPrincipalSimule.h"
#include "tools/ServeurPrincipalSimule/ServicesLocauxSimules.h"
#include "tools/ServeurPrincipalSimule/ServicesTablesSimules.h"
#include "tools/ServeurPrincipalSimule/SessionSimulee.h"
#include "tools/ServeurPrincipalSimule/UtilisateursSimules.h"

namespace {

void Ecrire(const std::string& ALigne) {
  std::fputs(ALigne.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// The first line of the file, the white space around it removed (as the
// demonstration reads the file it keeps): the supervisor's password, which
// a command line would show to every user of the machine (ps). False when
// the file cannot be read.
bool LirePremiereLigne(const std::string& AChemin, std::string& ALigne) {
  std::ifstream fichier(AChemin, std::ios::binary);
  if (!fichier || !std::getline(fichier, ALigne)) return false;
  const char* const blancs = " \t\r\n\v\f";
  const size_t debut = ALigne.find_first_not_of(blancs);
  ALigne = debut == std::string::npos ? std::string() : ALigne.substr(debut, ALigne.find_last_not_of(blancs) - debut + 1);
  return true;
}

// A line of the standard input, read a byte at a time: nothing past it is
// taken, so that what follows stays for the copy that reads it next. False
// at its end.
bool LireLigneModele(std::string& ALigne) {
  ALigne.clear();
  // A copy's event loop made the input (shared with it) non-blocking.
  const int drapeaux = fcntl(STDIN_FILENO, F_GETFL);
  if (drapeaux >= 0 && (drapeaux & O_NONBLOCK) != 0) fcntl(STDIN_FILENO, F_SETFL, drapeaux & ~O_NONBLOCK);
  for (char c = 0;;) {
    const ssize_t lus = read(STDIN_FILENO, &c, 1);
    if (lus < 0 && errno == EINTR) continue;
    if (lus <= 0) return false;
    if (c == '\n') return true;
    if (c != '\r') ALigne += c;
  }
}

// A model (--modele): the server made ready once (its base read, its
// services built), then copied for each user rather than started again.
// Each "copie" forks a copy that goes on as the server does (its ports
// bound, "PRET ... processus=<pid>", the commands of the same input, ended
// by its process number) while the model waits for its end, then writes
// "COPIE FINIE" and reads on. Every copy starts from the state the model
// holds, which no copy changes. The model ends with its input.
void ServirCopies() {
  Ecrire("MODELE PRET");
  boost::asio::io_context& contexte = ContexteBouclePrincipale();
  for (std::string ligne; LireLigneModele(ligne);) {
    if (ligne != "copie") {
      Ecrire("ERREUR le modèle n'attend que copie");
      continue;
    }
    std::fflush(stdout);
    contexte.notify_fork(boost::asio::execution_context::fork_prepare);
    const pid_t copie = fork();
    if (copie == 0) {
      // The copy gets an event loop of its own, the model's stays as it is.
      contexte.notify_fork(boost::asio::execution_context::fork_child);
      return;
    }
    contexte.notify_fork(boost::asio::execution_context::fork_parent);
    if (copie < 0) {
      Ecrire("ERREUR copie impossible");
      continue;
    }
    int statut = 0;
    while (waitpid(copie, &statut, 0) < 0 && errno == EINTR) {
    }
    Ecrire("COPIE FINIE");
  }
  // Nothing to write back nor to check at the end of a model.
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::string tcp = "127.0.0.1:0", udp = "127.0.0.1:0";
  std::string base, parametres, fichiers;
  // The users base and the login (UtilisateursSimules.h), the host record's
  // version.
  std::string motDePasseSpr, versionHost;
  // The option that gave the password, which its refusal names.
  std::string optionMotDePasse;
  bool avecUtilisateurs = false;
  // Its table services work on the served base rather than on the one it
  // builds in memory (NettoyageSimule.h).
  bool servicesBase = false;
  // The official programmes its progression folders' service reads
  // (ProgrammesSimules.h).
  std::string programmes = ProgrammesSimules::FichierParDefaut();
  // It plays a main server's part by itself: its base opened and served,
  // each newcomer told its number and the host record.
  bool automatique = false;
  // The folder of the photos its photos service keeps (PhotosSimulees.h).
  std::string photos;
  // Made ready once and copied for each user (ServirCopies).
  bool modele = false;
  // Its host records name no base until the command "nommerbase": a main
  // server heard before its base is known.
  bool hostSansBase = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--tcp" || argument == "--udp") && i + 1 < argc) {
      (argument == "--tcp" ? tcp : udp) = argv[++i];
    } else if ((argument == "--base" || argument == "--parametres") && i + 1 < argc) {
      (argument == "--base" ? base : parametres) = argv[++i];
    } else if (argument == "--fichiers" && i + 1 < argc) {
      fichiers = argv[++i];
    } else if (argument == "--programmes" && i + 1 < argc) {
      programmes = argv[++i];
    } else if (argument == "--services-base") {
      servicesBase = true;
    } else if (argument == "--automatique") {
      automatique = true;
    } else if (argument == "--modele") {
      modele = true;
    } else if (argument == "--mot-de-passe-spr" && i + 1 < argc) {
      motDePasseSpr = argv[++i];
      optionMotDePasse = argument;
      avecUtilisateurs = true;
    } else if (argument == "--fichier-mot-de-passe-spr" && i + 1 < argc) {
      const std::string chemin = argv[++i];
      if (!LirePremiereLigne(chemin, motDePasseSpr)) {
        Ecrire("ERREUR --fichier-mot-de-passe-spr : " + chemin + " illisible");
        return 2;
      }
      optionMotDePasse = argument;
      avecUtilisateurs = true;
    } else if (argument == "--version-host" && i + 1 < argc) {
      versionHost = argv[++i];
    } else if (argument == "--photos" && i + 1 < argc) {
      photos = argv[++i];
    } else if (argument == "--host-sans-base") {
      hostSansBase = true;
    } else {
      std::cerr << "usage : ServeurPrincipalSimule --tcp <adresse>:<port> --udp <adresse>:<port>"
                   " [--base <fichier> [--parametres <fichier>] [--fichiers <dossier>] [--services-base]]"
                   " [--fichier-mot-de-passe-spr <fichier> | --mot-de-passe-spr <mot de passe>]"
                   " [--version-host <a.b.c.d>] [--programmes <fichier>]"
                   " [--automatique] [--photos <dossier>] [--modele] [--host-sans-base]\n";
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
  if (!photos.empty()) PhotosSimulees::Fournir(photos);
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
  // The base it serves is closed with the files: no current base then.
  struct TOubliBaseCourante {
    ~TOubliBaseCourante() { BaseXiVlm::BasesXiVlm().clear(); }
  } oubliBaseCourante;
  if (!fichiers.empty()) {
    DeclarerAvantBase();
    std::string erreurFichiers = "--fichiers demande --base";
    if (base.empty() || !fichiersExternes.Charger(base, fichiers, erreurFichiers)) {
      Ecrire("ERREUR " + erreurFichiers);
      return 1;
    }
  }
  // The program's own local services, over the base built in memory until
  // the served one replaces it (ServicesLocauxSimules.h).
  TServicesLocauxSimules servicesLocaux(serveur.Services());
  servicesLocaux.Offrir();
  serveur.CommandesSupplementaires.push_back(
      [&servicesLocaux](const std::vector<std::string>& AArguments, std::string& AReponse) {
        return servicesLocaux.ExecuterCommande(AArguments, AReponse);
      });
  if (servicesBase) {
    std::string erreurBase = "--services-base demande --base";
    if (!base.empty() && fichiers.empty()) {
      DeclarerAvantBase();
      if (!fichiersExternes.Charger(base, std::string(), erreurBase)) base.clear();
    }
    if (base.empty()) {
      Ecrire("ERREUR " + erreurBase);
      return 1;
    }
    // The changes committed on the served base go to the clients as those
    // of the base built in memory do.
    fichiersExternes.EnvoyerCommandes = [&serveur](std::vector<TCommandeModification*>& ACommandes) {
      serveur.Services().Etat()->EnvoyerCommandes(ACommandes);
    };
    TNetBase* servie = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
    serveur.Services().ServirBase(static_cast<TBaseXiVlm*>(servie->GetBaseXi()), servie);
    // The served base is the program's current base, as a main server's open
    // base is, and the services it offers for that base are the base's own:
    // what works on the current base through its services (the courses of a
    // freed half-day, for instance) works on it.
    BaseXiVlm::BasesXiVlm().assign(1, static_cast<TBaseXiVlm*>(servie->GetBaseXi()));
    Stockage::ChangerBaseCourante(0);
    servie->GetBaseXi()->SetServices(&serveur.Services().ListeBasesClientes());
    serveur.SuivreContexteServices();
    fichiersExternes.ConfigurerFichiersDesServices();
    NettoyageSimule::OffrirServices(serveur.Services());
    servicesLocaux.Offrir();
    serveur.CommandesSupplementaires.push_back(
        [&serveur](const std::vector<std::string>& AArguments, std::string& AReponse) {
          return NettoyageSimule::ExecuterCommande(serveur.Services(), AArguments, AReponse);
        });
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
  // The official programmes of the progression folders, on the levels of the
  // base it serves once that base is open (ProgrammesSimules.h). Serving its
  // base with the program's own services, it lets the program's progression
  // folders' service answer them, from the file beside it.
  std::unique_ptr<TProgrammesSimules> programmesSimules;
  if (!servicesBase) {
    programmesSimules = std::make_unique<TProgrammesSimules>(serveur.ListeBasesClientes(), &serveur.Services().BaseXi(),
                                                             programmes, Ecrire);
    serveur.SurBaseOuverte.push_back([&programmesSimules](TBaseXiVlm* ABase) { programmesSimules->ServirBase(ABase); });
  }
  std::unique_ptr<TUtilisateursSimules> utilisateurs;
  if (avecUtilisateurs) {
    // Its users base keeps passwords as every stored field does: one it
    // would cut is refused, so that what the caller prints is what logs in.
    std::string refus;
    if (!TUtilisateursSimules::MotDePasseAccepte(DepuisUtf8(motDePasseSpr), refus)) {
      Ecrire("ERREUR " + optionMotDePasse + " : " + refus);
      return 2;
    }
    utilisateurs = std::make_unique<TUtilisateursSimules>(serveur, DepuisUtf8(motDePasseSpr));
  }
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
  if (hostSansBase) {
    const auto ajusterVersion = serveur.AjusterHost;
    const auto baseInconnue = std::make_shared<bool>(true);
    serveur.AjusterHost = [ajusterVersion, baseInconnue](TypeEnvoiHostServeur& AHost) {
      if (ajusterVersion) ajusterVersion(AHost);
      if (*baseInconnue) AHost.NomFichier = TypeChaineCourte50Ansi();
    };
    serveur.CommandesSupplementaires.push_back(
        [baseInconnue](const std::vector<std::string>& AArguments, std::string& AReponse) {
          if (AArguments.size() != 1 || AArguments[0] != "nommerbase") return false;
          *baseInconnue = false;
          AReponse = "OK";
          return true;
        });
  }
  if (automatique && !base.empty()) {
    // A main server serves the base it has open, as its opening left it.
    const std::string reponse = executer("ouvrir");
    if (reponse != "OK") {
      Ecrire(reponse);
      return 1;
    }
    // Ready to serve before anyone asks, as a main server that has been
    // running a while.
    flux->FluxCompletCompresse();
  }
  if (modele) ServirCopies();
  serveur.Automatique = automatique;
  std::string erreur;
  if (!serveur.Demarrer(tcp, udp, erreur)) {
    Ecrire("ERREUR " + erreur);
    return 1;
  }
  Ecrire("PRET tcp=" + std::to_string(serveur.PortTcp()) + " udp=" + std::to_string(serveur.PortUdp()) +
         (modele ? " processus=" + std::to_string(getpid()) : std::string()));
  bool finEntree = false;
  LireLignesEntreeStandard([&](const std::string& ALigne) { Ecrire(executer(ALigne)); }, [&] { finEntree = true; });
  while (!serveur.Fini() && !finEntree) TraiterMessages();
  serveur.Arreter();
  // A copy's end is the model's business: the state it shares with it is
  // not torn down twice.
  if (modele) std::_Exit(0);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFlux::IID);
  if (!photos.empty()) PhotosSimulees::Retirer();
  return 0;
}
