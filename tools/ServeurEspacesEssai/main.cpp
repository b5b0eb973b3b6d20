// The space server with its whole route table (the function-call entry, the
// space pages and the other pages) on a free port of 127.0.0.1, for the
// tests that drive it from outside as a browser would (the Python client of
// tools/ClientEspaces, curl, headless Chromium). It prints "PRET <port>" once it
// listens, and ends cleanly on SIGTERM. The entry's two POST routes and the
// session table's three path hooks are set here as the application sets
// them.
//
// What the entry needs of the rest of the application stands in doubles:
// a publication manager that says publication runs and which spaces are
// published, and a user part of the sessions that serves every function by
// echoing its parameter, identifies on "Identification" and, on
// "Authentification", authenticates and hands the browser the session key
// (which the real login derives from the password instead).
//
// Commands on the standard input, each answered "OK" on the standard output:
//   exclusif 0|1        the base's exclusive use
//   publication 0|1     publication running or stopped
//   espace N 0|1        space N published or not
//
// Options: --port P (0: a free port), --journaux D (the folder of the
// server's journals; the program's folder otherwise), --anonymes-max N
// (sessions never identified per client, 0: no limit), --blacklist (the
// product's blacklist scores the clients, with its default settings: four
// tries, quarantine on), --proxys R (the trusted proxies' ranges, whose
// X-Forwarded-For the server believes), --ecole (the real
// login of the spaces, in place of the double, over the small school of
// web/tests/EcoleConnexionEssai.h, with the scored blacklist of client
// addresses and of identifications, which journals in "Blacklist"), --calendrier (with --ecole: the timetable of
// web/tests/EcoleCalendrierEssai.h and the calendar export, in Paris time).
//
// --saisies (with --ecole): the input ring and its thread run, as the
// publication starts them; without a main server each input ends with the
// critical-error result, which "TraitementEnCours" then delivers. With
// --calendrier the school also has a class 6B with a pupil, Balzac, whom
// neither dupont nor zola may name.
//
// With --calendrier, more commands:
//   ical professeur|eleve          answers "OK <icalsecurise>" of dupont's
//                                  or zola's timetable
//   exportical 0|1                 the calendar export in dupont's profile
//   publierical 0|1                the pupils' calendars published
// --connexions-par-client N, --debit-minimum N, --delai-avant-debit S,
// --delai-entete S, --corps-en-cours-max N: the server's limits (its
// defaults otherwise).
// --cas T: the school of web/tests/CasEssai.h and the CAS connector's
// manager on "appelInitCAS" and "appelProxyCAS" (check text T, password
// "MotDePasse12", connector 127.0.0.2 authorised; with --blacklist, the
// product's blacklist reads that address). More commands:
//   cas 0|1        CAS active or not
//   enclair 0|1    the connector's cipher off or on
//   appels         answers "OK <ModifierLoginCAS calls noted, "|" between>"
// With --cas, --client-cas U --port-rappel R [--autorites-cas F]: the
// product's CAS client over that school, the CAS server at U (trusted
// through the authorities of the PEM file F), its callback listener on port
// R of the loopback ("/viramel.net/cas"), the space pages sending browsers
// to the CAS login; identities are searched by name, first name and date of
// birth.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/Methode.h"
#include "foundation/ObjetInterfacable.h"
#include "http/BlackListServeurHttp.h"
#include "http/MkServeurHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/EntreeStandard.h"
#include "platform/SignauxArret.h"
#include "reports/ExportIcalEmploi.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/I_Journal.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/HttpRessource.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/tests/EcoleCalendrierEssai.h"
#include "web/tests/CasEssai.h"
#include "web/tests/EcoleConnexionEssai.h"
#include "web/ServicesEchangeWeb.h"
#include "web/ThreadSaisieClientLeger.h"
#include "tables/common/Type_GenreRessource.h"
#include "platform/DateHeure.h"
#include "web/ServeurHttpViramel.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/ClientCasViramel.h"
#include "web/ParametresENT.h"
#include "web/GestionnaireCAS.h"
#include "web/ServeurHttpClientCas.h"
#include "web/VlmHttpEnt.h"
#include "shell/OptionsProduits.h"
#include "web/ReglagesCAS.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/tests/PublicationEspacesEssai.h"

namespace {

class TSessionUtilisateurEssai : public ISessionUtilisateurXML {
 public:
  explicit TSessionUtilisateurEssai(const Chaine& ACle) : FCle(ACle) {}
  void Execute(typeEvenementAccesSurSite& AEvenement, const Chaine& ANomFonction, Chaine& AReponse,
               const TCallBackChiffrementUrl&, TypeHttpErreurRequete&, const Chaine&, bool, const Chaine&,
               const Chaine& AParametre) override {
    Chaine contenu = AParametre;
    if (ANomFonction == u"Identification") {
      FUtilisateur = 1;
      AEvenement = E_A_IdentificationAccepte;
    } else if (ANomFonction == u"Authentification") {
      FAuthentifie = true;
      AEvenement = E_A_AuthentificationAccepte;
      contenu = u"<Cle>" + FCle + u"</Cle>";
    } else if (FAuthentifie) {
      AEvenement = E_A_AccesSurPagePriveAutorise;
    }
    AReponse = u"<" + ANomFonction + u"Reponse>" + contenu + u"</" + ANomFonction + u"Reponse>";
  }
  bool EstAuthentifie() const override { return FAuthentifie; }
  TypeGenreEspace GenreEspace() const override { return Espace_Professeur; }
  bool TransfertEnCours() const override { return false; }
  uint32_t RenvoyerNumeroAccesUtilisateur() const override { return FUtilisateur; }
  uint32_t IdentAccesUtilisateur() const override { return FUtilisateur; }
  uint32_t NombreChangementOnglet() const override { return 1; }
  bool LaSessionUtilisateurAExpire() const override { return FExpiree; }
  void ProvoquerExpiration() override { FExpiree = true; }
  Chaine RenvoyerNomEspace() const override { return u"Professeur"; }
  Chaine RenvoyerNomUtilisateur() const override { return FUtilisateur ? u"Essai" : Chaine(); }
  uint32_t DeChiffrementNumeroRessource(const Chaine&, TypeHttpErreurRequete&) override { return 0; }

 private:
  Chaine FCle;
  bool FAuthentifie = false;
  bool FExpiree = false;
  uint32_t FUtilisateur = 0;
};

class TFabriqueEssai : public IFabriqueSessionUtilisateurXML {
 public:
  std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine&, const Chaine& ACleAES, const Chaine&) override {
    return std::make_unique<TSessionUtilisateurEssai>(ACleAES);
  }
};

// The scored blacklist with no address lists of its own: every client is
// scored, none privileged, forbidden or a proxy.
class TBlackListEssai : public TBlackListServeurHttp {
 public:
  Chaine ComposerEntetePage() override { return u"<HTML><HEAD>"; }
  Chaine ComposerInformations(int32_t, int32_t) override { return Chaine(); }
  bool EstUneAdressePrivilegiee(const TypeClientBlackList&) override { return false; }
  bool EstUnAccesParProxy(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseProxyCasAutorisee(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseXForwardedFor(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseInterdite(const TypeClientBlackList&) override { return false; }
  Chaine ComposerPageConnexionEnCours(bool, const Chaine& AConnexionEnCours) override { return AConnexionEnCours; }
};

int Usage() {
  std::fprintf(stderr, "usage: ServeurEspacesEssai --port P [--journaux D] [--anonymes-max N] [--blacklist] [--proxys R]"
                       " [--ecole [--calendrier] [--saisies]]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Chaine port;
  TypeContexteServeurHttpViramel contexte;
  long anonymesMax = -1;
  bool avecBlacklist = false;
  Chaine proxys;
  bool ecole = false;
  bool calendrier = false;
  bool saisies = false;
  Chaine texteControleCas;
  Chaine urlServeurCas;
  Chaine autoritesCas;
  int32_t portRappelCas = 0;
  TypeLimitesServeurHttp limites;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    auto valeur = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (argument == "--port") port = DepuisUtf8(valeur());
    else if (argument == "--journaux") contexte.Repertoire = DepuisUtf8(valeur());
    else if (argument == "--anonymes-max") anonymesMax = std::atol(valeur().c_str());
    else if (argument == "--blacklist") avecBlacklist = true;
    else if (argument == "--proxys") proxys = DepuisUtf8(valeur());
    else if (argument == "--ecole") ecole = true;
    else if (argument == "--calendrier") calendrier = true;
    else if (argument == "--saisies") saisies = true;
    else if (argument == "--cas") texteControleCas = DepuisUtf8(valeur());
    else if (argument == "--client-cas") urlServeurCas = DepuisUtf8(valeur());
    else if (argument == "--autorites-cas") autoritesCas = DepuisUtf8(valeur());
    else if (argument == "--port-rappel") portRappelCas = std::atoi(valeur().c_str());
    else if (argument == "--connexions-par-client") limites.NombreMaxConnexionsParAdresse = std::atoi(valeur().c_str());
    else if (argument == "--debit-minimum") limites.DebitMinimum = std::atoi(valeur().c_str());
    else if (argument == "--delai-avant-debit") limites.DelaiAvantDebitMinimum = std::atoi(valeur().c_str());
    else if (argument == "--delai-entete") limites.DelaiEntete = std::atoi(valeur().c_str());
    else if (argument == "--corps-en-cours-max") limites.TailleMaxCorpsEnCours = std::atoll(valeur().c_str());
    else return Usage();
  }
  if (port.empty() || ((calendrier || saisies) && !ecole)) return Usage();
  if (!urlServeurCas.empty() && (texteControleCas.empty() || portRappelCas <= 0)) return Usage();
  TServeurHttpViramel serveur(contexte);
  serveur.Adresse = u"127.0.0.1";
  serveur.Port = port;
  serveur.Limites = limites;
  if (!proxys.empty() && !serveur.DefinirProxysDeConfiance(proxys)) return Usage();

  IPtr<TPublicationEspacesEssai> publication(new TPublicationEspacesEssai);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                     IPtr<IInterface>(publication->CommeInterface()));
  // --cas: the school of the CAS sign-on's tests, its ENT settings and the
  // CAS connector's manager, the check text given.
  std::unique_ptr<TEcoleCasEssai> ecoleCas;
  IPtr<TGestionnaireCAS> gestionnaireCas;
  if (!texteControleCas.empty()) {
    ecoleCas = std::make_unique<TEcoleCasEssai>(false);
    ReglagesCAS::Definir({texteControleCas, false});
    gestionnaireCas = IPtr<TGestionnaireCAS>(new TGestionnaireCAS(contexte.Repertoire));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionnaireCAS::IID, IPtr<IInterface>(static_cast<IGestionnaireCAS*>(gestionnaireCas.get())));
  }
  TFabriqueEssai fabriqueEssai;
  std::unique_ptr<TEcoleConnexionEssai> ecoleEssai;
  std::unique_ptr<TFabriqueSessionUtilisateurXML> fabriqueEcole;
  std::unique_ptr<TBlackListServeurHttp> blackList;
  if (ecole) {
    ecoleEssai = std::make_unique<TEcoleConnexionEssai>();
    fabriqueEcole = std::make_unique<TFabriqueSessionUtilisateurXML>(
        [&ecoleEssai]() { return ecoleEssai->Registre(); });
    blackList = std::make_unique<TBlackListEssai>();
    // As the security settings set it: four refused logins.
    blackList->SetNombreDeTentativesAvantBlacklistage(4);
    // Its refusals of identifications go to the server's journal
    // "Blacklist".
    blackList->InitialiserLeJournal();
  }
  std::unique_ptr<TEcoleCalendrierEssai> calendrierEssai;
  if (calendrier) {
    calendrierEssai = std::make_unique<TEcoleCalendrierEssai>(ecoleEssai->B, ecoleEssai->Professeur, ecoleEssai->Eleve);
    EnregistrerExportIcalEmploi(u"Europe/Paris");
    const uint32_t autreEleve = ecoleEssai->B.Eleve(u"Balzac");
    ecoleEssai->B.Appartenance(TypeGenreRessource::Classe, ecoleEssai->B.Classe(u"6B"), autreEleve,
                               EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3));
  }
  if (saisies) TSaisieClientLeger::Demarrer();
  IFabriqueSessionUtilisateurXML* fabrique =
      fabriqueEcole ? static_cast<IFabriqueSessionUtilisateurXML*>(fabriqueEcole.get()) : &fabriqueEssai;
  Objet_AnalyseRequeteXML table(fabrique);
  if (anonymesMax >= 0) table.NombreMaxSessionsAnonymesParCle = static_cast<uint32_t>(anonymesMax);
  bool exclusif = false;
  TServicesEchangeWeb& services = ServicesEchangeWeb();
  services.AnalyseRequeteXML = &table;
  services.BlackList = blackList.get();
  services.ModeExclusifWeb = [&exclusif]() { return exclusif; };
  std::unique_ptr<TVlmHttpBlackListServeurHttp> blackListProduit;
  if (avecBlacklist) {
    blackListProduit = std::make_unique<TVlmHttpBlackListServeurHttp>();
    blackListProduit->SetNombreDeTentativesAvantBlacklistage(4);
    services.BlackList = blackListProduit.get();
  }
  if (blackListProduit && ecoleCas) blackListProduit->LireAdressesProxyCAsAutorisees();

  serveur.EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
      &table, &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
  serveur.EvenementCheminSecurise = TMkServeurHttp::TEvenementCheminSecuriseHttp(
      &table, &Objet_AnalyseRequeteXML::SurEvenementGetSurCommunicationAvecServeur);
  serveur.EvenementFiltreChemin = TMkServeurHttp::TEvenementCheminHttp(
      &table, &Objet_AnalyseRequeteXML::SurEvenementSurCommunicationAvecServeurFiltreChemin);

  bool arret = false;
  LireLignesEntreeStandard(
      [&](const std::string& ALigne) {
        std::istringstream mots(ALigne);
        std::string commande;
        int a = 0, b = 0;
        mots >> commande;
        if (commande == "ical" && calendrierEssai) {
          std::string qui;
          mots >> qui;
          const bool eleve = qui == "eleve";
          const Chaine lien = eleve ? ChiffrerIdentiteICal(ecoleEssai->Eleve, HttpRessource_Eleve)
                                    : ChiffrerIdentiteICal(ecoleEssai->Professeur, HttpRessource_Enseignant);
          std::printf("OK %s\n", VersUtf8(lien).c_str());
          std::fflush(stdout);
          return;
        }
        if (commande == "appels" && ecoleCas) {
          std::string appels;
          for (const std::string& appel : ecoleCas->Appels()) appels += (appels.empty() ? "" : "|") + appel;
          std::printf("OK %s\n", appels.c_str());
          std::fflush(stdout);
          return;
        }
        mots >> a >> b;
        if (commande == "exclusif") exclusif = a != 0;
        else if (commande == "exportical" && calendrierEssai)
          calendrierEssai->AutoriserExport(ecoleEssai->Professeur, a != 0);
        else if (commande == "publierical" && calendrierEssai) calendrierEssai->PublierICAL(a != 0);
        else if (commande == "publication") publication->Active = a != 0;
        else if (commande == "cas" && ecoleCas) ecoleCas->Parametres->SetActivationCAS(a != 0);
        else if (commande == "enclair" && ecoleCas) ecoleCas->Parametres->SetDesactivationCryptage(a != 0);
        else if (commande == "espace" && b) publication->NonPublies.erase(a);
        else if (commande == "espace") publication->NonPublies.insert(a);
        std::printf("OK\n");
        std::fflush(stdout);
      },
      [] {});
  try {
    serveur.Demarrer();
  } catch (const std::exception& e) {
    std::printf("ERREUR %s\n", e.what());
    return 1;
  }
  // The product's CAS client and its callback listener, as a publication
  // with CAS on makes them.
  std::unique_ptr<TClientCas> clientCas;
  std::unique_ptr<TServeurHttpClientCas> rappelCas;
  if (!urlServeurCas.empty()) {
    GOptionsCommunProduitsServeurHttp.AutoritesServeurCas = autoritesCas;
    TypeParamAuthCas cas;
    Type_ParamAuthCas::CompleterParametres(cas, u"/viramel.net/cas");
    cas.ActiverAuth = true;
    cas.UrlServeurCas = urlServeurCas;
    cas.Https = false;
    cas.PortIp = static_cast<uint16_t>(portRappelCas);
    cas.UrlPublique = u"http://127.0.0.1:" + IntToStr(static_cast<int32_t>(serveur.PortEcoute()));
    cas.UrlClientCas = u"http://127.0.0.1:" + IntToStr(portRappelCas) + u"/viramel.net/cas";
    cas.UrlClientCasExplicite = true;
    cas.ModePremiereConnexion = mpcChercherParIdentite;
    ecoleCas->Parametres->SetParamAuthCas(cas);
    VlmHttpEnt::Initialiser();
    clientCas = std::make_unique<TClientCasViramel>(cas, nullptr, ecoleCas->B.Base);
    rappelCas = std::make_unique<TServeurHttpClientCas>(clientCas.get(), nullptr);
    TClientCas* client = clientCas.get();
    services.RedirigerVersServeurCas = [client](TMkConnexionHttp& AConnexion, TReponseHttp& AReponse,
                                                const Chaine& ATitre) {
      return client->RedirigerVersServeurCasSiNecessaire(AConnexion, AReponse, ATitre);
    };
    TraiterMessagesJusqua([&] { return rappelCas->PortEcoute() != 0; }, std::chrono::seconds(5));
  }
  std::printf("PRET %u\n", static_cast<unsigned>(serveur.PortEcoute()));
  std::fflush(stdout);
  TSurveillanceSignauxArret signaux([&arret]() { arret = true; });
  while (!arret) {
    TraiterMessages();
    // The callback listener's calls run from the idle pass.
    if (rappelCas) {
      IPtr<IErreur> erreur;
      rappelCas->Invoquer(erreur);
    }
  }
  services.RedirigerVersServeurCas = nullptr;
  rappelCas.reset();
  clientCas.reset();
  serveur.Arreter();
  services = TServicesEchangeWeb();
  if (saisies) TSaisieClientLeger::Finaliser();
  if (calendrierEssai) RetirerExportIcalEmploi();
  if (gestionnaireCas) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireCAS::IID);
  ecoleCas.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
  return 0;
}
