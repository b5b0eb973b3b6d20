#include "tables/communication/TableTrv_LettreType.h"

#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TXiLettreType, TXiLettreTypeCP, nullptr)

namespace {

// The external files of this genre are the letter templates' documents.
constexpr uint32_t cGenreFichierExterneLettres = 2;

}  // namespace

TXiLettreType::TXiLettreType(TXiEntete* AEntetes, TXiFichierExterne* AFichiersExternes)
    : TXiLettreTypeCP(AEntetes, AFichiersExternes) {}

void TXiLettreType::RepertoireLettres(Chaine& ARepertoire) {
  ARepertoire =
      FFichiersExternes != nullptr ? FFichiersExternes->GetRepertoireRacine(cGenreFichierExterneLettres) : Chaine();
}

TypeCategorieMessage TXiLettreType::CategorieDe(const TypeLettreTypeCP& ARecord) {
  return static_cast<TypeCategorieMessage>(
      TableCP_LettreType::VerifierOrdinal(ARecord._Categorie, &TypeInfo_TypeCategorieMessage));
}

TypeGenreIndividuMessage TXiLettreType::GenreDestinataireDe(const TypeLettreTypeCP& ARecord) {
  return static_cast<TypeGenreIndividuMessage>(
      TableCP_LettreType::VerifierOrdinal(ARecord._GenreDestinataire, &TypeInfo_TypeGenreIndividuMessage));
}
