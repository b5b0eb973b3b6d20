#pragma once
// TServiceFichierExterneVlm: the external-file service of the web server's
// published base. It differs from the common service only in its check of
// each content before it is written or recorded: when an anti-virus
// parameter provider is registered (I_FournisseurParametresSse.h), the
// content is scanned over ICAP. A clean content goes through. An infected
// content or an unreadable answer is journaled "Fichier infecté", and an
// exchange that failed (the server unreachable, or silent past the
// parameters' time-out: the content could not be scanned) "Échec de
// l'analyse anti-virus"; either way the scan's result is raised, so that
// nothing is written. Main thread only (the scan blocks it for the
// exchange).
#include "services/communication/ImplServiceCP_FichierExterne.h"

class TServiceFichierExterneVlm final : public TServiceFichierExterne {
  MK_CLASSE(TServiceFichierExterneVlm);

 public:
  using TServiceFichierExterne::TServiceFichierExterne;

  // The content's position is the same after the scan as before.
  void VerifierFlux(const Chaine& ANomFichier, TStream& AStream) override;
};
