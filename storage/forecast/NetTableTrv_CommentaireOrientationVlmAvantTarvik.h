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
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/common/ModeleTableTrv.h"

class TNetBase;

// The temporary row: a new row is all zeros.
struct TypeCommentaireOrientationVlmAvantTarvik {
  uint32_t Ident;
  Chaine Libelle;
  uint32_t NumeroEleve;
};
MK_TYPEINFO_RECORD(TypeCommentaireOrientationVlmAvantTarvik,
                   MK_CHAMP(TypeCommentaireOrientationVlmAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCommentaireOrientationVlmAvantTarvik, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeCommentaireOrientationVlmAvantTarvik, NumeroEleve, &TypeInfo_Cardinal));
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

#pragma pack(push, 1)
// The grades product 11 to below 20, 520 bytes.
struct TypeNetCommentaireOrientationVlmAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte255 Libelle;
  uint32_t IdentEleve;
};
// The grades product below 11, an aligned record of 268 bytes read raw.
struct TypeNetCommentaireOrientationVLMAvant11_0_0 {
  uint32_t Ident;
  Boolean SuppressionClient;  // deleted in the teacher's grade book
  TypeChaineCourte255Ansi Libelle;
  uint8_t Bourrage[3];
  uint32_t IdentEleve;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetCommentaireOrientationVlmAvantTarvik) == 520 &&
              offsetof(TypeNetCommentaireOrientationVlmAvantTarvik, IdentEleve) == 516);
static_assert(sizeof(TypeNetCommentaireOrientationVLMAvant11_0_0) == 268 &&
              offsetof(TypeNetCommentaireOrientationVLMAvant11_0_0, Libelle) == 5 &&
              offsetof(TypeNetCommentaireOrientationVLMAvant11_0_0, IdentEleve) == 264);
MK_TYPEINFO_RECORD(TypeNetCommentaireOrientationVlmAvantTarvik,
                   MK_CHAMP(TypeNetCommentaireOrientationVlmAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommentaireOrientationVlmAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte255),
                   MK_CHAMP(TypeNetCommentaireOrientationVlmAvantTarvik, IdentEleve, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetCommentaireOrientationVLMAvant11_0_0,
                   MK_CHAMP(TypeNetCommentaireOrientationVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetCommentaireOrientationVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetCommentaireOrientationVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetCommentaireOrientationVLMAvant11_0_0, Bourrage,
                            &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetCommentaireOrientationVLMAvant11_0_0, IdentEleve, &TypeInfo_Cardinal));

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
