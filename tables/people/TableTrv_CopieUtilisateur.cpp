#include "tables/people/TableTrv_CopieUtilisateur.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"

MK_DEFINIR_CLASSE(TXiCopieUtilisateur_Base, TXiClientServeur<TypeCopieUtilisateur>, nullptr)
MK_DEFINIR_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base, nullptr)

TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupes)
    : FCopiesGroupes(ACopiesGroupes) {
  FIndexNom = DeclarerIndex(false, {u"Nom"});
  FIndexNumeroOriginal =
      DeclarerIndexConditionnel<&TXiCopieUtilisateur_Base::ModeIndexationNumeroOriginal>({u"NumeroOriginal"});
  FIndexNumeroCopieGroupe = DeclarerIndex(false, {u"NumeroCopieGroupe"});
}

void TXiCopieUtilisateur_Base::DeclarerReferences() {
  TXiClientServeur<TypeCopieUtilisateur>::DeclarerReferences();
  DeclarerReference(u"NumeroCopieGroupe", FCopiesGroupes, true);
}

TXiCopieUtilisateur::TXiCopieUtilisateur(TXiCopieGroupeUtilisateur* ACopiesGroupes)
    : TXiCopieUtilisateur_Base(ACopiesGroupes) {}

TypeModeIndexation TXiCopieUtilisateur::ModeIndexationNumeroOriginal(const TypeCopieUtilisateur& AArticle) {
  return AArticle.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
}

uint32_t TXiCopieUtilisateur::GetNumeroCopieDOriginal(uint32_t ANumeroOriginal) {
  // Copies without source are out of the index: 0 finds none of them.
  if (ANumeroOriginal == 0) return 0;
  return NumeroDeCle(FIndexNumeroOriginal, {ANumeroOriginal});
}

uint32_t TXiCopieUtilisateur::GetNumeroCopieDeNom(const Chaine& ANom) {
  TDynArray<uint32_t> numeros;
  GetNumerosDeCle(FIndexNom, {ANom}, numeros);
  return ChoisirCopieDeNom(*this, numeros);
}

TypeListeCardinal TXiCopieUtilisateur::GetCopiesDeGroupe(uint32_t ANumeroCopieGroupe) {
  return ListeNumerosDeCle(FIndexNumeroCopieGroupe, {ANumeroCopieGroupe});
}
