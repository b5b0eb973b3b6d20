#pragma once
// Stored form of the teachers' documents attached to the lesson-book
// elements (RELATIONDOCUMENTJOINTTAF, file ".RDT"). The document and the
// element are required references; the element's table is the one of its
// genre. Grades bases below 20 attached a document to a homework or, without
// one, to the lesson-book entry itself: such a link is moved to the entry's
// first lesson content, which is created through the contents' service when
// the entry has none (a failure there leaves the element 0). Layouts:
// storage/lesson-book/format-relations-elements-cdt.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationDocumentJointTAF {
  uint32_t Ident;
  uint32_t IdentDocumentJoint;
  uint8_t GenreElementCDT;
  uint32_t IdentElementCDT;
};

// Grades bases below 11 and below 20: the homework (0 for none) and the
// lesson-book entry.
struct TypeNetRelationDocumentJointTAFVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentDocumentJoint;
  uint32_t IdentTravailAFaire;
  uint32_t IdentCahierDeTexte;
};
struct TypeNetRelationDocumentJointTAFVLMAvantTarvik {
  uint32_t Ident;
  uint32_t IdentDocumentJoint;
  uint32_t IdentTravailAFaire;
  uint32_t IdentCahierDeTexte;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationDocumentJointTAF) == 13 &&
              offsetof(TypeNetRelationDocumentJointTAF, IdentDocumentJoint) == 4 &&
              offsetof(TypeNetRelationDocumentJointTAF, GenreElementCDT) == 8 &&
              offsetof(TypeNetRelationDocumentJointTAF, IdentElementCDT) == 9);
static_assert(sizeof(TypeNetRelationDocumentJointTAFVLMAvant11_0_0) == 16 &&
              offsetof(TypeNetRelationDocumentJointTAFVLMAvant11_0_0, IdentTravailAFaire) == 8 &&
              offsetof(TypeNetRelationDocumentJointTAFVLMAvant11_0_0, IdentCahierDeTexte) == 12);
static_assert(sizeof(TypeNetRelationDocumentJointTAFVLMAvantTarvik) == 16 &&
              offsetof(TypeNetRelationDocumentJointTAFVLMAvantTarvik, IdentTravailAFaire) == 8 &&
              offsetof(TypeNetRelationDocumentJointTAFVLMAvantTarvik, IdentCahierDeTexte) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationDocumentJointTAF, MK_CHAMP(TypeNetRelationDocumentJointTAF, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDocumentJointTAF, IdentDocumentJoint, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDocumentJointTAF, GenreElementCDT, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationDocumentJointTAF, IdentElementCDT, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationDocumentJointTAFVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationDocumentJointTAFVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDocumentJointTAFVLMAvant11_0_0, IdentDocumentJoint, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDocumentJointTAFVLMAvant11_0_0, IdentTravailAFaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDocumentJointTAFVLMAvant11_0_0, IdentCahierDeTexte, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationDocumentJointTAFVLMAvantTarvik,
                   MK_CHAMP(TypeNetRelationDocumentJointTAFVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDocumentJointTAFVLMAvantTarvik, IdentDocumentJoint, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDocumentJointTAFVLMAvantTarvik, IdentTravailAFaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDocumentJointTAFVLMAvantTarvik, IdentCahierDeTexte, &TypeInfo_Cardinal));

class TNetRelationDocumentJointTAF
    : public TNetXiTrvType<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAF,
                           &TypeInfo_TypeNetRelationDocumentJointTAF> {
  MK_CLASSE(TNetRelationDocumentJointTAF);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationDocumentJointTAF& ANet, TypeRelationDocumentJointTAF& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationDocumentJointTAF& AArticle, TypeNetRelationDocumentJointTAF& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationDocumentJointTAFVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAFVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationDocumentJointTAFVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationDocumentJointTAFVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationDocumentJointTAFVLMAvant11_0_0& ANet,
                          TypeRelationDocumentJointTAF& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetRelationDocumentJointTAFAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAFVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationDocumentJointTAFVLMAvantTarvik> {
  MK_CLASSE(TNetRelationDocumentJointTAFAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationDocumentJointTAFVLMAvantTarvik& ANet,
                          TypeRelationDocumentJointTAF& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationDocumentJointTAF {
 public:
  // ".RDT", stored from 20.0.0.0 in the integrated base and the timetable
  // product; the grades product's old forms below 11 and below 20.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
