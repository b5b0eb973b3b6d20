#include "storage/lesson-book/NetTableTrv_RelationDossierProgressionElement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/lesson-book/ReferenceElementCDTStockee.h"
#include "storage/common/TraductionReferences.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"

MK_COPIES_STOCKEES(TypeNetRelationDossierProgressionElement, TypeRelationDossierProgressionElement);

MK_DEFINIR_CLASSE(TNetRelationDossierProgressionElement, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationDossierProgressionElementDossiers(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDossierProgression()) : nullptr;
}

}  // namespace

void TNetRelationDossierProgressionElement::ConvertirDepuisNet(const TypeNetRelationDossierProgressionElement& ANet,
                                                               TypeRelationDossierProgressionElement& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroDossierProgression = IdentVersNumero(NetTableTrv_RelationDossierProgressionElementDossiers(this),
                                                      ANet.IdentDossierProgression, true, 0, false, AErreur, GetXi());
  AArticle.GenreElementCDT = static_cast<TypeGenreElementCDT>(ANet.GenreElementCDT);
  AArticle.NumeroElementCDT =
      ReferenceElementCDTStockee::IdentVersNumeroElement(this, ANet.GenreElementCDT, ANet.IdentElementCDT, AErreur);
}

void TNetRelationDossierProgressionElement::ConvertirVersNet(const TypeRelationDossierProgressionElement& AArticle,
                                                             TypeNetRelationDossierProgressionElement& ANet,
                                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDossierProgression = NumeroVersIdent(NetTableTrv_RelationDossierProgressionElementDossiers(this),
                                                 AArticle.NumeroDossierProgression, true, 0, false, AErreur, GetXi());
  ANet.GenreElementCDT = static_cast<uint8_t>(AArticle.GenreElementCDT);
  ANet.IdentElementCDT = ReferenceElementCDTStockee::NumeroVersIdentElement(this, ANet.GenreElementCDT,
                                                                            AArticle.NumeroElementCDT, AErreur);
}

TNetXi* TInstanciateurRelationDossierProgressionElement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {20, 0, 0, 0});
  // The other product kinds store the table from 20 too.
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  if (produit != PMK_TARVIK && produit != PMK_QEL && produit != PMK_VIRAMEL) existence = {20, 0, 0, 0};
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase),
                                     ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationDossierProgressionElement>(), {}),
                                     TXiRelationDossierProgressionElement::StaticClass(),
                                     u"RELATIONDOSSIERPROGRESSIONELEMENT", existence);
}
