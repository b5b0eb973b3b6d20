#include "http/FilsRequetesHttp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "datacore/VerrouBase.h"
#include "http/AiguilleurHttp.h"
#include "http/MkConnexionHttp.h"
#include "http/MkServeurHttp.h"
#include "http/ReponseHttp.h"
#include "http/TraitementRequeteHttp.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/BoucleMessages.h"
#include "platform/CoeursProcesseur.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"

namespace FilsRequetesHttpTest {

using namespace std::chrono_literals;
constexpr auto kDelai = 20s;
using TJeton = TFilsRequetesHttp::TJetonCle;

// A gate the tasks wait on until the test opens it.
class TPorteEssai {
 public:
  void Ouvrir() {
    {
      const std::lock_guard<std::mutex> garde(FVerrou);
      FOuverte = true;
    }
    FCondition.notify_all();
  }
  bool Attendre() {
    std::unique_lock<std::mutex> garde(FVerrou);
    return FCondition.wait_for(garde, kDelai, [this] { return FOuverte; });
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  bool FOuverte = false;
};

// Counts events and lets the test wait until there are enough.
class TCompteurEssai {
 public:
  void Ajouter() {
    {
      const std::lock_guard<std::mutex> garde(FVerrou);
      ++FNombre;
    }
    FCondition.notify_all();
    // A main thread waiting in its loop for the count sees it now, not at
    // its next event.
    ReveillerThreadPrincipal();
  }
  int Valeur() {
    const std::lock_guard<std::mutex> garde(FVerrou);
    return FNombre;
  }
  bool AttendreAuMoins(int AValeur) {
    std::unique_lock<std::mutex> garde(FVerrou);
    return FCondition.wait_for(garde, kDelai, [&] { return FNombre >= AValeur; });
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FCondition;
  int FNombre = 0;
};

TEST(FilsRequetesHttp, UneCleALaFoisDansLOrdreLesAutresEnParallele) {
  std::mutex verrou;
  std::map<uint64_t, std::vector<int>> ordre;
  std::atomic<int> enCoursCle1{0};
  std::atomic<int> maximumCle1{0};
  TPorteEssai porte;
  TCompteurEssai bloquees;
  TCompteurEssai finies;
  // Last: its threads end before what its tasks use goes.
  TFilsRequetesHttp fils(4, 100);
  // Key 2's task waits at the gate: key 3's tasks still run meanwhile.
  ASSERT_TRUE(fils.Confier(2, [&](TJeton) {
    bloquees.Ajouter();
    porte.Attendre();
    finies.Ajouter();
  }));
  ASSERT_TRUE(bloquees.AttendreAuMoins(1));
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(fils.Confier(1, [&, i](TJeton) {
      const int n = ++enCoursCle1;
      int maximum = maximumCle1.load();
      while (n > maximum && !maximumCle1.compare_exchange_weak(maximum, n)) {
      }
      {
        const std::lock_guard<std::mutex> garde(verrou);
        ordre[1].push_back(i);
      }
      --enCoursCle1;
      finies.Ajouter();
    }));
    ASSERT_TRUE(fils.Confier(3, [&, i](TJeton) {
      {
        const std::lock_guard<std::mutex> garde(verrou);
        ordre[3].push_back(i);
      }
      finies.Ajouter();
    }));
  }
  ASSERT_TRUE(finies.AttendreAuMoins(40));
  porte.Ouvrir();
  ASSERT_TRUE(finies.AttendreAuMoins(41));
  std::vector<int> attendu(20);
  for (int i = 0; i < 20; ++i) attendu[static_cast<size_t>(i)] = i;
  const std::lock_guard<std::mutex> garde(verrou);
  EXPECT_EQ(ordre[1], attendu);
  EXPECT_EQ(ordre[3], attendu);
  EXPECT_EQ(maximumCle1.load(), 1);
}

TEST(FilsRequetesHttp, LaCleResteDonneeJusquAuRenduDuJeton) {
  std::mutex verrou;
  TJeton garde;
  TCompteurEssai premieres;
  std::atomic<bool> secondeLancee{false};
  TCompteurEssai secondes;
  TCompteurEssai autre;
  TFilsRequetesHttp fils(2, 10);
  ASSERT_TRUE(fils.Confier(5, [&](TJeton AJeton) {
    const std::lock_guard<std::mutex> g(verrou);
    garde = std::move(AJeton);
    premieres.Ajouter();
  }));
  ASSERT_TRUE(premieres.AttendreAuMoins(1));
  ASSERT_TRUE(fils.Confier(5, [&](TJeton) {
    secondeLancee = true;
    secondes.Ajouter();
  }));
  // Another key runs meanwhile; its task done, key 5's second has still not
  // started, its key being held by the first's token.
  ASSERT_TRUE(fils.Confier(6, [&](TJeton) { autre.Ajouter(); }));
  ASSERT_TRUE(autre.AttendreAuMoins(1));
  EXPECT_FALSE(secondeLancee.load());
  {
    const std::lock_guard<std::mutex> g(verrou);
    garde.Rendre();
    // Given back once: a second time changes nothing.
    garde.Rendre();
  }
  ASSERT_TRUE(secondes.AttendreAuMoins(1));
}

TEST(FilsRequetesHttp, FileBorneeEtArretSansLesTachesEnAttente) {
  auto fils = std::make_unique<TFilsRequetesHttp>(1, 3);
  TPorteEssai porte;
  TCompteurEssai demarrees;
  std::atomic<int> executees{0};
  ASSERT_TRUE(fils->Confier(1, [&](TJeton) {
    demarrees.Ajouter();
    porte.Attendre();
    ++executees;
  }));
  ASSERT_TRUE(demarrees.AttendreAuMoins(1));
  // The running task is out of the queue: three more fit, the fourth not.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(fils->Confier(10 + i, [&](TJeton) { ++executees; })) << i;
  EXPECT_FALSE(fils->Confier(20, [&](TJeton) { ++executees; }));
  EXPECT_EQ(fils->NombreEnAttente(), 3);
  std::thread ouvreur([&] {
    // The stop is under way (nothing more is accepted) before the gate opens.
    while (fils->Confier(30, [](TJeton) {})) {
    }
    porte.Ouvrir();
  });
  fils->Arreter();
  ouvreur.join();
  // The running task ended; the waiting ones were dropped.
  EXPECT_EQ(executees.load(), 1);
  EXPECT_FALSE(fils->Confier(40, [](TJeton) {}));
}

// The tasks a stop drops are told, on the stopping thread; neither the
// running one nor one the queue refused is.
TEST(FilsRequetesHttp, ArretSignaleLesTachesAbandonnees) {
  TFilsRequetesHttp fils(1, 2);
  TPorteEssai porte;
  TCompteurEssai demarrees;
  std::atomic<int> executees{0};
  std::vector<int> abandonnees;
  const std::thread::id principal = std::this_thread::get_id();
  std::atomic<bool> horsDuFilQuiArrete{false};
  const auto abandon = [&](int ACle) {
    return [&, ACle] {
      if (std::this_thread::get_id() != principal) horsDuFilQuiArrete = true;
      abandonnees.push_back(ACle);
    };
  };
  ASSERT_TRUE(fils.Confier(
      1,
      [&](TJeton) {
        demarrees.Ajouter();
        porte.Attendre();
        ++executees;
      },
      abandon(1)));
  ASSERT_TRUE(demarrees.AttendreAuMoins(1));
  EXPECT_TRUE(fils.Confier(2, [&](TJeton) { ++executees; }, abandon(2)));
  EXPECT_TRUE(fils.Confier(3, [&](TJeton) { ++executees; }, abandon(3)));
  EXPECT_FALSE(fils.Confier(4, [&](TJeton) { ++executees; }, abandon(4)));
  std::thread ouvreur([&] {
    while (fils.NombreEnAttente() != 0) std::this_thread::yield();
    porte.Ouvrir();
  });
  fils.Arreter();
  ouvreur.join();
  EXPECT_EQ(executees.load(), 1);
  EXPECT_EQ(abandonnees, (std::vector<int>{2, 3}));
  EXPECT_FALSE(horsDuFilQuiArrete.load());
}

TEST(FilsRequetesHttp, NombreDeFilsBorne) {
  EXPECT_EQ(TFilsRequetesHttp(0, 1).NombreFils(), 1);
  EXPECT_EQ(TFilsRequetesHttp(TFilsRequetesHttp::kNombreMaxFils, 1).NombreFils(), TFilsRequetesHttp::kNombreMaxFils);
  // Past the bound of the thread slots, a pool is refused, not cut down.
  EXPECT_THROW(TFilsRequetesHttp(TFilsRequetesHttp::kNombreMaxFils + 1, 1), EArgumentException);
  EXPECT_THROW(TFilsRequetesHttp(1000, 1), EArgumentException);
  // One core per thread, one left to the main thread, at least one.
  const int32_t coeurs = NombreCoeursUtilisables();
  const int32_t parDefaut = TFilsRequetesHttp::NombreFilsParDefaut();
  EXPECT_EQ(parDefaut, std::clamp<int32_t>(coeurs - 1, 1, TFilsRequetesHttp::kNombreMaxFils));
  // What a setting asks.
  const struct {
    int32_t Reglage;
    int32_t Nombre;
  } cas[] = {{-1, parDefaut}, {-7, parDefaut}, {0, 0}, {1, 1}, {5, 5}, {1000, TFilsRequetesHttp::kNombreMaxFils}};
  for (const auto& c : cas) EXPECT_EQ(TFilsRequetesHttp::NombreFilsSelonReglage(c.Reglage), c.Nombre) << c.Reglage;
}

// Each thread of a pool reads the bases in a slot of its own; two pools
// together are held to the slots' bound, and slots come back with a pool.
TEST(FilsRequetesHttp, UnSlotParFilEtLesPoolsBornesEnsemble) {
  std::mutex verrou;
  std::set<int32_t> slots;
  TPorteEssai porte;
  TCompteurEssai arrivees;
  {
    TFilsRequetesHttp fils(4, 10);
    // Four keys, each task held at the gate until all four run: one per thread.
    for (uint64_t cle = 1; cle <= 4; ++cle)
      ASSERT_TRUE(fils.Confier(cle, [&](TJeton) {
        {
          const std::lock_guard<std::mutex> garde(verrou);
          slots.insert(SlotFil());
        }
        arrivees.Ajouter();
        porte.Attendre();
      }));
    ASSERT_TRUE(arrivees.AttendreAuMoins(4));
    EXPECT_THROW(TFilsRequetesHttp(TFilsRequetesHttp::kNombreMaxFils - 3, 1), ESlotsFilsEpuises);
    porte.Ouvrir();
  }
  EXPECT_EQ(slots.size(), 4u);
  EXPECT_GE(*slots.begin(), 1);
  EXPECT_LE(*slots.rbegin(), kNombreMaxFilsInscrits);
  EXPECT_EQ(SlotFil(), 0);
  EXPECT_EQ(TFilsRequetesHttp(TFilsRequetesHttp::kNombreMaxFils, 1).NombreFils(), TFilsRequetesHttp::kNombreMaxFils);
}

// A handler whose answer is built on the request threads: the body is the
// request's path, built there, and the completion on the main thread adds
// its part. Without request threads it answers in place; a full queue
// answers 503.
class TTraitementDiffereEssai : public TTraitementRequeteHttp {
 public:
  using TConstruction = std::function<Chaine(const Chaine& AChemin)>;
  explicit TTraitementDiffereEssai(TConstruction AConstruction) : FConstruction(std::move(AConstruction)) {}
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&, TReponseHttp& AReponse) override {
    const Chaine chemin = AConnexion.Chemin;
    Chaine cle;
    AConnexion.LireChampFormulaire(u"cle", false, cle);
    AReponse.TypeMime = u"text/plain";
    const auto differee = Serveur->DifererReponse(AConnexion);
    if (!differee) {
      AReponse.Corps = u"sur place";
      return;
    }
    const std::thread::id principal = std::this_thread::get_id();
    const bool confiee = Serveur->FilsRequetes->Confier(
        cle.empty() ? 0 : cle[0], [this, chemin, principal, differee](TJeton AJeton) {
          Chaine corps;
          std::string echec;
          try {
            if (std::this_thread::get_id() == principal) throw Exception(u"construit sur le fil principal");
            corps = FConstruction(chemin);
          } catch (const Exception& e) {
            echec = VersUtf8(e.Message());
          }
          PosterSurThreadPrincipal([corps, echec, principal, differee, AJeton]() mutable {
            TMkServeurHttp::TerminerReponseDifferee(differee, [&](TMkConnexionHttp&, TReponseHttp& AReponse) {
              if (std::this_thread::get_id() != principal) throw Exception(u"terminé hors du fil principal");
              if (!echec.empty()) throw Exception(DepuisUtf8(echec));
              AReponse.Corps = corps + u";";
            });
            AJeton.Rendre();
          });
        });
    if (!confiee) AReponse.ServiceUnavailable();
  }
  TMkServeurHttp* Serveur = nullptr;

 private:
  TConstruction FConstruction;
};

class ReponsesDifferees : public ::testing::Test {
 protected:
  void SetUp() override {
    Fils = std::make_unique<TFilsRequetesHttp>(4, 64);
    Essai.Serveur.FilsRequetes = Fils.get();
  }
  void TearDown() override {
    // The threads end before the server, as a program's do.
    Fils->Arreter();
  }
  void Route(const Chaine& AUrl, TTraitementDiffereEssai::TConstruction AConstruction) {
    auto* traitement = new TTraitementDiffereEssai(std::move(AConstruction));
    traitement->Serveur = &Essai.Serveur;
    Essai.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, AUrl, traitement);
  }
  std::unique_ptr<TFilsRequetesHttp> Fils;
  ServeurTraitementsEssai Essai;
};

TEST_F(ReponsesDifferees, ReponsesEnOrdreSurUneConnexionEtEnParalleleEntreClients) {
  for (const Chaine& url : {u"/p1", u"/p2", u"/p3", u"/p4"}) Route(url, [](const Chaine& AChemin) { return AChemin; });
  TPorteEssai porte;
  TCompteurEssai bloquees;
  Route(u"/lente", [&](const Chaine& AChemin) {
    bloquees.Ajouter();
    porte.Attendre();
    return AChemin;
  });
  // Three requests in one go on a kept connection: each answer in its
  // place, each built on a request thread.
  TClientHttpEssai client(Essai.Port());
  client.Envoyer(
      "GET /p1?cle=a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n"
      "GET /p2?cle=a HTTP/1.1\r\nConnection: keep-alive\r\n\r\n"
      "GET /p3?cle=a HTTP/1.1\r\n\r\n");
  for (const std::string attendu : {"/p1;", "/p2;", "/p3;"}) {
    const std::string reponse = client.Reponse();
    ASSERT_EQ(reponse.substr(0, 15), "HTTP/1.1 200 OK") << reponse;
    EXPECT_EQ(reponse.substr(reponse.size() - attendu.size()), attendu) << reponse;
  }
  EXPECT_TRUE(client.AttendreFermeture());
  // A slow answer of one client does not hold up another client's.
  TClientHttpEssai lent(Essai.Port());
  lent.Envoyer("GET /lente?cle=b HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return bloquees.Valeur() == 1; }, kDelai));
  EXPECT_EQ(EchangerAvecServeurEssai(Essai.Port(), "GET /p4?cle=c HTTP/1.1\r\n\r\n").Corps, "/p4;");
  EXPECT_TRUE(lent.Recu.empty());
  porte.Ouvrir();
  const std::string reponse = lent.Reponse();
  EXPECT_EQ(reponse.substr(reponse.size() - 7), "/lente;") << reponse;
}

TEST_F(ReponsesDifferees, EchecEnPage500EtFileDebordeeSurPlace) {
  Route(u"/echec", [](const Chaine&) -> Chaine { throw Exception(u"échec construit"); });
  const ReponseBruteEssai echec = EchangerAvecServeurEssai(Essai.Port(), "GET /echec HTTP/1.1\r\n\r\n");
  EXPECT_EQ(echec.Statut, 500);
  EXPECT_NE(echec.Corps.find("échec construit"), std::string::npos) << echec.Corps;
  // Without request threads the answer is built in place.
  Essai.Serveur.FilsRequetes = nullptr;
  Route(u"/p", [](const Chaine& AChemin) { return AChemin; });
  EXPECT_EQ(EchangerAvecServeurEssai(Essai.Port(), "GET /p HTTP/1.1\r\n\r\n").Corps, "sur place");
}

TEST_F(ReponsesDifferees, ClientPartiAvantLaReponse) {
  TPorteEssai porte;
  TCompteurEssai bloquees;
  TCompteurEssai finies;
  Route(u"/lente", [&](const Chaine& AChemin) {
    bloquees.Ajouter();
    porte.Attendre();
    finies.Ajouter();
    return AChemin;
  });
  {
    TClientHttpEssai client(Essai.Port());
    client.Envoyer("GET /lente HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(TraiterMessagesJusqua([&] { return bloquees.Valeur() == 1; }, kDelai));
  }
  // A connection waiting for its answer reads nothing: it is closed when its
  // request's own deadline passes, about as long as kDelai, so the wait
  // gives it three times that.
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return Essai.Serveur.NombreConnexions() == 0; }, 3 * kDelai));
  porte.Ouvrir();
  ASSERT_TRUE(finies.AttendreAuMoins(1));
  // The completion finds no client and sends nothing; the server goes on.
  Route(u"/p", [](const Chaine& AChemin) { return AChemin; });
  EXPECT_EQ(EchangerAvecServeurEssai(Essai.Port(), "GET /p HTTP/1.1\r\n\r\n").Corps, "/p;");
}

// The threads a server makes for itself from its count, when it starts
// listening: none for 0 or 1 (the answer built in place), else that many;
// they end when it stops, the running answer built first and the waiting
// one dropped with its connection.
TEST(FilsPropresDuServeur, FaitsAuDemarrageFinisALArret) {
  ServeurTraitementsEssai essai;
  auto* traitement = new TTraitementDiffereEssai([](const Chaine& AChemin) { return AChemin; });
  traitement->Serveur = &essai.Serveur;
  essai.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/p", traitement);
  TPorteEssai porte;
  TCompteurEssai bloquees;
  auto* lente = new TTraitementDiffereEssai([&](const Chaine& AChemin) {
    bloquees.Ajouter();
    porte.Attendre();
    return AChemin;
  });
  lente->Serveur = &essai.Serveur;
  essai.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/lente", lente);
  for (const int32_t nombre : {0, 1}) {
    essai.Serveur.Arreter();
    essai.Serveur.NombreFilsRequetes = nombre;
    essai.Serveur.Demarrer();
    EXPECT_EQ(essai.Serveur.FilsRequetes, nullptr) << nombre;
    EXPECT_EQ(essai.Echanger("GET /p HTTP/1.1\r\n\r\n").Corps, "sur place") << nombre;
  }
  essai.Serveur.Arreter();
  essai.Serveur.NombreFilsRequetes = 3;
  essai.Serveur.Demarrer();
  TFilsRequetesHttp* fils = essai.Serveur.FilsRequetes;
  ASSERT_NE(fils, nullptr);
  EXPECT_EQ(fils->NombreFils(), 3);
  EXPECT_EQ(essai.Echanger("GET /p HTTP/1.1\r\n\r\n").Corps, "/p;");
  // One slow answer running, a second of the same key waiting behind it.
  TClientHttpEssai premier(essai.Port());
  premier.Envoyer("GET /lente?cle=a HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return bloquees.Valeur() == 1; }, kDelai));
  TClientHttpEssai second(essai.Port());
  second.Envoyer("GET /lente?cle=a HTTP/1.1\r\n\r\n");
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return fils->NombreEnAttente() == 1; }, kDelai));
  std::thread ouvreur([&] {
    while (fils->NombreEnAttente() != 0) std::this_thread::yield();
    porte.Ouvrir();
  });
  essai.Serveur.Arreter();
  ouvreur.join();
  EXPECT_EQ(essai.Serveur.FilsRequetes, nullptr);
  EXPECT_EQ(bloquees.Valeur(), 1);
  EXPECT_TRUE(premier.AttendreFermeture());
  EXPECT_TRUE(second.AttendreFermeture());
  // Listening again, on threads made afresh.
  essai.Serveur.Demarrer();
  ASSERT_NE(essai.Serveur.FilsRequetes, nullptr);
  EXPECT_EQ(essai.Echanger("GET /p HTTP/1.1\r\n\r\n").Corps, "/p;");
}

// A second server takes the thread slots the first left: none worth a pool,
// it builds its answers in place and still starts; once the first stops,
// it gets its own count again.
TEST(FilsPropresDuServeur, UnSecondServeurPrendLesSlotsRestants) {
  ServeurTraitementsEssai premier;
  premier.Serveur.Arreter();
  premier.Serveur.NombreFilsRequetes = TFilsRequetesHttp::kNombreMaxFils - 1;
  premier.Serveur.Demarrer();
  ASSERT_NE(premier.Serveur.FilsRequetes, nullptr);
  ServeurTraitementsEssai second;
  auto* traitement = new TTraitementDiffereEssai([](const Chaine& AChemin) { return AChemin; });
  traitement->Serveur = &second.Serveur;
  second.Serveur.Aiguilleur()->AjouterLienUrl(GRH_Get, u"/p", traitement);
  second.Serveur.Arreter();
  second.Serveur.NombreFilsRequetes = 4;
  ASSERT_NO_THROW(second.Serveur.Demarrer());
  EXPECT_EQ(second.Serveur.FilsRequetes, nullptr);
  EXPECT_EQ(second.Echanger("GET /p HTTP/1.1\r\n\r\n").Corps, "sur place");
  premier.Serveur.Arreter();
  second.Serveur.Arreter();
  second.Serveur.Demarrer();
  ASSERT_NE(second.Serveur.FilsRequetes, nullptr);
  EXPECT_EQ(second.Serveur.FilsRequetes->NombreFils(), 4);
  EXPECT_EQ(second.Echanger("GET /p HTTP/1.1\r\n\r\n").Corps, "/p;");
}

// A stop made while the main thread changes the bases does not wait for a
// thread that waits for them: that thread ends its task once the change is
// done.
TEST(FilsPropresDuServeur, ArretPendantUneModificationDesBases) {
  ServeurTraitementsEssai essai;
  essai.Serveur.Arreter();
  essai.Serveur.NombreFilsRequetes = 2;
  essai.Serveur.Demarrer();
  TFilsRequetesHttp* fils = essai.Serveur.FilsRequetes;
  ASSERT_NE(fils, nullptr);
  // Shared with the task, which may outlive the test's frame by a little.
  auto entrees = std::make_shared<TCompteurEssai>();
  auto finies = std::make_shared<TCompteurEssai>();
  {
    const TGardeEcritureBase ecriture;
    ASSERT_TRUE(fils->Confier(0, [entrees, finies](TJeton) {
      entrees->Ajouter();
      {
        const TGardeLectureBase lecture;
      }
      finies->Ajouter();
    }));
    ASSERT_TRUE(entrees->AttendreAuMoins(1));
    essai.Serveur.Arreter();
    EXPECT_EQ(essai.Serveur.FilsRequetes, nullptr);
    EXPECT_EQ(finies->Valeur(), 0);
  }
  EXPECT_TRUE(finies->AttendreAuMoins(1));
}

}  // namespace FilsRequetesHttpTest
