#include "tables/communication/TableCP_SMSType.h"

MK_DEFINIR_CLASSE(TXiSMSTypeCP_Base, TXiClientServeur<TypeSMSTypeCP>, nullptr)
MK_DEFINIR_CLASSE(TXiSMSTypeCP, TXiSMSTypeCP_Base, nullptr)

TXiSMSTypeCP_Base::TXiSMSTypeCP_Base() {
  FIndexGenreDestinataireLibelle = DeclarerIndex(true, {u"_GenreDestinataire", u"Libelle"});
  FIndexCategorieLibelle = DeclarerIndex(true, {u"_Categorie", u"Libelle"});
  FIndexGenreDestinataireCategorieLibelle = DeclarerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});
}

TXiSMSTypeCP::TXiSMSTypeCP() : FSMSTypesProteges(new TArticlesProteges(this)) {}

bool TXiSMSTypeCP::EstModifiable(uint32_t ANumero) { return !FSMSTypesProteges->Contient(ANumero); }

bool TXiSMSTypeCP::EstSupprimable(uint32_t ANumero) { return !FSMSTypesProteges->Contient(ANumero); }
