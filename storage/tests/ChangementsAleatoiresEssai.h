#pragma once
// Random changes of the stored tables of a base, made as the program makes
// them: through the tables' own operations (their defaults, hooks, unique
// indexes and reference checks), a row changed only when its table lets it
// be changed (EstModifiable), deleted only when its table lets it go
// (EstSupprimable) and nothing refers to it, every reference pointed at a
// row its table holds (never at a forbidden value), each change inside a
// transaction of its table, rolled back when the table refuses it, else
// committed (and now and then rolled back all the same).
//
// Values are drawn over each field's whole type: numbers small, large and
// at the type's bounds, every value of an enumeration, sets, dates and times
// of the minute, texts empty, short, long, accented and with surrounding
// blanks, line breaks, tabs, control characters and characters beyond the
// first plane, value lists and dynamic arrays of a few elements. A number
// field that its table does not declare as a reference keeps its default.
// What
// the services keep from other rows (parent links and their link tables),
// and the genres and set elements that the stored forms do not carry, are
// left as the program keeps them: the lists are in the .cpp, with the
// reason of each.
//
// A change that its table takes but that the row's stored form refuses to
// write is rolled back too and kept aside (RefusEcriture): the test decides
// what to make of it. The same seed on the same base gives the same changes.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/Texte.h"

class TNetBase;
class TNetXi;
class TReferencement;
class TXiClientServeur_;
struct TTypeInfo;

namespace ChangementsAleatoiresEssai {

struct TBilanChangements {
  uint32_t Creations = 0;
  uint32_t Modifications = 0;
  uint32_t Suppressions = 0;
  // Changes the table refused (a hook, an index, a reference, a protected
  // row) or that their stored form could not write.
  uint32_t Refus = 0;
  // Changes made, then undone all the same by the rollback of their
  // transaction.
  uint32_t Annulations = 0;
  // Changes kept, by stored table NAME.
  std::map<std::string, uint32_t> ParTable;
};

class TChangementsAleatoires {
 public:
  explicit TChangementsAleatoires(uint32_t AGraine);

  // ANombre attempts over the stored tables of ABase, each on a table drawn
  // at random: a creation, a change or a deletion.
  void Appliquer(TNetBase& ABase, uint32_t ANombre);

  const TBilanChangements& Bilan() const { return FBilan; }
  // The last changes kept, the most recent last, one line each
  // ("<TABLE> <what> <ident>").
  std::vector<std::string> DerniersChangements() const;
  // The first refusal of its stored form's writer, by stored table NAME.
  const std::map<std::string, std::string>& RefusEcriture() const { return FRefusEcriture; }

 private:
  uint32_t Tirer(uint32_t ANombre);  // [0, ANombre)
  bool Chance(uint32_t APourcent);
  // A value drawn for the field at AValeur of type AType: AOffset is its
  // place in the record (-1 outside it, in a dynamic array), AChemin its
  // path in the record.
  void TirerValeur(void* AValeur, const TTypeInfo* AType, int32_t AOffset, const std::string& AChemin,
                   int32_t AProfondeur);
  // The table whose rows the next values are drawn for.
  void PreparerTable(TNetXi* ANetXi);
  Chaine TirerTexte();
  uint32_t TirerRangee(TReferencement* AReference, TXiClientServeur_* ADestination, const void* ARecord);
  // Points the references of ARecord whose field (or genre field) lies in
  // [ADebut, AFin) of the record at rows drawn from their tables; False
  // when one that may not be null finds none.
  bool TirerReferences(TXiClientServeur_* ATable, void* ARecord, int32_t ADebut, int32_t AFin);

  bool Creer(TNetXi* ANetXi);
  bool Modifier(TNetXi* ANetXi);
  bool Supprimer(TNetXi* ANetXi);
  // A live row drawn from the table, 0 when it has none.
  uint32_t TirerNumero(TXiClientServeur_* ATable);
  // Keeps the refusal of the row's writer; True when the row is written.
  bool EcritureAcceptee(TNetXi* ANetXi, uint32_t ANumero);
  // One more line of the last changes: "<TABLE> <what> <ident>".
  void Noter(const std::string& ALigne);
  void Noter(TNetXi* ANetXi, const char* AQuoi, uint32_t ANumero);

  std::mt19937 FTirage;
  TBilanChangements FBilan;
  std::deque<std::string> FDerniers;
  std::map<std::string, std::string> FRefusEcriture;
  std::string FTableCourante;
  std::set<int32_t> FOffsetsReferences;
};

}  // namespace ChangementsAleatoiresEssai
