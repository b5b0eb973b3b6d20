#pragma once
// The long texts of the grades product's bases below 12 (TEXTE, file
// ".TLG"): other tables of those bases kept their comments and labels here
// by ident. The table exists only in such bases: its rows go to a
// temporary in-memory table, never written, that the old formats of the
// tables read after it look up (TexteDIdent). Below 11 a text was a chain
// of pieces of at most 255 single-byte characters; the pieces are joined
// once the table is read, under the first piece's ident.
// Layouts and examples: storage/school-life/format-infirmerie.md. Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/common/ModeleTableTrv.h"

class TBaseXiTrv;
class TNetBase;

// The temporary row: a new row is all zeros.
struct TypeTexteVlmAvant1200 {
  uint32_t Ident;
  ::Chaine Chaine;
};
MK_TYPEINFO_RECORD(TypeTexteVlmAvant1200, MK_CHAMP(TypeTexteVlmAvant1200, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeTexteVlmAvant1200, Chaine, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeTexteVlmAvant1200);

// The temporary table: its ident index only.
class TXiTexteVlmAvant1200 : public TXiClientServeur<TypeTexteVlmAvant1200> {
  MK_CLASSE(TXiTexteVlmAvant1200);

 public:
  TXiTexteVlmAvant1200() = default;
};

// Grades product from 11 to below 12, 8 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetTexteVlmAvant1200(CHAMP)   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(::Chaine, Chaine, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetTexteVlmAvant1200, 8);

// Grades product below 11 (read raw), 264 bytes.
#define MK_CHAMPS_TypeNetTexteVLMAvant11_0_0(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                \
  CHAMP(TypeChaineCourte255Ansi, Chaine, &TypeInfo_TypeChaineCourte255Ansi, Copie) \
  CHAMP(uint32_t, IdentSuivant, &TypeInfo_Cardinal, Main) /* the piece that continues the text, 0 for none */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetTexteVLMAvant11_0_0, 264);

class TNetTexteVlmAvant1200
    : public TNetXiTrvCopieAncien<TypeTexteVlmAvant1200, TypeNetTexteVlmAvant1200, &TypeInfo_TypeNetTexteVlmAvant1200> {
  MK_CLASSE(TNetTexteVlmAvant1200);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;

  // The text of the temporary row of ident AIdent in ABaseXi; empty when the
  // ident is 0, has no row, or the base holds no old texts. ATable (the
  // table that asks) is not used for reporting: lookups report nothing.
  static void TexteDIdent(TBaseXiTrv* ABaseXi, uint32_t AIdent, Chaine& ATexte, TXiClientServeur_* ATable);
};

class TNetTexteVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeTexteVlmAvant1200, TypeNetTexteVLMAvant11_0_0,
                                                           &TypeInfo_TypeNetTexteVLMAvant11_0_0> {
  MK_CLASSE(TNetTexteVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  // Starts an empty record of the links between pieces.
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetTexteVLMAvant11_0_0& ANet, TypeTexteVlmAvant1200& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Joins every chain of pieces into its first row, deletes the other
  // pieces, then the usual end of reading. A chain stops at an ident
  // without successor, at a successor without a row, or at a piece met
  // twice (a damaged chain that loops).
  void ApresLecture(IPtr<IResultat>& AErreur) override;

 private:
  std::unordered_map<uint32_t, uint32_t> FSuivants;  // ident -> ident of the next piece
  std::unordered_set<uint32_t> FContinuations;      // idents that continue another text
};

class TInstanciateurTexteVlmAvant1200 {
 public:
  // Only grades-product bases below 12 have the table: below 11 its chained
  // pieces, below 12 whole texts; the temporary table is then added to the
  // base object. Nothing is registered for any other base.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
