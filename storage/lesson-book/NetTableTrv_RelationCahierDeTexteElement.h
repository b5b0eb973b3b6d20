#pragma once
// Stored form of the elements (lesson contents and homework) placed in the
// lesson-book entries, with their order and the progression-folder link they
// were taken from (RELATIONCAHIERDETEXTEELEMENT, in the main file of the
// base). The entry and the element are required references, the folder link
// is optional; the element's table is the one of its genre. Layouts:
// storage/lesson-book/format-relations-elements-cdt.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationCahierDeTexteElement {
  uint32_t Ident;
  uint32_t IdentCahierDeTexte;
  uint8_t GenreElementCDT;
  uint32_t IdentElementCDT;
  int32_t Ordre;
  uint32_t IdentRelationDossierProgressionElement;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationCahierDeTexteElement) == 21 &&
              offsetof(TypeNetRelationCahierDeTexteElement, IdentCahierDeTexte) == 4 &&
              offsetof(TypeNetRelationCahierDeTexteElement, GenreElementCDT) == 8 &&
              offsetof(TypeNetRelationCahierDeTexteElement, IdentElementCDT) == 9 &&
              offsetof(TypeNetRelationCahierDeTexteElement, Ordre) == 13 &&
              offsetof(TypeNetRelationCahierDeTexteElement, IdentRelationDossierProgressionElement) == 17);
MK_TYPEINFO_RECORD(TypeNetRelationCahierDeTexteElement,
                   MK_CHAMP(TypeNetRelationCahierDeTexteElement, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationCahierDeTexteElement, IdentCahierDeTexte, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationCahierDeTexteElement, GenreElementCDT, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationCahierDeTexteElement, IdentElementCDT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationCahierDeTexteElement, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetRelationCahierDeTexteElement, IdentRelationDossierProgressionElement,
                            &TypeInfo_Cardinal));

class TNetRelationCahierDeTexteElement
    : public TNetXiTrvType<TypeRelationCahierDeTexteElement, TypeNetRelationCahierDeTexteElement,
                           &TypeInfo_TypeNetRelationCahierDeTexteElement> {
  MK_CLASSE(TNetRelationCahierDeTexteElement);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationCahierDeTexteElement& ANet, TypeRelationCahierDeTexteElement& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationCahierDeTexteElement& AArticle, TypeNetRelationCahierDeTexteElement& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationCahierDeTexteElement {
 public:
  // Stored from 20.0.0.0 in every product kind, in the main file.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
