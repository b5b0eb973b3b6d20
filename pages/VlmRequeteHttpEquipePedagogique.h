#pragma once
// "PageEquipePedagogique": the teachers of a pupil for the parents' space,
// each with his e-mail when he accepts messages from parents, whether he is
// the pupil's principal teacher, and the services through which he teaches
// the pupil with their weekly hours (a sub-service under its subject's
// service). Main thread only.
#include <cstdint>

#include "web/RequeteHttpConsultation.h"

class TRequeteHttpEquipePedagogique : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpEquipePedagogique);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // The "Service" node of the service under APere, made once; its weekly
  // hours once. Nil when the service cannot be read.
  IXMLNode AjouterService(const IXMLNode& APere, uint32_t AService, ChaineVue ALibelle) const;
};
