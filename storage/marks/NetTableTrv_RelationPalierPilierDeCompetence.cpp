#include "storage/marks/NetTableTrv_RelationPalierPilierDeCompetence.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"

MK_COPIES_STOCKEES(TypeNetRelationPalierPilierDeCompetence, TypeRelationPalierPilierDeCompetence);

MK_DEFINIR_CLASSE(TNetRelationPalierPilierDeCompetence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPalierPilierDeCompetenceAvant21, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPalierPilierDeCompetenceVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPalierPilierDeCompetenceQELAvant20_0_0, TNetXiTrv, nullptr)

namespace {

// The level and the pillar, both required, in every format.
void NetTableTrv_RelationPalierPilierReferences(TNetXiTrv* ANetXi, uint32_t AIdentPalier, uint32_t AIdentPilier,
                                                TypeRelationPalierPilierDeCompetence& AArticle,
                                                IPtr<IResultat>& AErreur) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  AArticle.NumeroPalier = IdentVersNumero(base != nullptr ? base->XiPalier() : nullptr, AIdentPalier, true, 0, false,
                                          AErreur, ANetXi->GetXi());
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(base != nullptr ? base->XiPilierDeCompetence() : nullptr,
                                                      AIdentPilier, true, 0, false, AErreur, ANetXi->GetXi());
}

// The formats without a place in the level take the pillar's order; 0 for a
// pillar that could not be translated.
int32_t NetTableTrv_RelationPalierPilierOrdre(TNetXiTrv* ANetXi, uint32_t ANumeroPilier) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  if (base == nullptr || base->XiPilierDeCompetence() == nullptr) return 0;
  const TypePilierDeCompetence* pilier = RecordSiExiste(*base->XiPilierDeCompetence(), ANumeroPilier);
  return pilier != nullptr ? pilier->Ordre : 0;
}

// The defaults of a new row, for the fields the old formats do not store.
void NetTableTrv_RelationPalierPilierDefauts(TNetXiTrv* ANetXi, TypeRelationPalierPilierDeCompetence& AArticle) {
  if (ANetXi->GetXi() != nullptr)
    ANetXi->GetXi()->InitialiserArticle(&AArticle);
  else
    AArticle = TypeRelationPalierPilierDeCompetence{};
}

}  // namespace

void TNetRelationPalierPilierDeCompetence::ConvertirDepuisNet(const TypeNetRelationPalierPilierDeCompetence& ANet,
                                                              TypeRelationPalierPilierDeCompetence& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationPalierPilierReferences(this, ANet.IdentPalier, ANet.IdentPilierDeCompetence, AArticle, AErreur);
}

void TNetRelationPalierPilierDeCompetence::ConvertirVersNet(const TypeRelationPalierPilierDeCompetence& AArticle,
                                                            TypeNetRelationPalierPilierDeCompetence& ANet,
                                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  auto* base = dynamic_cast<TBaseXiTrv*>(GetBaseXi());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentPalier = NumeroVersIdent(base != nullptr ? base->XiPalier() : nullptr, AArticle.NumeroPalier, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentPilierDeCompetence = NumeroVersIdent(base != nullptr ? base->XiPilierDeCompetence() : nullptr,
                                                 AArticle.NumeroPilierDeCompetence, true, 0, false, AErreur, GetXi());
}

void TNetRelationPalierPilierDeCompetenceAvant21::ConvertirDepuisNet(
    const TypeNetRelationPalierPilierDeCompetenceAvant21& ANet, TypeRelationPalierPilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  NetTableTrv_RelationPalierPilierReferences(this, ANet.IdentPalier, ANet.IdentPilierDeCompetence, AArticle, AErreur);
  AArticle.LectureSeule = ANet.LectureSeule;
  AArticle.AvecSousItems = ANet.AvecSousItems;
  AArticle.ReferenceBO = ANet.ReferenceBO;
  AArticle.AvecValidationDomaine = ANet.AvecValidationDomaine;
  AArticle.DepuisXML = ANet.DepuisXML;
  AArticle.OrdreDansPalier = ANet.OrdreDansPalier;
  AArticle.IdLPC.clear();
  AArticle.CodeNOTANET.clear();
}

void TNetRelationPalierPilierDeCompetenceAvant21::ConvertirVersNet(const TypeRelationPalierPilierDeCompetence&,
                                                                   TypeNetRelationPalierPilierDeCompetenceAvant21&,
                                                                   IPtr<IResultat>&, uint32_t, uint8_t) {
  LeverErreurAbstraite();
}

void TNetRelationPalierPilierDeCompetenceVLMAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationPalierPilierDeCompetenceVLMAvantTarvik& ANet, TypeRelationPalierPilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationPalierPilierDefauts(this, AArticle);
  AArticle.Ident = ANet.Ident;
  NetTableTrv_RelationPalierPilierReferences(this, ANet.IdentPalier, ANet.IdentPilierDeCompetence, AArticle, AErreur);
  AArticle.LectureSeule = ANet.LectureSeule;
  AArticle.AvecSousItems = ANet.AvecSousItems;
  AArticle.AvecValidationDomaine = ANet.AvecValidationDomaine;
  AArticle.ReferenceBO = ANet.ReferenceBO;
  AArticle.DepuisXML = ANet.DepuisXML;
  AArticle.OrdreDansPalier = NetTableTrv_RelationPalierPilierOrdre(this, AArticle.NumeroPilierDeCompetence);
}

void TNetRelationPalierPilierDeCompetenceQELAvant20_0_0::ConvertirDepuisNet(
    const TypeNetRelationPalierPilierDeCompetenceQELAvant20_0_0& ANet, TypeRelationPalierPilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationPalierPilierDefauts(this, AArticle);
  AArticle.Ident = ANet.Ident;
  NetTableTrv_RelationPalierPilierReferences(this, ANet.IdentPalier, ANet.IdentPilierDeCompetence, AArticle, AErreur);
  AArticle.OrdreDansPalier = NetTableTrv_RelationPalierPilierOrdre(this, AArticle.NumeroPilierDeCompetence);
  AArticle.DepuisXML = true;
}

TNetXi* TInstanciateurRelationPalierPilierDeCompetence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetRelationPalierPilierDeCompetence>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetRelationPalierPilierDeCompetenceQELAvant20_0_0>();
  else if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetRelationPalierPilierDeCompetenceVLMAvantTarvik>();
  else if (VersionInferieure(ANetBase, {21}))
    classe = ClasseNetXi<TNetRelationPalierPilierDeCompetenceAvant21>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationPalierPilierDeCompetence::StaticClass(),
                                     u"RELATIONPALIERPILIERDECOMPETENCE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {12, 0, 0, 0}));
}
