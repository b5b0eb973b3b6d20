#include "tables/communication/TableTrv_InternetListeReponse.h"

#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_InternetEnumere.h"

MK_DEFINIR_CLASSE(TXiInternetListeReponse_Base, TXiClientServeur<TypeInternetListeReponse>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetListeReponse, TXiInternetListeReponse_Base, nullptr)

TXiInternetListeReponse_Base::TXiInternetListeReponse_Base(TXiInternetEnumere* AEnumeres) : FEnumeres(AEnumeres) {
  FIndexEnumereRang = DeclarerIndex(false, {u"NumeroEnumere", u"RangAffiche"});
  FIndexEnumereTexte = DeclarerIndex(true, {u"NumeroEnumere", u"Texte"});
}

void TXiInternetListeReponse_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetListeReponse>::DeclarerReferences();
  DeclarerReference(u"NumeroEnumere", FEnumeres, false);
}

TXiInternetListeReponse::TXiInternetListeReponse(TXiInternetEnumere* AEnumeres)
    : TXiInternetListeReponse_Base(AEnumeres) {}

TypeListeCardinal TXiInternetListeReponse::NumerosReponsesDEnumere(uint32_t ANumeroEnumere) {
  return ListeNumerosDeCle(FIndexEnumereTexte, {ANumeroEnumere});
}

TypeListeCardinal TXiInternetListeReponse::NumerosReponsesDEnumereParRang(uint32_t ANumeroEnumere) {
  return ListeNumerosDeCle(FIndexEnumereRang, {ANumeroEnumere});
}
