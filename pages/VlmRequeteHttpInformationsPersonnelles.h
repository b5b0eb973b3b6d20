#pragma once
// TRequeteHttpInformationsPersonnelles: "PageInfosPerso", the connected
// user's own contact details and consents, by space: a guardian (parents),
// a staff member (establishment), a teacher (teachers) or an internship
// supervisor (companies); each with "AvecSMS", "Informations" and
// "Autorisations", and, but for supervisors, the user's outside mail
// account in "InfosLiveEdu". Any other space gets nothing, and so does a
// user whose row no longer exists. Main thread only.
#include <cstdint>

#include "web/RequeteHttpConsultation.h"

class TRequeteHttpInformationsPersonnelles : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpInformationsPersonnelles);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // What the staff's and the teachers' pages show alike.
  struct TFicheInfosPerso;

  void AjouterFiche(const TypeParametresHttpConsultation& AParametres, const TFicheInfosPerso& AFiche) const;
  void AjouterResponsable(const TypeParametresHttpConsultation& AParametres) const;
  void AjouterPersonnel(const TypeParametresHttpConsultation& AParametres) const;
  void AjouterProfesseur(const TypeParametresHttpConsultation& AParametres) const;
  void AjouterMaitreDeStage(const TypeParametresHttpConsultation& AParametres) const;
  void AjouterInfosLiveEdu(const TypeParametresHttpConsultation& AParametres) const;
};
