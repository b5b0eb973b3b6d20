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
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

class TNetBase;

#pragma pack(push, 1)
// Current record, 29 bytes; the kind is its enumeration's byte.
struct TypeNetRelationRessourceEleve {
  uint32_t Ident;
  uint8_t GenreRessource;
  uint32_t IdentRessource;
  uint32_t IdentEleve;
  TDateTime DateDebut;
  TDateTime DateFin;
};
// Timetable product below 20, 13 bytes.
struct TypeNetRelationRessourceEleveQELAvantTarvik {
  uint32_t Ident;
  uint8_t GenreRessource;
  uint32_t IdentRessource;
  uint32_t IdentEleve;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationRessourceEleve) == 29 &&
              offsetof(TypeNetRelationRessourceEleve, GenreRessource) == 4 &&
              offsetof(TypeNetRelationRessourceEleve, IdentRessource) == 5 &&
              offsetof(TypeNetRelationRessourceEleve, IdentEleve) == 9 &&
              offsetof(TypeNetRelationRessourceEleve, DateDebut) == 13 &&
              offsetof(TypeNetRelationRessourceEleve, DateFin) == 21);
static_assert(sizeof(TypeNetRelationRessourceEleveQELAvantTarvik) == 13 &&
              offsetof(TypeNetRelationRessourceEleveQELAvantTarvik, IdentEleve) == 9);
MK_TYPEINFO_RECORD(TypeNetRelationRessourceEleve, MK_CHAMP(TypeNetRelationRessourceEleve, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRessourceEleve, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationRessourceEleve, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRessourceEleve, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRessourceEleve, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetRelationRessourceEleve, DateFin, &TypeInfo_TDateTime));
MK_TYPEINFO_RECORD(TypeNetRelationRessourceEleveQELAvantTarvik,
                   MK_CHAMP(TypeNetRelationRessourceEleveQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRessourceEleveQELAvantTarvik, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetRelationRessourceEleveQELAvantTarvik, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationRessourceEleveQELAvantTarvik, IdentEleve, &TypeInfo_Cardinal));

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
