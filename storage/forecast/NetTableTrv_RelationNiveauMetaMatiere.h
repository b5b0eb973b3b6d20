#pragma once
// Stored form of the meta-subjects of the levels (RELATIONNIVEAUMETAMATIERE,
// file ".RNM"), from 20 in the integrated base and the timetable product,
// in every version of the grades product. The record holds the two
// references only: the rank is read as 0 and the shown flag as False,
// except in the teachers' grade books of the grades product below 11, whose
// aligned record keeps them. Layouts: storage/forecast/format-relations-eleves.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"

class TNetBase;

// Current record, 12 bytes.
#define MK_CHAMPS_TypeNetRelationNiveauMetaMatiere(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)    \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationNiveauMetaMatiere, 12);
// Grades product below 11, teachers' grade books: an aligned record of 20
// bytes read raw.
#define MK_CHAMPS_TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                              \
  CHAMP(uint32_t, IdentNiveau, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)                              \
  CHAMP(Boolean, EstAffiche, &TypeInfo_Boolean, Main)                           \
  CHAMP(uint8_t, Bourrage1, &TypeInfo_Byte, Aucune)                             \
  CHAMP(uint8_t, Bourrage2, &TypeInfo_Byte, Aucune)                             \
  CHAMP(uint8_t, Bourrage3, &TypeInfo_Byte, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, 20);
// The other grades bases below 11 kept the current record.
using TypeNetRelationNiveauMetaMatiereVLMAvant11_0_0 = TypeNetRelationNiveauMetaMatiere;

// Level and meta-subject required.
class TNetRelationNiveauMetaMatiere : public TNetXiTrvType<TypeRelationNiveauMetaMatiere,
                                                           TypeNetRelationNiveauMetaMatiere,
                                                           &TypeInfo_TypeNetRelationNiveauMetaMatiere> {
  MK_CLASSE(TNetRelationNiveauMetaMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationNiveauMetaMatiere& ANet, TypeRelationNiveauMetaMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationNiveauMetaMatiere& AArticle, TypeNetRelationNiveauMetaMatiere& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationNiveauMetaMatiereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationNiveauMetaMatiere, TypeNetRelationNiveauMetaMatiereVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationNiveauMetaMatiere> {
  MK_CLASSE(TNetRelationNiveauMetaMatiereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationNiveauMetaMatiereVLMAvant11_0_0& ANet,
                          TypeRelationNiveauMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Keeps the rank and the shown flag; a deletion (mode 2) changes nothing.
class TNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationNiveauMetaMatiere, TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0& ANet,
                          TypeRelationNiveauMetaMatiere& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationNiveauMetaMatiere {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
