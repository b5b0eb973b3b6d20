#include "tables/communication/TableTrv_SMSEnvoye.h"

MK_DEFINIR_CLASSE(TXiSMSEnvoye, TXiSMSEnvoyeCP, nullptr)

TXiSMSEnvoye::TXiSMSEnvoye(TXiSMSType* ASMSTypes) : TXiSMSEnvoyeCP(ASMSTypes) {}

void TXiSMSEnvoye::DeclarerReferences() {
  TXiSMSEnvoyeCP::DeclarerReferences();
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividuMessage, false, true, u"_GenreDestinataire",
                            u"NumeroDestinataire");
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividuMessage, false, true, u"_GenreCible", u"NumeroCible");
}

void TXiSMSEnvoye::NumerosSMSDeDestinataire(uint32_t ANumero, TypeGenreIndividuMessage AGenre,
                                            TCardinalDynArray& ANumeros) {
  NumerosSMSDeDestinataire(ANumero, Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenre), ANumeros);
}

void TXiSMSEnvoye::NumerosSMSDeCible(uint32_t ANumero, TypeGenreIndividuMessage AGenre, TCardinalDynArray& ANumeros) {
  NumerosSMSDeCible(ANumero, Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenre), ANumeros);
}

TypeGenreIndividuMessage TXiSMSEnvoye::GenreDestinataire(const TypeSMSEnvoyeCP& ARecord) {
  return static_cast<TypeGenreIndividuMessage>(static_cast<uint8_t>(ARecord._GenreDestinataire & 0xFF));
}

TypeGenreIndividuMessage TXiSMSEnvoye::GenreCible(const TypeSMSEnvoyeCP& ARecord) {
  return static_cast<TypeGenreIndividuMessage>(static_cast<uint8_t>(ARecord._GenreCible & 0xFF));
}
