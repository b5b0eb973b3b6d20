#include "tools/fuzz/Fuzz.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <typeinfo>

#include "datacore/CommandeArticle.h"
#include "datacore/ResultatsBase.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Repertoire.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/communication/ResultatFichierExterne.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace Fuzz {

namespace {

struct TCibleFuzz {
  const char* Nom;
  void (*Initialiser)();
  void (*EcrireGraines)();
  int (*Tester)(const uint8_t*, size_t);
};

// Filled while the program starts (each target's kInscription).
std::vector<TCibleFuzz>& Cibles() {
  static std::vector<TCibleFuzz> cibles;
  return cibles;
}

const TCibleFuzz* gCible = nullptr;
Chaine gDossierTravail;
Chaine gDossierFichiers;
std::string gDossierGraines;

// The work folder: one per process, so that targets run side by side (and
// libFuzzer's forked workers) never share files.
void CreerDossierTravail() {
  const char* temporaire = std::getenv("TMPDIR");
  std::filesystem::path dossier = temporaire != nullptr && *temporaire != '\0' ? temporaire : "/tmp";
  dossier /= std::string("mk-fuzz-") + gCible->Nom + "-" + std::to_string(getpid());
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  gDossierTravail = DepuisUtf8(dossier.string() + "/");
  std::filesystem::create_directories(dossier / "fichiers");
  gDossierFichiers = gDossierTravail + u"fichiers/";
}

void SupprimerDossierTravail() {
  if (!gDossierTravail.empty()) {
    std::error_code erreur;
    std::filesystem::remove_all(VersUtf8(gDossierTravail), erreur);
  }
}

// What the program's entry makes before anything else: every serialisable
// class and command it knows is declared, the application's information is
// registered (the layers name their files after it), and the registry of
// settings lives in the work folder. The generated school's preparation
// does the first two, once a process: the targets over that school find
// them made.
void DemarrerProgramme() {
  CreerDossierTravail();
  setenv("MK_DOSSIER_PROGRAMME", VersUtf8(gDossierTravail).c_str(), 1);
  setenv("MK_RACINE_DONNEES", VersUtf8(gDossierTravail).c_str(), 1);
  TDirectory::FixerRacineDonnees(gDossierTravail);
  GenerateurBaseScolaire::PreparerProgramme();
  TypeVersion version;
  I_InformationApplication::InformationApplication()->GetVersion(version);
  ObjRegistre::InitialiserRegistre(version, 40);
  std::atexit(SupprimerDossierTravail);
}

[[noreturn]] void Abandonner(const std::string& ATexte) {
  std::fprintf(stderr, "\n==fuzz== %s: %s\n", gCible->Nom, ATexte.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace

const Chaine& DossierTravail() { return gDossierTravail; }

const Chaine& DossierFichiers() { return gDossierFichiers; }

Chaine EcrireFichier(const Chaine& ANom, const uint8_t* AOctets, size_t ATaille) {
  const Chaine chemin = gDossierFichiers + ANom;
  std::ofstream fichier(VersUtf8(chemin), std::ios::binary | std::ios::trunc);
  if (ATaille > 0) fichier.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
  fichier.close();
  if (!fichier) Abandonner("cannot write " + VersUtf8(chemin));
  return chemin;
}

Chaine EcrireFichier(const Chaine& ANom, const Octets& AOctets) {
  return EcrireFichier(ANom, AOctets.data(), AOctets.size());
}

Octets LireFichier(const Chaine& AChemin) {
  std::ifstream fichier(VersUtf8(AChemin), std::ios::binary);
  if (!fichier) Abandonner("cannot read " + VersUtf8(AChemin));
  return Octets(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

void ViderDossierFichiers() {
  std::error_code erreur;
  for (const auto& entree : std::filesystem::directory_iterator(VersUtf8(gDossierFichiers), erreur))
    std::filesystem::remove_all(entree.path(), erreur);
}

void EcrireGraine(const std::string& ANom, const Octets& AOctets) {
  if (gDossierGraines.empty()) return;
  const std::filesystem::path chemin = std::filesystem::path(gDossierGraines) / ANom;
  std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
  fichier.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
  fichier.close();
  if (!fichier) Abandonner("cannot write the seed " + chemin.string());
}

void Tolerer(std::initializer_list<TClass> AAdmises, const std::function<void()>& AEtape) {
  try {
    AEtape();
  } catch (const Exception& e) {
    const TClass classe = e.ClassType();
    for (TClass admise : AAdmises) {
      if (admise == Exception::StaticClass() ? classe == admise : classe->HeriteDe(admise)) return;
    }
    Abandonner(std::string("unexpected exception ") + VersUtf8(classe->Nom) + ": " + e.what());
  } catch (const std::exception& e) {
    Abandonner(std::string("unexpected exception ") + typeid(e).name() + ": " + e.what());
  } catch (...) {
    Abandonner("unexpected exception of an unknown type");
  }
}

void Signaler(const std::string& ATexte) { Abandonner(ATexte); }

TInscriptionCible::TInscriptionCible(const char* ANom, void (*AInitialiser)(), void (*AEcrireGraines)(),
                                     int (*ATester)(const uint8_t*, size_t)) {
  Cibles().push_back({ANom, AInitialiser, AEcrireGraines, ATester});
}

const char* NomCible() { return gCible->Nom; }

bool Demarrer(const std::string& ANom) {
  for (const TCibleFuzz& cible : Cibles())
    if (ANom == cible.Nom) gCible = &cible;
  if (gCible == nullptr) {
    std::fprintf(stderr, "fuzz: no target \"%s\"; the targets are:", ANom.c_str());
    for (const TCibleFuzz& cible : Cibles()) std::fprintf(stderr, " %s", cible.Nom);
    std::fprintf(stderr, "\n");
    return false;
  }
  DemarrerProgramme();
  return true;
}

void EcrireGraines(const std::string& ADossier) {
  gDossierGraines = ADossier;
  std::filesystem::create_directories(gDossierGraines);
  gCible->EcrireGraines();
  gDossierGraines.clear();
}

void InitialiserCible() { gCible->Initialiser(); }

}  // namespace Fuzz

// libFuzzer calls it once, before any input, with the command line: the
// target is the one the program is named after (fuzz_<target>), or the one
// given by `--cible NAME`; with `--graines DIR` it writes the seeds and ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::string nom = std::filesystem::path((*argv)[0]).filename().string();
  if (nom.rfind("fuzz_", 0) == 0) nom = nom.substr(5);
  std::string graines;
  for (int i = 1; i + 1 < *argc; ++i) {
    if (std::strcmp((*argv)[i], "--graines") == 0)
      graines = (*argv)[i + 1];
    else if (std::strcmp((*argv)[i], "--cible") == 0)
      nom = (*argv)[i + 1];
  }
  if (!Fuzz::Demarrer(nom)) std::exit(2);
  if (!graines.empty()) {
    Fuzz::EcrireGraines(graines);
    std::exit(0);
  }
  Fuzz::InitialiserCible();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  return Fuzz::gCible->Tester(AOctets, ATaille);
}
