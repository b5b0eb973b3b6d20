#pragma once
// The letters sent by the school product: the common-layer table, whose
// integer fields are read here as the product's enumerations, with the
// references of the recipient and of the target to the table of their kind.
// Main thread only.
#include <cstdint>

#include "tables/communication/TableCP_LettreEnvoyee.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
  MK_CLASSE(TXiLettreEnvoyee);

 public:
  TXiLettreEnvoyee(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes, TXiLettreType* ALettresTypes);

  // NumeroDestinataire refers to the table that the base associates with
  // _GenreDestinataire, NumeroCible to that of _GenreCible (0 allowed).
  void DeclarerReferences() override;

  using TXiLettreEnvoyeeCP::NumerosLettresEnvoyeesADestinataire;
  using TXiLettreEnvoyeeCP::NumerosLettresEnvoyeesDeCible;
  TCardinalDynArray NumerosLettresEnvoyeesADestinataire(uint32_t ANumero, TypeGenreIndividuMessage AGenre);
  TCardinalDynArray NumerosLettresEnvoyeesDeCible(uint32_t ANumero, TypeGenreIndividuMessage AGenre);
  // The record's kinds as the product's enumeration; ERangeError when the
  // integer lies outside it.
  static TypeGenreIndividuMessage GenreDestinataireDe(const TypeLettreEnvoyeeCP& ARecord);
  static TypeGenreIndividuMessage GenreCibleDe(const TypeLettreEnvoyeeCP& ARecord);
};
