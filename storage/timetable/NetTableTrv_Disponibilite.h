#pragma once
// Stored form of the availability constraints of the teachers, classes,
// rooms and courses (DISPONIBILITE, in the base's main file from 20.0.0.0 in
// the integrated base and the grades product, in every version of the
// timetable product): the resource by its kind, the places and weeks
// concerned and the kind of constraint.
// Layout: storage/meetings/format-cours-disponibilites.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_Disponibilite.h"

class TNetBase;

// 26 bytes.
#define MK_CHAMPS_TypeNetDisponibilite(CHAMP)                                                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                             \
  CHAMP(TypeGenreArticleDispo, GenreArticle, &TypeInfo_TypeGenreArticleDispo, Copie)            \
  CHAMP(uint32_t, IdentArticle, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, PlaceDebut, &TypeInfo_Cardinal, Copie)                                        \
  CHAMP(uint32_t, PlaceFin, &TypeInfo_Cardinal, Copie)                                          \
  CHAMP(TypeGenreDisponibilite, GenreDisponibilite, &TypeInfo_TypeGenreDisponibilite, Ecriture) \
  CHAMP(TypeDomaine, DomaineDisponibilite, &TypeInfo_TypeDomaine, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDisponibilite, 26);

// The resource is required, in the table of its kind; a kind beyond the
// courses leaves it 0 with the error "ArticleDispo référencé inexistant"
// (the kind itself is kept, both ways). A kind of constraint beyond the
// enumeration is reported and read as the first one.
class TNetDisponibilite
    : public TNetXiTrvType<TypeDisponibilite, TypeNetDisponibilite, &TypeInfo_TypeNetDisponibilite> {
  MK_CLASSE(TNetDisponibilite);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDisponibilite& ANet, TypeDisponibilite& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDisponibilite& AArticle, TypeNetDisponibilite& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurDisponibilite {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
