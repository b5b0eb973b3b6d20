#include "tables/communication/TableCP_MailType.h"

MK_DEFINIR_CLASSE(TXiMailTypeCP_Base, TXiClientServeur<TypeMailTypeCP>, nullptr)
MK_DEFINIR_CLASSE(TXiMailTypeCP, TXiMailTypeCP_Base, nullptr)

TXiMailTypeCP_Base::TXiMailTypeCP_Base() { FIndexCategorieLibelle = DeclarerIndex(true, {u"_Categorie", u"Libelle"}); }

TXiMailTypeCP::TXiMailTypeCP() = default;
