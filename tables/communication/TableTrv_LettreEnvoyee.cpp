#include "tables/communication/TableTrv_LettreEnvoyee.h"

#include "tables/communication/TableCP_LettreType.h"

MK_DEFINIR_CLASSE(TXiLettreEnvoyee, TXiLettreEnvoyeeCP, nullptr)

TXiLettreEnvoyee::TXiLettreEnvoyee(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes,
                                   TXiLettreType* ALettresTypes)
    : TXiLettreEnvoyeeCP(AEntetes, AFichiersExternes, ALettresTypes) {}

void TXiLettreEnvoyee::DeclarerReferences() {
  TXiLettreEnvoyeeCP::DeclarerReferences();
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividuMessage, false, true, u"_GenreDestinataire",
                            u"NumeroDestinataire");
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreIndividuMessage, false, true, u"_GenreCible", u"NumeroCible");
}

TCardinalDynArray TXiLettreEnvoyee::NumerosLettresEnvoyeesADestinataire(uint32_t ANumero,
                                                                        TypeGenreIndividuMessage AGenre) {
  return NumerosLettresEnvoyeesADestinataire(ANumero, Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenre));
}

TCardinalDynArray TXiLettreEnvoyee::NumerosLettresEnvoyeesDeCible(uint32_t ANumero, TypeGenreIndividuMessage AGenre) {
  return NumerosLettresEnvoyeesDeCible(ANumero, Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenre));
}

TypeGenreIndividuMessage TXiLettreEnvoyee::GenreDestinataireDe(const TypeLettreEnvoyeeCP& ARecord) {
  return static_cast<TypeGenreIndividuMessage>(
      TableCP_LettreType::VerifierOrdinal(ARecord._GenreDestinataire, &TypeInfo_TypeGenreIndividuMessage));
}

TypeGenreIndividuMessage TXiLettreEnvoyee::GenreCibleDe(const TypeLettreEnvoyeeCP& ARecord) {
  return static_cast<TypeGenreIndividuMessage>(
      TableCP_LettreType::VerifierOrdinal(ARecord._GenreCible, &TypeInfo_TypeGenreIndividuMessage));
}
