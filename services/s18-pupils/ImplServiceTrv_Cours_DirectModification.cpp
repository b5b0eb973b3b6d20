// Placeholder until the methods of this group are built: each raises.
#include "services/s18-pupils/ImplServiceTrv_Cours_Direct.h"

void TServicePartielCoursDirect::ModifierSurModele(uint32_t ANumeroCours, const TypeCours& AModele) { throw EOperationNonApplicable(u"ModifierSurModele: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierCoEnseignement(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, bool AValeur) { throw EOperationNonApplicable(u"ModifierCoEnseignement: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierAvecInterClasse(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, bool AValeur) { throw EOperationNonApplicable(u"ModifierAvecInterClasse: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierSite(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, uint32_t ASite) { throw EOperationNonApplicable(u"ModifierSite: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierPonderation(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, uint32_t APonderation) { throw EOperationNonApplicable(u"ModifierPonderation: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierAlternance(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, uint32_t AAlternance) { throw EOperationNonApplicable(u"ModifierAlternance: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierModalite(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, uint32_t AModalite) { throw EOperationNonApplicable(u"ModifierModalite: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierLibelle(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, uint32_t ALibelle) { throw EOperationNonApplicable(u"ModifierLibelle: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierStatutExportationSTS(TOpenArray<uint32_t> AListeCours, TypeStatutExportationSTSWEB AValeur, const TypeDomaineHebdomadaire& ADomaine) { throw EOperationNonApplicable(u"ModifierStatutExportationSTS: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierChoixSemaine(TOpenArray<uint32_t> AListeCours, TypeChoixSemaine AValeur, const TypeDomaineHebdomadaire& ADomaine) { throw EOperationNonApplicable(u"ModifierChoixSemaine: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierModeRepartitionReel(TOpenArray<uint32_t> AListeCours, TypeModeRepartition AMode) { throw EOperationNonApplicable(u"ModifierModeRepartitionReel: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierStatutExportationViraMel(TOpenArray<uint32_t> AListeCours, TypeStatusExportationViraMel AStatutExport) { throw EOperationNonApplicable(u"ModifierStatutExportationViraMel: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierImpressionMonoBloc(TOpenArray<uint32_t> AListeCours, TypeImpsMonoBloc AMode) { throw EOperationNonApplicable(u"ModifierImpressionMonoBloc: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierImpressionSeancesProfs(TOpenArray<uint32_t> AListeCours, TypeImpSeancesProfs AMode) { throw EOperationNonApplicable(u"ModifierImpressionSeancesProfs: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierCalendrier(TOpenArray<uint32_t> AListeCours, uint32_t ACalendrier) { throw EOperationNonApplicable(u"ModifierCalendrier: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierMatiere(TOpenArray<uint32_t> AListeCours, uint32_t AMatiere, TypeModaliteDElection AModaliteDElection) { throw EOperationNonApplicable(u"ModifierMatiere: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierVerrou(TOpenArray<uint32_t> AListeCours, TypeVerrou AVerrou) { throw EOperationNonApplicable(u"ModifierVerrou: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierVerrouSurDomaine(TOpenArray<uint32_t> AListeCours, const TypeDomaineHebdomadaire& ADomaine, TypeVerrou AVerrou) { throw EOperationNonApplicable(u"ModifierVerrouSurDomaine: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::SetVerrouJaune(TOpenArray<uint32_t> AListeCours, bool AVal) { throw EOperationNonApplicable(u"SetVerrouJaune: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierRaisonEchec(TOpenArray<uint32_t> AListeCours, TypeRaisonEchec ARaison) { throw EOperationNonApplicable(u"ModifierRaisonEchec: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::ModifierFractionnabilite(TOpenArray<uint32_t> AListeCours, bool AFractionnable) { throw EOperationNonApplicable(u"ModifierFractionnabilite: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) { throw EOperationNonApplicable(u"RemplacerCalendrier: à venir"); }
