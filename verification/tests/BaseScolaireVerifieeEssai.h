#pragma once
// The generated small school base of the business checks' tests: written
// once per test program (a file of the temporary folder, removed at exit)
// and read anew for each base a test asks for, with the product's local
// services, lent to the program's list of open bases as the program holds
// the base it loaded. VerifierTable runs over it the program's declared
// verifier of one table, as the base verifier runs it: the references,
// then the business checks. Every file it writes is in a folder of the
// process's own (concurrent test runs share the temporary folder). Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datacore/Verifiable.h"
#include "foundation/Domaine.h"
#include "foundation/I_Resultat.h"
#include "platform/Texte.h"

class IServiceClasse;
class TBaseXiVlm;
class TXiClientServeur_;
class TDeclarationsVerification;
class TVerificateurBase;
class TVerificateurTable;

namespace VerificationBase {
class TBaseFichier;
}

namespace BaseScolaireVerifieeEssai {

// The options of the menu's manual verification (12) and correction (13).
constexpr TypeOptionsVerification cDetection = (1U << OV_AvecMessage) | (1U << OV_InvocationManuelle);
constexpr TypeOptionsVerification cCorrection = cDetection | (1U << OV_AvecCorrection);
static_assert(cDetection == 12 && cCorrection == 13);

// How a test wants its base.
struct TOptionsBase {
  // The generator's seed: the tests whose cases were picked in another
  // generated school keep theirs (each seed is generated once).
  uint32_t Graine = 5;
  // Opened from its file as the verification tool opens it (Fichier()),
  // rather than read from its stream as the web server holds a published
  // base.
  bool CommeLOutil = false;
  // With CommeLOutil: a copy of the test's own, opened for writing.
  bool Ecriture = false;
  // Read from its stream with pupils of class parts that are the part
  // memberships over the period (the product's own pupils queries know
  // none), for the checks that look at them.
  bool ElevesDesPartiesParAppartenances = false;
  // The number of the base in the list of open bases, for a test that
  // holds two bases at once (read from its stream only).
  int32_t NumeroBase = 0;
};

// The base whose pupils of class parts are the part memberships.
extern const TOptionsBase cPartiesParAppartenances;

class TBaseScolaireVerifiee {
 public:
  TBaseScolaireVerifiee();
  explicit TBaseScolaireVerifiee(const TOptionsBase& AOptions);
  ~TBaseScolaireVerifiee();
  TBaseScolaireVerifiee(const TBaseScolaireVerifiee&) = delete;
  TBaseScolaireVerifiee& operator=(const TBaseScolaireVerifiee&) = delete;

  TBaseXiVlm& Base() const;
  // The base as the tool holds it (CommeLOutil); nullptr otherwise.
  VerificationBase::TBaseFichier* Fichier() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

// The verifier that the program's declarations give the table of class
// ATable (its section alone), run over ABase with AOptions (12: report, 13:
// report and correct): the error tree's messages, each node after its
// parent and its elder siblings' subtrees, joined by CR LF; empty when
// nothing is found.
std::string VerifierTable(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions);

// ATexte with every "{n}" replaced by the number.
std::string AvecNumero(std::string ATexte, uint32_t ANumero);

// The generated base of that seed, written at the first call.
const Chaine& FichierGenere(uint32_t AGraine = 5);
// A path named ANom in the process's own folder (removed at exit), for
// the copies a test writes.
Chaine CheminEssai(const std::string& ANom);
// The generated base of the seed copied to ANom of the process's own
// folder (over a previous copy): the copy's path.
Chaine CopieDuFichierGenere(const std::string& ANom, uint32_t AGraine = 5);

// Registers what the program's declarations name, as the program's start
// does; the factory itself is taken back (a test that needs it registers
// it for its own time).
void EnregistrerVerifications();

// The program's factory registered, with what its declarations name, for
// the object's life, and the program's declarations read; the generated
// base of the seed is written before the factory is registered.
class TFabriqueEnregistree {
 public:
  explicit TFabriqueEnregistree(uint32_t AGraine = 5);
  ~TFabriqueEnregistree();
  TFabriqueEnregistree(const TFabriqueEnregistree&) = delete;
  TFabriqueEnregistree& operator=(const TFabriqueEnregistree&) = delete;

  const TDeclarationsVerification& Declarations() const { return *FDeclarations; }

 private:
  std::unique_ptr<TDeclarationsVerification> FDeclarations;
};

// The program's declarations read, with or without the article checks they
// hold back as comments ("# article ..."): read once per program (their
// text does not change while it runs); the verifiers made over them have a
// copy of their own.
const TDeclarationsVerification& DeclarationsLuesUneFois(bool AAvecChecksEnAttente = false);

// The verifier the program's declarations make over a base, each table's
// phases run alone. With AAvecChecksEnAttente, the article checks the
// declarations hold back as comments ("# article ...") are declared too;
// otherwise the declarations are checked against the base. What they name
// must be registered (EnregistrerVerifications).
class TVerificateurDeclare {
 public:
  explicit TVerificateurDeclare(TBaseXiVlm& ABase, bool AAvecChecksEnAttente = false);
  ~TVerificateurDeclare();
  TVerificateurDeclare(const TVerificateurDeclare&) = delete;
  TVerificateurDeclare& operator=(const TVerificateurDeclare&) = delete;

  const TDeclarationsVerification& Declarations() const;
  // The whole base's verifier (its Verifier runs every table).
  TVerificateurBase& Verificateur() const;
  // nullptr when the table has no verifier.
  TVerificateurTable* Table(const Chaine& ATable) const;
  // The report of the table's business checks, of its references, under
  // AOptions (TexteRapport); a text that says so when the table has no
  // verifier.
  std::string Metier(const Chaine& ATable, TypeOptionsVerification AOptions) const;
  std::string References(const Chaine& ATable, TypeOptionsVerification AOptions) const;

 private:
  std::unique_ptr<TDeclarationsVerification> FDeclarations;
  std::unique_ptr<TVerificateurBase> FVerificateur;
};

// The base of a test read anew and the declared verifier over it (what the
// declarations name registered first), for the test's life; EnCours
// answers it to the helpers that reach the base without being handed it.
class TVerificationEnCours {
 public:
  explicit TVerificationEnCours(const TOptionsBase& AOptions = TOptionsBase(), bool AAvecChecksEnAttente = false);
  ~TVerificationEnCours();
  TVerificationEnCours(const TVerificationEnCours&) = delete;
  TVerificationEnCours& operator=(const TVerificationEnCours&) = delete;

  // The base of the verification alive; raises when there is none.
  static TBaseXiVlm* EnCours();
  TBaseXiVlm& Base() const { return FBase.Base(); }
  TVerificateurDeclare& Verificateur() const { return *FVerificateur; }
  std::string Metier(const Chaine& ATable, TypeOptionsVerification AOptions) const {
    return FVerificateur->Metier(ATable, AOptions);
  }
  std::string References(const Chaine& ATable, TypeOptionsVerification AOptions) const {
    return FVerificateur->References(ATable, AOptions);
  }

 private:
  TBaseScolaireVerifiee FBase;
  std::unique_ptr<TVerificateurDeclare> FVerificateur;
  TVerificationEnCours* FPrecedente;
};

// A report as the program shows a check's: the error's message, then each
// of all its results', joined by CR LF; empty without an error.
std::string TexteRapport(const IPtr<IErreur>& AErreur);
// A result and what it holds, each node after its parent and its elder
// siblings' subtrees, joined by CR LF; empty without a result.
std::string TexteArbre(const IPtr<IResultat>& AResultat);
// The standard form of a check's message about an article.
std::string Standard(const std::string& AMessage, const char* ATable, uint32_t ANumero);
// The lines of a text (LF or CR LF), the last one kept only when not empty.
std::vector<std::string> Lignes(const std::string& ATexte);
// A number in decimal, for the expected texts.
std::string N(uint32_t ANumero);
// The accounts of the standard corrections, each on the line after its
// fault's.
extern const std::string cSuppressionEffectuee;
extern const std::string cModificationEffectuee;

// The article of rank ARang (0 first) of the table in number order; 0 when
// there are fewer.
uint32_t Article(TXiClientServeur_* ATable, int32_t ARang = 0);

// The class service of the base's list.
IPtr<IServiceClasse> ServiceDesClasses(TBaseXiVlm& ABase);

// The built-in empty class (the one class of origin OCCL_Vide) for the
// object's life: the base's own, or, in a base that has none (the
// generated base), one made through the class service and told to the
// table, taken back at the end.
class TClasseVideEssai {
 public:
  explicit TClasseVideEssai(TBaseXiVlm& ABase);
  ~TClasseVideEssai();
  TClasseVideEssai(const TClasseVideEssai&) = delete;
  TClasseVideEssai& operator=(const TClasseVideEssai&) = delete;

  uint32_t Numero = 0;

 private:
  TBaseXiVlm& FBase;
  bool FFaite = false;
};

// A row written below the table's checks (the fixtures name on purpose
// what the first phase would refuse), with an ident of its own.
template <class TTable, class TRecord>
uint32_t Ecrire(TTable* ATable, TRecord ARecord) {
  ARecord.Ident = ATable->NouvelIdent();
  return ATable->CreerArticle(ARecord);
}

// The weeks ADebut to AFin.
TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin);

}  // namespace BaseScolaireVerifieeEssai
