#include "tables/timetable/TableTrv_RelationCoursServiceGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/timetable/TableTrv_Cours.h"

MK_DEFINIR_CLASSE(TXiRelationCoursServiceGEP_Base, TXiClientServeur<TypeRelationCoursServiceGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationCoursServiceGEP, TXiRelationCoursServiceGEP_Base, nullptr)

TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base(TXiCours* ACours, TXiServiceGEP* AServices)
    : FCours(ACours), FServices(AServices) {
  FIndexCoursService = DeclarerIndex(true, {u"NumeroCoursQel", u"NumeroServiceGEP"});
  FIndexServiceCours = DeclarerIndex(false, {u"NumeroServiceGEP", u"NumeroCoursQel"});
}

void TXiRelationCoursServiceGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationCoursServiceGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroCoursQel", FCours, false);
  DeclarerReference(u"NumeroServiceGEP", FServices, false);
}

TXiRelationCoursServiceGEP::TXiRelationCoursServiceGEP(TXiCours* ACours, TXiServiceGEP* AServices)
    : TXiRelationCoursServiceGEP_Base(ACours, AServices) {}

TypeListeCardinal TXiRelationCoursServiceGEP::NumerosRelationsDeCours(uint32_t ANumeroCoursQel) {
  return ListeNumerosDeCle(FIndexCoursService, {ANumeroCoursQel});
}

TypeListeCardinal TXiRelationCoursServiceGEP::NumerosRelationsDeServiceGEP(uint32_t ANumeroServiceGEP) {
  return ListeNumerosDeCle(FIndexServiceCours, {ANumeroServiceGEP});
}
