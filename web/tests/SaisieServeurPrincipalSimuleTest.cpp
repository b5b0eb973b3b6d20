// The road of an input from a browser to the main server and back, against
// the simulated main server on the loop-back address: the HTTP server takes
// the input on the spaces' function-call entry "appelfonction" (the route of
// the space server, without the rest of it: the journal "Saisie" is the
// test's), the request registry signs and queues it, the input thread has
// the main server's input service (reached through the published base's
// proxy list) execute it on the main thread, and the browser's polls of
// "TraitementEnCours" answer "Traitement" while the input is held, then its
// result once. The browser speaks from a thread of its own, with blocking
// sockets, while the main thread runs the loop, so that what the space
// server answers during a long call of the input service is seen as the
// browser sees it.
//
// No login exists yet for the spaces: the user side of the session is a
// double that stands for a teacher of the base and dispatches through the
// registry as the user session does.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "datacore/ListeNetBases.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/NetBase.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/ObjetInterfacable.h"
#include "http/AiguilleurHttp.h"
#include "http/BlackListServeurHttp.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "http/tests/GestionPublicationEssai.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "link/DictionnaireFlux.h"
#include "link/ProxiesBaseCliente.h"
#include "link/ResultatsSaisieHttp.h"
#include "link/tests/ConnexionServeurSimule.h"
#include "pages/DeclarationsPages.h"
#include "platform/BoucleMessages.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "shell/CustomJournal.h"
#include "tables/people/TableTrv_Professeur.h"
#include "web/AnalyseRequeteXML.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/RequeteHttpConsultation.h"
#include "web/ServicesEchangeWeb.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TraitementReponseSaisie.h"
#include "web/TraitementRequeteAppelFonction.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/tests/JournalSaisieEnMemoire.h"

namespace SaisieServeurPrincipalSimuleTest {

namespace {

using namespace std::chrono_literals;

class TPublicationSaisie : public TObjetInterfacable, public TGestionPublicationEssai {
 public:
  TPublicationSaisie() : TObjetInterfacable(true) { Active = true; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPublicationSaisie, IGestionPublicationServeurHttp>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The user side of a session, standing for one teacher of the base: the
// request check of the registry, then a page request's handler, or the input
// dispatch whose request id the answer carries as "Traitement".
class TSessionProfesseurEssai : public ISessionUtilisateurXML {
 public:
  TSessionProfesseurEssai(TGestionnaireRequetesHttp* ARegistre, uint32_t AProfesseur)
      : FRegistre(ARegistre), FProfesseur(AProfesseur) {}
  void Execute(typeEvenementAccesSurSite&, const Chaine& ANomFonction, Chaine& AReponse,
               const TCallBackChiffrementUrl& ACallBack, TypeHttpErreurRequete& AErreur, const Chaine&, bool,
               const Chaine& AIDSaisie, const Chaine& AParametre) override {
    const TXmlUtilitaireProduit utilitaire;
    IXMLDocument reponse = TDocumentXml::Creer();
    reponse.SetElementDocument(reponse.CreerElement(ANomFonction + u"Reponse"));
    const IXMLNode racineReponse = reponse.ElementDocument();
    IXMLDocument requete = TDocumentXml::Creer();
    requete.ChargerXml(AParametre);
    if (!FRegistre->EspaceAutorise(ANomFonction, Espace_Professeur)) {
      AErreur = HttpErreurRequete_AccesRefuse;
    } else if (FRegistre->RequeteAutorisee(ANomFonction, requete.ElementDocument(), false, Espace_Professeur,
                                           FProfesseur)) {
      uint32_t requeteId = 0;
      if (TRequeteHttpConsultation* consultation = FRegistre->GetConsultation(ANomFonction))
        consultation->Executer(racineReponse, requete.ElementDocument(), ACallBack, 0, FProfesseur, Espace_Professeur);
      else
        FRegistre->ExecuterSaisie(ANomFonction, requete, requeteId, AIDSaisie, FProfesseur, Espace_Professeur,
                                  racineReponse);
      if (requeteId != 0) utilitaire.CreerNoeud(racineReponse, u"Traitement", static_cast<int32_t>(requeteId), u"");
    }
    AReponse = racineReponse.Xml();
  }
  bool EstAuthentifie() const override { return false; }
  TypeGenreEspace GenreEspace() const override { return Espace_Professeur; }
  bool TransfertEnCours() const override { return false; }
  uint32_t RenvoyerNumeroAccesUtilisateur() const override { return FProfesseur; }
  uint32_t IdentAccesUtilisateur() const override { return 0; }
  uint32_t NombreChangementOnglet() const override { return 1; }
  bool LaSessionUtilisateurAExpire() const override { return false; }
  void ProvoquerExpiration() override {}
  Chaine RenvoyerNomEspace() const override { return u"Professeur"; }
  Chaine RenvoyerNomUtilisateur() const override { return Chaine(); }
  uint32_t DeChiffrementNumeroRessource(const Chaine&, TypeHttpErreurRequete&) override { return 0; }

 private:
  TGestionnaireRequetesHttp* FRegistre;
  uint32_t FProfesseur;
};

class TFabriqueProfesseurEssai : public IFabriqueSessionUtilisateurXML {
 public:
  std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine&, const Chaine&, const Chaine&) override {
    return std::make_unique<TSessionProfesseurEssai>(Registre, Professeur);
  }
  TGestionnaireRequetesHttp* Registre = nullptr;
  uint32_t Professeur = 0;
};

// One HTTP exchange on a blocking socket: the answer's body (by its
// Content-Length), empty when no whole answer came within 20 s.
std::string EchangerBloquant(uint16_t APort, const std::string& ARequete) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return {};
  timeval delai{20, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(APort);
  ::inet_pton(AF_INET, "127.0.0.1", &adresse.sin_addr);
  std::string recu;
  if (::connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0 &&
      ::send(s, ARequete.data(), ARequete.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(ARequete.size())) {
    char tampon[4096];
    for (;;) {
      const ssize_t n = ::recv(s, tampon, sizeof tampon, 0);
      if (n <= 0) break;
      recu.append(tampon, static_cast<size_t>(n));
      const size_t fin = recu.find("\r\n\r\n");
      if (fin == std::string::npos) continue;
      std::string entetes = recu.substr(0, fin);
      std::transform(entetes.begin(), entetes.end(), entetes.begin(), [](unsigned char c) { return std::tolower(c); });
      const size_t longueur = entetes.find("\r\ncontent-length:");
      if (longueur == std::string::npos) continue;
      const size_t taille = std::strtoul(entetes.c_str() + longueur + 17, nullptr, 10);
      if (recu.size() >= fin + 4 + taille) {
        recu = recu.substr(fin + 4, taille);
        ::close(s);
        return recu;
      }
    }
  }
  ::close(s);
  return {};
}

// One browser of the teachers' space, before any login: its session and its
// order numbers; parameters and answers in the light form under no key.
class TNavigateurEssai {
 public:
  explicit TNavigateurEssai(uint16_t APort) : FPort(APort) {}

  // One function call; the answer's clear XML, "ERREUR <answer>" for an
  // error answer, empty when nothing came. Any thread.
  std::string Appeler(const std::string& AFonction, const std::string& AParametre,
                      const std::string& AIDSaisie = std::string()) {
    const Chaine ordre = CrypterSelonGenreCryptage(DepuisUtf8(std::to_string(FOrdre + 1)), Chaine(), false, 1);
    char session[6];
    std::snprintf(session, sizeof session, "%05u", FSession);
    const std::string corps =
        "espace=1&session=" + std::to_string(FSession) +
        "&numeroordrecommunication=" + EncoderValeurFormulaire(VersUtf8(ordre)) + "&nomdefonction=" + AFonction +
        "&cryptage=AES&IDSaisie=" + EncoderValeurFormulaire(AIDSaisie) + "&parametre=" +
        EncoderValeurFormulaire(VersUtf8(CrypterSelonGenreCryptage(DepuisUtf8(AParametre), Chaine(), false, 3)));
    const std::string reponse =
        EchangerBloquant(FPort, "POST /appelfonctionz" + std::string(session) + "n" + VersUtf8(ordre) +
                                    "y HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                    "Content-Length: " +
                                    std::to_string(corps.size()) + "\r\n\r\n" + corps);
    const size_t separateur = reponse.find("__");
    const size_t esperluettes = reponse.find("&&");
    if (separateur == std::string::npos || esperluettes == std::string::npos) return {};
    const std::string xml =
        VersUtf8(DecrypterSelonGenreCryptage(DepuisUtf8(reponse.substr(esperluettes + 2)), Chaine(), false, 3));
    const uint32_t session0 = static_cast<uint32_t>(std::strtoul(reponse.c_str(), nullptr, 10));
    if (session0 == 0) return "ERREUR " + xml;
    FSession = session0;
    const std::string suivant = VersUtf8(DecrypterSelonGenreCryptage(
        DepuisUtf8(reponse.substr(separateur + 2, esperluettes - separateur - 2)), Chaine(), false, 1));
    FOrdre = static_cast<uint32_t>(std::strtoul(suivant.c_str(), nullptr, 10));
    return xml;
  }
  // The session the server gave, once a call was answered.
  uint32_t Session() const { return FSession; }

 private:
  uint16_t FPort;
  uint32_t FSession = 0;
  uint32_t FOrdre = 0;
};

// The id of "Traitement" in an answer; 0 when none.
uint32_t IdTraitement(const std::string& AReponse) {
  const size_t noeud = AReponse.find("<Traitement G=\"");
  return noeud == std::string::npos ? 0
                                    : static_cast<uint32_t>(std::strtoul(AReponse.c_str() + noeud + 15, nullptr, 10));
}

// The poll of the input AId, and its answer while the input is held.
std::string Suivi(uint32_t AId) {
  return "<TraitementEnCours><Traitement G=\"" + std::to_string(AId) + "\"/></TraitementEnCours>";
}
std::string EnAttente(uint32_t AId) {
  return "<TraitementEnCoursReponse><Traitement G=\"" + std::to_string(AId) + "\"/></TraitementEnCoursReponse>";
}

// Polls the input AId until it is no longer held, every 25 ms as a browser
// does; the first other answer. On the browser's thread.
std::string AttendreResultat(TNavigateurEssai& ANavigateur, uint32_t AId) {
  for (int essai = 0; essai < 400; ++essai) {
    const std::string reponse = ANavigateur.Appeler("TraitementEnCours", Suivi(AId));
    if (reponse != EnAttente(AId)) return reponse;
    std::this_thread::sleep_for(25ms);
  }
  return "(toujours en attente)";
}

class SaisieServeurPrincipalSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    // What the program declares at start, so that the results and documents
    // of the inputs cross the link by class name.
    DeclarerResultatsSaisieHttp();
    DeclarerDictionnaireFlux();
    FConnexion.Connecter(ConnexionServeurSimule::PreparerBaseCliente(FNetBase));
    if (HasFatalFailure()) return;
    FConnexion.RecupererListePropre();
    // The published base's list of the main server's services, as the web
    // server's base instanciator makes it.
    FNetBase->SetProxiesClients(
        new TProxiesServicesDistantsServeurHttpVLM(FConnexion.Interlocuteur.get(), FBase.Base, FNetBase));
    FProfesseur = FBase.Professeur(u"Saisie");
    FIdentProfesseur = FBase->XiProfesseur()->GetIdentDeNumero(FProfesseur);
    DeclarerPages();
    FRegistre = std::make_unique<TGestionnaireRequetesHttp>(FBase.Base, nullptr, false);
    FFabrique.Registre = FRegistre.get();
    FFabrique.Professeur = FProfesseur;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IInterface>(FPublication->CommeInterface()));
    TServicesEchangeWeb& services = ServicesEchangeWeb();
    services.AnalyseRequeteXML = &FTable;
    FServeur = std::make_unique<ServeurTraitementsEssai>();
    FServeur->Serveur.EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
        &FTable, &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
    FServeur->Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"appelfonction", new TTraitementRequeteAppelFonction);
    FServeur->Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"erreursurpost", new TTraitementRequeteErreurSurPost);
    TSaisieClientLeger::Demarrer();
  }
  void TearDown() override {
    // The input thread ends before the base and the link it calls go.
    TSaisieClientLeger::Finaliser();
    TraiterMessagesJusqua([] { return false; }, 50ms);
    FServeur.reset();
    ServicesEchangeWeb() = TServicesEchangeWeb();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    FRegistre.reset();
    if (FConnexion.Interlocuteur) FConnexion.DeconnecterBaseCliente(FNetBase);
  }

  // Runs AFonction on a thread of its own while the main thread runs the
  // loop; its result.
  std::string SurThreadClient(const std::function<std::string()>& AFonction) {
    std::atomic<bool> fini{false};
    std::string resultat;
    std::thread client([&] {
      resultat = AFonction();
      fini = true;
      ReveillerThreadPrincipal();
    });
    TraiterMessagesJusqua([&] { return fini.load(); }, 60s);
    client.join();
    return resultat;
  }
  std::string Appeler(TNavigateurEssai& ANavigateur, const std::string& AFonction, const std::string& AParametre,
                      const std::string& AIDSaisie = std::string()) {
    return SurThreadClient([&] { return ANavigateur.Appeler(AFonction, AParametre, AIDSaisie); });
  }
  // Polls the input AId until it is no longer held; the first other answer.
  std::string Resultat(TNavigateurEssai& ANavigateur, uint32_t AId) {
    return SurThreadClient([&] { return AttendreResultat(ANavigateur, AId); });
  }
  uint16_t Port() const { return FServeur->Port(); }
  std::string Serveur(const std::string& ACommande) { return FConnexion.Serveur.Commande(ACommande); }

  ConnexionServeurSimule::TConnexionServeurSimule FConnexion;
  TBaseCouranteEssai FBase{0, true};
  TNetBase* FNetBase = ListeNetBases::ListeNetBases()->GetNetBase(0);
  TJournalSaisieEnMemoire FJournal;
  uint32_t FProfesseur = 0;
  uint32_t FIdentProfesseur = 0;
  std::unique_ptr<TGestionnaireRequetesHttp> FRegistre;
  TFabriqueProfesseurEssai FFabrique;
  Objet_AnalyseRequeteXML FTable{&FFabrique};
  IPtr<TPublicationSaisie> FPublication{new TPublicationSaisie};
  std::unique_ptr<ServeurTraitementsEssai> FServeur;
};

}  // namespace

TEST_F(SaisieServeurPrincipalSimule, ResultatsDuServiceAuSuiviDuNavigateur) {
  TNavigateurEssai navigateur(Port());
  const struct {
    const char* Commande;
    const char* Attendu;
  } cas[] = {
      {"saisie succes", "<TraitementEnCoursReponse><MessageSucces/></TraitementEnCoursReponse>"},
      {"saisie annulation", "<TraitementEnCoursReponse><MessageAnnulation/></TraitementEnCoursReponse>"},
      {"saisie erreur", "<TraitementEnCoursReponse><MessageErreur/></TraitementEnCoursReponse>"},
      {"saisie critique", "<TraitementEnCoursReponse><MessageErreur/></TraitementEnCoursReponse>"},
      {"saisie exception", "<TraitementEnCoursReponse><MessageErreur/></TraitementEnCoursReponse>"},
  };
  uint32_t precedent = 0;
  for (const auto& c : cas) {
    ASSERT_EQ(Serveur(c.Commande), "OK");
    // The browser names another space and another teacher: the input goes
    // signed by the session.
    const std::string reponse = Appeler(navigateur, "SaisieNotes",
                                        "<SaisieNotes><Espace G=\"2\"/><_Signature_><Utilisateur G=\"5\" N=\"999\"/>"
                                        "</_Signature_><Note>12,5</Note></SaisieNotes>",
                                        "notes");
    const uint32_t id = IdTraitement(reponse);
    ASSERT_NE(id, 0u) << c.Commande << ": " << reponse;
    EXPECT_EQ(reponse, "<SaisieNotesReponse><Traitement G=\"" + std::to_string(id) + "\"/></SaisieNotesReponse>");
    EXPECT_GT(id, precedent);
    precedent = id;
    EXPECT_EQ(Resultat(navigateur, id), c.Attendu) << c.Commande;
    // Collected once.
    EXPECT_EQ(Appeler(navigateur, "TraitementEnCours", Suivi(id)), "<TraitementEnCoursReponse/>") << c.Commande;
    const std::string recue = FConnexion.Serveur.AttendreLigne("SAISIE");
    EXPECT_NE(recue.find("<Note>12,5</Note><Saisie G=\"2\"/><Espace G=\"1\"/>"), std::string::npos) << recue;
    EXPECT_NE(recue.find("<_Signature_><Utilisateur G=\"3\" N=\"" + std::to_string(FIdentProfesseur) + "\""),
              std::string::npos)
        << recue;
    EXPECT_EQ(recue.find("<Espace G=\"2\"/>"), std::string::npos) << recue;
    EXPECT_NE(recue.find(" flux="), std::string::npos) << recue;
  }
  // The critical error and the service's failure are journalled with the input.
  const std::string critique = FJournal.Ligne("[Erreur Critique] Saisie impossible");
  EXPECT_EQ(
      critique.rfind("TraiterSaisie> [Erreur Critique] ResultatSaisieHttp [Erreur Critique] Saisie impossible;\r\n", 0),
      0u)
      << critique;
  EXPECT_NE(critique.find("<Note>12,5</Note>"), std::string::npos) << critique;
  const std::string panne = FJournal.Ligne("Panne simulée du service de saisie");
  EXPECT_EQ(panne.rfind("TraiterSaisie> [Erreur] ", 0), 0u) << panne;
  EXPECT_NE(panne.find("Panne simulée du service de saisie;\r\n"), std::string::npos) << panne;
  EXPECT_NE(panne.find("<Note>12,5</Note>"), std::string::npos) << panne;
}

TEST_F(SaisieServeurPrincipalSimule, ServiceDeSaisieAbsentDeLaListe) {
  // The main server's list for client bases, without its input service.
  FNetBase->SetProxiesClients(new TListeProxiesServicesInvocables());
  TNavigateurEssai navigateur(Port());
  const uint32_t id = IdTraitement(Appeler(navigateur, "SaisieNotes", "<SaisieNotes/>", "notes"));
  ASSERT_NE(id, 0u);
  EXPECT_EQ(Resultat(navigateur, id), "<TraitementEnCoursReponse><MessageErreur/></TraitementEnCoursReponse>");
  const std::string ligne = FJournal.Ligne("Service non recensé");
  EXPECT_EQ(ligne.rfind("TraiterSaisie> [Erreur] ", 0), 0u) << ligne;
  EXPECT_NE(ligne.find("; Service non recensé {68671271-8CDE-40F5-AE28-FCF74AC2642C};\r\n"), std::string::npos)
      << ligne;
  EXPECT_NE(ligne.find("<Saisie G=\"2\"/>"), std::string::npos) << ligne;
  EXPECT_EQ(FConnexion.Serveur.AttendreLigne("SAISIE", 200ms), "");
}

TEST_F(SaisieServeurPrincipalSimule, DocumentSousSonIdentifiant) {
  TFluxSerialisable piece;
  const std::string octets(1234, 'x');
  piece.Write(octets.data(), static_cast<int32_t>(octets.size()));
  TNavigateurEssai navigateur(Port());
  // The document is the session's own, as its upload makes it.
  Appeler(navigateur, "TraitementEnCours", Suivi(0));
  ASSERT_NE(navigateur.Session(), 0u);
  ASSERT_EQ(TSaisieClientLeger::Buffer()->AjouterStream(u"cdt-7", u"piece-jointe.pdf", &piece, false,
                                                         navigateur.Session()),
            RER_OK);
  const uint32_t id = IdTraitement(
      Appeler(navigateur, "SaisieCahierDeTextes", "<SaisieCahierDeTextes><Contenu/></SaisieCahierDeTextes>", "cdt-7"));
  ASSERT_NE(id, 0u);
  EXPECT_EQ(Resultat(navigateur, id), "<TraitementEnCoursReponse><MessageSucces/></TraitementEnCoursReponse>");
  const std::string recue = FConnexion.Serveur.AttendreLigne("SAISIE");
  EXPECT_NE(recue.find("<Saisie G=\"6\"/>"), std::string::npos) << recue;
  EXPECT_EQ(recue.substr(recue.rfind(" flux=")), " flux=piece-jointe.pdf:1234");
}

// While the main server works on the input, the browser polls it and another
// browser calls: each answer comes at once, and the input is still held. A
// main loop blocked by the call would answer only once the input is done.
//
// The whole browser side runs on one thread while the main thread runs the
// loop from start to end. The input service is called from the main loop, and
// its wait for the main server's answer runs the loop again inside that call:
// a test body that went back to the main thread between two exchanges could
// be kept there, under the call, until the input is done, and would then poll
// a finished input.
TEST_F(SaisieServeurPrincipalSimule, LeServeurDesEspacesRepondPendantUnLongTraitement) {
  // The delay leaves seconds of margin past the half-second wait below, so
  // that a loaded machine still polls while the input is held.
  ASSERT_EQ(Serveur("saisie delai 5000"), "OK");
  TNavigateurEssai navigateur(Port());
  const auto debut = std::chrono::steady_clock::now();
  uint32_t id = 0;
  bool enCours = false;
  std::string suivi, autre, resultat;
  std::chrono::milliseconds dureeSuivi{0}, dureeAutre{0};
  SurThreadClient([&] {
    id = IdTraitement(navigateur.Appeler("SaisieNotes", "<SaisieNotes/>", "notes"));
    if (id == 0) return std::string();
    // Until the input thread has taken it. (The ring hands an input's result
    // to the first asker once the input is done: an input done already here
    // was never held, and the test fails on the poll below all the same.)
    THttpBufferSaisieClientLeger* anneau = TSaisieClientLeger::Buffer();
    uint32_t position = 0;
    IPtr<ITraitementReponseSaisie> reponse;
    while (anneau->UneRequeteSaisiesEstEnAttente(id, position, enCours, reponse) && !enCours)
      std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(500ms);
    auto t = std::chrono::steady_clock::now();
    suivi = navigateur.Appeler("TraitementEnCours", Suivi(id));
    dureeSuivi = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t);
    TNavigateurEssai second(Port());
    t = std::chrono::steady_clock::now();
    autre = second.Appeler("TraitementEnCours", Suivi(id + 1000));
    dureeAutre = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t);
    resultat = AttendreResultat(navigateur, id);
    return std::string();
  });
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(enCours);
  EXPECT_EQ(suivi, EnAttente(id));
  EXPECT_LT(dureeSuivi.count(), 1000);
  EXPECT_EQ(autre, "<TraitementEnCoursReponse/>");
  EXPECT_LT(dureeAutre.count(), 1000);
  EXPECT_EQ(resultat, "<TraitementEnCoursReponse><MessageSucces/></TraitementEnCoursReponse>");
  EXPECT_GE(std::chrono::steady_clock::now() - debut, 5000ms);
}

}  // namespace SaisieServeurPrincipalSimuleTest
