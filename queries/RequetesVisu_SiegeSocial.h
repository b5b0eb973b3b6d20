#pragma once
// TRequetesVisuSiegeSocial: holds the head offices of companies, the
// insurance companies and the contact-details display queries for the
// domain layer; no operation of its own. Main thread only.
#include "datacore/RequetesXi.h"

class TXiSiegeSocial;
class TXiCompagnieAssurance;
class TRequetesVisuCoordonnees;

class TRequetesVisuSiegeSocial : public TRequetesXi {
  MK_CLASSE(TRequetesVisuSiegeSocial);

 public:
  TRequetesVisuSiegeSocial(TXiSiegeSocial* ASiegesSociaux, TXiCompagnieAssurance* ACompagniesAssurance,
                           TRequetesVisuCoordonnees* ARequetesVisuCoordonnees);

  TXiSiegeSocial* SiegesSociaux() const { return FSiegesSociaux; }
  TXiCompagnieAssurance* CompagniesAssurance() const { return FCompagniesAssurance; }
  TRequetesVisuCoordonnees* RequetesVisuCoordonnees() const { return FRequetesVisuCoordonnees; }

 private:
  TXiSiegeSocial* FSiegesSociaux;
  TXiCompagnieAssurance* FCompagniesAssurance;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees;
};
