#include "tables/structure/TableTrv_SousFamille.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Famille.h"

MK_DEFINIR_CLASSE(TXiSousFamille_Base, TXiClientServeur<TypeSousFamille>, nullptr)
MK_DEFINIR_CLASSE(TXiSousFamille, TXiSousFamille_Base, nullptr)

TXiSousFamille_Base::TXiSousFamille_Base(TXiFamille* AFamilles) : FFamilles(AFamilles) {
  FIndexFamilleNom = DeclarerIndex(true, {u"NumeroFamille", u"Nom"});
}

void TXiSousFamille_Base::DeclarerReferences() {
  TXiClientServeur<TypeSousFamille>::DeclarerReferences();
  DeclarerReference(u"NumeroFamille", FFamilles, false);
}

void TXiSousFamille_Base::NumerosSousFamillesDeFamille(uint32_t ANumeroFamille, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexFamilleNom, {ANumeroFamille}, ANumeros);
}

uint32_t TXiSousFamille_Base::NumeroFamilleDeSousFamille(uint32_t ANumeroSousFamille) const {
  const TypeSousFamille* sousFamille = RecordSiExiste(*this, ANumeroSousFamille);
  return sousFamille != nullptr ? sousFamille->NumeroFamille : 0;
}

TXiSousFamille::TXiSousFamille(TXiFamille* AFamilles) : TXiSousFamille_Base(AFamilles) {}
