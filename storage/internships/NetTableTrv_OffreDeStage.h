#pragma once
// Stored form of the companies' internship offers (OFFREDESTAGE, file
// ".ODS"). The current record is written field by field; the grades
// product below 12 kept the detailed subject and the comment in its old
// texts table (same 28-byte layout below 11 and 12, read only). Company,
// kind and subject are required. Layouts: storage/internships/format-stages.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_OffreDeStage.h"

class TNetBase;

// Current record, 28 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetOffreDeStage(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentTypeDeStage, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentSujetDeStage, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, SujetDetaille, &TypeInfo_String, Copie)        \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)          \
  CHAMP(int32_t, Nombre, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetOffreDeStage, 28);

// Grades product below 12 (and below 11, read raw: the same bytes), 28
// bytes: the two texts by their old text idents.
#define MK_CHAMPS_TypeNetOffreDeStageVLMAvant12_0_0(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, IdentEntreprise, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentTypeDeStage, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentSujetDeStage, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentSujetDetaille, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentCommentaire, &TypeInfo_Cardinal, Main)   \
  CHAMP(int32_t, Nombre, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetOffreDeStageVLMAvant12_0_0, 28);
using TypeNetOffreDeStageVLMAvant11_0_0 = TypeNetOffreDeStageVLMAvant12_0_0;

class TNetOffreDeStage : public TNetXiTrvType<TypeOffreDeStage, TypeNetOffreDeStage, &TypeInfo_TypeNetOffreDeStage> {
  MK_CLASSE(TNetOffreDeStage);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetOffreDeStage& ANet, TypeOffreDeStage& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeOffreDeStage& AArticle, TypeNetOffreDeStage& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The texts from the old texts table.
class TNetOffreDeStageVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeOffreDeStage, TypeNetOffreDeStageVLMAvant12_0_0,
                                 &TypeInfo_TypeNetOffreDeStageVLMAvant12_0_0> {
  MK_CLASSE(TNetOffreDeStageVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetOffreDeStageVLMAvant12_0_0& ANet, TypeOffreDeStage& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The same reading, for the raw records below 11.
class TNetOffreDeStageVLMAvant11_0_0 : public TNetOffreDeStageVLMAvant12_0_0 {
  MK_CLASSE(TNetOffreDeStageVLMAvant11_0_0);

 public:
  using TNetOffreDeStageVLMAvant12_0_0::TNetOffreDeStageVLMAvant12_0_0;
};

class TInstanciateurOffreDeStage {
 public:
  // ".ODS", stored from 20.0.0.0 in the integrated base and in the
  // timetable product, from 10.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
