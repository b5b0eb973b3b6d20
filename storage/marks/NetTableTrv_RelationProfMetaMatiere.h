#pragma once
// Stored form of RELATIONPROFMETAMATIERE (in file ".RPM"): a teacher, a meta-subject and a level, with four values
// copied as stored. Every reference is required: a missing target is reported and the row is kept. Layouts and
// examples: storage/people/format-relations-personnels.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationProfMetaMatiere(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, Moyennes, &TypeInfo_Cardinal, Ecriture)     \
  CHAMP(uint32_t, EcartsSup, &TypeInfo_Cardinal, Ecriture)    \
  CHAMP(uint32_t, EcartsInf, &TypeInfo_Cardinal, Ecriture)    \
  CHAMP(uint32_t, Coefficients, &TypeInfo_Cardinal, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfMetaMatiere, 32);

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
