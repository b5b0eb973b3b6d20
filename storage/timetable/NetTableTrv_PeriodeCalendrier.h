#pragma once
// Stored form of the calendar periods (PERIODECALENDRIER, in the base's main
// file): origin, label, weeks, abbreviation, root label, colour and closed
// flag. The current record is written field by field; every base below 20
// kept short strings, and the timetable product below 16 no origin, which
// is then derived from the root label in the language of the program's
// country. The table's whole-year period is found (or created in a base of
// our own) once the table is read, and its number kept by the table.
// Layouts and examples: storage/timetable/format-calendrier.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

class TNetBase;

// Current record, 30 bytes as stored (each text counts 4).
struct TypeNetPeriodeCalendrier {
  uint32_t Ident;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation;
  Chaine Libelle;
  TypeDomaine DomainePeriode;
  Chaine Abreviation;
  Chaine LibelleRacine;
  int32_t Couleur;
  Boolean EstCloturee;
};
MK_TYPEINFO_RECORD(TypeNetPeriodeCalendrier, MK_CHAMP(TypeNetPeriodeCalendrier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPeriodeCalendrier, OrigineCreation, &TypeInfo_TypeOrigineCreationPeriodeCalendrier),
                   MK_CHAMP(TypeNetPeriodeCalendrier, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetPeriodeCalendrier, DomainePeriode, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeNetPeriodeCalendrier, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypeNetPeriodeCalendrier, LibelleRacine, &TypeInfo_String),
                   MK_CHAMP(TypeNetPeriodeCalendrier, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetPeriodeCalendrier, EstCloturee, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPeriodeCalendrier) == 30);

#pragma pack(push, 1)
// Every product below 20, 128 bytes.
struct TypeNetPeriodeCalendrierTrvAvant2000 {
  uint32_t Ident;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation;
  TypeChaineCourte25 Libelle;
  TypeDomaine DomainePeriode;
  TypeChaineCourte2 Abreviation;
  TypeChaineCourte25 LibelleRacine;
  int32_t Couleur;
  Boolean EstCloturee;
};
// Timetable product below 16, 127 bytes: no origin.
struct TypeNetPeriodeCalendrierQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte25 Libelle;
  TypeDomaine DomainePeriode;
  TypeChaineCourte2 Abreviation;
  TypeChaineCourte25 LibelleRacine;
  int32_t Couleur;
  Boolean EstCloturee;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetPeriodeCalendrierTrvAvant2000) == 128 &&
              offsetof(TypeNetPeriodeCalendrierTrvAvant2000, DomainePeriode) == 57 &&
              offsetof(TypeNetPeriodeCalendrierTrvAvant2000, LibelleRacine) == 71 &&
              offsetof(TypeNetPeriodeCalendrierTrvAvant2000, Couleur) == 123);
static_assert(sizeof(TypeNetPeriodeCalendrierQELAvant1600) == 127 &&
              offsetof(TypeNetPeriodeCalendrierQELAvant1600, DomainePeriode) == 56 &&
              offsetof(TypeNetPeriodeCalendrierQELAvant1600, EstCloturee) == 126);
MK_TYPEINFO_RECORD(TypeNetPeriodeCalendrierTrvAvant2000,
                   MK_CHAMP(TypeNetPeriodeCalendrierTrvAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPeriodeCalendrierTrvAvant2000, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationPeriodeCalendrier),
                   MK_CHAMP(TypeNetPeriodeCalendrierTrvAvant2000, Libelle, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetPeriodeCalendrierTrvAvant2000, DomainePeriode, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeNetPeriodeCalendrierTrvAvant2000, Abreviation, &TypeInfo_TypeChaineCourte2),
                   MK_CHAMP(TypeNetPeriodeCalendrierTrvAvant2000, LibelleRacine, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetPeriodeCalendrierTrvAvant2000, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetPeriodeCalendrierTrvAvant2000, EstCloturee, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetPeriodeCalendrierQELAvant1600,
                   MK_CHAMP(TypeNetPeriodeCalendrierQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPeriodeCalendrierQELAvant1600, Libelle, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetPeriodeCalendrierQELAvant1600, DomainePeriode, &TypeInfo_TypeDomaine),
                   MK_CHAMP(TypeNetPeriodeCalendrierQELAvant1600, Abreviation, &TypeInfo_TypeChaineCourte2),
                   MK_CHAMP(TypeNetPeriodeCalendrierQELAvant1600, LibelleRacine, &TypeInfo_TypeChaineCourte25),
                   MK_CHAMP(TypeNetPeriodeCalendrierQELAvant1600, Couleur, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetPeriodeCalendrierQELAvant1600, EstCloturee, &TypeInfo_Boolean));

namespace NetTableTrv_PeriodeCalendrier {
// The origin of a timetable period from its root label, for the country
// code APays (0 France, 1 Italy, ... as the editions number them): the
// whole year "  Année Complète", the country's three term names, its two
// semester names or "F" (all compared ignoring case), then a root label
// that is exactly the decimal text of a week 1 to 52 (weekly period);
// anything else is a user's period.
TypeOrigineCreationPeriodeCalendrier OrigineCreationDeLibelleRacine(const Chaine& ALibelleRacine, uint8_t APays);
// The same for the program's own country.
TypeOrigineCreationPeriodeCalendrier OrigineCreationDeLibelleRacine(const Chaine& ALibelleRacine);
}  // namespace NetTableTrv_PeriodeCalendrier

class TNetPeriodeCalendrier
    : public TNetXiTrvType<TypePeriodeCalendrier, TypeNetPeriodeCalendrier, &TypeInfo_TypeNetPeriodeCalendrier> {
  MK_CLASSE(TNetPeriodeCalendrier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  // An origin beyond its enumeration reads as a user's period, reported.
  void ConvertirDepuisNet(const TypeNetPeriodeCalendrier& ANet, TypePeriodeCalendrier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypePeriodeCalendrier& AArticle, TypeNetPeriodeCalendrier& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetPeriodeCalendrierTrvAvant2000
    : public TNetXiTrvTypeAncien<TypePeriodeCalendrier, TypeNetPeriodeCalendrierTrvAvant2000,
                                 &TypeInfo_TypeNetPeriodeCalendrierTrvAvant2000> {
  MK_CLASSE(TNetPeriodeCalendrierTrvAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPeriodeCalendrierTrvAvant2000& ANet, TypePeriodeCalendrier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The origin from the root label, for the program's country.
class TNetPeriodeCalendrierQELAvant1600
    : public TNetXiTrvTypeAncien<TypePeriodeCalendrier, TypeNetPeriodeCalendrierQELAvant1600,
                                 &TypeInfo_TypeNetPeriodeCalendrierQELAvant1600> {
  MK_CLASSE(TNetPeriodeCalendrierQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPeriodeCalendrierQELAvant1600& ANet, TypePeriodeCalendrier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The whole-year period: looked up by its origin; when there is none and
// the rows are not the server's copy, created through the periods' service
// (label "  Année Complète", every week 1 to 52, no calendar), failures
// swallowed. Its number, 0 when absent, becomes the table's whole-year
// period.
class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxPeriodeCalendrier);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;
};

class TInstanciateurPeriodeCalendrier {
 public:
  // PERIODECALENDRIER, in the main file, stored from 20.0.0.0 in the
  // integrated base, 9.0.0.0 in the timetable product, 12.0.0.0 in the
  // grades product and in every base of the other products: the timetable
  // product below 16 reads its record without origin, every base below 20
  // the short-string record. Declares the default-row manager whatever the
  // registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
