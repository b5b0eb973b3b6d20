#include "tables/forecast/TableTrv_ClassePrev.h"

#include "tables/common/CleIndex.h"
#include "tables/common/NumerosArticlesReserves.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_DEFINIR_CLASSE(TXiClassePrev_Base, TXiClientServeur<TypeClassePrev>, nullptr)
MK_DEFINIR_CLASSE(TXiClassePrev, TXiClassePrev_Base, nullptr)

TXiClassePrev_Base::TXiClassePrev_Base(TXiNiveau* ANiveaux) : FNiveaux(ANiveaux) {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClassePrev_Base::DeclarerReferences() {
  TXiClientServeur<TypeClassePrev>::DeclarerReferences();
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
}

TypeListeCardinal TXiClassePrev_Base::NumerosClassesPrevDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveau, {ANumeroNiveau});
}

TXiClassePrev::TXiClassePrev(TXiNiveau* ANiveaux)
    : TXiClassePrev_Base(ANiveaux), FNumeroClassePrevVide(new TNumerosArticlesReserves(this, true)) {}

bool TXiClassePrev::EstModifiable(uint32_t ANumero) { return !FNumeroClassePrevVide->Est(ANumero); }

bool TXiClassePrev::EstSupprimable(uint32_t ANumero) { return !FNumeroClassePrevVide->Est(ANumero); }

uint32_t TXiClassePrev::GetNumeroClassePrevVide() const { return FNumeroClassePrevVide->Numero(); }

void TXiClassePrev::SetNumeroClassePrevVide(uint32_t ANumero) {
  // A change of the transaction state: a rollback gives back the former one.
  Materialiser();
  FNumeroClassePrevVide->SetNumero(ANumero);
}

uint32_t TXiClassePrev::NumeroClassePrevDeNom(const Chaine& ANom) { return NumeroDeCle(FIndexNom, {ANom}); }

uint32_t TXiClassePrev::NumeroNiveauDeClassePrev(uint32_t ANumero) {
  TypeClassePrev classe;
  LireArticle(ANumero, classe);
  return classe.NumeroNiveau;
}
