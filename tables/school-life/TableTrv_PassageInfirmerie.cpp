#include "tables/school-life/TableTrv_PassageInfirmerie.h"

#include <cmath>
#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_ActeMedical.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"

MK_DEFINIR_CLASSE(TXiPassageInfirmerie_Base, TXiClientServeur<TypePassageInfirmerie>, nullptr)
MK_DEFINIR_CLASSE(TXiPassageInfirmerie, TXiPassageInfirmerie_Base, nullptr)

TXiPassageInfirmerie_Base::TXiPassageInfirmerie_Base(TXiActeMedical* AActes, TXiEleve* AEleves,
                                                     TXiSymptomeMedical* ASymptomes)
    : FActes(AActes), FEleves(AEleves), FSymptomes(ASymptomes) {
  FIndexEleveDepart = DeclarerIndex(true, {u"NumeroEleve", u"HeureDepart"});
  FIndexEleveRetourDepart = DeclarerIndex(false, {u"NumeroEleve", u"HeureRetour", u"HeureDepart"});
  FIndexActe = DeclarerIndex(false, {u"NumeroActeMedical"});
  FIndexAccompagnateur = DeclarerIndex(false, {u"NumeroAccompagnateur"});
  FIndexSymptome = DeclarerIndex(false, {u"NumeroSymptomeMedical"});
}

void TXiPassageInfirmerie_Base::DeclarerReferences() {
  TXiClientServeur<TypePassageInfirmerie>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroAccompagnateur", FEleves, true);
  DeclarerReference(u"NumeroSymptomeMedical", FSymptomes, true);
  DeclarerReference(u"NumeroActeMedical", FActes, true);
}

TXiPassageInfirmerie::TXiPassageInfirmerie(TXiActeMedical* AActes, TXiEleve* AEleves, TXiSymptomeMedical* ASymptomes)
    : TXiPassageInfirmerie_Base(AActes, AEleves, ASymptomes) {}

void TXiPassageInfirmerie::InitialiserArticle(TypePassageInfirmerie& AArticle) {
  TXiPassageInfirmerie_Base::InitialiserArticle(AArticle);
  AArticle.NumeroSymptomeMedical = 0;
  AArticle.NumeroActeMedical = 0;
}

void TXiPassageInfirmerie::NumerosPassagesDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEleveRetourDepart, {ANumeroEleve}, ANumeros);
}

void TXiPassageInfirmerie::NumerosPassagesDEleveAuJour(uint32_t ANumeroEleve, TDateTime ADate,
                                                       TCardinalDynArray& ANumeros) {
  const double jour = std::trunc(ADate);
  std::vector<uint32_t> numeros;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEleveDepart, {ANumeroEleve});
  TypePassageInfirmerie passage;
  while (ParcoursSuivantEtLire(parcours, passage) && passage.NumeroEleve == ANumeroEleve)
    if (std::trunc(passage.HeureDepart) == jour) numeros.push_back(parcours.NumeroCourant);
  ANumeros = TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}

void TXiPassageInfirmerie::NumerosPassagesDActeMedical(uint32_t ANumero, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexActe, {ANumero}, ANumeros);
}

void TXiPassageInfirmerie::NumerosPassagesDAccompagnateur(uint32_t ANumero, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexAccompagnateur, {ANumero}, ANumeros);
}

void TXiPassageInfirmerie::NumerosPassagesDeSymptomeMedical(uint32_t ANumero, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSymptome, {ANumero}, ANumeros);
}
