#include "tables/communication/TableCP_LettreEnvoyee.h"

#include "tables/common/CleIndex.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/communication/TableTrv_LettreType.h"

MK_DEFINIR_CLASSE(TXiLettreEnvoyeeCP_Base, TXiClientServeur<TypeLettreEnvoyeeCP>, nullptr)
MK_DEFINIR_CLASSE(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base, nullptr)

TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes,
                                                 TXiLettreType* ALettresTypes)
    : FEntetes(AEntetes), FFichiersExternes(AFichiersExternes), FLettresTypes(ALettresTypes) {
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexGenreDestinataireDate = DeclarerIndex(false, {u"_GenreDestinataire", u"DateEnvoi"});
  FIndexGenreDestinataireNumero = DeclarerIndex(false, {u"_GenreDestinataire", u"NumeroDestinataire"});
  FIndexProduitDate = DeclarerIndex(false, {u"ProduitEnvoyeur", u"DateEnvoi"});
  FIndexDestinataireGenre = DeclarerIndex(false, {u"NumeroDestinataire", u"_GenreDestinataire"});
  FIndexCibleGenre = DeclarerIndex(false, {u"NumeroCible", u"_GenreCible"});
  FIndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
  FIndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiLettreEnvoyeeCP_Base::DeclarerReferences() {
  TXiClientServeur<TypeLettreEnvoyeeCP>::DeclarerReferences();
  DeclarerReference(u"NumeroEntete", FEntetes, true);
  DeclarerReference(u"NumeroFichierExterne", FFichiersExternes, true);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
}

TXiLettreEnvoyeeCP::TXiLettreEnvoyeeCP(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes,
                                       TXiLettreType* ALettresTypes)
    : TXiLettreEnvoyeeCP_Base(AEntetes, AFichiersExternes, ALettresTypes) {}

TCardinalDynArray TXiLettreEnvoyeeCP::NumerosLettresEnvoyeesDeLettreType(uint32_t ANumeroLettreType) {
  return TableauNumerosDeCle(FIndexLettreType, {ANumeroLettreType});
}

TCardinalDynArray TXiLettreEnvoyeeCP::NumerosLettresEnvoyeesADestinataire(uint32_t ANumero, int32_t AGenre) {
  return TableauNumerosDeCle(FIndexDestinataireGenre, {ANumero, AGenre});
}

TCardinalDynArray TXiLettreEnvoyeeCP::NumerosLettresEnvoyeesDeCible(uint32_t ANumero, int32_t AGenre) {
  return TableauNumerosDeCle(FIndexCibleGenre, {ANumero, AGenre});
}

void TXiLettreEnvoyeeCP::NomFichierLettre(const Chaine& ANom, Chaine& ANomFichier) { ANomFichier = ANom; }
