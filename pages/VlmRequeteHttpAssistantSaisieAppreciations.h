#pragma once
// TRequeteHttpAssistantSaisieAppreciations: "PageAssistantSaisieAppreciations",
// the ready-made appreciations a teacher may pick from while typing: the
// families of canned texts of the kinds that the request's tab takes (a
// service's appreciations, the general ones, the exam's), his own and the
// whole school's, each with its texts. A shared family or text is marked
// A="1": the teacher may not change it. Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpAssistantSaisieAppreciations : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpAssistantSaisieAppreciations);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
