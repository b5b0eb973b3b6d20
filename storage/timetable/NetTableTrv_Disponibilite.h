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
#include "tables/timetable/TableTrv_Disponibilite.h"

class TNetBase;

#pragma pack(push, 1)
// 26 bytes.
struct TypeNetDisponibilite {
  uint32_t Ident;
  TypeGenreArticleDispo GenreArticle;
  uint32_t IdentArticle;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  TypeGenreDisponibilite GenreDisponibilite;
  TypeDomaine DomaineDisponibilite;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDisponibilite) == 26 && offsetof(TypeNetDisponibilite, IdentArticle) == 5 &&
              offsetof(TypeNetDisponibilite, PlaceFin) == 13 &&
              offsetof(TypeNetDisponibilite, GenreDisponibilite) == 17 &&
              offsetof(TypeNetDisponibilite, DomaineDisponibilite) == 18);
MK_TYPEINFO_RECORD(TypeNetDisponibilite, MK_CHAMP(TypeNetDisponibilite, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisponibilite, GenreArticle, &TypeInfo_TypeGenreArticleDispo),
                   MK_CHAMP(TypeNetDisponibilite, IdentArticle, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisponibilite, PlaceDebut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisponibilite, PlaceFin, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDisponibilite, GenreDisponibilite, &TypeInfo_TypeGenreDisponibilite),
                   MK_CHAMP(TypeNetDisponibilite, DomaineDisponibilite, &TypeInfo_TypeDomaine));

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
