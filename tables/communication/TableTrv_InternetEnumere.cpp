#include "tables/communication/TableTrv_InternetEnumere.h"

MK_DEFINIR_CLASSE(TXiInternetEnumere_Base, TXiClientServeur<TypeInternetEnumere>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetEnumere, TXiInternetEnumere_Base, nullptr)

TXiInternetEnumere_Base::TXiInternetEnumere_Base() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }

TXiInternetEnumere::TXiInternetEnumere() = default;
