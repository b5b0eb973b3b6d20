#pragma once
// TRequetesDispense: whether a pupil is exempted from a course on a date or
// in a week, and how many places of the pupil's placed courses an exemption
// takes away in a window of time (those in mornings counted apart), which
// the absence counts subtract.
//
// The tables, blocks and queries are the base object's (not owned). Nothing
// is cached. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/DateHeure.h"

class TXiDispense;
class TXiCours;
class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDEleve;
class TRequetesPlaces;
class TRequetesSubstituts;

// The exempted places of a window: its bounds as the count used them, the
// places and those of them in a morning.
struct TypeDecompteDispense {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  int32_t NbPlaces = 0;
  int32_t NbPlacesMatin = 0;
};

class TRequetesDispense : public TRequetesXi {
  MK_CLASSE(TRequetesDispense);

 public:
  TRequetesDispense(TXiDispense* ADispenses, TXiCours* ACours, TParametresAnnee* AParametresAnnee,
                    TParametresGrille* AParametresGrille, TRequetesCoursDEleve* ARequetesCoursDEleve,
                    TRequetesPlaces* ARequetesPlaces, TRequetesSubstituts* ARequetesSubstituts);

  // An exemption of the pupil covers, on ADate, the subject the pupil has
  // in that placed course that week.
  bool EstDispenseDuCoursALaDate(uint32_t AEleve, uint32_t ACours, TDateTime ADate);
  // The window [ADebut, AFin] and the places of the pupil's placed courses
  // in it that all the pupil's exemptions cover, summed.
  void PlacesDispenseesDEleve(uint32_t AEleve, TypeDecompteDispense& ADecompte, TDateTime ADebut, TDateTime AFin);
  // The same for one exemption; the window is narrowed to the exemption's
  // days.
  void PlacesDispensees(uint32_t ADispense, TypeDecompteDispense& ADecompte, TDateTime ADebut, TDateTime AFin);
  // The first of the pupil's exemptions that covers the course in week
  // ASemaine (from 1); 0 when none.
  uint32_t DispenseDuCoursDansSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine);
  bool EstDispenseDuCoursDansSemaine(uint32_t AEleve, uint32_t ACours, int32_t ASemaine);

 private:
  bool EstCoursPlace(uint32_t ACours) const;
  uint32_t PlacesParJour() const;

  TXiDispense* FDispenses;
  TXiCours* FCours;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TRequetesCoursDEleve* FRequetesCoursDEleve;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesSubstituts* FRequetesSubstituts;
};
