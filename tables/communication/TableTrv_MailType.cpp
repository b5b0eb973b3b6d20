#include "tables/communication/TableTrv_MailType.h"

#include "tables/communication/TableCP_LettreType.h"

MK_DEFINIR_CLASSE(TXiMailType, TXiMailTypeCP, nullptr)

TXiMailType::TXiMailType() = default;

namespace TableTrv_MailType {

int32_t CategorieModeleMailEnEntier(TypeCategorieModeleMail AValeur) {
  int32_t entier = 0;
  TableCP_LettreType::OrdinalEnumere(entier, &AValeur, &TypeInfo_TypeCategorieModeleMail);
  return entier;
}

int32_t OrigineCreationMailTypeEnEntier(TypeOrigineCreationMailType AValeur) {
  int32_t entier = 0;
  TableCP_LettreType::OrdinalEnumere(entier, &AValeur, &TypeInfo_TypeOrigineCreationMailType);
  return entier;
}

}  // namespace TableTrv_MailType
