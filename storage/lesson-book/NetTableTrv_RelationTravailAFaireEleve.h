#pragma once
// Stored form of the homework of each pupil, with the date he did it
// (RELATIONTRAVAILAFAIREELEVE, file ".RTE"), from 20 in the integrated base
// and the timetable product, from 11 in the grades product; one record in
// every product and version. Layouts: storage/forecast/format-relations-eleves.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"

class TNetBase;

// 20 bytes.
#define MK_CHAMPS_TypeNetRelationTravailAFaireEleve(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, IdentTravailAFaire, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, DateRealisation, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationTravailAFaireEleve, 20);

// Pupil and homework required.
class TNetRelationTravailAFaireEleve
    : public TNetXiTrvType<TypeRelationTravailAFaireEleve, TypeNetRelationTravailAFaireEleve,
                           &TypeInfo_TypeNetRelationTravailAFaireEleve> {
  MK_CLASSE(TNetRelationTravailAFaireEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationTravailAFaireEleve& ANet, TypeRelationTravailAFaireEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationTravailAFaireEleve& AArticle, TypeNetRelationTravailAFaireEleve& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurRelationTravailAFaireEleve {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
