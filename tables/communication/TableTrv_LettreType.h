#pragma once
// The letter templates of the school product: the common-layer table, whose
// integer fields are read here as the product's enumerations, and the
// folder where the templates' documents lie. Main thread only.
#include <cstdint>

#include "tables/communication/TableCP_LettreType.h"
#include "tables/communication/Type_CategorieMessage.h"
#include "tables/communication/Type_GenreIndividuMessage.h"

class TXiLettreType : public TXiLettreTypeCP {
  MK_CLASSE(TXiLettreType);

 public:
  TXiLettreType(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes);

  // The root folder of the external files of genre 2, where the templates'
  // documents are stored; empty when that genre is not configured.
  void RepertoireLettres(Chaine& ARepertoire);
  // The record's fields as the product's enumerations; ERangeError when the
  // integer lies outside the enumeration.
  static TypeCategorieMessage CategorieDe(const TypeLettreTypeCP& ARecord);
  static TypeGenreIndividuMessage GenreDestinataireDe(const TypeLettreTypeCP& ARecord);
};
