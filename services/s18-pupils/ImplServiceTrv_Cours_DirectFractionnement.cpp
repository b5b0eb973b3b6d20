// Placeholder until the methods of this group are built: each raises.
#include "services/s18-pupils/ImplServiceTrv_Cours_Direct.h"

TypeRefus TServicePartielCoursDirect::Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, uint32_t& ANumeroCree) { throw EOperationNonApplicable(u"Fractionner: à venir"); }
void TServicePartielCoursDirect::FractionnerCoursDuTableau(TOpenArray<uint32_t> ATableauCours, uint32_t ANumeroPeriodeFraction) { throw EOperationNonApplicable(u"FractionnerCoursDuTableau: à venir"); }
void TServicePartielCoursDirect::VerrouillerCompactage(int32_t ASens, TOpenArray<uint32_t> ACours, uint32_t AIdentifiantConnexionVuDuServeur) { throw EOperationNonApplicable(u"VerrouillerCompactage: à venir"); }
void TServicePartielCoursDirect::DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) { throw EOperationNonApplicable(u"DesactiverRecompactageCoursNumero: à venir"); }
