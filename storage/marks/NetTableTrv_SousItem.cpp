#include "storage/marks/NetTableTrv_SousItem.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/marks/TableTrv_Competence.h"

MK_DEFINIR_CLASSE(TNetSousItem, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_SousItemCompetences(TBaseXi* ABaseXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABaseXi);
  return base != nullptr ? base->XiCompetence() : nullptr;
}

}  // namespace

void TNetSousItem::ConvertirDepuisNet(const TypeNetSousItem& ANet, TypeSousItem& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroCompetence = IdentVersNumero(NetTableTrv_SousItemCompetences(GetBaseXi()), ANet.IdentCompetence, false,
                                              0, false, AErreur, GetXi());
  AArticle.Libelle = ANet.Libelle;
  AArticle.Code = ANet.Code;
  AArticle.NumeroProfesseur = ANet.NumeroProfesseur;
  AArticle.NumeroPersonnel = ANet.NumeroPersonnel;
  AArticle.EstReferenceParBO = ANet.EstReferenceParBO;
  AArticle.Ordre = ANet.Ordre;
  AArticle.Optionnel = ANet.Optionnel;
  AArticle.IdSousItem = ANet.IdSousItem;
  AArticle.DepuisXML = ANet.DepuisXML;
}

void TNetSousItem::ConvertirVersNet(const TypeSousItem& AArticle, TypeNetSousItem& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.IdentCompetence = NumeroVersIdent(NetTableTrv_SousItemCompetences(GetBaseXi()), AArticle.NumeroCompetence, false,
                                         0, false, AErreur, GetXi());
  ANet.Libelle = AArticle.Libelle;
  ANet.Code = AArticle.Code;
  ANet.NumeroProfesseur = AArticle.NumeroProfesseur;
  ANet.NumeroPersonnel = AArticle.NumeroPersonnel;
  ANet.EstReferenceParBO = AArticle.EstReferenceParBO;
  ANet.Ordre = AArticle.Ordre;
  ANet.Optionnel = AArticle.Optionnel;
  ANet.IdSousItem = AArticle.IdSousItem;
  ANet.DepuisXML = AArticle.DepuisXML;
}

TNetXi* TInstanciateurSousItem::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), ClasseNetXi<TNetSousItem>(),
                                     TXiSousItem::StaticClass(), u"SOUSITEM",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
