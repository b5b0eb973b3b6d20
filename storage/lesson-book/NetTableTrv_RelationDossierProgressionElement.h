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
#include "storage/common/ChampsStockes.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationDossierProgressionElement(CHAMP)    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint32_t, IdentDossierProgression, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, GenreElementCDT, &TypeInfo_Byte, Main)              \
  CHAMP(uint32_t, IdentElementCDT, &TypeInfo_Cardinal, Main)         \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                    \
  CHAMP(Boolean, EstPublic, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationDossierProgressionElement, 18);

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
