#include "storage/forecast/NetTableTrv_CommentaireOrientationVlmAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"

MK_DEFINIR_CLASSE(TXiCommentaireOrientationVlmAvantTarvik, TXiClientServeur<TypeCommentaireOrientationVlmAvantTarvik>,
                  nullptr)
MK_DEFINIR_CLASSE(TNetCommentaireOrientationVlmAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCommentaireOrientationVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

uint32_t NetTableTrv_CommentaireOrientationEleve(TNetXi* ANetXi, uint32_t AIdentEleve, IPtr<IResultat>& AErreur) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  return IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, AIdentEleve, true, 0, false, AErreur,
                         ANetXi->GetXi());
}

}  // namespace

Chaine TXiCommentaireOrientationVlmAvantTarvik::LibelleDIdent(TBaseXi* ABaseXi, uint32_t AIdent) {
  if (ABaseXi == nullptr || AIdent == 0) return {};
  auto* commentaires = dynamic_cast<TXiCommentaireOrientationVlmAvantTarvik*>(
      ABaseXi->GetTable(TXiCommentaireOrientationVlmAvantTarvik::StaticClass()));
  if (commentaires == nullptr) return {};
  const uint32_t numero = commentaires->GetNumeroDIdent(AIdent);
  TypeCommentaireOrientationVlmAvantTarvik commentaire;
  if (numero == 0 || !commentaires->TryLireArticle(numero, commentaire)) return {};
  return commentaire.Libelle;
}

void TNetCommentaireOrientationVlmAvantTarvik::ConvertirDepuisNet(
    const TypeNetCommentaireOrientationVlmAvantTarvik& ANet, TypeCommentaireOrientationVlmAvantTarvik& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Libelle = LireNonAligne<TypeChaineCourte255>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                        offsetof(TypeNetCommentaireOrientationVlmAvantTarvik, Libelle))
                         .EnChaine();
  AArticle.NumeroEleve = NetTableTrv_CommentaireOrientationEleve(this, ANet.IdentEleve, AErreur);
}

void TNetCommentaireOrientationVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetCommentaireOrientationVLMAvant11_0_0& ANet, TypeCommentaireOrientationVlmAvantTarvik& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  // A comment the teacher deleted in his grade book is kept empty.
  if (ANet.SuppressionClient && InstanciateurNetXiTrv::EstBaseTessarin(GetNetBase()))
    AArticle.Libelle.clear();
  else
    AArticle.Libelle = ANet.Libelle.EnChaine();
  AArticle.NumeroEleve = NetTableTrv_CommentaireOrientationEleve(this, ANet.IdentEleve, AErreur);
}

TNetXi* TInstanciateurCommentaireOrientationVlmAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCommentaireOrientationVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetCommentaireOrientationVlmAvantTarvik>())});
  if (classe == nullptr) return nullptr;
  TableTemporaire(ANetBase, TXiCommentaireOrientationVlmAvantTarvik::StaticClass(),
                  []() -> TXiClientServeur_* { return new TXiCommentaireOrientationVlmAvantTarvik(); });
  return Enregistrer(ANetBase, classe, TXiCommentaireOrientationVlmAvantTarvik::StaticClass(),
                     u"COMMENTAIREORIENTATIONVLMAVANTTARVIK", u".CMT", VersionExistence(ANetBase, {}, {}, {}));
}
