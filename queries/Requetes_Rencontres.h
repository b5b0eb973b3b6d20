#pragma once
// TRequetesRencontres: the parent-teacher meeting questions: the weeks of a
// meeting session, whether a guardian already meets for another child in a
// session, and whether a pupil's two legal guardians meet together or
// separately.
//
// The tables are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/Domaine.h"

class TXiRelationEleveResponsable;
class TXiRencontre;
class TXiSessionRencontre;
class TXiRelationRencontreResponsable;
class TXiPeriodeCalendrier;

class TRequetesRencontres : public TRequetesXi {
  MK_CLASSE(TRequetesRencontres);

 public:
  TRequetesRencontres(TXiRelationEleveResponsable* ARelationsEleveResponsable, TXiRencontre* ARencontres,
                      TXiSessionRencontre* ASessionsRencontre,
                      TXiRelationRencontreResponsable* ARelationsRencontreResponsable,
                      TXiPeriodeCalendrier* APeriodesCalendrier);

  // The weeks of the session's calendar period; empty when the session or
  // its period does not exist.
  void DomaineSessionRencontre(uint32_t ASession, TypeDomaine& ADomaine);
  // A meeting of the session concerns another pupil of whom the guardian is
  // a legal guardian.
  bool ResponsableAAutreRencontre(uint32_t AResponsable, uint32_t AEleve, uint32_t ASession);
  // The pupil has exactly two legal guardians and one of the pupil's
  // meetings in the session has more than one guardian (common) or exactly
  // one (separate).
  bool RencontreCommuneDesResponsables(uint32_t AEleve, uint32_t ASession);
  bool RencontreSepareeDesResponsables(uint32_t AEleve, uint32_t ASession);

 private:
  bool AvecDeuxResponsablesLegaux(uint32_t AEleve);

  TXiRelationEleveResponsable* FRelationsEleveResponsable;
  TXiRencontre* FRencontres;
  TXiSessionRencontre* FSessionsRencontre;
  TXiRelationRencontreResponsable* FRelationsRencontreResponsable;
  TXiPeriodeCalendrier* FPeriodesCalendrier;
};
