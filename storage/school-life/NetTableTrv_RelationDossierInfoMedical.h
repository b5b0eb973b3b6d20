#pragma once
// Stored form of the links between a medical file and a medical information, with a reminder date
// (RELATIONDOSSIERINFOMEDICAL, file ".RDM"). Every reference is required: a missing article is reported in the row's
// errors and leaves the number 0. Grades bases below 11 kept the record aligned: the reminder date sits at 16. Layouts:
// storage/structure/format-relations-classes-dossiers.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationDossierInfoMedical {
  uint32_t Ident;
  uint32_t IdentDossierMedical;
  uint32_t IdentInfoMedicale;
  TDateTime DateRappel;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationDossierInfoMedical) == 20 &&
              offsetof(TypeNetRelationDossierInfoMedical, IdentDossierMedical) == 4 &&
              offsetof(TypeNetRelationDossierInfoMedical, IdentInfoMedicale) == 8 &&
              offsetof(TypeNetRelationDossierInfoMedical, DateRappel) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationDossierInfoMedical,
                   MK_CHAMP(TypeNetRelationDossierInfoMedical, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierInfoMedical, IdentDossierMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierInfoMedical, IdentInfoMedicale, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierInfoMedical, DateRappel, &TypeInfo_TDateTime));

// Grades product below 11: the same fields, aligned (4 bytes of padding).
struct TypeNetRelationDossierInfoMedicalVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentDossierMedical;
  uint32_t IdentInfoMedicale;
  uint8_t Remplissage[4];
  TDateTime DateRappel;
};
static_assert(sizeof(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0) == 24 &&
              offsetof(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0, DateRappel) == 16);
// The aligned record's gap before the date is stored too.
MK_TYPEINFO_RECORD(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0, IdentDossierMedical, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0, IdentInfoMedicale, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0, Remplissage,
                            &TypeInfo_Octets4),
                   MK_CHAMP(TypeNetRelationDossierInfoMedicalVLMAvant11_0_0, DateRappel, &TypeInfo_TDateTime));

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
