#pragma once
// The text messages sent, in the school product: the common-layer table
// with the references of the person concerned and of the recipient (each to
// the table that the base associates with its kind, 0 allowed) and finders
// typed by the product's kinds of people. Main thread only.
#include <cstdint>

#include "tables/communication/TableCP_SMSEnvoye.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
  MK_CLASSE(TXiSMSEnvoye);

 public:
  explicit TXiSMSEnvoye(TXiSMSType* ASMSTypes);

  // NumeroDestinataire by _GenreDestinataire, NumeroCible by _GenreCible.
  void DeclarerReferences() override;

  using TXiSMSEnvoyeCP::NumerosSMSDeCible;
  using TXiSMSEnvoyeCP::NumerosSMSDeDestinataire;
  void NumerosSMSDeDestinataire(uint32_t ANumero, TypeGenreIndividuMessage AGenre, TCardinalDynArray& ANumeros);
  void NumerosSMSDeCible(uint32_t ANumero, TypeGenreIndividuMessage AGenre, TCardinalDynArray& ANumeros);
  // The low byte of the record's kind field.
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSEnvoyeCP& ARecord);
  static TypeGenreIndividuMessage GenreCible(const TypeSMSEnvoyeCP& ARecord);
};
