#include "tables/communication/Type_CategorieMessage.h"

#include "tables/communication/TableCP_LettreType.h"

namespace Type_CategorieMessage {

int32_t CategorieMessageEnEntier(TypeCategorieMessage AValeur) {
  int32_t entier = 0;
  TableCP_LettreType::OrdinalEnumere(entier, &AValeur, &TypeInfo_TypeCategorieMessage);
  return entier;
}

}  // namespace Type_CategorieMessage
