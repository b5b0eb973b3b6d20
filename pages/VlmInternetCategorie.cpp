#include "pages/VlmInternetCategorie.h"

#include "base/BaseXiVlm.h"
#include "datacore/ExceptionsXi.h"
#include "tables/communication/TableTrv_InternetCategorie.h"

MK_DEFINIR_CLASSE(TInternetCategorie, TClasseNonInstanciable, nullptr)

namespace {

TXiInternetCategorie* TableCategoriesInternet() {
  TBaseXiVlm* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiInternetCategorie() : nullptr;
}

}  // namespace

bool TInternetCategorie::EstPublie(uint32_t ANumeroCategorie) {
  TypeInternetCategorie categorie;
  return TableCategoriesInternet() != nullptr && TableCategoriesInternet()->TryLireArticle(ANumeroCategorie, categorie) && categorie.Publiee;
}

Chaine TInternetCategorie::StrNom(uint32_t ANumeroCategorie) {
  if (TableCategoriesInternet() == nullptr) throw EExceptionArticleInexistant(nullptr, ANumeroCategorie);
  TypeInternetCategorie categorie;
  TableCategoriesInternet()->LireArticle(ANumeroCategorie, categorie);
  return categorie.Nom;
}
