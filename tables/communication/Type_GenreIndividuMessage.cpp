#include "tables/communication/Type_GenreIndividuMessage.h"

#include "tables/communication/TableCP_LettreType.h"

namespace Type_GenreIndividuMessage {

int32_t GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AValeur) {
  int32_t entier = 0;
  TableCP_LettreType::OrdinalEnumere(entier, &AValeur, &TypeInfo_TypeGenreIndividuMessage);
  return entier;
}

}  // namespace Type_GenreIndividuMessage
