#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiCopieGroupeUtilisateur_Base, TXiClientServeur<TypeCopieGroupeUtilisateur>, nullptr)
MK_DEFINIR_CLASSE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base, nullptr)

TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base() {
  FIndexNom = DeclarerIndex(false, {u"Nom"});
  FIndexNumeroOriginal =
      DeclarerIndexConditionnel<&TXiCopieGroupeUtilisateur_Base::ModeIndexationNumeroOriginal>({u"NumeroOriginal"});
}

TXiCopieGroupeUtilisateur::TXiCopieGroupeUtilisateur() = default;

TypeModeIndexation TXiCopieGroupeUtilisateur::ModeIndexationNumeroOriginal(
    const TypeCopieGroupeUtilisateur& AArticle) {
  return AArticle.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
}

uint32_t TXiCopieGroupeUtilisateur::GetNumeroCopieDOriginal(uint32_t ANumeroOriginal) {
  // Copies without source are out of the index: 0 finds none of them.
  if (ANumeroOriginal == 0) return 0;
  return NumeroDeCle(FIndexNumeroOriginal, {ANumeroOriginal});
}

uint32_t TXiCopieGroupeUtilisateur::GetNumeroCopieDeNom(const Chaine& ANom) {
  TDynArray<uint32_t> numeros;
  GetNumerosDeCle(FIndexNom, {ANom}, numeros);
  return ChoisirCopieDeNom(*this, numeros);
}
