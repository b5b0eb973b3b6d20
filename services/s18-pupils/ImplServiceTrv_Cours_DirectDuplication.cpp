// Placeholder until the methods of this group are built: each raises.
#include "services/s18-pupils/ImplServiceTrv_Cours_Direct.h"

TypeRefusMultiple TServicePartielCoursDirect::Supprimer(TOpenArray<uint32_t> AListeCours, TypeOptionsSuppressionCours AOptions) { throw EOperationNonApplicable(u"Supprimer: à venir"); }
TypeRefusMultiple TServicePartielCoursDirect::CoursFilsEnSimples(TOpenArray<uint32_t> AListeCoursPeres, TCardinalDynArray& ACoursSimplesFinaux) { throw EOperationNonApplicable(u"CoursFilsEnSimples: à venir"); }
TCardinalDynArray TServicePartielCoursDirect::Dupliquer(TOpenArray<uint32_t> AListeCoursModeles, uint32_t ACoursPereDuplicata, const TypeDomaineHebdomadaire& ADomainePotentielDuplicata, uint32_t ADuree, TypeModeDuplicationCours AMode) { throw EOperationNonApplicable(u"Dupliquer: à venir"); }
TCardinalDynArray TServicePartielCoursDirect::DupliquerPermuter(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine) { throw EOperationNonApplicable(u"DupliquerPermuter: à venir"); }
