#include "storage/internships/NetTableTrv_RelationEntrepriseMetier.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_Metier.h"

MK_COPIES_STOCKEES(TypeNetRelationEntrepriseMetier, TypeRelationEntrepriseMetier);

MK_DEFINIR_CLASSE(TNetRelationEntrepriseMetier, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationEntrepriseMetier {

// Every stored format reads through here, with the idents of the current
// record.
void RelationEntrepriseMetierLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentEntreprise, uint32_t AIdentMetier,
                                  TypeRelationEntrepriseMetier& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroEntreprise =
      IdentVersNumero(base->XiEntreprise(), AIdentEntreprise, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMetier = IdentVersNumero(base->XiMetier(), AIdentMetier, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace NetTableTrv_RelationEntrepriseMetier

void TNetRelationEntrepriseMetier::ConvertirDepuisNet(const TypeNetRelationEntrepriseMetier& ANet,
                                                      TypeRelationEntrepriseMetier& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationEntrepriseMetier::RelationEntrepriseMetierLire(this, ANet.Ident, ANet.IdentEntreprise,
                                                                     ANet.IdentMetier, AArticle, AErreur);
}

void TNetRelationEntrepriseMetier::ConvertirVersNet(const TypeRelationEntrepriseMetier& AArticle,
                                                    TypeNetRelationEntrepriseMetier& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEntreprise =
      NumeroVersIdent(base->XiEntreprise(), AArticle.NumeroEntreprise, true, 0, false, AErreur, GetXi());
  ANet.IdentMetier = NumeroVersIdent(base->XiMetier(), AArticle.NumeroMetier, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationEntrepriseMetier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEntrepriseMetier>(), {});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationEntrepriseMetier::StaticClass(), u"RELATIONENTREPRISEMETIER",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {20, 0, 0, 0}));
}
