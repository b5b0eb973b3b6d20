#pragma once
// "PageEmploiDuTemps_FicheCours": the sheet of one course of the timetable
// in a week (status and its label, colours, times, date, teachers with
// their absence, subject, class, group, room), preceded by the sheet of the
// course it replaces or that replaces it, and followed by the course's
// lesson book for that week. In the pupils' and families' spaces only a
// course of the member pupil's week is shown. Main thread only.
#include <cstdint>

#include "web/RequeteHttpConsultation.h"

enum TypeHttpRessource : uint8_t;

class TRequeteHttpFicheCours : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpFicheCours);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

  // The other course of a substitution of ACours and the first week of the
  // substitution's weeks: the replacement of a normal course, the normal
  // course of a replacement (the link covering ASemaine first, else the
  // first link). False when the course is neither.
  bool CoursSubstitue(uint32_t ACours, uint32_t ASemaine, uint32_t& AAutreCours, uint32_t& ASemaineAutre) const;

 private:
  // The "Cours" sheet of the course in the week under the answer; nothing
  // when the course does not exist. AGenre: the kind of the timetable the
  // sheet is asked from (its status label is worded for it).
  void AjouterFiche(const TypeParametresHttpConsultation& AParametres, uint32_t ACours, uint32_t ASemaine,
                    TypeHttpRessource AGenre) const;
};
