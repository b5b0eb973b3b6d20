#pragma once
// Helpers shared by the importers of the grade-book tables: the reading of
// text fields of records of any table, the key lookup in a unique index of
// a school table (texts trimmed and without case or accents, other values
// exactly), the check that a grade-book table is of the school table's
// type, the translation of a grade-book number and the result an EResultat
// carries. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/I_Resultat.h"
#include "platform/Texte.h"

class EResultat;
class TBaseXiTrv;
class TImportTessarinTable;
class TIndexComparaison_;
class TInfoChamp;
class TNetXi;
class TTranslateurCle;
class TXi;
class TXiClientServeur_;

namespace OutilsImport {

bool EstErreur(const IPtr<IResultat>& AResultat);

// What an importer does with an EResultat raised while it handles an
// article: let it reach the import, which attaches the result tree it
// carries, or turn it into an error like any other exception of the
// program.
enum class TypeExceptions : uint8_t { Remontees, Converties };

// Runs AAction; an exception of the program becomes an error result, an
// EResultat too unless it is to reach the import. Anything else goes on up.
void Executer(TypeExceptions AExceptions, IPtr<IResultat>& AResultat, const std::function<void()>& AAction);

// The error an EResultat stands for: the result it carries, else an error
// of its message.
IPtr<IResultat> ResultatDe(const EResultat& AException);

// The school article recorded in ATranslateur for a grade-book number of the
// school table of that class name, 0 when none (or for number 0).
uint32_t Traduit(const TTranslateurCle& ATranslateur, const Chaine& ANomClasse, uint32_t ANumero);

// Raises Exception (the importer's class, the grade-book table's name, the
// school table's class) unless ANetXiSource holds records of the type of
// AImportateur's school table: a table of another product never reaches a
// typed importer.
void VerifierTableSource(const TImportTessarinTable& AImportateur, TNetXi* ANetXiSource);

// A field of a string type.
bool EstTexte(const TInfoChamp* AChamp);
// The string of that field in a record.
Chaine& Texte(void* ARecord, const TInfoChamp* AChamp);
const Chaine& Texte(const void* ARecord, const TInfoChamp* AChamp);
// Two values of a field as the import compares keys: texts trimmed and
// without case or accents, every other value exactly.
bool ValeursEgales(const TInfoChamp* AChamp, const void* ARecord1, const void* ARecord2);

// The article ANumero of ATable already holds ARecord in every field:
// writing ARecord over it would change nothing, and the import then neither
// writes it nor counts it as modified. Fields without a comparison are
// compared by their text. False for an article that does not exist.
bool ArticleInchange(TXiClientServeur_& ATable, uint32_t ANumero, const void* ARecord);

// A record buffer of a table (a copy of AModele, unless nil), given back
// when it goes out of scope.
class TRecordTemporaire {
 public:
  TRecordTemporaire(TXi& AXi, const void* AModele);
  ~TRecordTemporaire();
  TRecordTemporaire(const TRecordTemporaire&) = delete;
  TRecordTemporaire& operator=(const TRecordTemporaire&) = delete;
  void* Record() const { return FRecord; }

 private:
  TXi& FXi;
  void* FRecord;
};

// The ident of the row that reference AChamp of the kept record of ident
// AIdentGarde (a copy of ATable's rows in the grade book ACarnet's
// deleted-article lists) names: the live row's, or that of a row deleted
// with it, whose number a copy read back no longer holds (it holds 0
// there); 0 when the lists hold no such copy.
uint32_t IdentReferenceConservee(TBaseXiTrv& ACarnet, TXiClientServeur_* ATable, uint32_t AIdentGarde,
                                 const Chaine& AChamp);
// The grade-book row of that ident copied into ARecord (of ATable's type):
// the live row, else its kept copy in the deleted-article lists (AConserve
// then True); False when neither is.
bool LireVivantOuConserve(TBaseXiTrv& ACarnet, TXiClientServeur_& ATable, uint32_t AIdent, void* ARecord,
                          bool& AConserve);

// The article of ATable that ACle (a record of its type) stands for in the
// unique index AIndex: the first whose fields AChampsCompares equal ACle's
// (see ValeursEgales); 0 when none. The walk starts at the first article not
// below the key whose texts are trimmed and stripped of their accents (the
// least of the texts that compare equal without accents), so that a text
// that differs by its accents is not missed; it ends at the first article
// whose leading exact fields differ or whose first text, without accents,
// comes after the key's.
uint32_t ParLaCle(TXiClientServeur_& ATable, TIndexComparaison_& AIndex,
                  const std::vector<TInfoChamp*>& AChampsCompares, const void* ACle);

}  // namespace OutilsImport
