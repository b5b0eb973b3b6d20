#include "storage/lesson-book/NetTableTrv_RelationDocumentJointTAF.h"

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/lesson-book/ReferenceElementCDTStockee.h"
#include "storage/common/TraductionReferences.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_COPIES_STOCKEES(TypeNetRelationDocumentJointTAF, TypeRelationDocumentJointTAF);

MK_DEFINIR_CLASSE(TNetRelationDocumentJointTAF, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationDocumentJointTAFVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationDocumentJointTAFAvantTarvik, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationDocumentJointTAFDocuments(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDocumentJoint()) : nullptr;
}

// The entry's first lesson content; when it has none, a content made for it
// through the contents' service with the defaults of a new content. The
// service's failures are swallowed: the link then names no element.
uint32_t NetTableTrv_RelationDocumentJointTAFContenu(TBaseXiTrv* ABase, uint32_t ANumeroCahierDeTexte) {
  // A missing entry has already been reported; no content is made for it.
  if (ABase == nullptr || ANumeroCahierDeTexte == 0) return 0;
  const uint32_t premier = ABase->XiRelationCahierDeTexteElement()->NumeroPremierContenu(ANumeroCahierDeTexte);
  if (premier != 0) return premier;
  try {
    TypeContenuDeCours contenu{};
    ABase->XiContenuDeCours()->InitialiserArticle(&contenu);
    IPtr<IServiceContenuDeCours> service;
    ServiceTrv_ContenuDeCours::ServiceContenuDeCours(ABase->Services(), service);
    uint32_t numero = 0;
    service->CreerDeCahierDeTexte(ANumeroCahierDeTexte, contenu.NumeroCategorie, contenu.Titre, contenu.Libelle,
                                  numero);
    return numero;
  } catch (...) {
    // Old data must not stop the reading of the base: the document stays
    // loaded without its element.
    return 0;
  }
}

// Both old forms.
template <typename TStocke>
void NetTableTrv_RelationDocumentJointTAFLireAncien(TNetXiTrv* ANetXi, const TStocke& ANet,
                                                    TypeRelationDocumentJointTAF& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroDocumentJoint = IdentVersNumero(NetTableTrv_RelationDocumentJointTAFDocuments(ANetXi),
                                                 ANet.IdentDocumentJoint, true, 0, false, AErreur, ANetXi->GetXi());
  const uint32_t cahier = IdentVersNumero(base != nullptr ? base->XiCahierDeTexte() : nullptr, ANet.IdentCahierDeTexte,
                                          true, 0, false, AErreur, ANetXi->GetXi());
  if (ANet.IdentTravailAFaire != 0) {
    AArticle.GenreElementCDT = tGECDT_TravailAFaire;
    AArticle.NumeroElementCDT = IdentVersNumero(base != nullptr ? base->XiTravailAFaire() : nullptr,
                                                ANet.IdentTravailAFaire, true, 0, false, AErreur, ANetXi->GetXi());
  } else {
    AArticle.GenreElementCDT = tGECDT_ContenuDeCours;
    AArticle.NumeroElementCDT = NetTableTrv_RelationDocumentJointTAFContenu(base, cahier);
  }
}

}  // namespace

void TNetRelationDocumentJointTAF::ConvertirDepuisNet(const TypeNetRelationDocumentJointTAF& ANet,
                                                      TypeRelationDocumentJointTAF& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroDocumentJoint = IdentVersNumero(NetTableTrv_RelationDocumentJointTAFDocuments(this),
                                                 ANet.IdentDocumentJoint, true, 0, false, AErreur, GetXi());
  AArticle.GenreElementCDT = static_cast<TypeGenreElementCDT>(ANet.GenreElementCDT);
  AArticle.NumeroElementCDT =
      ReferenceElementCDTStockee::IdentVersNumeroElement(this, ANet.GenreElementCDT, ANet.IdentElementCDT, AErreur);
}

void TNetRelationDocumentJointTAF::ConvertirVersNet(const TypeRelationDocumentJointTAF& AArticle,
                                                    TypeNetRelationDocumentJointTAF& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDocumentJoint = NumeroVersIdent(NetTableTrv_RelationDocumentJointTAFDocuments(this),
                                            AArticle.NumeroDocumentJoint, true, 0, false, AErreur, GetXi());
  ANet.GenreElementCDT = static_cast<uint8_t>(AArticle.GenreElementCDT);
  ANet.IdentElementCDT = ReferenceElementCDTStockee::NumeroVersIdentElement(this, ANet.GenreElementCDT,
                                                                            AArticle.NumeroElementCDT, AErreur);
}

void TNetRelationDocumentJointTAFVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationDocumentJointTAFVLMAvant11_0_0& ANet, TypeRelationDocumentJointTAF& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationDocumentJointTAFLireAncien(this, ANet, AArticle, AErreur);
}

void TNetRelationDocumentJointTAFAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationDocumentJointTAFVLMAvantTarvik& ANet, TypeRelationDocumentJointTAF& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationDocumentJointTAFLireAncien(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationDocumentJointTAF::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationDocumentJointTAF>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationDocumentJointTAFVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationDocumentJointTAFAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiRelationDocumentJointTAF::StaticClass(), u"RELATIONDOCUMENTJOINTTAF", u".RDT",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
