#pragma once
// The orientation comments of the grades product's bases below 20
// (COMMENTAIREORIENTATIONVLMAVANTTARVIK, file ".CMT"): today's base keeps
// the comment inside the pupil's orientation row. The table exists only in
// such bases: its rows go to a temporary in-memory table, never written,
// that the older forms of the pupils' orientations look up by ident.
// Layouts and examples: storage/forecast/format-orientation.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/common/ModeleTableTrv.h"

class TNetBase;

// The temporary row: a new row is all zeros.
#define MK_CHAMPS_TypeCommentaireOrientationVlmAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Main)                  \
  CHAMP(uint32_t, NumeroEleve, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeCommentaireOrientationVlmAvantTarvik, 48);
MK_DECLARER_ARTICLE(TypeCommentaireOrientationVlmAvantTarvik);

// The temporary table: its ident index only.
class TXiCommentaireOrientationVlmAvantTarvik : public TXiClientServeur<TypeCommentaireOrientationVlmAvantTarvik> {
  MK_CLASSE(TXiCommentaireOrientationVlmAvantTarvik);

 public:
  TXiCommentaireOrientationVlmAvantTarvik() = default;

  // The label of the comment of ident AIdent in ABaseXi's temporary table;
  // empty for 0, an unknown ident, or a base without the table.
  static Chaine LibelleDIdent(TBaseXi* ABaseXi, uint32_t AIdent);
};

// The grades product 11 to below 20, 520 bytes.
#define MK_CHAMPS_TypeNetCommentaireOrientationVlmAvantTarvik(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                         \
  CHAMP(TypeChaineCourte255, Libelle, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCommentaireOrientationVlmAvantTarvik, 520);
// The grades product below 11, an aligned record of 268 bytes read raw.
#define MK_CHAMPS_TypeNetCommentaireOrientationVLMAvant11_0_0(CHAMP)                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                     \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main) /* deleted in the teacher's grade book */ \
  CHAMP(TypeChaineCourte255Ansi, Libelle, &TypeInfo_TypeChaineCourte255Ansi, Main)                     \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)                                               \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetCommentaireOrientationVLMAvant11_0_0, 268);

// The pupil is required (reported and left 0 when missing). A length beyond
// its capacity refuses the record.
class TNetCommentaireOrientationVlmAvantTarvik
    : public TNetXiTrvTypeAncien<TypeCommentaireOrientationVlmAvantTarvik, TypeNetCommentaireOrientationVlmAvantTarvik,
                                 &TypeInfo_TypeNetCommentaireOrientationVlmAvantTarvik> {
  MK_CLASSE(TNetCommentaireOrientationVlmAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCommentaireOrientationVlmAvantTarvik& ANet,
                          TypeCommentaireOrientationVlmAvantTarvik& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// As above; a comment that a teacher's grade book deleted keeps no label.
class TNetCommentaireOrientationVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeCommentaireOrientationVlmAvantTarvik, TypeNetCommentaireOrientationVLMAvant11_0_0,
                                 &TypeInfo_TypeNetCommentaireOrientationVLMAvant11_0_0> {
  MK_CLASSE(TNetCommentaireOrientationVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetCommentaireOrientationVLMAvant11_0_0& ANet,
                          TypeCommentaireOrientationVlmAvantTarvik& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurCommentaireOrientationVlmAvantTarvik {
 public:
  // COMMENTAIREORIENTATIONVLMAVANTTARVIK, file ".CMT", only in the grades
  // product below 20; the temporary table is added to the base object
  // first. Nothing in any other base.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
