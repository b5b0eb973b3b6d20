#pragma once
// Stored form of RELATIONPROFMETAMATIERE (in file ".RPM"): a teacher, a meta-subject and a level, with four values
// copied as stored. Every reference is required: a missing target is reported and the row is kept. Layouts and
// examples: storage/people/format-relations-personnels.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationProfMetaMatiere {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  uint32_t IdentMetaMatiere;
  uint32_t IdentNiveau;
  uint32_t Moyennes;
  uint32_t EcartsSup;
  uint32_t EcartsInf;
  uint32_t Coefficients;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfMetaMatiere) == 32 &&
              offsetof(TypeNetRelationProfMetaMatiere, IdentProfesseur) == 4 &&
              offsetof(TypeNetRelationProfMetaMatiere, IdentMetaMatiere) == 8 &&
              offsetof(TypeNetRelationProfMetaMatiere, IdentNiveau) == 12 &&
              offsetof(TypeNetRelationProfMetaMatiere, Moyennes) == 16 &&
              offsetof(TypeNetRelationProfMetaMatiere, EcartsSup) == 20 &&
              offsetof(TypeNetRelationProfMetaMatiere, EcartsInf) == 24 &&
              offsetof(TypeNetRelationProfMetaMatiere, Coefficients) == 28);
MK_TYPEINFO_RECORD(TypeNetRelationProfMetaMatiere, MK_CHAMP(TypeNetRelationProfMetaMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMetaMatiere, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMetaMatiere, IdentMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMetaMatiere, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMetaMatiere, Moyennes, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMetaMatiere, EcartsSup, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMetaMatiere, EcartsInf, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfMetaMatiere, Coefficients, &TypeInfo_Cardinal));

class TNetRelationProfMetaMatiere : public TNetXiTrvType<TypeRelationProfMetaMatiere, TypeNetRelationProfMetaMatiere,
                                                         &TypeInfo_TypeNetRelationProfMetaMatiere> {
  MK_CLASSE(TNetRelationProfMetaMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfMetaMatiere& ANet, TypeRelationProfMetaMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfMetaMatiere& AArticle, TypeNetRelationProfMetaMatiere& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Grades product below 11: the same layout, read only.
using TypeNetRelationProfMetaMatiereVLMAvant11_0_0 = TypeNetRelationProfMetaMatiere;

class TNetRelationProfMetaMatiereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationProfMetaMatiere, TypeNetRelationProfMetaMatiereVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationProfMetaMatiere> {
  MK_CLASSE(TNetRelationProfMetaMatiereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationProfMetaMatiereVLMAvant11_0_0& ANet,
                          TypeRelationProfMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationProfMetaMatiere {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
