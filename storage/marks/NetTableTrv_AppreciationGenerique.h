#pragma once
// Stored form of the ready-made appreciation texts (APPRECIATIONGENERIQUE,
// file ".AGN"). The current record is written field by field; the grades
// product below 11 kept an aligned record with a single-byte text, and in a
// teacher's grade-book base a text deleted in the grade book is recorded
// among the deleted articles and still loaded.
// Layouts and examples: storage/marks/format-appreciations.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
struct TypeNetAppreciationGenerique {
  uint32_t Ident;
  uint32_t IdentFamilleGenerique;
  Chaine Libelle;
  uint32_t IdentProfesseur;
};
MK_TYPEINFO_RECORD(TypeNetAppreciationGenerique, MK_CHAMP(TypeNetAppreciationGenerique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAppreciationGenerique, IdentFamilleGenerique, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAppreciationGenerique, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetAppreciationGenerique, IdentProfesseur, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetAppreciationGenerique) == 16);

// Grades product below 11 (read raw), 272 bytes, aligned: 3 bytes of
// padding after SuppressionClient.
struct TypeNetAppreciationGeneriqueVLMAvant11_0_0 {
  uint32_t Ident;
  Boolean SuppressionClient;
  uint8_t Bourrage[3];
  uint32_t IdentFamilleGenerique;
  TypeChaineCourte255Ansi Libelle;
  uint32_t IdentProfesseur;
};
static_assert(sizeof(TypeNetAppreciationGeneriqueVLMAvant11_0_0) == 272 &&
              offsetof(TypeNetAppreciationGeneriqueVLMAvant11_0_0, IdentFamilleGenerique) == 8 &&
              offsetof(TypeNetAppreciationGeneriqueVLMAvant11_0_0, Libelle) == 12 &&
              offsetof(TypeNetAppreciationGeneriqueVLMAvant11_0_0, IdentProfesseur) == 268);
MK_TYPEINFO_RECORD(TypeNetAppreciationGeneriqueVLMAvant11_0_0,
                   MK_CHAMP(TypeNetAppreciationGeneriqueVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAppreciationGeneriqueVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetAppreciationGeneriqueVLMAvant11_0_0, Bourrage, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetAppreciationGeneriqueVLMAvant11_0_0, IdentFamilleGenerique, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetAppreciationGeneriqueVLMAvant11_0_0, Libelle, &TypeInfo_TypeChaineCourte255Ansi),
                   MK_CHAMP(TypeNetAppreciationGeneriqueVLMAvant11_0_0, IdentProfesseur, &TypeInfo_Cardinal));

// References: the family required, the teacher optional.
class TNetAppreciationGenerique : public TNetXiTrvType<TypeAppreciationGenerique, TypeNetAppreciationGenerique,
                                                       &TypeInfo_TypeNetAppreciationGenerique> {
  MK_CLASSE(TNetAppreciationGenerique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetAppreciationGenerique& ANet, TypeAppreciationGenerique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeAppreciationGenerique& AArticle, TypeNetAppreciationGenerique& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetAppreciationGeneriqueVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeAppreciationGenerique, TypeNetAppreciationGeneriqueVLMAvant11_0_0,
                                 &TypeInfo_TypeNetAppreciationGeneriqueVLMAvant11_0_0> {
  MK_CLASSE(TNetAppreciationGeneriqueVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAppreciationGeneriqueVLMAvant11_0_0& ANet, TypeAppreciationGenerique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  // Grade-book deletions (see the unit's comment).
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurAppreciationGenerique {
 public:
  // APPRECIATIONGENERIQUE, stored from 20.0.0.0 in the integrated base and
  // in the timetable product, in every version of the others: the grades
  // product below 11 reads its older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
