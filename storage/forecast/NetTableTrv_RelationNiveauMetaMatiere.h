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
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 12 bytes.
struct TypeNetRelationNiveauMetaMatiere {
  uint32_t Ident;
  uint32_t IdentNiveau;
  uint32_t IdentMetaMatiere;
};
// Grades product below 11, teachers' grade books: an aligned record of 20
// bytes read raw.
struct TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentNiveau;
  uint32_t IdentMetaMatiere;
  uint32_t Ordre;
  Boolean EstAffiche;
  uint8_t Bourrage1;
  uint8_t Bourrage2;
  uint8_t Bourrage3;
};
#pragma pack(pop)
// The other grades bases below 11 kept the current record.
using TypeNetRelationNiveauMetaMatiereVLMAvant11_0_0 = TypeNetRelationNiveauMetaMatiere;
static_assert(sizeof(TypeNetRelationNiveauMetaMatiere) == 12 &&
              offsetof(TypeNetRelationNiveauMetaMatiere, IdentMetaMatiere) == 8);
static_assert(sizeof(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0) == 20 &&
              offsetof(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, Ordre) == 12 &&
              offsetof(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, EstAffiche) == 16);
MK_TYPEINFO_RECORD(TypeNetRelationNiveauMetaMatiere, MK_CHAMP(TypeNetRelationNiveauMetaMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiere, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiere, IdentMetaMatiere, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, IdentNiveau, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, IdentMetaMatiere,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, Ordre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, EstAffiche, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, Bourrage1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, Bourrage2, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationNiveauMetaMatiereTessarinVLMAvant11_0_0, Bourrage3, &TypeInfo_Byte));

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
