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
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"

class TNetBase;

// Current record, 30 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetPeriodeCalendrier(CHAMP)                                                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                            \
  CHAMP(TypeOrigineCreationPeriodeCalendrier, OrigineCreation, &TypeInfo_TypeOrigineCreationPeriodeCalendrier, \
        Ecriture)                                                                                              \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                              \
  CHAMP(TypeDomaine, DomainePeriode, &TypeInfo_TypeDomaine, Copie)                                             \
  CHAMP(Chaine, Abreviation, &TypeInfo_String, Copie)                                                          \
  CHAMP(Chaine, LibelleRacine, &TypeInfo_String, Copie)                                                        \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                                                            \
  CHAMP(Boolean, EstCloturee, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPeriodeCalendrier, 30);

// Every product below 20, 128 bytes.
#define MK_CHAMPS_TypeNetPeriodeCalendrierTrvAvant2000(CHAMP)                                                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                                  \
  CHAMP(TypeOrigineCreationPeriodeCalendrier, OrigineCreation, &TypeInfo_TypeOrigineCreationPeriodeCalendrier, Main) \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Copie)                                            \
  CHAMP(TypeDomaine, DomainePeriode, &TypeInfo_TypeDomaine, Copie)                                                   \
  CHAMP(TypeChaineCourte2, Abreviation, &TypeInfo_TypeChaineCourte2, Copie)                                          \
  CHAMP(TypeChaineCourte25, LibelleRacine, &TypeInfo_TypeChaineCourte25, Copie)                                      \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                                                                  \
  CHAMP(Boolean, EstCloturee, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPeriodeCalendrierTrvAvant2000, 128);
// Timetable product below 16, 127 bytes: no origin.
#define MK_CHAMPS_TypeNetPeriodeCalendrierQELAvant1600(CHAMP)                   \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                             \
  CHAMP(TypeChaineCourte25, Libelle, &TypeInfo_TypeChaineCourte25, Copie)       \
  CHAMP(TypeDomaine, DomainePeriode, &TypeInfo_TypeDomaine, Copie)              \
  CHAMP(TypeChaineCourte2, Abreviation, &TypeInfo_TypeChaineCourte2, Copie)     \
  CHAMP(TypeChaineCourte25, LibelleRacine, &TypeInfo_TypeChaineCourte25, Copie) \
  CHAMP(int32_t, Couleur, &TypeInfo_Integer, Copie)                             \
  CHAMP(Boolean, EstCloturee, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPeriodeCalendrierQELAvant1600, 127);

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
    : public TNetXiTrvCopie<TypePeriodeCalendrier, TypeNetPeriodeCalendrier, &TypeInfo_TypeNetPeriodeCalendrier> {
  MK_CLASSE(TNetPeriodeCalendrier);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  // An origin beyond its enumeration reads as a user's period, reported.
  void ConvertirDepuisNet(const TypeNetPeriodeCalendrier& ANet, TypePeriodeCalendrier& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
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
