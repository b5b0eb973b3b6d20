// The space pages built on the request threads: browsers of the generated
// school's pupil and guardian, each from a thread of its own, ask the
// report card and two weeks of the timetable over HTTP from the space
// server, which builds them side by side on its own threads while the main
// thread changes the base between them. Every answer must be whole and the
// one a lone browser gets for the base as it stood.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/VerrouBase.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "pages/tests/DocumentsEleveEssai.h"
#include "pages/tests/PagesEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "web/AnalyseRequeteXML.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/tests/NavigateurSessionsEssai.h"
#include "web/tests/PublicationEspacesEssai.h"

namespace PagesSurPlusieursFilsTest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kFils = 4;
constexpr int kNavigateurs = 6;
constexpr int kAppelsParNavigateur = 12;
constexpr auto kDelai = 300s;

const GenerateurBaseScolaire::TCompteEssai& Compte(const char* ACas) {
  for (const GenerateurBaseScolaire::TCompteEssai& compte : GenerateurBaseScolaire::ComptesEssai())
    if (std::string(compte.Cas) == ACas) return compte;
  throw std::runtime_error(std::string("compte d'essai inconnu: ") + ACas);
}

// One POST to 127.0.0.1:APort on a blocking socket, from any thread: the
// body of the answer, read to the connection's end (empty when none came).
std::string PosterBloquant(uint16_t APort, const std::string& AChemin, const std::string& ACorps) {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  if (sock < 0) return std::string();
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_port = htons(APort);
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A server that never answers fails the test instead of holding it.
  timeval attente{120, 0};
  ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &attente, sizeof attente);
  std::string recu;
  if (::connect(sock, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) == 0) {
    const std::string requete = "POST " + AChemin +
                                " HTTP/1.1\r\nHost: ecole.example\r\nContent-Type: application/x-www-form-urlencoded"
                                "\r\nContent-Length: " +
                                std::to_string(ACorps.size()) + "\r\n\r\n" + ACorps;
    size_t envoye = 0;
    while (envoye < requete.size()) {
      const ssize_t n = ::send(sock, requete.data() + envoye, requete.size() - envoye, MSG_NOSIGNAL);
      if (n <= 0) break;
      envoye += static_cast<size_t>(n);
    }
    char tampon[65536];
    for (;;) {
      const ssize_t n = ::recv(sock, tampon, sizeof tampon, 0);
      if (n <= 0) break;
      recu.append(tampon, static_cast<size_t>(n));
    }
  }
  ::close(sock);
  const size_t fin = recu.find("\r\n\r\n");
  return fin == std::string::npos ? std::string() : recu.substr(fin + 4);
}

// The time the page took to build is the only part of an answer that
// differs between two asks.
std::string SansChrono(const Chaine& AReponse) {
  static const std::regex kChrono("<Chrono[^>]*>[^<]*</Chrono>|<Chrono[^>]*/>");
  return std::regex_replace(VersUtf8(AReponse), kChrono, "");
}

class PagesSurPlusieursFils : public ::testing::Test {
 protected:
  void SetUp() override {
    Courante = std::make_unique<PagesEssai::TBaseEssaiCourante>();
    Publication->Active = true;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IInterface>(Publication->CommeInterface()));
    Fabrique = std::make_unique<TFabriqueSessionUtilisateurXML>([]() { return &PagesEssai::Registre(); });
    Table = std::make_unique<Objet_AnalyseRequeteXML>(Fabrique.get());
    TServicesEchangeWeb& services = ServicesEchangeWeb();
    services.AnalyseRequeteXML = Table.get();
    services.BlackList = &BlackList;
    Dossier = fs::temp_directory_path() / ("PagesSurPlusieursFilsTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    TypeContexteServeurHttpViramel contexte;
    contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Serveur = std::make_unique<TServeurHttpViramel>(contexte);
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
        Table.get(), &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
    // The server's own request threads, made as it starts listening.
    Serveur->NombreFilsRequetes = kFils;
    Serveur->Demarrer();
    ASSERT_NE(Serveur->FilsRequetes, nullptr);
  }
  void TearDown() override {
    // The server's threads end with it, before the table they serve.
    Serveur.reset();
    fs::remove_all(Dossier);
    ServicesEchangeWeb() = TServicesEchangeWeb();
    Table.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    Courante.reset();
  }

  // The browser of an account of the generated school in its space,
  // logged in through the table, its calls then going over HTTP to the
  // space server, as the web client makes them.
  std::unique_ptr<TNavigateurSessionsEssai> Connecter(const char* ACas, TypeGenreEspace AEspace) {
    const GenerateurBaseScolaire::TCompteEssai& compte = Compte(ACas);
    auto navigateur = std::make_unique<TNavigateurSessionsEssai>(
        TNavigateurSessionsEssai{*Table, 0, 0, Chaine(), HttpErreurRequete_Aucune});
    navigateur->Connecter(AEspace, compte.Login, compte.MotDePasse);
    EXPECT_TRUE(navigateur->Connecte()) << ACas;
    TNavigateurSessionsEssai* nav = navigateur.get();
    const uint16_t port = Serveur->PortEcoute();
    nav->Transport = [nav, port, AEspace](const Chaine& AFonction, const Chaine& AOrdre, const Chaine& AParametre,
                                          const Chaine& AIDSaisie) {
      char session[6];
      std::snprintf(session, sizeof session, "%05u", nav->Session);
      const std::string corps = "espace=" + std::to_string(AEspace) + "&session=" + std::to_string(nav->Session) +
                                "&numeroordrecommunication=" + EncoderValeurFormulaire(VersUtf8(AOrdre)) +
                                "&nomdefonction=" + VersUtf8(AFonction) +
                                "&cryptage=HEXA&IDSaisie=" + EncoderValeurFormulaire(VersUtf8(AIDSaisie)) +
                                "&parametre=" + EncoderValeurFormulaire(VersUtf8(AParametre));
      return DepuisUtf8(
          PosterBloquant(port, "/appelfonctionz" + std::string(session) + "n" + VersUtf8(AOrdre) + "y", corps));
    };
    return navigateur;
  }

  IPtr<TPublicationEspacesEssai> Publication{new TPublicationEspacesEssai};
  std::unique_ptr<PagesEssai::TBaseEssaiCourante> Courante;
  std::unique_ptr<TFabriqueSessionUtilisateurXML> Fabrique;
  std::unique_ptr<Objet_AnalyseRequeteXML> Table;
  TBlackListNavigateurEssai BlackList;
  fs::path Dossier;
  std::unique_ptr<TServeurHttpViramel> Serveur;
};

// What the space server's request threads must pass, here and under
// scripts/tests-tsan --pages: the pages' builders read the base without
// writing anything they share (a table's cursor and its scratch records,
// its indexes' lazy work, the current base and grading period, the current
// teacher, the averages' memo).
TEST_F(PagesSurPlusieursFils, BulletinEtEmploiDuTempsPendantDesModificationsDeLaBase) {
  const uint32_t eleve = DocumentsEleveEssai::ElevesEssai().Eleve;
  const Chaine parametresBulletin =
      DocumentsEleveEssai::Parametres(eleve, DocumentsEleveEssai::IdentTrimestre(pnTrimestre1), 2);
  const auto emploiDuTemps = [&](uint32_t ASemaine) {
    return u"<PageEmploiDuTemps><_Signature_><Onglet G=\"" + IntToStr(Onglet_EmploiDuTemps) +
           u"\"/></_Signature_><Ressource G=\"4\" N=\"" + UIntToStr(eleve) + u"\"/><NumeroSemaine T=\"1\">" +
           UIntToStr(ASemaine) + u"</NumeroSemaine></PageEmploiDuTemps>";
  };
  // A page a browser asks over and over, with the answers a lone browser
  // gets for it in each state of the base the main thread switches between.
  struct TPageEssai {
    const char16_t* Fonction;
    Chaine Requete;
    std::string Avant;
    std::string Sans;
  };
  std::vector<TPageEssai> pagesEleve = {
      {u"PageBulletins",
       u"<PageBulletins><_Signature_><Onglet G=\"" + IntToStr(Onglet_Bulletin) + u"\"/></_Signature_>" +
           parametresBulletin + u"</PageBulletins>",
       {},
       {}},
      {u"PageEmploiDuTemps", emploiDuTemps(PagesEssai::kSemaineEssai), {}, {}},
      {u"PageEmploiDuTemps", emploiDuTemps(PagesEssai::kSemaineEssai + 1), {}, {}},
  };
  // The guardian's view of his child's report card names the child.
  std::vector<TPageEssai> pagesParent = {
      {u"PageBulletins", u"<PageBulletins><_Signature_><Onglet G=\"" + IntToStr(Onglet_Bulletin) +
                             u"\"/><Membre G=\"4\" N=\"" + UIntToStr(eleve) + u"\"/></_Signature_>" +
                             parametresBulletin + u"</PageBulletins>",
       {},
       {}},
  };
  // The change the main thread makes meanwhile: the report card's layout
  // shows its absences' summary or not.
  TXiBulletin& bulletins = *PagesEssai::Base().XiBulletin();
  const uint32_t modele = DocumentsEleveEssai::NumeroBulletinEssai();
  ASSERT_NE(modele, 0u);
  TypeBulletin avant;
  bulletins.LireArticle(modele, avant);
  TypeBulletin sans = avant;
  sans.AfficherAbsences_Pied = !avant.AfficherAbsences_Pied;
  const auto changer = [&](bool AAvant) {
    TypeBulletin ligne = AAvant ? avant : sans;
    const TGardeEcritureBase ecriture;
    ASSERT_TRUE(bulletins.Modifier(modele, ligne));
  };

  // Four pupils' browsers and two guardians', each from a thread of its
  // own; the answers of a lone browser, in place, for both states of the
  // base.
  struct TNavigateurEssai {
    std::unique_ptr<TNavigateurSessionsEssai> Session;
    const std::vector<TPageEssai>* Pages;
  };
  std::vector<TNavigateurEssai> navigateurs;
  for (int i = 0; i < kNavigateurs; ++i) {
    const bool parent = i % 3 == 2;
    navigateurs.push_back({parent ? Connecter("parent", Espace_Parent) : Connecter("eleve", Espace_Eleve),
                           parent ? &pagesParent : &pagesEleve});
  }
  const auto references = [&](const char* ACas, TypeGenreEspace AEspace, std::vector<TPageEssai>& APages) {
    TNavigateurSessionsEssai reference{*Table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    reference.Connecter(AEspace, Compte(ACas).Login, Compte(ACas).MotDePasse);
    ASSERT_TRUE(reference.Connecte()) << ACas;
    for (TPageEssai& page : APages) page.Avant = SansChrono(reference.Appeler(page.Fonction, page.Requete));
    changer(false);
    for (TPageEssai& page : APages) page.Sans = SansChrono(reference.Appeler(page.Fonction, page.Requete));
    changer(true);
    for (const TPageEssai& page : APages)
      ASSERT_NE(page.Avant.find("<" + VersUtf8(page.Fonction) + "Reponse"), std::string::npos)
          << ACas << " " << page.Avant.substr(0, 300);
  };
  references("eleve", Espace_Eleve, pagesEleve);
  references("parent", Espace_Parent, pagesParent);
  ASSERT_NE(pagesEleve[0].Avant, pagesEleve[0].Sans);
  ASSERT_NE(pagesParent[0].Avant, pagesParent[0].Sans);
  ASSERT_NE(pagesEleve[1].Avant, pagesEleve[2].Avant);

  std::atomic<int> finis{0};
  std::atomic<int> appels{0};
  std::mutex verrou;
  std::vector<std::string> ecarts;
  std::vector<std::thread> clients;
  for (int i = 0; i < kNavigateurs; ++i) {
    clients.emplace_back([&, i] {
      TNavigateurEssai& navigateur = navigateurs[static_cast<size_t>(i)];
      for (int n = 0; n < kAppelsParNavigateur; ++n) {
        const TPageEssai& page = (*navigateur.Pages)[static_cast<size_t>(n + i) % navigateur.Pages->size()];
        const std::string recu = SansChrono(navigateur.Session->Appeler(page.Fonction, page.Requete));
        ++appels;
        // The main thread checks its counts only when its loop wakes: after
        // the last answer nothing else would wake it before the deadline.
        ReveillerThreadPrincipal();
        if (recu != page.Avant && recu != page.Sans) {
          const std::lock_guard<std::mutex> garde(verrou);
          ecarts.push_back("navigateur " + std::to_string(i) + ", appel " + std::to_string(n) + ": " +
                           recu.substr(0, 300));
        }
      }
      ++finis;
      ReveillerThreadPrincipal();
    });
  }
  // The main thread serves the connections and changes the base between
  // them, as the main server's changes come in.
  int changements = 0;
  const bool termines = TraiterMessagesJusqua(
      [&] {
        if (appels.load() > changements * 4) changer(++changements % 2 == 0);
        return finis.load() == kNavigateurs;
      },
      std::chrono::duration_cast<std::chrono::milliseconds>(kDelai));
  for (std::thread& client : clients) client.join();
  changer(true);
  ASSERT_TRUE(termines);
  EXPECT_GT(changements, 2);
  const std::lock_guard<std::mutex> garde(verrou);
  EXPECT_TRUE(ecarts.empty()) << ecarts.size() << " answers differ; first: " << ecarts.front();
}

}  // namespace PagesSurPlusieursFilsTest
