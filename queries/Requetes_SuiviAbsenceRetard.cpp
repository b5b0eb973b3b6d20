#include "queries/Requetes_SuiviAbsenceRetard.h"

MK_DEFINIR_CLASSE(TRequetesSuiviAbsenceRetard, TRequetesXi, nullptr)

TRequetesSuiviAbsenceRetard::TRequetesSuiviAbsenceRetard(TXiSuiviAbsenceRetard* ASuivisAbsenceRetard,
                                                         TXiAbsenceEleve* AAbsencesEleve,
                                                         TXiAbsenceRepas* AAbsencesRepas,
                                                         TXiAbsenceInternat* AAbsencesInternat, TXiRetard* ARetards,
                                                         TRequetesEleveVlm* ARequetesEleve)
    : FSuivisAbsenceRetard(ASuivisAbsenceRetard),
      FAbsencesEleve(AAbsencesEleve),
      FAbsencesRepas(AAbsencesRepas),
      FAbsencesInternat(AAbsencesInternat),
      FRetards(ARetards),
      FRequetesEleve(ARequetesEleve) {}
