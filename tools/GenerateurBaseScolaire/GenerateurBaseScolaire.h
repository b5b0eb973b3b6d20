#pragma once
// A school base made up from a seed, for the simulated main server to serve
// and for trying the program on a school of a realistic size: levels,
// classes, subjects, teachers, pupils with their logins and class
// memberships, rooms, services, a year's timetable of courses over week
// domains, trimesters and semesters with assessments and marks, absences
// and latenesses over the year, a few external files, and what makes the
// school realistic: report-card models, appreciations, mentions,
// orientation wishes, the brevet series, school-life files.
//
// The rows are made through the program's own tables (their defaults,
// reference checks and unique indexes) and the base file is written by the
// program's own storage (the grades product's client-server base), so that
// what is generated is what the program reads. The same seed and size give
// the same file, byte for byte: every value that the tables would draw from
// the clock or the random generator (the base identifier, logins,
// assessment identifiers, dates of change) is drawn from the seed instead.
//
// Main thread only: it uses the base of number 0 for the time of the call.
#include <cstdint>
#include <vector>

#include "platform/Texte.h"

class TBaseXiVlm;

namespace GenerateurBaseScolaire {

enum class TypeTailleBase : uint8_t {
  // About 2,000 pupils, 150 teachers, 80 classes.
  Complete,
  // A tenth of it, for the tests.
  Petite,
};

// "complete" or "petite"; False for anything else.
bool TailleDeNom(ChaineVue ANom, TypeTailleBase& ATaille);

struct TOptionsGeneration {
  uint32_t Graine = 1;
  TypeTailleBase Taille = TypeTailleBase::Complete;
  // The base file to write (its extension is the product's, ".vlm").
  Chaine Sortie;
  // Where the external files' contents go: the folder of each kind (its
  // sub-folder as the grades product names it) under this root. Empty: the
  // base's own folder (the base path without its extension).
  Chaine DossierFichiersExternes;
  // The login fixture (ComptesEssai) and the web publication settings the
  // spaces need; without them the tables they fill stay empty.
  bool ComptesEssai = true;
  // The national number of the login fixture's pupil ESSAI.ELEVE, by which
  // an ENT names him to the first-page web service; empty: he has none (the
  // page tests' golden answers know him without one).
  Chaine NumeroNationalEssai;
};

struct TCompteTable {
  Chaine Nom;  // the stored table's name, as in the base file
  uint32_t Lignes = 0;
};

// What the program's entry makes before a base can be written: the
// serialisable classes and commands declared, the application's
// information registered (the base files carry its product and version).
// Once per process; later calls do nothing.
void PreparerProgramme();

// The pupil whose own login is ALogin; 0 when none.
uint32_t EleveDeLogin(TBaseXiVlm& ABase, const Chaine& ALogin);

// The folder, under the external files' root, of the files of kind AGenre
// of the base whose own number is ANumeroBase, as the grades product lays
// them out: "DocJoint/<n>" (1), "Courrier" (2), "InternetCategorie/<n>" (6),
// "DocJointEtablissement/<n>" (7). Raises Exception for another kind.
Chaine SousDossierFichiersExternes(uint32_t AGenre, const Chaine& ANumeroBase);

// The login fixture a generated base holds (unless asked not to),
// whatever its seed and size: known logins with mixed-case passwords for a
// user of each kind, and the users whose login the web spaces refuse on
// purpose. The same table stands in comptes-essai.tsv beside this file for
// the scripts and the Python client.
struct TCompteEssai {
  // What the account is for, in a word ("enseignant", "parent", ...).
  const char* Cas;
  // The user kind of the web exchange: 3 teacher, 4 pupil, 5 guardian, 6
  // internship supervisor, 33 inspector, 34 staff member.
  uint32_t GenreUtilisateur;
  // Typed at login in any case: logins are kept upper-cased.
  const char16_t* Login;
  // As typed; the web exchange uses it lower-cased.
  const char16_t* MotDePasse;
  // The spaces it logs in to, and the refusal ("Acces" G) of the other
  // spaces it is meant for, as the web exchange numbers them; empty when
  // none.
  const char* EspacesAcceptes;
  const char* Refus;
};
const std::vector<TCompteEssai>& ComptesEssai();

// Generates and writes the base; the row count of every stored table, in
// the base's order. Raises Exception (with the program's message) when the
// base cannot be made or written.
std::vector<TCompteTable> Generer(const TOptionsGeneration& AOptions);

}  // namespace GenerateurBaseScolaire

class TBaseXi;
class TBaseXiVlm;
class TNetBase;

namespace GenerateurBaseScolaire {

// A base file read back as the web server holds a published base (its
// stream carried whole), in the base object of number ANumeroBase, for the
// programs and tests that compute over a generated base. Raises Exception
// when the file cannot be read, or when its read reports an error even one
// the reader went past (a section it skipped or could not decode), with the
// file's name and the errors; the base is closed when the object ends.
class TBaseScolaireRelue {
 public:
  TBaseScolaireRelue(const Chaine& AFichier, int32_t ANumeroBase);
  ~TBaseScolaireRelue();
  TBaseScolaireRelue(const TBaseScolaireRelue&) = delete;
  TBaseScolaireRelue& operator=(const TBaseScolaireRelue&) = delete;

  TBaseXiVlm* Base() const;
  TNetBase* NetBase() const;

  // The base lent to the process's list of open bases (ListeNetBases) under
  // its number for the object's life, as the program holds the base it
  // loaded: the current base is then a loaded one. The list's slot is given
  // back as it was (a base found there is set aside meanwhile); nothing is
  // done when the base already stands there (the guards nest). The base
  // read back must outlive the guard. Main thread only.
  class TPretListeBases {
   public:
    explicit TPretListeBases(const TBaseScolaireRelue& ABase);
    ~TPretListeBases();
    TPretListeBases(const TPretListeBases&) = delete;
    TPretListeBases& operator=(const TPretListeBases&) = delete;

   private:
    int32_t FNumero = 0;
    bool FPrete = false;
    // The couple found in the slot, put back at the end.
    TNetBase* FAncienneNetBase = nullptr;
    TBaseXi* FAncienneBaseXi = nullptr;
  };

 private:
  struct TEtat;
  TEtat* FEtat;
};

}  // namespace GenerateurBaseScolaire
