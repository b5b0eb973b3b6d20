#pragma once
// "PageDossiers_Fenetre": what the teachers' editor of a school-life file
// offers for choice: the four categories with their colours and motives,
// the staff members, the school-life places, the actors (victims and
// witnesses), the six built-in media and, for the pupil given, his
// guardians. The guardians are written only to a teacher who may see the
// pupil's files (the right to the files and the pupil in his teaching
// team), as the files page itself requires. Created once per published
// base by the request registry; no state. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpDossiers_Fenetre : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpDossiers_Fenetre);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;
  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
