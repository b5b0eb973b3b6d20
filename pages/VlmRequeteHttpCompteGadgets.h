#pragma once
// TRequeteHttpCompteGadgets: "PageCompteGadgets", the pupil's page that
// offers the lesson-book desktop gadget: its two texts, the user token of
// the download URL (the pupil's ident enciphered for this run) and the
// package's file name, "CahierDeTexte_" + the first name formatted for a
// file + ".gadget". Main thread only.
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpCompteGadgets : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpCompteGadgets);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};
