#pragma once
// TRequeteHttpAgenda: "PageAgenda", the published events of the user's
// agenda that touch the school week "NumeroSemaine", each clipped to the
// week with its period text, colours, whether it goes beyond the week on
// either side and its attached files; then the weeks of every published
// event ("DomaineDePresence"), so that the browser can mark them. Teachers,
// inspectors and staff read the events addressed to them; families, pupils
// and internship supervisors those addressed to the pupil's classes and
// groups for their audience. Event texts are the editor's HTML, passed as
// they are. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpAgenda : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpAgenda);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // The user's events, each once.
  TypeListeCardinal EvenementsDeLUtilisateur(const TypeParametresHttpConsultation& AParametres) const;
};
