#include "web/AppelsFonctionSurFils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/AiguilleurHttp.h"
#include "http/FilsRequetesHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/ServicesEchangeWeb.h"
#include "web/TraitementRequeteAppelFonction.h"
#include "web/tests/NavigateurSessionsEssai.h"
#include "web/tests/PublicationEspacesEssai.h"

namespace AppelsFonctionSurFilsTest {

using namespace std::chrono_literals;
constexpr auto kDelai = 20s;

// Where the user parts ran, and the gate the slow page waits at.
struct TTemoinsEssai {
  std::mutex Verrou;
  std::condition_variable Condition;
  bool PorteOuverte = false;
  int PagesLentesEntrees = 0;
  // The functions served, in the order they ran, each with whether it ran
  // off the main thread.
  std::vector<std::pair<std::string, bool>> Servies;
  // A session's user part entered while another call of it was running.
  std::atomic<bool> Chevauchement{false};
  std::thread::id Principal = std::this_thread::get_id();
};

// A user part authenticated from its first request: it echoes the function
// and its parameter; "PageLente" waits at the gate. Page requests are those
// whose name starts with "Page".
class TSessionUtilisateurTemoin : public ISessionUtilisateurXML {
 public:
  explicit TSessionUtilisateurTemoin(TTemoinsEssai& ATemoins) : FTemoins(ATemoins) {}
  void Execute(typeEvenementAccesSurSite& AEvenement, const Chaine& ANomFonction, Chaine& AReponse,
               const TCallBackChiffrementUrl&, TypeHttpErreurRequete&, const Chaine&, bool, const Chaine&,
               const Chaine& AParametre) override {
    if (FEnCours.exchange(true)) FTemoins.Chevauchement = true;
    AEvenement = E_A_AccesSurPagePriveAutorise;
    if (ANomFonction == u"PageLente") {
      std::unique_lock<std::mutex> garde(FTemoins.Verrou);
      ++FTemoins.PagesLentesEntrees;
      FTemoins.Condition.notify_all();
      // The main thread may wait for it in its loop (AttendrePagesLentes).
      ReveillerThreadPrincipal();
      FTemoins.Condition.wait_for(garde, kDelai, [this] { return FTemoins.PorteOuverte; });
    }
    {
      const std::lock_guard<std::mutex> garde(FTemoins.Verrou);
      FTemoins.Servies.emplace_back(VersUtf8(ANomFonction), std::this_thread::get_id() != FTemoins.Principal);
    }
    AReponse = u"<R f=\"" + ANomFonction + u"\">" + AParametre + u"</R>";
    // The base the page is built on.
    if (ANomFonction == u"PageBase") AReponse = u"<R base=\"" + IntToStr(Stockage::BaseCourante) + u"\"/>";
    FEnCours = false;
  }
  bool ServiableSurFil(const Chaine& ANomFonction) const override { return ANomFonction.rfind(u"Page", 0) == 0; }
  bool EstAuthentifie() const override { return true; }
  TypeGenreEspace GenreEspace() const override { return Espace_Eleve; }
  bool TransfertEnCours() const override { return false; }
  uint32_t RenvoyerNumeroAccesUtilisateur() const override { return 0; }
  uint32_t IdentAccesUtilisateur() const override { return 0; }
  uint32_t NombreChangementOnglet() const override { return 1; }
  bool LaSessionUtilisateurAExpire() const override { return false; }
  void ProvoquerExpiration() override {}
  Chaine RenvoyerNomEspace() const override { return Chaine(); }
  Chaine RenvoyerNomUtilisateur() const override { return Chaine(); }
  uint32_t DeChiffrementNumeroRessource(const Chaine&, TypeHttpErreurRequete&) override { return 0; }

 private:
  TTemoinsEssai& FTemoins;
  std::atomic<bool> FEnCours{false};
};

class TFabriqueTemoin : public IFabriqueSessionUtilisateurXML {
 public:
  explicit TFabriqueTemoin(TTemoinsEssai& ATemoins) : FTemoins(ATemoins) {}
  std::unique_ptr<ISessionUtilisateurXML> Creer(const Chaine&, const Chaine&, const Chaine&) override {
    return std::make_unique<TSessionUtilisateurTemoin>(FTemoins);
  }

 private:
  TTemoinsEssai& FTemoins;
};

class AppelsFonctionSurFils : public ::testing::Test {
 protected:
  void SetUp() override {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionPublicationServeurHttp::IID,
                                                       IPtr<IInterface>(Publication->CommeInterface()));
    TServicesEchangeWeb& services = ServicesEchangeWeb();
    services.AnalyseRequeteXML = &Table;
    services.BlackList = &BlackList;
    Serveur.Serveur.EvenementPost = TMkServeurHttp::TEvenementCheminHttp(
        &Table, &Objet_AnalyseRequeteXML::SurEvenementPostSurCommunicationAvecServeur);
    Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"appelfonction", new TTraitementRequeteAppelFonction);
    Serveur.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Post, u"erreursurpost", new TTraitementRequeteErreurSurPost);
    Serveur.Serveur.FilsRequetes = &Fils;
  }
  void TearDown() override {
    {
      const std::lock_guard<std::mutex> garde(Temoins.Verrou);
      Temoins.PorteOuverte = true;
    }
    Temoins.Condition.notify_all();
    Fils.Arreter();
    ServicesEchangeWeb() = TServicesEchangeWeb();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
  }

  // A browser past its first request, whose later calls are under the
  // session's key.
  TNavigateurSessionsEssai Ouvrir() {
    TNavigateurSessionsEssai navigateur{Table, 0, 0, Chaine(), HttpErreurRequete_Aucune};
    navigateur.Appeler(u"FonctionParametres", u"<FonctionParametres/>");
    EXPECT_NE(navigateur.Session, 0u);
    navigateur.Cle = Table.Session(navigateur.Session).CleAES();
    return navigateur;
  }
  // A call of the browser over HTTP with the order number AOrdre, sent now;
  // the client reads its answer later.
  std::unique_ptr<TClientHttpEssai> Envoyer(const TNavigateurSessionsEssai& ANavigateur, const std::string& AFonction,
                                            uint32_t AOrdre) {
    const Chaine ordre = CrypterSelonGenreCryptage(UIntToStr(AOrdre), ANavigateur.Cle, false, GenreCryptage_AES);
    const Chaine parametre =
        CrypterSelonGenreCryptage(u"<" + DepuisUtf8(AFonction) + u"/>", ANavigateur.Cle, false, GenreCryptage_Leger);
    char session[6];
    std::snprintf(session, sizeof session, "%05u", ANavigateur.Session);
    const std::string corps = "espace=3&session=" + std::to_string(ANavigateur.Session) +
                              "&numeroordrecommunication=" + EncoderValeurFormulaire(VersUtf8(ordre)) +
                              "&nomdefonction=" + AFonction + "&cryptage=HEXA&parametre=" +
                              EncoderValeurFormulaire(VersUtf8(parametre));
    auto client = std::make_unique<TClientHttpEssai>(Serveur.Port());
    client->Envoyer("POST /appelfonctionz" + std::string(session) + "n" + VersUtf8(ordre) +
                    "y HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(corps.size()) + "\r\n\r\n" + corps);
    return client;
  }
  // The clear body of an answer; empty for an error answer.
  static std::string Clair(TNavigateurSessionsEssai& ANavigateur, TClientHttpEssai& AClient) {
    const std::string reponse = AClient.Reponse();
    const size_t corps = reponse.find("\r\n\r\n");
    if (corps == std::string::npos) return std::string();
    ANavigateur.Erreur = HttpErreurRequete_Aucune;
    return VersUtf8(ANavigateur.LireReponse(DepuisUtf8(reponse.substr(corps + 4))));
  }
  bool AttendrePagesLentes(int ANombre) {
    return TraiterMessagesJusqua(
        [&] {
          const std::lock_guard<std::mutex> garde(Temoins.Verrou);
          return Temoins.PagesLentesEntrees >= ANombre;
        },
        kDelai);
  }
  void OuvrirLaPorte() {
    {
      const std::lock_guard<std::mutex> garde(Temoins.Verrou);
      Temoins.PorteOuverte = true;
    }
    Temoins.Condition.notify_all();
  }

  TTemoinsEssai Temoins;
  IPtr<TPublicationEspacesEssai> Publication{new TPublicationEspacesEssai};
  TBlackListNavigateurEssai BlackList;
  TFabriqueTemoin Fabrique{Temoins};
  Objet_AnalyseRequeteXML Table{&Fabrique};
  ServeurTraitementsEssai Serveur;
  TFilsRequetesHttp Fils{4, 64};
};

// A page is built on a request thread; the session's next call, an input
// sent before the page's answer came, waits for it and is served after it
// on the main thread; the answers are the session's in their order.
TEST_F(AppelsFonctionSurFils, LesAppelsDUneSessionUnALaFoisDansLeurOrdre) {
  TNavigateurSessionsEssai navigateur = Ouvrir();
  const uint32_t ordre = navigateur.Ordre;
  auto page = Envoyer(navigateur, "PageLente", ordre + 1);
  ASSERT_TRUE(AttendrePagesLentes(1));
  auto saisie = Envoyer(navigateur, "SaisieNote", ordre + 3);
  EXPECT_TRUE(saisie->Silencieux());
  OuvrirLaPorte();
  EXPECT_EQ(Clair(navigateur, *page), "<R f=\"PageLente\"><PageLente/></R>");
  EXPECT_EQ(navigateur.Ordre, ordre + 2);
  EXPECT_EQ(Clair(navigateur, *saisie), "<R f=\"SaisieNote\"><SaisieNote/></R>");
  EXPECT_EQ(navigateur.Ordre, ordre + 4);
  const std::lock_guard<std::mutex> garde(Temoins.Verrou);
  ASSERT_EQ(Temoins.Servies.size(), 3u);
  EXPECT_EQ(Temoins.Servies[1], (std::pair<std::string, bool>{"PageLente", true}));
  EXPECT_EQ(Temoins.Servies[2], (std::pair<std::string, bool>{"SaisieNote", false}));
  EXPECT_FALSE(Temoins.Chevauchement.load());
}

// A page built on a request thread works on the base the main thread worked
// on when it handed the page over, whatever base the thread worked on before.
TEST_F(AppelsFonctionSurFils, LaPageTravailleSurLaBaseDuFilQuiLaConfie) {
  TNavigateurSessionsEssai navigateur = Ouvrir();
  for (const int32_t base : {3, 0, 5}) {
    const Stockage::TGardeBaseCourante garde(base);
    auto page = Envoyer(navigateur, "PageBase", navigateur.Ordre + 1);
    EXPECT_EQ(Clair(navigateur, *page), "<R base=\"" + std::to_string(base) + "\"/>") << base;
  }
  const std::lock_guard<std::mutex> garde(Temoins.Verrou);
  ASSERT_EQ(Temoins.Servies.size(), 4u);
  for (size_t i = 1; i < Temoins.Servies.size(); ++i)
    EXPECT_EQ(Temoins.Servies[i], (std::pair<std::string, bool>{"PageBase", true})) << i;
}

// The pages of other sessions are built while one session's slow page
// waits; a spent order number is refused as in place.
TEST_F(AppelsFonctionSurFils, LesSessionsSontServiesCoteACote) {
  TNavigateurSessionsEssai lente = Ouvrir();
  auto page = Envoyer(lente, "PageLente", lente.Ordre + 1);
  ASSERT_TRUE(AttendrePagesLentes(1));
  // The same number again: spent when the slow page was taken, its secured
  // path is refused before the session is reached, as in place.
  auto rejouee = Envoyer(lente, "PageRapide", lente.Ordre + 1);
  for (int i = 0; i < 3; ++i) {
    TNavigateurSessionsEssai autre = Ouvrir();
    auto rapide = Envoyer(autre, "PageRapide", autre.Ordre + 1);
    EXPECT_EQ(Clair(autre, *rapide), "<R f=\"PageRapide\"><PageRapide/></R>") << i;
  }
  EXPECT_TRUE(page->Silencieux());
  OuvrirLaPorte();
  EXPECT_EQ(Clair(lente, *page), "<R f=\"PageLente\"><PageLente/></R>");
  EXPECT_EQ(Clair(lente, *rejouee), "");
  EXPECT_EQ(lente.Erreur, HttpErreurRequete_PageExpiree_2);
  EXPECT_FALSE(Temoins.Chevauchement.load());
}

// The slots made afresh (a new base) while a page waits for its thread:
// the page answers that it expired, as a free slot does.
TEST_F(AppelsFonctionSurFils, SessionsRefaitesAvantLaPage) {
  TFilsRequetesHttp unFil(1, 8);
  Serveur.Serveur.FilsRequetes = &unFil;
  TNavigateurSessionsEssai navigateur = Ouvrir();
  // The one thread is kept busy, outside the base, until the slots are
  // made afresh.
  std::mutex verrou;
  std::condition_variable condition;
  bool occupe = false;
  bool liberer = false;
  ASSERT_TRUE(unFil.Confier(0, [&](TFilsRequetesHttp::TJetonCle) {
    std::unique_lock<std::mutex> garde(verrou);
    occupe = true;
    condition.notify_all();
    condition.wait_for(garde, kDelai, [&] { return liberer; });
  }));
  {
    std::unique_lock<std::mutex> garde(verrou);
    ASSERT_TRUE(condition.wait_for(garde, kDelai, [&] { return occupe; }));
  }
  auto page = Envoyer(navigateur, "PageRapide", navigateur.Ordre + 1);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return unFil.NombreEnAttente() == 1; }, kDelai));
  Table.DetruireLesSessionsUtilisateurs();
  {
    const std::lock_guard<std::mutex> garde(verrou);
    liberer = true;
  }
  condition.notify_all();
  EXPECT_EQ(Clair(navigateur, *page), "");
  EXPECT_EQ(navigateur.Erreur, HttpErreurRequete_PageExpiree_1);
  unFil.Arreter();
}

// The server's own threads (its setting) stop with the server while a
// session's page still waits for one of them: the page is dropped, and the
// session is not left busy: once the server listens again, on threads
// made afresh, its next call is answered.
TEST_F(AppelsFonctionSurFils, ServeurArreteAvantLaPage) {
  Serveur.Serveur.Arreter();
  Serveur.Serveur.FilsRequetes = nullptr;
  Serveur.Serveur.NombreFilsRequetes = 2;
  Serveur.Serveur.Demarrer();
  TFilsRequetesHttp* fils = Serveur.Serveur.FilsRequetes;
  ASSERT_NE(fils, nullptr);
  ASSERT_EQ(fils->NombreFils(), 2);
  // Both threads held by slow pages of two sessions; a third session's
  // page waits in their queue.
  TNavigateurSessionsEssai premier = Ouvrir();
  TNavigateurSessionsEssai second = Ouvrir();
  TNavigateurSessionsEssai attente = Ouvrir();
  auto lente1 = Envoyer(premier, "PageLente", premier.Ordre + 1);
  auto lente2 = Envoyer(second, "PageLente", second.Ordre + 1);
  ASSERT_TRUE(AttendrePagesLentes(2));
  auto page = Envoyer(attente, "PageRapide", attente.Ordre + 1);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return fils->NombreEnAttente() == 1; }, kDelai));
  // The slow pages end once the stop has taken the waiting page off the
  // queue.
  std::thread ouvreur([&] {
    const auto limite = std::chrono::steady_clock::now() + kDelai;
    while (fils->NombreEnAttente() != 0 && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
    OuvrirLaPorte();
  });
  Serveur.Serveur.Arreter();
  ouvreur.join();
  EXPECT_EQ(Serveur.Serveur.FilsRequetes, nullptr);
  EXPECT_TRUE(page->AttendreFermeture());
  Serveur.Serveur.Demarrer();
  ASSERT_NE(Serveur.Serveur.FilsRequetes, nullptr);
  auto suivante = Envoyer(attente, "PageRapide", attente.Ordre + 3);
  EXPECT_EQ(Clair(attente, *suivante), "<R f=\"PageRapide\"><PageRapide/></R>");
  const std::lock_guard<std::mutex> garde(Temoins.Verrou);
  EXPECT_EQ(std::count(Temoins.Servies.begin(), Temoins.Servies.end(), std::pair<std::string, bool>{"PageRapide", true}),
            1);
  EXPECT_FALSE(Temoins.Chevauchement.load());
}

}  // namespace AppelsFonctionSurFilsTest
