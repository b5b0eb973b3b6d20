#include "storage/people/NetTableTrv_Authentifiant.h"

#include "datacore/InitialisationLecture.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_DEFINIR_CLASSE(TNetAuthentifiant, TNetXiTrv, nullptr)

void TNetAuthentifiant::ConvertirDepuisNet(const TypeNetAuthentifiant& ANet, TypeAuthentifiant& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.GenreAuthentifiant = static_cast<TypeGenreAuthentifiant>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreAuthentifiant, GAut_Tessarin + 1, u"GenreAuthentifiant"));
  AArticle.GenreConnexion = static_cast<TypeGenreConnexion>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreConnexion, GConnex_Academie + 1, u"GenreConnexion"));
  AArticle.Login = ANet.Login;
  AArticle.MotDePasse = ANet.MotDePasse;
  AArticle.MasquerMDP = ANet.MasquerMDP;
  AArticle.GenreModifMDP = static_cast<TypeModificationMotDePasse>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreModifMDP, TMMDP_Utilisateur + 1, u"GenreModifMDP"));
  AArticle.DateModifMDP = ANet.DateModifMDP;
}

void TNetAuthentifiant::ConvertirVersNet(const TypeAuthentifiant& AArticle, TypeNetAuthentifiant& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.GenreAuthentifiant = AArticle.GenreAuthentifiant;
  ANet.GenreConnexion = AArticle.GenreConnexion;
  ANet.Login = AArticle.Login;
  ANet.MotDePasse = AArticle.MotDePasse;
  ANet.MasquerMDP = AArticle.MasquerMDP;
  ANet.GenreModifMDP = AArticle.GenreModifMDP;
  ANet.DateModifMDP = AArticle.DateModifMDP;
}

TNetXi* TInstanciateurAuthentifiant::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  // The stored login and password replace the row's scrambled empty ones.
  InitialisationLecture::DeclarerValeursRemplies(TNetAuthentifiant::StaticClass(), InitialisationLecture::kCredentiels);
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), ClasseNetXi<TNetAuthentifiant>(),
                                     TXiAuthentifiant::StaticClass(), u"AUTHENTIFIANT",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
