#pragma once
// Stored form of the pupils' memberships of a class, group or other
// resource over a date range (RELATIONRESSOURCEELEVE), in the base's main
// file, from 20 in the integrated base and in every version of the other
// products. The timetable product below 20 kept no dates (read only): the
// memberships keep the dates of a new row. The resource is a row of the
// table of its kind; a kind beyond the five resource kinds gives no
// resource and the error "Ressource inexistante", both ways.
// Layouts: storage/forecast/format-relations-eleves.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

class TNetBase;

// Current record, 29 bytes; the kind is its enumeration's byte.
#define MK_CHAMPS_TypeNetRelationRessourceEleve(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)      \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)      \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)     \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie)   \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationRessourceEleve, 29);
// Timetable product below 20, 13 bytes.
#define MK_CHAMPS_TypeNetRelationRessourceEleveQELAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)               \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationRessourceEleveQELAvantTarvik, 13);

// Resource (through the table of its kind) and pupil required.
class TNetRelationRessourceEleve : public TNetXiTrvType<TypeRelationRessourceEleve, TypeNetRelationRessourceEleve,
                                                        &TypeInfo_TypeNetRelationRessourceEleve> {
  MK_CLASSE(TNetRelationRessourceEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationRessourceEleve& ANet, TypeRelationRessourceEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationRessourceEleve& AArticle, TypeNetRelationRessourceEleve& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// As the current form; the dates keep the new-row defaults of the table.
class TNetRelationRessourceEleveQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationRessourceEleve, TypeNetRelationRessourceEleveQELAvantTarvik,
                                 &TypeInfo_TypeNetRelationRessourceEleveQELAvantTarvik> {
  MK_CLASSE(TNetRelationRessourceEleveQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationRessourceEleveQELAvantTarvik& ANet,
                          TypeRelationRessourceEleve& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationRessourceEleve {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
