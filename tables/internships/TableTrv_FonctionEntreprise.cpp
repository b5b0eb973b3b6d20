#include "tables/internships/TableTrv_FonctionEntreprise.h"

MK_DEFINIR_CLASSE(TXiFonctionEntreprise_Base, TXiClientServeur<TypeFonctionEntreprise>, nullptr)
MK_DEFINIR_CLASSE(TXiFonctionEntreprise, TXiFonctionEntreprise_Base, nullptr)

TXiFonctionEntreprise_Base::TXiFonctionEntreprise_Base() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }

TXiFonctionEntreprise::TXiFonctionEntreprise() = default;
