#include "tables/timetable/TableTrv_RelationViolationCours.h"

#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TXiRelationViolationCours_Base, TXiClientServeur<TypeRelationViolationCours>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationViolationCours, TXiRelationViolationCours_Base, nullptr)

TXiRelationViolationCours_Base::TXiRelationViolationCours_Base(TXiCours* ACours, TXiViolation* AViolations)
    : FCours(ACours), FViolations(AViolations) {
  FIndexViolation = DeclarerIndex(false, {u"FNumeroViolation"});
  FIndexViolationCoursComplice =
      DeclarerIndex(true, {u"FNumeroViolation", u"FNumeroCours", u"FContribution.FNumeroCompliceEsclave"});
  FIndexCoursViolation = DeclarerIndex(false, {u"FNumeroCours", u"FNumeroViolation"});
  FIndexCompliceViolation = DeclarerIndex(false, {u"FContribution.FNumeroCompliceEsclave", u"FNumeroViolation"});
  FIndexCoursPereViolation = DeclarerIndex(false, {u"FNumeroCoursPere", u"FNumeroViolation"});
  FIndexPereCompliceViolation =
      DeclarerIndex(false, {u"FContribution.FNumeroPereDeCompliceEsclave", u"FNumeroViolation"});
}

void TXiRelationViolationCours_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationViolationCours>::DeclarerReferences();
  DeclarerReference(u"FContribution.FNumeroCompliceEsclave", FCours, true);
  DeclarerReference(u"FContribution.FNumeroPereDeCompliceEsclave", FCours, true);
  DeclarerReference(u"FNumeroCours", FCours, false);
  DeclarerReference(u"FNumeroCoursPere", FCours, false);
  DeclarerReference(u"FNumeroViolation", FViolations, false);
}

TXiRelationViolationCours::TXiRelationViolationCours(TXiCours* ACours, TXiViolation* AViolations)
    : TXiRelationViolationCours_Base(ACours, AViolations) {}

TypeListeCardinal TXiRelationViolationCours::NumerosRelationsDeViolation(uint32_t AViolation) {
  return ListeNumerosDeCle(FIndexViolationCoursComplice, {AViolation});
}

TypeListeCardinal TXiRelationViolationCours::NumerosRelationsDeCours(uint32_t ACours) {
  return ListeNumerosDeCle(FIndexCoursViolation, {ACours});
}

TypeListeCardinal TXiRelationViolationCours::NumerosRelationsDeCompliceEsclave(uint32_t ACours) {
  return ListeNumerosDeCle(FIndexCompliceViolation, {ACours});
}
