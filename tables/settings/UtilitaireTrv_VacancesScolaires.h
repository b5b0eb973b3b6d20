#pragma once
// The school holidays of one zone, read from the file "vacances.xml" in the
// program's folder, and the default first and last dates of a new school year
// that the year parameters take from them: the year starts when the summer
// holidays end and ends when the next summer holidays begin.
//
// The file is supplied with the installation, not produced here. It lists,
// under "calendrier" elements, "zone" elements (attribute "libelle": the
// zone's label, NomsZonesDeVacances) holding "vacances" elements whose
// attributes "debut" and "fin" are dates written year (characters 1-4),
// month (6-7) and day (9-10), any separator between them, in chronological
// order. It is parsed with the XML layer's safe reading (no DTD, no entity).
//
// Main thread only.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/DateHeure.h"
#include "tables/settings/Type_VacancesScolaires.h"

// The name of the holiday file in the program's folder.
inline constexpr char16_t cNomFichierVacances[] = u"vacances.xml";

// The holidays of one zone around a school year. A plain object, owned and
// freed by its creator.
class TRecuperateurDatesAnneeScolaireZone : public TObject {
  MK_CLASSE(TRecuperateurDatesAnneeScolaireZone);

 public:
  // Fixes the reference year Y from the year of ADateDepartPourCalcul:
  // - Calédonie and Wallis-et-Futuna: Y + 1 when the departure date is
  //   strictly nearer 1 January of Y + 1 than 1 January of Y (whole days);
  // - other zones: Y - 1 when 0 < ADateLimitePourCalcul <= 1 August of Y;
  // then loads the zone's periods. No file, a zone the file does not list, or
  // a zone of 2 periods or fewer: no periods. A file that does not parse
  // raises EDOMParseError, a date part that is not an integer EConvertError
  // "'<text>' n'est pas une valeur entière valide", an impossible date
  // EConvertError "Argument de date incorrect".
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDepartPourCalcul,
                                      TDateTime ADateLimitePourCalcul);

  // The end of the last period that holds the reference day (1 August of Y,
  // 1 January of Y for the January zones) strictly inside it; 0 when none.
  TDateTime GetDateDebutAnneeScolaire() const;
  // The start of the last period that holds 31 July of Y + 1 (31 December of
  // Y for the January zones) strictly inside it; 0 when none.
  TDateTime GetDateFinAnneeScolaire() const;
  // At least one period was kept.
  bool LesVacancesScolairesSontDefinies() const;

  // The periods kept, clipped to the window of the reference year, in file
  // order.
  const TypeTableauVacancesScolaires& GetVacances() const { return FVacances; }
  uint16_t GetAnneePourCalcul() const { return FAnneePourCalcul; }
  TypeZoneDeVacances GetZone() const { return FZone; }

 private:
  void ChargerVacances();
  // Calédonie and Wallis-et-Futuna.
  bool AnneeCivile() const;

  TypeTableauVacancesScolaires FVacances;
  uint16_t FAnneePourCalcul = 0;
  TypeZoneDeVacances FZone = TypeZoneDeVacances::ZoneNulle;
};

// 1 September of today's year and 363 days later, ADepuisVacances False; in
// France, when the holiday file defines zone A, the end of the summer
// holidays and the start of the next ones, ADepuisVacances True. Holidays
// that give no start, no end, or a start not before the end are not used.
// The errors of the reader pass through.
void DatesAnneeScolaireParDefaut(TDateTime& APremiereDate, TDateTime& ADerniereDate, bool& ADepuisVacances);
