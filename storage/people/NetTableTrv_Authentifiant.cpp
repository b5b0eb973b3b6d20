#include "storage/people/NetTableTrv_Authentifiant.h"

#include "datacore/InitialisationLecture.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"

MK_COPIES_STOCKEES(TypeNetAuthentifiant, TypeAuthentifiant);

MK_DEFINIR_CLASSE(TNetAuthentifiant, TNetXiTrv, nullptr)

void TNetAuthentifiant::ConvertirDepuisNet(const TypeNetAuthentifiant& ANet, TypeAuthentifiant& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.GenreAuthentifiant = static_cast<TypeGenreAuthentifiant>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreAuthentifiant, GAut_Tessarin + 1, u"GenreAuthentifiant"));
  AArticle.GenreConnexion = static_cast<TypeGenreConnexion>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreConnexion, GConnex_Academie + 1, u"GenreConnexion"));
  AArticle.GenreModifMDP = static_cast<TypeModificationMotDePasse>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreModifMDP, TMMDP_Utilisateur + 1, u"GenreModifMDP"));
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
