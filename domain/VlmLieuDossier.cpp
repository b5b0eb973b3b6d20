#include "domain/VlmLieuDossier.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"

namespace {

TBaseXiTrv* BaseLieuxDossier() { return BaseXiVlm::BaseXiCourante(); }

}  // namespace

Chaine TLieuDossier::StrNom(uint32_t ANumero) {
  TypeLieuDossier lieu;
  return BaseLieuxDossier() != nullptr && BaseLieuxDossier()->XiLieuDossier() != nullptr &&
                 BaseLieuxDossier()->XiLieuDossier()->TryLireArticle(ANumero, lieu)
             ? lieu.Nom
             : Chaine();
}

TCardinalDynArray TListeLieuDossier::GetTableauArticlesDeGenre(TypeGenreLieuDossier AGenreLieu) {
  return BaseLieuxDossier() != nullptr && BaseLieuxDossier()->XiLieuDossier() != nullptr
             ? BaseLieuxDossier()->XiLieuDossier()->NumerosLieuxDeGenre(AGenreLieu)
             : TCardinalDynArray();
}
