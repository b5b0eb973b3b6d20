#pragma once
// Stored form of the timetable publications (PUBLICATION, in the base's
// single file): per resource and kind of publication, the publication date
// of each school week and the calendar. The current record names the
// resource by its extended kind; the timetable product below 20 stored the
// kind of its own older enumeration in the same place (same layout, read
// only). Layouts: storage/communication/format-publications-web.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/DateHeure.h"
#include "tables/communication/TableTrv_Publication.h"

class TNetBase;

#pragma pack(push, 1)
// 430 bytes.
struct TypeNetPublication {
  uint32_t Ident;
  uint8_t GenreRessourceEx;
  uint32_t IdentRessource;
  uint8_t GenrePublication;
  TDateTime DatesPublication[cNbSemainesDatesParSemaine];
  uint32_t IdentCalendrier;
};
// 430 bytes, the second field in the older enumeration of resource kinds.
struct TypeNetPublicationQELAvantTarvik {
  uint32_t Ident;
  uint8_t GenreRessource;
  uint32_t IdentRessource;
  uint8_t GenrePublication;
  TDateTime DatesPublication[cNbSemainesDatesParSemaine];
  uint32_t IdentCalendrier;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPublication) == 430 && offsetof(TypeNetPublication, IdentRessource) == 5 &&
              offsetof(TypeNetPublication, GenrePublication) == 9 &&
              offsetof(TypeNetPublication, DatesPublication) == 10 &&
              offsetof(TypeNetPublication, IdentCalendrier) == 426);
static_assert(sizeof(TypeNetPublicationQELAvantTarvik) == 430 &&
              offsetof(TypeNetPublicationQELAvantTarvik, IdentCalendrier) == 426);
MK_TYPEINFO_RECORD(TypeNetPublication, MK_CHAMP(TypeNetPublication, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublication, GenreRessourceEx, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPublication, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublication, GenrePublication, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPublication, DatesPublication, &TypeInfo_TypeDatesParSemaine),
                   MK_CHAMP(TypeNetPublication, IdentCalendrier, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetPublicationQELAvantTarvik,
                   MK_CHAMP(TypeNetPublicationQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationQELAvantTarvik, GenreRessource, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPublicationQELAvantTarvik, IdentRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPublicationQELAvantTarvik, GenrePublication, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetPublicationQELAvantTarvik, DatesPublication, &TypeInfo_TypeDatesParSemaine),
                   MK_CHAMP(TypeNetPublicationQELAvantTarvik, IdentCalendrier, &TypeInfo_Cardinal));

// A kind above PersonnelEx has no table: the resource is then 0 and
// "Ressource inexistante" is reported; otherwise it is translated in the
// table of its kind (required). The calendar is optional. An unknown kind
// of publication is reported and read as the first.
class TNetPublication : public TNetXiTrvType<TypePublication, TypeNetPublication, &TypeInfo_TypeNetPublication> {
  MK_CLASSE(TNetPublication);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPublication& ANet, TypePublication& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePublication& AArticle, TypeNetPublication& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

// The older kind, bit 7 ignored: 0 to 6 keep their ordinal, any other is
// InvalideEx (and reported as above).
class TNetPublicationQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypePublication, TypeNetPublicationQELAvantTarvik,
                                 &TypeInfo_TypeNetPublicationQELAvantTarvik> {
  MK_CLASSE(TNetPublicationQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPublicationQELAvantTarvik& ANet, TypePublication& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurPublication {
 public:
  // In the single file, stored from 20.0.0.0 in the integrated base and in
  // the grades product, in every version of the timetable product, whose
  // bases below 20 read the older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
