#pragma once
// TRequeteHttpListeEvaluations: "PageListeEvaluations", the list of the
// connected user's competence evaluations in the teachers' and the
// establishment's spaces: the pillars the list filters on (the school's own
// pillars as one entry, "CSCT" never), then the user's current evaluations
// (tab Onglet_ListeEvaluation) or his evaluations kept from former years
// (tab Onglet_ListeEvaluationHistorique) with the items they assess, then
// the scale of acquisition levels. A teacher owns his evaluations as a
// teacher, anybody else as a staff member. Another tab is a reading error.
// Main thread only.
#include "foundation/TypeListe.h"
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpListeEvaluations : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpListeEvaluations);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

 private:
  // "ListeEvaluations" of the former evaluations, with the items of the
  // pillars of APiliers.
  void AjouterListeEvaluationsHistoriques(const IXMLNode& APere, const TypeListeCardinal& AEvaluations,
                                          const TypeListeCardinal& APiliers) const;
};
