#pragma once
// Whole bases through their stored form, for the tests that write a base and
// read it back: a grades base of the program's own version over a fresh test
// base object, a base written as the base stream (one size-prefixed block
// per file) and read back, generic rows for any stored table, and the
// comparison of two bases table by table, row by row.
//
// Rows are matched by ident and references compared by the ident of the row
// they designate, so that neither the order in which rows are written nor
// the article numbers they get on reading matter. The fields that the
// current stored forms do not carry on purpose are left out of the
// comparison (the list is in the .cpp, with the reason of each).
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/bases/NetBaseVlm.h"

class TBaseXiVlm;
class TNetBase;
class TInfoChamp;
class TNetXi;
class TReferencement;
class TReferencementParGenre;
class TXiClientServeur_;
struct TTypeInfo;

namespace AllerRetourBaseEssai {

// The data version of the bases: the program's own, so that every table
// takes its current stored form and no conversion runs.
TypeVersion VersionAllerRetour();

class TNetBaseAllerRetour : public TNetBaseVlm {
 public:
  using TNetBaseVlm::TNetBaseVlm;
  TypeVersion GetVersionProgramme() override { return VersionAllerRetour(); }
};

// A grades base of the current version over a fresh test base object; with
// AAvecParametres its parameters file is the grades product's, which writes
// the stored parameter block and its groups (without, the block is empty).
struct TBaseAllerRetour {
  explicit TBaseAllerRetour(bool AAvecParametres = false);
  ~TBaseAllerRetour();
  TBaseAllerRetour(const TBaseAllerRetour&) = delete;
  TBaseAllerRetour& operator=(const TBaseAllerRetour&) = delete;

  std::unique_ptr<TBaseXiTrvEssai> BaseXi;
  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  std::unique_ptr<TNetBaseAllerRetour> Base;
};

// A grades base as the generator writes it and the web server holds it: a
// client-server base over a fresh base object.
struct TBaseClientServeur {
  TBaseClientServeur();
  ~TBaseClientServeur();
  TBaseClientServeur(const TBaseClientServeur&) = delete;
  TBaseClientServeur& operator=(const TBaseClientServeur&) = delete;

  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

// The program's clock stands still while it lives: a base records the
// instant it is written, which would otherwise differ between two writes.
struct THorlogeArretee {
  THorlogeArretee();
  ~THorlogeArretee();
  THorlogeArretee(const THorlogeArretee&) = delete;
  THorlogeArretee& operator=(const THorlogeArretee&) = delete;
};

// A base file as the base stream: the file as its single size-prefixed block.
std::vector<uint8_t> FluxDeFichier(const std::vector<uint8_t>& AFichier);

// The stored tables of a base that have an in-memory table, in their
// registration order (which is also the order they are written and read).
std::vector<TNetXi*> TablesStockees(TNetBase& ABase);

// The whole base as the base stream; the write's error tree in AErreur
// (empty when none).
std::vector<uint8_t> EcrireBase(TNetBase& ABase, std::string& AErreur);
// Reads the base stream AOctets into ABase: the read's error tree (empty
// when none), and in AToutLu whether every byte was consumed.
std::string LireBase(TNetBase& ABase, const std::vector<uint8_t>& AOctets, bool& AToutLu);

// ---------------------------------------------------------------- generic rows

// A value list: a record of a count (FCount) and its dynamic array.
bool EstListeValeurs(const TTypeInfo& AType);
// How many fields of the record come before its variant part (offsets going
// back), which keeps its defaults.
int32_t NombreChampsSansVariante(const TTypeInfo& AType);
// The 32-bit number or ident of a field of ARecord.
uint32_t LireCardinal(const void* ARecord, const TInfoChamp* AChamp);
void EcrireCardinal(void* ARecord, const TInfoChamp* AChamp, uint32_t AValeur);

// A value other than the type's default, varied by ARang so that two fields
// of one type seldom hold the same value. Texts are one letter long, dates
// whole days of the school year: every stored form keeps them as they are.
void RemplirValeur(void* AValeur, const TTypeInfo* AType, int32_t ARang);

// The genre field of a reference by genre, read and written whole.
const TTypeInfo& TypeGenre(const TReferencementParGenre& AReference);
// The genres of a reference by genre whose table has a row the reference
// may hold.
std::vector<int64_t> GenresPossibles(TReferencementParGenre* AReference, void* ARecord);

// The row of ADestination that the reference of ARecord is to hold, 0 when
// none may.
using TChoixRangee =
    std::function<uint32_t(TReferencement* AReference, TXiClientServeur_* ADestination, const void* ARecord)>;
// The first row that is not among the reference's forbidden values.
uint32_t PremiereRangeePossible(TReferencement* AReference, TXiClientServeur_* ADestination, const void* ARecord);

// Points every reference of the record at a row of its destination chosen
// by AChoix. The references by genre take, in turn, each genre whose table
// has a row: ACombinaison numbers the combinations. False when ACombinaison
// is past the last combination, or when a reference that may not be null
// finds no row. A table pointing at itself: its first row points nowhere.
bool PoserReferences(TXiClientServeur_* ATable, void* ARecord, int32_t ACombinaison, const TChoixRangee& AChoix);

// The references of the row ANumero that point at its own table and hold 0
// are pointed at the row itself (what the tables whose links rebuild such a
// field give a row without link).
void PointerSurElleMeme(TXiClientServeur_* ATable, uint32_t ANumero);

// Empty when the stored form writes the row ANumero without error; else the
// refusal's text.
std::string RefusEcriture(TNetXi* ANetXi, uint32_t ANumero);

// One generic row (RemplirValeur, references by AChoix) in ATable that its
// stored form writes without error, trying each combination of genres; the
// last refusal's text, or empty when the row is made.
std::string CreerRangee(TXiClientServeur_* ATable, TNetXi* ANetXi, const TChoixRangee& AChoix);

// One generic row (CreerRangee, references to the first possible row) in
// every stored table of ABase, made in passes: a table whose references need
// rows of tables still empty waits for a later pass. The refusal's text of
// each table left without a row, by table name (empty when all have one).
std::map<std::string, std::string> RemplirChaqueTable(TNetBase& ABase);

// ---------------------------------------------------------------- comparison

// The fields of the in-memory row that differ, leaf by leaf, each as
// "<path> <value> -> <value>", references compared by the idents of the
// rows they designate.
std::vector<std::string> Differences(TXiClientServeur_* ATableA, uint32_t ANumeroA, TXiClientServeur_* ATableB,
                                     uint32_t ANumeroB);
// The content of the in-memory row: every leaf that differs from the empty
// row of its table, as Differences gives them ("<path> <value> -> <empty>"),
// references as the idents of the rows they designate, so that the text
// depends neither on the order rows were read in nor on article numbers.
std::vector<std::string> ContenuRangee(TXiClientServeur_* ATable, uint32_t ANumero);
// ADifference (as Differences gives it) is of a field that the stored form
// of the table ATable does not carry.
bool ChampNonStocke(const std::string& ATable, const std::string& ADifference);

// Runs the default-row manager of every stored table as a read of the base
// stream runs it (server-copy flag): the managers look their rows up and
// set in memory what they set, so that the base then written is the one a
// read gives, and a comparison with it shows what the stored forms lose.
void PreparerCommeALaLecture(TNetBase& ABase);

// Every difference between the stored tables of two bases with the same
// registrations: row counts, ident counters, rows missing on either side and
// the fields of the rows of one ident, each line prefixed with the table's
// NAME. At most AMaximum lines, then a count of the others.
std::vector<std::string> ComparerBases(TNetBase& ABaseA, TNetBase& ABaseB, size_t AMaximum = 50);

}  // namespace AllerRetourBaseEssai
