#pragma once
// TRequeteHttpListeServicesDEvaluation: "ListeServicesDEvaluation", where a
// competence evaluation may be given, for the evaluation editor of the
// teachers' and the establishment's spaces. A teacher gets the subject
// services he teaches whose class (or group's classes) works on one of the
// evaluation's pillars at its level, modern-language services only when the
// evaluation assesses the language pillar; a staff member the classes and
// groups the evaluation concerns among those he is linked to, or, for an
// evaluation of the language pillar, the modern-language services of those
// classes. The user must own the evaluation (a teacher: or teach its
// service); an evaluation that cannot be read is the user's error "L'évaluation
// n'existe pas". Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpListeServicesDEvaluation : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeServicesDEvaluation);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // "Service" with its class or group and its teachers.
  void AjouterService(const IXMLNode& AListe, uint32_t AService) const;
  // "ListeClasses": the classes, then the groups, that the current
  // evaluation concerns.
  void AjouterClassesEtGroupes(const IXMLNode& APere, uint32_t AEvaluation) const;
};
