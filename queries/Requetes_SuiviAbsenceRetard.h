#pragma once
// TRequetesSuiviAbsenceRetard: holds, for the domain layer, the follow-up
// table of absences and latenesses with the absence tables (pupil, meal,
// boarding), the lateness table and the pupil queries. It answers nothing
// itself. The tables and queries are the base object's (not owned).
#include "datacore/RequetesXi.h"

class TXiSuiviAbsenceRetard;
class TXiAbsenceEleve;
class TXiAbsenceRepas;
class TXiAbsenceInternat;
class TXiRetard;
class TRequetesEleveVlm;

class TRequetesSuiviAbsenceRetard : public TRequetesXi {
  MK_CLASSE(TRequetesSuiviAbsenceRetard);

 public:
  TRequetesSuiviAbsenceRetard(TXiSuiviAbsenceRetard* ASuivisAbsenceRetard, TXiAbsenceEleve* AAbsencesEleve,
                              TXiAbsenceRepas* AAbsencesRepas, TXiAbsenceInternat* AAbsencesInternat,
                              TXiRetard* ARetards, TRequetesEleveVlm* ARequetesEleve);

  TXiSuiviAbsenceRetard* FSuivisAbsenceRetard;
  TXiAbsenceEleve* FAbsencesEleve;
  TXiAbsenceRepas* FAbsencesRepas;
  TXiAbsenceInternat* FAbsencesInternat;
  TXiRetard* FRetards;
  TRequetesEleveVlm* FRequetesEleve;
};
