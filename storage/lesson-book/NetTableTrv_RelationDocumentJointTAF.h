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
#include "storage/common/ChampsStockes.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationDocumentJointTAF(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, IdentDocumentJoint, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, GenreElementCDT, &TypeInfo_Byte, Main)         \
  CHAMP(uint32_t, IdentElementCDT, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDocumentJointTAF, 13);

// Grades bases below 11 and below 20: the homework (0 for none) and the
// lesson-book entry.
#define MK_CHAMPS_TypeNetRelationDocumentJointTAFVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentDocumentJoint, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentTravailAFaire, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentCahierDeTexte, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDocumentJointTAFVLMAvant11_0_0, 16);
#define MK_CHAMPS_TypeNetRelationDocumentJointTAFVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                     \
  CHAMP(uint32_t, IdentDocumentJoint, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentTravailAFaire, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentCahierDeTexte, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDocumentJointTAFVLMAvantTarvik, 16);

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
