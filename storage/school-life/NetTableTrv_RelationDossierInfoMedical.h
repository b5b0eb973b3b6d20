#pragma once
// Stored form of the links between a medical file and a medical information, with a reminder date
// (RELATIONDOSSIERINFOMEDICAL, file ".RDM"). Every reference is required: a missing article is reported in the row's
// errors and leaves the number 0. Grades bases below 11 kept the record aligned: the reminder date sits at 16. Layouts:
// storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationDossierInfoMedical(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(uint32_t, IdentDossierMedical, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentInfoMedicale, &TypeInfo_Cardinal, Main)   \
  CHAMP(TDateTime, DateRappel, &TypeInfo_TDateTime, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDossierInfoMedical, 20);

// Grades product below 11: the same fields, aligned (4 bytes of padding).
#define MK_CHAMPS_TypeNetRelationDossierInfoMedicalVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentDossierMedical, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentInfoMedicale, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint8_t[4], Remplissage, &TypeInfo_Octets4, Main)                \
  CHAMP(TDateTime, DateRappel, &TypeInfo_TDateTime, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0, 24);
static_assert(sizeof(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0) == 24 &&
              offsetof(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0, DateRappel) == 16);
// The aligned record's gap before the date is stored too.

class TNetRelationDossierInfoMedical
    : public TNetXiTrvType<TypeRelationDossierInfoMedical, TypeNetRelationDossierInfoMedical,
                           &TypeInfo_TypeNetRelationDossierInfoMedical> {
  MK_CLASSE(TNetRelationDossierInfoMedical);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationDossierInfoMedical& ANet, TypeRelationDossierInfoMedical& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationDossierInfoMedical& AArticle, TypeNetRelationDossierInfoMedical& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationDossierInfoMedicalVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationDossierInfoMedical, TypeNetRelationDossierInfoMedicalVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationDossierInfoMedicalVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationDossierInfoMedicalVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationDossierInfoMedicalVLMAvant11_0_0& ANet,
                          TypeRelationDossierInfoMedical& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationDossierInfoMedical {
 public:
  // Chooses the format by product kind and version and registers it.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
