#include "storage/lesson-book/NetTableTrv_RelationCahierDeTexteElement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/lesson-book/ReferenceElementCDTStockee.h"
#include "storage/common/TraductionReferences.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

MK_COPIES_STOCKEES(TypeNetRelationCahierDeTexteElement, TypeRelationCahierDeTexteElement);

MK_DEFINIR_CLASSE(TNetRelationCahierDeTexteElement, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationCahierDeTexteElementCahiers(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiCahierDeTexte()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationCahierDeTexteElementRelationsDossier(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiRelationDossierProgressionElement()) : nullptr;
}

}  // namespace

void TNetRelationCahierDeTexteElement::ConvertirDepuisNet(const TypeNetRelationCahierDeTexteElement& ANet,
                                                          TypeRelationCahierDeTexteElement& AArticle,
                                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCahierDeTexte = IdentVersNumero(NetTableTrv_RelationCahierDeTexteElementCahiers(this),
                                                 ANet.IdentCahierDeTexte, true, 0, false, AErreur, GetXi());
  AArticle.GenreElementCDT = static_cast<TypeGenreElementCDT>(ANet.GenreElementCDT);
  AArticle.NumeroElementCDT =
      ReferenceElementCDTStockee::IdentVersNumeroElement(this, ANet.GenreElementCDT, ANet.IdentElementCDT, AErreur);
  AArticle.NumeroRelationDossierProgressionElement =
      IdentVersNumero(NetTableTrv_RelationCahierDeTexteElementRelationsDossier(this),
                      ANet.IdentRelationDossierProgressionElement, false, 0, false, AErreur, GetXi());
}

void TNetRelationCahierDeTexteElement::ConvertirVersNet(const TypeRelationCahierDeTexteElement& AArticle,
                                                        TypeNetRelationCahierDeTexteElement& ANet,
                                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCahierDeTexte = NumeroVersIdent(NetTableTrv_RelationCahierDeTexteElementCahiers(this),
                                            AArticle.NumeroCahierDeTexte, true, 0, false, AErreur, GetXi());
  ANet.GenreElementCDT = static_cast<uint8_t>(AArticle.GenreElementCDT);
  ANet.IdentElementCDT = ReferenceElementCDTStockee::NumeroVersIdentElement(this, ANet.GenreElementCDT,
                                                                            AArticle.NumeroElementCDT, AErreur);
  ANet.IdentRelationDossierProgressionElement =
      NumeroVersIdent(NetTableTrv_RelationCahierDeTexteElementRelationsDossier(this),
                      AArticle.NumeroRelationDossierProgressionElement, false, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationCahierDeTexteElement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {20, 0, 0, 0});
  // The other product kinds store the table from 20 too.
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  if (produit != PMK_TARVIK && produit != PMK_QEL && produit != PMK_VIRAMEL) existence = {20, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationCahierDeTexteElement>(), {}),
                                     TXiRelationCahierDeTexteElement::StaticClass(), u"RELATIONCAHIERDETEXTEELEMENT",
                                     existence);
}
