#pragma once
// TRequeteHttpPageCommune: "PageCommune", the page every browser reads
// without a session: the school, the school year, and one button per
// published space (teachers, staff, parents, pupils, companies, academy, in
// that order) with its title, page and theme.
//
// Objet_SessionPageCommune: what the function-call entry calls for it. It
// runs the request of the current base's registry in the light form
// without key, recomputing the answer at every call so that a change of
// publication or of the base shows at once; it keeps the last answer.
//
// Main thread only.
#include "platform/Texte.h"
#include "web/RequeteHttpConsultation.h"

class TRequeteHttpPageCommune : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpPageCommune);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;
};

class Objet_SessionPageCommune {
 public:
  // The framed answer to the enciphered parameter: "1__", the order number
  // "0" in the AES form under the empty key, "&&", then the answer
  // "PageCommuneReponse" in the light form. Without a published base the
  // answer document stays empty.
  Chaine RenvoyerPageCommune(const Chaine& AParametre);

  Chaine Buffer;
};
