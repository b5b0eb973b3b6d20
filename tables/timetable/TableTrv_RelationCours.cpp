#include "tables/timetable/TableTrv_RelationCours.h"

#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TXiRelationCours_Base, TXiClientServeur<TypeRelationCours>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationCours, TXiRelationCours_Base, nullptr)

TXiRelationCours_Base::TXiRelationCours_Base(TXiCours* ACours) : FCours(ACours) {
  FIndexPereFils = DeclarerIndex(false, {u"NumeroCoursPere", u"NumeroCoursFils"});
  FIndexFils = DeclarerIndex(true, {u"NumeroCoursFils"});
}

void TXiRelationCours_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationCours>::DeclarerReferences();
  DeclarerReference(u"NumeroCoursFils", FCours, false);
  DeclarerReference(u"NumeroCoursPere", FCours, false);
}

TXiRelationCours::TXiRelationCours(TXiCours* ACours) : TXiRelationCours_Base(ACours) {}

uint32_t TXiRelationCours::NumeroRelationDeCoursFils(uint32_t ACours) { return NumeroDeCle(FIndexFils, {ACours}); }

TypeListeCardinal TXiRelationCours::NumerosRelationsDeCoursFils(uint32_t ACours) {
  return ListeNumerosDeCle(FIndexFils, {ACours});
}

TypeListeCardinal TXiRelationCours::NumerosRelationsDeCoursPere(uint32_t ACours) {
  return ListeNumerosDeCle(FIndexPereFils, {ACours});
}

uint32_t TXiRelationCours::NumeroCoursPere(uint32_t ACours) {
  const uint32_t relation = NumeroRelationDeCoursFils(ACours);
  if (relation == 0) return ACours;
  return static_cast<const TypeRelationCours*>(RecordDeNumero(relation))->NumeroCoursPere;
}

int32_t TXiRelationCours::NombreCoursFils(uint32_t ACours) { return NbArticlesDeCle(FIndexPereFils, {ACours}); }

TypeParenteCours TXiRelationCours::ParenteDeCours(uint32_t ACours) {
  if (NumeroCoursPere(ACours) != ACours) return CoursFils;
  return NombreCoursFils(ACours) > 0 ? CoursPere : CoursSimple;
}
