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
#include "storage/common/ChampsStockes.h"
#include "tables/communication/TableTrv_Publication.h"

class TNetBase;

// 430 bytes.
#define MK_CHAMPS_TypeNetPublication(CHAMP)                                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                                \
  CHAMP(uint8_t, GenreRessourceEx, &TypeInfo_Byte, Main)                                              \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(uint8_t, GenrePublication, &TypeInfo_Byte, Main)                                              \
  CHAMP(TDateTime[cNbSemainesDatesParSemaine], DatesPublication, &TypeInfo_TypeDatesParSemaine, Main) \
  CHAMP(uint32_t, IdentCalendrier, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPublication, 430);
// 430 bytes, the second field in the older enumeration of resource kinds.
#define MK_CHAMPS_TypeNetPublicationQELAvantTarvik(CHAMP)                                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                    \
  CHAMP(uint8_t, GenreRessource, &TypeInfo_Byte, Main)                                                \
  CHAMP(uint32_t, IdentRessource, &TypeInfo_Cardinal, Main)                                           \
  CHAMP(uint8_t, GenrePublication, &TypeInfo_Byte, Main)                                              \
  CHAMP(TDateTime[cNbSemainesDatesParSemaine], DatesPublication, &TypeInfo_TypeDatesParSemaine, Main) \
  CHAMP(uint32_t, IdentCalendrier, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPublicationQELAvantTarvik, 430);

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
