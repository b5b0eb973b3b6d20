#pragma once
// TRequeteHttpAppreciationsBrevetParDiscipline:
// "PageAppreciationsBrevetParDiscipline", the page on which a teacher types
// the annual appreciations of one brevet discipline for the pupils of a
// class: each pupil who has a service of the discipline, with his exam
// series, his mark of the year in the discipline, whether the teacher may
// enter it and, when he may, the appreciation; then the class's mark in
// the discipline. The teacher (the connected user) is current for the page
// and reset to none afterwards, and every cursor it moves is put back, on
// every path. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpAppreciationsBrevetParDiscipline : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpAppreciationsBrevetParDiscipline);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
