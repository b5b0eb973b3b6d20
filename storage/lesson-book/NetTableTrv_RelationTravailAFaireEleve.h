#pragma once
// Stored form of the homework of each pupil, with the date he did it
// (RELATIONTRAVAILAFAIREELEVE, file ".RTE"), from 20 in the integrated base
// and the timetable product, from 11 in the grades product; one record in
// every product and version. Layouts: storage/forecast/format-relations-eleves.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"

class TNetBase;

#pragma pack(push, 1)
// 20 bytes.
struct TypeNetRelationTravailAFaireEleve {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentTravailAFaire;
  TDateTime DateRealisation;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationTravailAFaireEleve) == 20 &&
              offsetof(TypeNetRelationTravailAFaireEleve, IdentTravailAFaire) == 8 &&
              offsetof(TypeNetRelationTravailAFaireEleve, DateRealisation) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationTravailAFaireEleve,
                   MK_CHAMP(TypeNetRelationTravailAFaireEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationTravailAFaireEleve, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationTravailAFaireEleve, IdentTravailAFaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationTravailAFaireEleve, DateRealisation, &TypeInfo_TDateTime));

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
