#include "tables/communication/TableTrv_InternetAliment.h"

MK_DEFINIR_CLASSE(TXiInternetAliment_Base, TXiClientServeur<TypeInternetAliment>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetAliment, TXiInternetAliment_Base, nullptr)

TXiInternetAliment_Base::TXiInternetAliment_Base() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }

TXiInternetAliment::TXiInternetAliment() = default;

TypeGenrePlat TXiInternetAliment::GenrePlatDOrdre(int32_t ARang) {
  switch (ARang) {
    case 2: return TypeGenrePlat::PlatPrincipal;
    case 3: return TypeGenrePlat::Accompagnement;
    case 4: return TypeGenrePlat::Boisson;
    case 5: return TypeGenrePlat::Fromage;
    case 6: return TypeGenrePlat::Dessert;
    default: return TypeGenrePlat::Entree;
  }
}
