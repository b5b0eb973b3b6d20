#include "tables/communication/TableCP_LettreType.h"

#include <cstring>

#include "platform/Exceptions.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_DEFINIR_CLASSE(TXiLettreTypeCP_Base, TXiClientServeur<TypeLettreTypeCP>, nullptr)
MK_DEFINIR_CLASSE(TXiLettreTypeCP, TXiLettreTypeCP_Base, nullptr)

namespace TableCP_LettreType {

void OrdinalEnumere(int32_t& AEntier, const void* AValeur, const TTypeInfo* ATypeInfo) {
  if (ATypeInfo == nullptr || ATypeInfo->Kind != tkEnumeration)
    throw EConvertError(LoadResString(rsOrdinalEnumereTypeInvalide));
  // The product enumerations are one byte wide; a wider one has no ordinal here.
  const int32_t entier = ATypeInfo->Taille == 1 ? *static_cast<const uint8_t*>(AValeur) : 0;
  AEntier = VerifierOrdinal(entier, ATypeInfo);
}

int32_t EntierDe(const void* AValeur) {
  int32_t entier;
  std::memcpy(&entier, AValeur, sizeof(entier));
  return entier;
}

int32_t VerifierOrdinal(int32_t AEntier, const TTypeInfo* ATypeInfo) {
  if (AEntier < ATypeInfo->Min || AEntier > ATypeInfo->Max)
    throw ERangeError(LoadResString(rsOrdinalEnumereHorsLimites));
  return AEntier;
}

}  // namespace TableCP_LettreType

TXiLettreTypeCP_Base::TXiLettreTypeCP_Base(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes)
    : FEntetes(AEntetes), FFichiersExternes(AFichiersExternes) {
  FIndexLibelle = DeclarerIndex(false, {u"Libelle"});
  FIndexLibelleGenreDestinataire = DeclarerIndex(true, {u"Libelle", u"_GenreDestinataire"});
  FIndexCategorieLibelle = DeclarerIndex(false, {u"_Categorie", u"Libelle"});
  FIndexGenreDestinataireCategorieLibelle = DeclarerIndex(false, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});
  FIndexGenreDestinataireOrigineCreation = DeclarerIndex(false, {u"_GenreDestinataire", u"_OrigineCreation"});
  FIndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
  FIndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
  FIndexIdentLettreTypeSuivante = DeclarerIndex(false, {u"IdentLettreTypeSuivante"});
}

void TXiLettreTypeCP_Base::DeclarerReferences() {
  TXiClientServeur<TypeLettreTypeCP>::DeclarerReferences();
  DeclarerReference(u"NumeroEntete", FEntetes, true);
  DeclarerReference(u"NumeroFichierExterne", FFichiersExternes, false);
  // The reminder chain names the next template by ident, in this very table.
  DeclarerReferenceParIdent(u"IdentLettreTypeSuivante", this, true);
}

TXiLettreTypeCP::TXiLettreTypeCP(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes)
    : TXiLettreTypeCP_Base(AEntetes, AFichiersExternes), FLettresTypesProtegees(new TArticlesProteges(this)) {}

bool TXiLettreTypeCP::EstSupprimable(uint32_t ANumero) { return !FLettresTypesProtegees->Contient(ANumero); }

TCardinalDynArray TXiLettreTypeCP::NumerosLettresTypesDeSuivante(uint32_t AIdent) {
  TypeListeCardinal liste;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero)
    if (ArticleExiste(numero) &&
        static_cast<const TypeLettreTypeCP*>(RecordDeNumero(numero))->IdentLettreTypeSuivante == AIdent)
      liste.Ajouter(numero);
  return liste.VersTableau();
}

void TXiLettreTypeCP::NomFichierLettre(const Chaine& ANom, Chaine& ANomFichier) { ANomFichier = ANom; }
