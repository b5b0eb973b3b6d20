#pragma once
// The pupils' exemptions of the current base: the exemptions of a pupil
// over dates, those that bear on courses the pupil really has, the places an
// exemption makes him lose, and whether the current pupil is exempted from
// the current course in a week. An exemption covers both of its days.
// Main thread only.
#include <cstdint>

#include "domain/VlmOutilsBase.h"
#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"

class TDispense {
 public:
  TDispense() = delete;

  // Every exemption of the pupil, in (pupil, subject, dates) order.
  static TypeListeCardinal ListeDispensesDEleve(uint32_t ANumeroEleve);
  static int32_t NombreDispensesDEleve(uint32_t ANumeroEleve);
  // Those meeting the dates.
  static TypeListeCardinal ListeDispenseDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // Those over the places' dates whose subject is the subject of one of the
  // pupil's courses between the places, each once.
  static TypeListeCardinal ListeDispenseCoursDEleve(uint32_t ANumeroEleve, uint32_t APlaceAnnuelleDebut,
                                                    uint32_t APlaceAnnuelleFin);
  static int32_t NombreDispenseCoursDEleveSurLaPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                       TDateTime ADateFin);
  // The places of the exemption's subject the pupil has over its days (an
  // end or start on a day without school moved to the school day before);
  // 0 for a missing exemption.
  static int32_t GetNbHeuresPerduesDeDispense(uint32_t ANumero);
};

namespace VlmDispense {

// Each exemption of the current pupil made current, until ARoutine answers
// True; the exemptions' cursor is put back.
bool PourChaqueDispenseDeLEleveCourant(const TypeFonctionParcours& ARoutine);
// One exemption of the current pupil covers the current course's date in
// the week and its subject.
bool EleveCourantDispenseDuCoursCourant(uint32_t ASemaine);

}  // namespace VlmDispense
