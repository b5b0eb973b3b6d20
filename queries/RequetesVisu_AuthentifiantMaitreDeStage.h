#pragma once
// TRequetesVisuAuthentifiantMaitreDeStage: the credentials of internship
// masters as pages show them. A master or a credential that does not exist
// gives the empty text. Main thread only.
#include <cstdint>

#include "queries/RequetesVisu_Authentifiant.h"

class TRequetesAuthentifiantMaitreDeStage;

class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisuAuthentifiant {
  MK_CLASSE(TRequetesVisuAuthentifiantMaitreDeStage);

 public:
  explicit TRequetesVisuAuthentifiantMaitreDeStage(
      TRequetesAuthentifiantMaitreDeStage* ARequetesAuthentifiantMaitreDeStage);

  // The password of his own credential, always in clear.
  Chaine MotDePasseMaitreDeStage(uint32_t AMaitreDeStage);
  // The identifiers of his digital-workspace and CAS credentials.
  Chaine IdentifiantENTMaitreDeStage(uint32_t AMaitreDeStage);
  Chaine IdentifiantCASMaitreDeStage(uint32_t AMaitreDeStage);

 private:
  TRequetesAuthentifiantMaitreDeStage* FRequetesAuthentifiantMaitreDeStage;
};
