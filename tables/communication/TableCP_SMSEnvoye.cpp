#include "tables/communication/TableCP_SMSEnvoye.h"

#include "tables/common/CleIndex.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiSMSEnvoyeCP_Base, TXiClientServeur<TypeSMSEnvoyeCP>, nullptr)
MK_DEFINIR_CLASSE(TXiSMSEnvoyeCP, TXiSMSEnvoyeCP_Base, nullptr)

TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base(TXiSMSType* ASMSTypes) : FSMSTypes(ASMSTypes) {
  FIndexJVSMID = DeclarerIndex(true, {u"JVSMID"});
  FIndexDateEnvoi = DeclarerIndex(false, {u"DateEnvoi"});
  FIndexStatut = DeclarerIndex(false, {u"CodeStatut", u"Erreur"});
  FIndexGenreDestinataireDate = DeclarerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"});
  FIndexGenreDestinataireNumero = DeclarerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"});
  FIndexProduitDate = DeclarerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"});
  FIndexDestinataireGenre = DeclarerIndex(false, {u"NumeroDestinataire", u"_GenreDestinataire"});
  FIndexCibleGenre = DeclarerIndex(false, {u"NumeroCible", u"_GenreCible"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSMSEnvoyeCP_Base::DeclarerReferences() {
  TXiClientServeur<TypeSMSEnvoyeCP>::DeclarerReferences();
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiSMSEnvoyeCP::TXiSMSEnvoyeCP(TXiSMSType* ASMSTypes) : TXiSMSEnvoyeCP_Base(ASMSTypes) {}

void TXiSMSEnvoyeCP::NumerosSMSDeSMSType(uint32_t ANumeroSMSType, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSMSType, {ANumeroSMSType}, ANumeros);
}

void TXiSMSEnvoyeCP::NumerosSMSDeDestinataire(uint32_t ANumero, int32_t AGenre, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexDestinataireGenre, {ANumero, AGenre}, ANumeros);
}

void TXiSMSEnvoyeCP::NumerosSMSDeCible(uint32_t ANumero, int32_t AGenre, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexCibleGenre, {ANumero, AGenre}, ANumeros);
}
