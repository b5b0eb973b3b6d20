#include "tables/school-life/TableTrv_Dispense.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_DEFINIR_CLASSE(TXiDispense_Base, TXiClientServeur<TypeDispense>, nullptr)
MK_DEFINIR_CLASSE(TXiDispense, TXiDispense_Base, nullptr)

TXiDispense_Base::TXiDispense_Base(TXiEleve* AEleves, TXiMatiere* AMatieres) : FEleves(AEleves), FMatieres(AMatieres) {
  FIndexEleveMatiereDates = DeclarerIndex(true, {u"NumeroEleve", u"NumeroMatiere", u"DateDebut", u"DateFin"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiDispense_Base::DeclarerReferences() {
  TXiClientServeur<TypeDispense>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

TXiDispense::TXiDispense(TXiEleve* AEleves, TXiMatiere* AMatieres) : TXiDispense_Base(AEleves, AMatieres) {}

TCardinalDynArray TXiDispense::NumerosDispensesDEleve(uint32_t ANumeroEleve) {
  return TableauNumerosDeCle(FIndexEleveMatiereDates, {ANumeroEleve});
}

TCardinalDynArray TXiDispense::NumerosDispensesDeMatiere(uint32_t ANumeroMatiere) {
  return TableauNumerosDeCle(FIndexMatiere, {ANumeroMatiere});
}

TCardinalDynArray TXiDispense::NumerosDispensesEntreDates(TDateTime ADateDebut, TDateTime ADateFin) {
  std::vector<uint32_t> numeros;
  for (uint32_t numero : *this) {
    const TypeDispense* dispense = static_cast<const TypeDispense*>(RecordDeNumero(numero));
    if (dispense->DateDebut <= ADateFin && dispense->DateFin >= ADateDebut) numeros.push_back(numero);
  }
  return TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}

void TXiDispense::CommentaireDeDispense(uint32_t ANumero, Chaine& ACommentaire) {
  const TypeDispense* dispense = RecordSiExiste(*this, ANumero);
  ACommentaire = dispense != nullptr ? dispense->Commentaire : Chaine();
}
