#include "tables/school-life/TableTrv_RelationDossierInfoMedical.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"

MK_DEFINIR_CLASSE(TXiRelationDossierInfoMedical_Base, TXiClientServeur<TypeRelationDossierInfoMedical>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationDossierInfoMedical, TXiRelationDossierInfoMedical_Base, nullptr)

TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base(TXiDossierMedical* ADossiersMedicaux,
                                                                       TXiInfoMedicale* AInfosMedicales)
    : FDossiersMedicaux(ADossiersMedicaux), FInfosMedicales(AInfosMedicales) {
  FIndexDossierInfo = DeclarerIndex(true, {u"NumeroDossierMedical", u"NumeroInfoMedicale"});
  FIndexInfoDossier = DeclarerIndex(false, {u"NumeroInfoMedicale", u"NumeroDossierMedical"});
}

void TXiRelationDossierInfoMedical_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationDossierInfoMedical>::DeclarerReferences();
  DeclarerReference(u"NumeroDossierMedical", FDossiersMedicaux, false);
  DeclarerReference(u"NumeroInfoMedicale", FInfosMedicales, false);
}

TXiRelationDossierInfoMedical::TXiRelationDossierInfoMedical(TXiDossierMedical* ADossiersMedicaux,
                                                             TXiInfoMedicale* AInfosMedicales)
    : TXiRelationDossierInfoMedical_Base(ADossiersMedicaux, AInfosMedicales) {}

void TXiRelationDossierInfoMedical::NumerosRelationsDeDossierMedical(uint32_t ANumeroDossierMedical,
                                                                     TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexDossierInfo, {ANumeroDossierMedical}, ANumeros);
}

void TXiRelationDossierInfoMedical::NumerosRelationsDInfoMedicale(uint32_t ANumeroInfoMedicale,
                                                                  TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexInfoDossier, {ANumeroInfoMedicale}, ANumeros);
}
