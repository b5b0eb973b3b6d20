#include "tables/communication/Type_OrigineCreationLettreType.h"

#include "tables/communication/TableCP_LettreType.h"

namespace Type_OrigineCreationLettreType {

int32_t OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AValeur) {
  int32_t entier = 0;
  TableCP_LettreType::OrdinalEnumere(entier, &AValeur, &TypeInfo_TypeOrigineCreationLettreType);
  return entier;
}

}  // namespace Type_OrigineCreationLettreType
