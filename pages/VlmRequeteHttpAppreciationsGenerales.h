#pragma once
// TRequeteHttpAppreciationsGenerales: "PageAppreciationsGenerales", the page
// on which a teacher types the general appreciations of a class's report
// card for a period: one entry of the report card, or a section of them
// (class council, comments, school life), with every pupil of the class by
// name, his general average and his appreciation (or mention) of each entry
// the report card shows. The teacher (the connected user), the period and
// the marking choice are current for the page and reset afterwards on every
// path, a failure included, so that no later request runs as him. Main
// thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpAppreciationsGenerales : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpAppreciationsGenerales);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
