// Placeholders until the timetable constraints, the calendar, the level and
// the marking kind are written: each raises.
#include "link/ResultatsServices.h"
#include "services/s16-structure/ImplServiceTrv_Classe.h"

void TServiceClasse::ModifierTravailEnDemiJournee(uint32_t, bool) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierTravailEnDemiJourneeTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierMaxHeuresParJour(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierMaxHeuresParJourTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierMaxHeuresMatin(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierMaxHeuresMatinTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierMaxHeuresApresMidi(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierMaxHeuresApresMidiTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierMaxMatinsTravailles(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierMaxMatinsTravaillesTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierMaxApresMidisTravailles(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierMaxApresMidisTravaillesTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierCalendrier(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierCalendrierTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierNiveau(uint32_t, uint32_t, bool) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierNiveauTableau(TOpenArray<uint32_t>, uint32_t, bool, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierJoursEcourtesMatin(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierJoursEcourtesMatinTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierHeuresEcourteesMatin(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierHeuresEcourteesMatinTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierJoursEcourtesApresMidi(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierJoursEcourtesApresMidiTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierHeuresEcourteesApresMidi(uint32_t, uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierHeuresEcourteesApresMidiTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierJoursConcernesDemiPension(uint32_t, TypeJoursSemaine) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierJoursConcernesDemiPensionTableau(TOpenArray<uint32_t>, TypeJoursSemaine, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t, TypeJoursSemaine, bool) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(TOpenArray<uint32_t>, TypeJoursSemaine, bool, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::AffecterContraintesInitiales(uint32_t) { throw EOperationNonApplicable(u"à écrire"); }

void TServiceClasse::ModifierGenreNotation(uint32_t, TypeGenreNotation) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ModifierGenreNotationTableau(TOpenArray<uint32_t>, TypeGenreNotation, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

IPtr<IResultat> TServiceClasse::ReInitialiserContraintesTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) { throw EOperationNonApplicable(u"à écrire"); }

