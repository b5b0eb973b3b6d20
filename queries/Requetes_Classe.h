#pragma once
// TRequetesClasse: the predefined grading periods of a class and the default
// dates of its orientation steps. Reads the tables and blocks at each call;
// no operation raises. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"

class TXiClasse;
class TXiPeriodeNotation;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TParametresAnnee;
class TRequetesPlaces;
enum TypeDateSaisieOrientation : uint8_t;

class TRequetesClasse : public TRequetesXi {
  MK_CLASSE(TRequetesClasse);

 public:
  // References only: the base object owns them.
  TRequetesClasse(TXiClasse* AClasses, TXiPeriodeNotation* APeriodesNotation,
                  TXiRelationNiveauPeriodeNotation* ARelationsNiveauPeriodeNotation,
                  TXiRelationPeriodeNotationClasse* ARelationsPeriodeNotationClasse, TParametresAnnee* AParametresAnnee,
                  TRequetesPlaces* ARequetesPlaces);

  // The predefined periods of the class's marking kind (trimesters,
  // semesters, or the year), in order; empty for a missing class.
  void PeriodesDeClasse(uint32_t ANumeroClasse, TypeListeCardinal& APeriodes);
  // The default date of an orientation step; 0 where the class's marking kind
  // has no such step; the year's first date for a missing class or another
  // marking kind.
  TDateTime DateSaisieOrientationParDefaut(uint32_t ANumeroClasse, TypeDateSaisieOrientation AEtape);

 private:
  // The day after the class council of the predefined period, moved to the
  // next open day; 0 when no council date is known.
  TDateTime LendemainConseil(uint32_t ANumeroClasse, uint8_t AGenrePeriode);

  TParametresAnnee* FParametresAnnee;
  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodesNotation;
  TXiRelationNiveauPeriodeNotation* FRelationsNiveauPeriodeNotation;
  TXiRelationPeriodeNotationClasse* FRelationsPeriodeNotationClasse;
  TRequetesPlaces* FRequetesPlaces;
};
