#pragma once
// Stored form of the elements (lesson contents and homework) filed in the
// progression folders, with their order and their public mark
// (RELATIONDOSSIERPROGRESSIONELEMENT, in the main file of the base). The
// folder and the element are required references; the element's table is the
// one of its genre. Layouts: storage/lesson-book/format-relations-elements-cdt.md. Main
// thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationDossierProgressionElement {
  uint32_t Ident;
  uint32_t IdentDossierProgression;
  uint8_t GenreElementCDT;
  uint32_t IdentElementCDT;
  int32_t Ordre;
  Boolean EstPublic;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationDossierProgressionElement) == 18 &&
              offsetof(TypeNetRelationDossierProgressionElement, IdentDossierProgression) == 4 &&
              offsetof(TypeNetRelationDossierProgressionElement, GenreElementCDT) == 8 &&
              offsetof(TypeNetRelationDossierProgressionElement, IdentElementCDT) == 9 &&
              offsetof(TypeNetRelationDossierProgressionElement, Ordre) == 13 &&
              offsetof(TypeNetRelationDossierProgressionElement, EstPublic) == 17);
MK_TYPEINFO_RECORD(TypeNetRelationDossierProgressionElement,
                   MK_CHAMP(TypeNetRelationDossierProgressionElement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierProgressionElement, IdentDossierProgression, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierProgressionElement, GenreElementCDT, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationDossierProgressionElement, IdentElementCDT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationDossierProgressionElement, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetRelationDossierProgressionElement, EstPublic, &TypeInfo_Boolean));

class TNetRelationDossierProgressionElement
    : public TNetXiTrvType<TypeRelationDossierProgressionElement, TypeNetRelationDossierProgressionElement,
                           &TypeInfo_TypeNetRelationDossierProgressionElement> {
  MK_CLASSE(TNetRelationDossierProgressionElement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationDossierProgressionElement& ANet,
                          TypeRelationDossierProgressionElement& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationDossierProgressionElement& AArticle,
                        TypeNetRelationDossierProgressionElement& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TInstanciateurRelationDossierProgressionElement {
 public:
  // Stored from 20.0.0.0 in every product kind, in the main file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
