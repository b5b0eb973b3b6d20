#pragma once
// TRequetesServiceGEP: the name of the ministry group that a course is
// taught to. The tables are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiRelationCoursServiceGEP;
class TXiServiceGEP;
class TXiGroupeGEP;

class TRequetesServiceGEP : public TRequetesXi {
  MK_CLASSE(TRequetesServiceGEP);

 public:
  TRequetesServiceGEP(TXiRelationCoursServiceGEP* ARelationsCoursServiceGEP, TXiServiceGEP* AServicesGEP,
                      TXiGroupeGEP* AGroupesGEP);

  // The Nom of the ministry group of the first of the course's ministry
  // services (in the order of the links) that exists and concerns a group;
  // empty when there is none or that group does not exist.
  void NomGroupeGEPDeCours(uint32_t ANumeroCours, Chaine& ANom) const;

 private:
  TXiRelationCoursServiceGEP* FRelationsCoursServiceGEP;
  TXiServiceGEP* FServicesGEP;
  TXiGroupeGEP* FGroupesGEP;
};
