#include "tables/structure/TableTrv_Discipline.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"

MK_DEFINIR_CLASSE(TXiDiscipline_Base, TXiClientServeur<TypeDiscipline>, nullptr)
MK_DEFINIR_CLASSE(TXiDiscipline, TXiDiscipline_Base, nullptr)

TXiDiscipline_Base::TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP) : FDisciplinesGEP(ADisciplinesGEP) {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexNumeroDisciplineGEP = DeclarerIndex(false, {u"NumeroDisciplineGEP"});
  FIndexLibelle = DeclarerIndex(false, {u"Libelle"});
  FIndexLibelleNom = DeclarerIndex(false, {u"Libelle", u"Nom"});
}

void TXiDiscipline_Base::DeclarerReferences() {
  TXiClientServeur<TypeDiscipline>::DeclarerReferences();
  DeclarerReference(u"NumeroDisciplineGEP", FDisciplinesGEP, true);
}

uint32_t TXiDiscipline_Base::NumeroDisciplineDeNom(const Chaine& ANom) { return NumeroDeCle(FIndexNom, {ANom}); }

bool TXiDiscipline_Base::InitParcoursParDisciplineGEP(uint32_t ANumero, TParcoursIndex& AParcours) {
  return InitParcoursDeCle(AParcours, FIndexNumeroDisciplineGEP, {ANumero});
}

TXiDiscipline::TXiDiscipline(TXiDisciplineGEP* ADisciplinesGEP) : TXiDiscipline_Base(ADisciplinesGEP) {}

void TXiDiscipline::InitialiserArticle(TypeDiscipline& AArticle) {
  TXiDiscipline_Base::InitialiserArticle(AArticle);
  AArticle.Nom.clear();
  AArticle.NumeroDisciplineGEP = 0;
}

uint32_t TXiDiscipline::GetDisciplineSansNom() { return NumeroDisciplineDeNom(Chaine()); }
