// A save of a base that fails, or that is killed, never destroys the base's
// file: a disk that fills up at each write of the save in turn, a datum that
// refuses its content, and a process killed at random moments while it saves
// leave on disk the old file or the new one, whole and readable, with no lock
// left behind.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "datacore/tests/BaseTransEssai.h"
#include "datacore/tests/NetBaseEssai.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Repertoire.h"
#include "platform/tests/PanneEcritureEssai.h"

extern char** environ;

namespace NetFichierPannesTest {

namespace {

using namespace Type_ProduitMorvaneKelsa;

// Enough classes for an image of several pieces of the atomic writer.
constexpr int kNombreClasses = 7000;
const char* const kNomBase = "Base.bmf";

// The two contents a save alternates between: the block's number and label
// (the label of B is long, so that the two files differ in size too).
struct TEtatBase {
  uint32_t Nombre;
  Chaine Libelle;
};
const TEtatBase kEtatA{1, u"A"};
const TEtatBase kEtatB{2, Chaine(3000, u'b')};

void Appliquer(TContexteBT& AContexte, const TEtatBase& AEtat) {
  AContexte.BaseXi->FParametres->SetNombre(AEtat.Nombre);
  AContexte.BaseXi->FParametres->SetLibelle(AEtat.Libelle);
}

Chaine NomClasse(int ARang) { return DepuisUtf8("C" + std::to_string(ARang)); }

// The base with its classes in state A, written at AChemin.
void CreerBase(const Chaine& AChemin) {
  TContexteBT c;
  IPtr<IResultat> erreur;
  c.Base->CreerBase(AChemin, {}, erreur, nullptr, 0, 0, nullptr, TInitialiseurNetBase());
  ASSERT_FALSE(erreur) << ArbreNB(erreur);
  for (int i = 1; i <= kNombreClasses; ++i) c.CreerClasse(NomClasse(i).c_str(), i);
  Appliquer(c, kEtatA);
  c.Base->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  ASSERT_FALSE(erreur) << ArbreNB(erreur);
}

void Ouvrir(TContexteBT& AContexte, const Chaine& AChemin, TypeModeOuvertureFichier AMode) {
  IPtr<IResultat> erreur;
  AContexte.Base->Ouvrir(AChemin, {AMode}, erreur, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(erreur) << ArbreNB(erreur);
}

// What the storage reads of the file: the block's settings, then the classes.
std::string LuParLeStockage(const Chaine& AChemin, TypeModeOuvertureFichier AMode = GOF_LectureSeule) {
  TContexteBT c;
  IPtr<IResultat> erreur;
  try {
    c.Base->Ouvrir(AChemin, {AMode}, erreur, nullptr, 0, 0, nullptr);
  } catch (EExceptionNet& e) {
    return "illisible : " + ArbreNB(e.GetResultat());
  } catch (const Exception& e) {
    return "illisible : " + VersUtf8(e.Message());
  }
  if (erreur) return "erreur : " + ArbreNB(erreur);
  return std::to_string(c.BaseXi->FParametres->FNombre) + "|" + VersUtf8(c.BaseXi->FParametres->FLibelle) + "|" +
         c.Classes();
}

// The save of a test: a class more and the block's settings of B.
void Modifier(TContexteBT& AContexte) {
  AContexte.CreerClasse(u"Z", kNombreClasses + 1);
  Appliquer(AContexte, kEtatB);
}

// Enregistrer; the error tree of a failure, raised or returned, "" when none.
std::string Enregistrer(TNetBase* ABase) {
  IPtr<IResultat> erreur;
  try {
    ABase->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  } catch (EExceptionNet& e) {
    return "levee : " + ArbreNB(e.GetResultat());
  }
  return erreur ? "renvoyee : " + ArbreNB(erreur) : std::string();
}

class NetFichierPannes : public ::testing::Test {
 protected:
  // The folder holds the base only: no temporary of a failed save is left.
  void DossierSansReste() { EXPECT_EQ(EntreesDossier(FDossier.Dossier()), std::vector<std::string>{kNomBase}); }

  TDossierEssai FDossier;
  TRegistreEssai FRegistre;
  const Chaine FChemin = FDossier.Chemin(kNomBase);
};

}  // namespace

TEST_F(NetFichierPannes, DisquePleinAChaqueEcritureDeLaSauvegarde) {
  CreerBase(FChemin);
  const std::vector<uint8_t> ancien = LireFichier(FChemin);
  const std::string luAncien = LuParLeStockage(FChemin);
  ASSERT_EQ(luAncien.substr(0, 4), "1|A|");

  // One save with a sound disk: its steps, and the file it gives.
  std::vector<TypeEtapeEcritureAtomique> etapes;
  std::vector<uint8_t> nouveau;
  {
    TContexteBT c;
    Ouvrir(c, FChemin, GOF_LectureEcriture);
    Modifier(c);
    TPanneEcritureEssai comptage;
    ASSERT_EQ(Enregistrer(c.Base), "");
    etapes = comptage.Etapes();
    nouveau = LireFichier(FChemin);
  }
  const std::string luNouveau = LuParLeStockage(FChemin);
  ASSERT_EQ(luNouveau.substr(0, 2), "2|");
  ASSERT_NE(nouveau, ancien);
  // The image goes to the disk in several pieces.
  ASSERT_GE(std::count(etapes.begin(), etapes.end(), TypeEtapeEcritureAtomique::Ecriture), 3);
  ASSERT_EQ(etapes.back(), TypeEtapeEcritureAtomique::SynchronisationDossier);
  const int nombre = static_cast<int>(etapes.size());

  int sauvegardesEnEchec = 0;
  for (int k = 1; k <= nombre; ++k) {
    for (bool persistante : {true, false}) {
      SCOPED_TRACE("ecriture " + std::to_string(k) + " sur " + std::to_string(nombre) +
                   (persistante ? ", disque plein" : ", refus isole"));
      EcrireFichier(FChemin, ancien);
      TContexteBT c;
      Ouvrir(c, FChemin, GOF_LectureEcriture);
      Modifier(c);
      std::string erreur;
      {
        TPanneEcritureEssai panne(k, persistante);
        erreur = Enregistrer(c.Base);
      }
      if (persistante) {
        // The failure reaches the caller with the disk's reason.
        ++sauvegardesEnEchec;
        EXPECT_EQ(erreur.substr(0, 8), "levee : ");
        EXPECT_NE(erreur.find("Erreur écriture base"), std::string::npos) << erreur;
        EXPECT_NE(erreur.find(std::system_category().message(ENOSPC)), std::string::npos) << erreur;
        // Only a failure of the folder's flush comes after the new file took
        // the name: the file is then the new one, whole.
        const bool apresRenommage = k == nombre;
        EXPECT_EQ(LireFichier(FChemin), apresRenommage ? nouveau : ancien);
        EXPECT_EQ(LuParLeStockage(FChemin), apresRenommage ? luNouveau : luAncien);
      } else {
        // A single refusal: the second attempt writes the file whole.
        EXPECT_EQ(erreur, "");
        EXPECT_EQ(LireFichier(FChemin), nouveau);
      }
      DossierSansReste();
      // The base still holds its file: the next save, on a sound disk, goes
      // through.
      EXPECT_EQ(Enregistrer(c.Base), "");
      EXPECT_EQ(LireFichier(FChemin), nouveau);
    }
    // Closed, the base leaves no lock behind: an exclusive open succeeds.
    EXPECT_EQ(LuParLeStockage(FChemin, GOF_LectureEcritureExclusive), luNouveau);
  }
  EXPECT_EQ(sauvegardesEnEchec, nombre);
  std::printf("[ figures  ] %d ecritures par sauvegarde, %d sauvegardes en echec, l'ancien fichier intact a chaque fois "
              "avant le renommage\n",
              nombre, sauvegardesEnEchec);
}

TEST_F(NetFichierPannes, DisqueReellementPleinEnCoursDeSauvegarde) {
  // The system's own refusal, without any seam: a size limit on the files
  // the process writes (the old file, already there, is not written) stops
  // the new one halfway, as a disk that fills up does.
  CreerBase(FChemin);
  const std::vector<uint8_t> ancien = LireFichier(FChemin);
  const std::string luAncien = LuParLeStockage(FChemin);
  TContexteBT c;
  Ouvrir(c, FChemin, GOF_LectureEcriture);
  Modifier(c);
  std::string erreur;
  {
    TDisquePleinEssai disque(ancien.size() / 2);
    ASSERT_TRUE(disque.Valide());
    erreur = Enregistrer(c.Base);
  }
  EXPECT_NE(erreur.find(std::system_category().message(EFBIG)), std::string::npos) << erreur;
  EXPECT_EQ(LireFichier(FChemin), ancien);
  EXPECT_EQ(LuParLeStockage(FChemin), luAncien);
  DossierSansReste();
}

TEST_F(NetFichierPannes, DonneeEnErreurLaisseLeFichierOctetPourOctet) {
  // A datum whose writer reports an error, and one whose writer raises: the
  // base's files keep every byte, the error goes back to the caller, and the
  // session still says that its changes are not saved.
  struct Cas {
    const char* nom;
    std::function<void(const TDossierEssai&)> creer;
    std::function<std::string(const TDossierEssai&)> sauvegarder;
    const char* erreurAttendue;
  };
  const TypeVersion v2 = CreerVersion({2, 0, 0, 5});
  const Cas kCas[] = {
      {"article refuse par sa table",
       [&](const TDossierEssai& ADossier) { CreerBaseSurDisque(ADossier.Chemin("Base.nbp"), v2, {u"A", u"B"}); },
       [&](const TDossierEssai& ADossier) {
         TContexteNB c(v2, 0, ClasseSessionDeTravail<TSessionSuivieNB>());
         IPtr<IResultat> erreur;
         OuvrirNB(c.Base, ADossier.Chemin("Base.nbp"), erreur);
         TypeClasseT ajoutee{0, u"C", 3};
         c.BaseXi->FClasses->Creer(ajoutee);
         TypeClasseT refusee{0, u"X", -3};
         c.BaseXi->FClasses->Creer(refusee);
         const std::string resultat = Enregistrer(c.Base);
         EXPECT_TRUE(c.Base->SessionModifiee());
         return resultat;
       },
       "rang -3 non stockable"},
      {"bloc de parametres qui leve", [&](const TDossierEssai& ADossier) { CreerBase(ADossier.Chemin(kNomBase)); },
       [&](const TDossierEssai& ADossier) {
         TContexteBT c(0, ClasseSessionDeTravail<TSessionSuivieBT>());
         Ouvrir(c, ADossier.Chemin(kNomBase), GOF_LectureEcriture);
         Modifier(c);
         c.Base->NetParametres()->FEcritureEnErreur = true;
         const std::string resultat = Enregistrer(c.Base);
         EXPECT_TRUE(c.Base->SessionModifiee());
         return resultat;
       },
       "écriture refusée"},
  };
  for (const Cas& c : kCas) {
    SCOPED_TRACE(c.nom);
    TDossierEssai dossier;
    c.creer(dossier);
    auto fichiers = [&]() {
      std::map<std::string, std::vector<uint8_t>> contenus;
      for (const std::string& nom : EntreesDossier(dossier.Dossier()))
        contenus[nom] = LireFichier(dossier.Chemin(nom.c_str()));
      return contenus;
    };
    const auto avant = fichiers();
    ASSERT_FALSE(avant.empty());
    const std::string erreur = c.sauvegarder(dossier);
    EXPECT_NE(erreur.find(c.erreurAttendue), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("Erreur écriture base"), std::string::npos) << erreur;
    EXPECT_EQ(fichiers(), avant);
  }
}

namespace {

// The child's side of the kill test, given by its environment.
const char* const kVariableBase = "MK_ESSAI_ENFANT_BASE";
const char* const kVariableRegistre = "MK_ESSAI_ENFANT_REGISTRE";
// The descriptor on which the child tells that a save starts.
constexpr int kDescripteurSignal = 100;
const char* const kTestEnfant = "NetFichierPannesEnfant.DISABLED_EnregistreEnBoucle";

// The test program again, running only the child's test, with the parent's
// environment but for the test framework's own settings (a shard or a filter
// of the parent's would keep the child's test from running).
pid_t LancerEnfant(const std::string& ABase, const std::string& ARegistre, int ATubeEcriture) {
  const std::string programme = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> arguments{programme, std::string("--gtest_filter=") + kTestEnfant,
                                     "--gtest_also_run_disabled_tests"};
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable)
    if (std::string(*variable).rfind("GTEST_", 0) != 0) variables.emplace_back(*variable);
  variables.push_back(std::string(kVariableBase) + "=" + ABase);
  variables.push_back(std::string(kVariableRegistre) + "=" + ARegistre);
  auto pointeurs = [](std::vector<std::string>& ATextes) {
    std::vector<char*> liste;
    for (std::string& texte : ATextes) liste.push_back(texte.data());
    liste.push_back(nullptr);
    return liste;
  };
  std::vector<char*> argv = pointeurs(arguments);
  std::vector<char*> envp = pointeurs(variables);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ATubeEcriture, kDescripteurSignal);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int resultat = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return resultat == 0 ? pid : -1;
}

// Waits until the child has told ANombre saves starting, at most ADelai in
// all; false when it ended before or the delay passed.
bool AttendreSauvegardes(int ATube, int ANombre, std::chrono::milliseconds ADelai) {
  const auto fin = std::chrono::steady_clock::now() + ADelai;
  for (int recus = 0; recus < ANombre;) {
    const auto reste =
        std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now()).count();
    if (reste <= 0) return false;
    pollfd attente{ATube, POLLIN, 0};
    const int pret = ::poll(&attente, 1, static_cast<int>(reste));
    if (pret < 0 && errno == EINTR) continue;
    if (pret <= 0) return false;
    char octets[16];
    const ssize_t lus = ::read(ATube, octets, sizeof octets);
    if (lus < 0 && errno == EINTR) continue;
    if (lus <= 0) return false;
    recus += static_cast<int>(lus);
  }
  return true;
}

}  // namespace

// Run by the kill test only, in a process of its own: saves the base over
// and over, alternating B and A, telling each start on its descriptor; the
// byte that finds nobody to read it ends the loop.
TEST(NetFichierPannesEnfant, DISABLED_EnregistreEnBoucle) {
  const char* base = std::getenv(kVariableBase);
  const char* registre = std::getenv(kVariableRegistre);
  if (base == nullptr || registre == nullptr) GTEST_SKIP() << "lance par le test de la sauvegarde tuee";
  ::signal(SIGPIPE, SIG_IGN);
  TDirectory::FixerRacineDonnees(DepuisUtf8(registre));
  ObjRegistre::InitialiserRegistre(CreerVersion({2, 0, 0, 5}, u"ESSAI"), 40);
  TContexteBT c;
  Ouvrir(c, DepuisUtf8(base), GOF_LectureEcriture);
  for (int i = 0; i < 100000; ++i) {
    Appliquer(c, i % 2 == 0 ? kEtatB : kEtatA);
    const char octet = 1;
    if (::write(kDescripteurSignal, &octet, 1) != 1) break;
    ASSERT_EQ(Enregistrer(c.Base), "");
  }
}

TEST_F(NetFichierPannes, ProcessusTueEnPleineSauvegarde) {
  CreerBase(FChemin);
  const std::vector<uint8_t> octetsA = LireFichier(FChemin);
  const std::string luA = LuParLeStockage(FChemin);
  std::vector<uint8_t> octetsB;
  std::string luB;
  std::chrono::microseconds dureeSauvegarde{0};
  {
    // B's bytes, and how long a save takes here: the kills are spread over
    // a couple of saves.
    TContexteBT c;
    Ouvrir(c, FChemin, GOF_LectureEcriture);
    Appliquer(c, kEtatB);
    const auto debut = std::chrono::steady_clock::now();
    ASSERT_EQ(Enregistrer(c.Base), "");
    dureeSauvegarde = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut);
    octetsB = LireFichier(FChemin);
    luB = LuParLeStockage(FChemin);
    // Back to A: a save gives the same bytes whichever save it follows.
    Appliquer(c, kEtatA);
    ASSERT_EQ(Enregistrer(c.Base), "");
    ASSERT_EQ(LireFichier(FChemin), octetsA);
  }
  ASSERT_NE(octetsA.size(), octetsB.size());
  ASSERT_NE(luA, luB);

  TDossierEssai registreEnfant;
  std::random_device graine;
  const uint32_t germe = graine();
  std::mt19937 hasard(germe);
  SCOPED_TRACE("germe " + std::to_string(germe));
  std::uniform_int_distribution<int> sauvegardes(1, 3);
  std::uniform_int_distribution<int64_t> delai(0, 2 * dureeSauvegarde.count());
  constexpr int kLancements = 50;
  int anciens = 0;
  int nouveaux = 0;
  int temporaires = 0;
  for (int lancement = 0; lancement < kLancements; ++lancement) {
    SCOPED_TRACE("lancement " + std::to_string(lancement));
    int tube[2];
    ASSERT_EQ(::pipe2(tube, O_CLOEXEC), 0);
    const pid_t pid = LancerEnfant(VersUtf8(FChemin), registreEnfant.Dossier(), tube[1]);
    ::close(tube[1]);
    ASSERT_GT(pid, 0);
    const bool commence = AttendreSauvegardes(tube[0], sauvegardes(hasard), std::chrono::seconds(120));
    // The moment of the kill: somewhere in the save announced or the next.
    if (commence) std::this_thread::sleep_for(std::chrono::microseconds(delai(hasard)));
    ::kill(pid, SIGKILL);
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
    ::close(tube[0]);
    ASSERT_TRUE(commence) << "l'enfant n'a pas commence ses sauvegardes";
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << "statut " << statut;

    // The old file or the new one, whole, and the storage reads it.
    const std::vector<uint8_t> octets = LireFichier(FChemin);
    const bool estA = octets == octetsA;
    const bool estB = octets == octetsB;
    EXPECT_TRUE(estA || estB) << octets.size() << " octets, ni A (" << octetsA.size() << ") ni B ("
                              << octetsB.size() << ")";
    anciens += estA ? 1 : 0;
    nouveaux += estB ? 1 : 0;
    // No lock left: an exclusive open succeeds.
    EXPECT_EQ(LuParLeStockage(FChemin, GOF_LectureEcritureExclusive), estB ? luB : luA);
    // What a kill may leave is a temporary of the writer's own pattern, which
    // the program removes at its next start.
    for (const std::string& entree : EntreesDossier(FDossier.Dossier())) {
      if (entree == kNomBase) continue;
      EXPECT_EQ(entree.size(), std::string(kNomBase).size() + 10) << entree;
      EXPECT_EQ(entree.rfind(std::string(kNomBase) + ".tmp", 0), 0u) << entree;
      std::filesystem::remove(FDossier.Dossier() + "/" + entree);
      ++temporaires;
    }
    if (HasFatalFailure() || HasFailure()) break;
  }
  std::printf("[ figures  ] %d processus tues en sauvegarde : %d fois A, %d fois B, jamais coupe ; %d temporaires "
              "laisses ; sauvegarde de %lld us\n",
              kLancements, anciens, nouveaux, temporaires, static_cast<long long>(dureeSauvegarde.count()));
}

}  // namespace NetFichierPannesTest
