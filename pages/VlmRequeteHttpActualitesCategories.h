#pragma once
// TRequeteHttpActualitesCategories: "PageActualites_Categories", the news
// categories (first the "Non lues" entry, then each published category with
// its picture) and the news the user may read today, each with its
// category and whether it was answered (parents: by the family of the
// session's pupil) or read (other spaces). Teachers, inspectors and staff
// read the news addressed to them; families, pupils and internship
// supervisors those addressed to the pupil's classes and groups for their
// audience (families also every questionnaire). Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpActualitesCategories : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpActualitesCategories);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // The user's news, each once, in the order described above.
  TypeListeCardinal ActualitesDeLUtilisateur(const TypeParametresHttpConsultation& AParametres) const;
};
