#include "tables/marks/TableTrv_Competence.h"

#include "tables/common/CleIndex.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"

MK_DEFINIR_CLASSE(TXiCompetence_Base, TXiClientServeur<TypeCompetence>, nullptr)
MK_DEFINIR_CLASSE(TXiCompetence, TXiCompetence_Base, nullptr)

namespace {

// The element of the framework that the competence belongs to, nullptr when
// the competence or its element is missing.
const TypeElementPilierDeCompetence* ElementDeCompetence(const TXiCompetence& ACompetences,
                                                         const TXiElementPilierDeCompetence* AElements,
                                                         uint32_t ANumero) {
  const TypeCompetence* competence = RecordSiExiste(ACompetences, ANumero);
  return competence != nullptr ? RecordSiExiste(*AElements, competence->NumeroElementPilierDeCompetence) : nullptr;
}

}  // namespace

bool operator==(const TypeCompetence& A, const TypeCompetence& B) {
  return A.Ident == B.Ident && A.NumeroElementPilierDeCompetence == B.NumeroElementPilierDeCompetence &&
         A.Ordre == B.Ordre && A.CodeReference == B.CodeReference && A.Libelle == B.Libelle &&
         A.IdCompetence == B.IdCompetence && A.IdLPC == B.IdLPC;
}

TXiCompetence_Base::TXiCompetence_Base(TXiElementPilierDeCompetence* AElements) : FElements(AElements) {
  FIndexElementOrdre = DeclarerIndex(true, {u"NumeroElementPilierDeCompetence", u"Ordre"});
  FIndexElementCode = DeclarerIndex(false, {u"NumeroElementPilierDeCompetence", u"CodeReference"});
  FIndexIdCompetence = DeclarerIndex(true, {u"IdCompetence"});
  FIndexIdLPC = DeclarerIndexConditionnel<&TXiCompetence_Base::ModeIndexationIdLPC>({u"IdLPC"});
}

void TXiCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TypeCompetence>::DeclarerReferences();
  DeclarerReference(u"NumeroElementPilierDeCompetence", FElements, false);
}

uint32_t TXiCompetence_Base::NumeroCompetenceDElementOrdre(uint32_t ANumeroElement, int32_t AOrdre) {
  return NumeroDeCle(FIndexElementOrdre, {ANumeroElement, AOrdre});
}

uint32_t TXiCompetence_Base::NumeroCompetenceDIdCompetence(const Chaine& AIdCompetence) {
  return NumeroDeCle(FIndexIdCompetence, {AIdCompetence});
}

uint32_t TXiCompetence_Base::NumeroCompetenceDIdLPC(const Chaine& AIdLPC) {
  // The conditional index holds no empty identifier.
  if (AIdLPC.empty()) return 0;
  return NumeroDeCle(FIndexIdLPC, {AIdLPC});
}

TCardinalDynArray TXiCompetence_Base::NumerosCompetencesParCode(uint32_t ANumeroElement) {
  return TableauNumerosDeCle(FIndexElementCode, {ANumeroElement});
}

TXiCompetence::TXiCompetence(TXiElementPilierDeCompetence* AElements) : TXiCompetence_Base(AElements) {}

bool TXiCompetence::EstModifiable(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  return FElements->EstModifiable(
      static_cast<const TypeCompetence*>(RecordDeNumero(ANumero))->NumeroElementPilierDeCompetence);
}

bool TXiCompetence::EstSupprimable(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  return FElements->EstSupprimable(
      static_cast<const TypeCompetence*>(RecordDeNumero(ANumero))->NumeroElementPilierDeCompetence);
}

TypeModeIndexation TXiCompetence::ModeIndexationIdLPC(const TypeCompetence& AArticle) {
  return AArticle.IdLPC.empty() ? modeNonIndexe : modeUnique;
}

TCardinalDynArray TXiCompetence::NumerosCompetencesDElement(uint32_t ANumeroElement) {
  return TableauNumerosDeCle(FIndexElementOrdre, {ANumeroElement});
}

TCardinalDynArray TXiCompetence::NumerosCompetencesDePilier(uint32_t ANumeroPilier, uint32_t ANumeroPalier) {
  TypeListeCardinal competences;
  const TCardinalDynArray elements = FElements->NumerosElements(ANumeroPilier, ANumeroPalier);
  for (uint32_t element : elements) AjouterNumerosDeCle(FIndexElementOrdre, {element}, competences);
  return competences.VersTableau();
}

uint32_t TXiCompetence::NumeroPilierDeLaCompetence(uint32_t ANumero) {
  const TypeElementPilierDeCompetence* element = ElementDeCompetence(*this, FElements, ANumero);
  return element != nullptr ? element->NumeroPilierDeCompetence : 0;
}

uint32_t TXiCompetence::NumeroPalierDeCompetence(uint32_t ANumero) {
  const TypeElementPilierDeCompetence* element = ElementDeCompetence(*this, FElements, ANumero);
  return element != nullptr ? element->NumeroPalier : 0;
}
