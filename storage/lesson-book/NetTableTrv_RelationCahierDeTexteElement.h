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
#include "storage/common/ChampsStockes.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationCahierDeTexteElement(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, IdentCahierDeTexte, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, GenreElementCDT, &TypeInfo_Byte, Main)         \
  CHAMP(uint32_t, IdentElementCDT, &TypeInfo_Cardinal, Main)    \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)               \
  CHAMP(uint32_t, IdentRelationDossierProgressionElement, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationCahierDeTexteElement, 21);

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
