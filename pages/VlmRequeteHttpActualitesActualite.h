#pragma once
// TRequeteHttpActualitesActualite: "PageActualites_Actualite", one news item
// ("Actualite" of the request): its text, signatory, question, attached
// documents and the answer node. In the parents' space the answer is the
// family's own (the pupil of the session), kind and choices included; in
// the other spaces the kind is 0 and "AvecReponse" is the user's read mark.
// An item that is missing, not shown today in the space (see
// VlmUtilitaireHttpActualites::ActualiteVisible) gives an empty answer.
// The item's texts are the editor's HTML, passed as they are. Main thread
// only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpActualitesActualite : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpActualitesActualite);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
