#include "tables/school-life/TableTrv_LieuDossier.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiLieuDossier_Base, TXiClientServeur<TypeLieuDossier>, nullptr)
MK_DEFINIR_CLASSE(TXiLieuDossier, TXiLieuDossier_Base, nullptr)

TXiLieuDossier_Base::TXiLieuDossier_Base() {
  FIndexGenreNom = DeclarerIndex(true, {u"GenreLieu", u"Nom"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiLieuDossier_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiLieuDossier::TXiLieuDossier() = default;

TypeModeIndexation TXiLieuDossier::ModeIndexationOrigineCreation(const TypeLieuDossier& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCLD_Expl_VieScolaire_Etablissement,
                                         OCLD_Expl_Stage_Entreprise);
}

TCardinalDynArray TXiLieuDossier::NumerosLieuxDeGenre(TypeGenreLieuDossier AGenreLieu) {
  TCardinalDynArray numeros;
  GetNumerosDeCle(FIndexGenreNom, {AGenreLieu}, numeros);
  return numeros;
}
