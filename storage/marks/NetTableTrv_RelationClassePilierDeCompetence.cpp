#include "storage/marks/NetTableTrv_RelationClassePilierDeCompetence.h"

#include "base/BaseXiTrv.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/structure/NetTableTrv_PilierDeCompetence.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"

MK_COPIES_STOCKEES(TypeNetRelationClassePilierDeCompetence, TypeRelationClassePilierDeCompetence);

MK_DEFINIR_CLASSE(TNetRelationClassePilierDeCompetence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationClassePilierDeCompetenceVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationClassePilierDeCompetenceVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurRelationClassePilierDeCompetenceAvant21, TObjetInterfacable, nullptr)

namespace {

// The three references, all required, in the current form and (once the old
// pillar is replaced) in the old ones.
void NetTableTrv_RelationClassePilierReferences(TNetXiTrv* ANetXi, uint32_t AIdentClasse, uint32_t AIdentPilier,
                                                uint32_t AIdentPalier, TypeRelationClassePilierDeCompetence& AArticle,
                                                IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroClasse = IdentVersNumero(base != nullptr ? base->XiClasse() : nullptr, AIdentClasse, true, 0, false,
                                          AErreur, ANetXi->GetXi());
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(base != nullptr ? base->XiPilierDeCompetence() : nullptr,
                                                      AIdentPilier, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroPalier = IdentVersNumero(base != nullptr ? base->XiPalier() : nullptr, AIdentPalier, true, 0, false,
                                          AErreur, ANetXi->GetXi());
}

// The levels exist before the old links name them.
void NetTableTrv_RelationClassePilierPaliers(TNetXiTrv* ANetXi) {
  if (TBaseXi* base = ANetXi->GetBaseXi()) base->InitialiserArticlesInitiaux(TXiPalier::StaticClass(), false);
}

// Both old forms: the old pillar becomes a pillar at a level.
template <typename TStocke>
void NetTableTrv_RelationClassePilierLireAncien(TNetXiTrv* ANetXi, const TStocke& ANet,
                                                TypeRelationClassePilierDeCompetence& AArticle,
                                                IPtr<IResultat>& AErreur) {
  TNouvelleClePilPal cle;
  auto* piliers = dynamic_cast<TConvertisseurPilier*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_PilierDeCompetence::cConvertisseurPiliers));
  if (piliers == nullptr || !piliers->GetNouvelleCle(ANet.IdentPilierDeCompetence, cle)) cle = TNouvelleClePilPal{};
  AArticle.Ident = ANet.Ident;
  NetTableTrv_RelationClassePilierReferences(ANetXi, ANet.IdentClasse, cle.IdentPilier, cle.IdentPalier, AArticle,
                                             AErreur);
  // Classes moved to the history left their links behind.
  if (AArticle.NumeroClasse == 0)
    throw EExceptionDeserialisationArticle(NouvelleErreur(LoadResString(rsStockageRelationClassePilierClasseInvalide)));
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base != nullptr && base->XiRelationClassePilierDeCompetence()->NumeroRelation(
                             AArticle.NumeroClasse, AArticle.NumeroPilierDeCompetence, AArticle.NumeroPalier) != 0)
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

}  // namespace

void TNetRelationClassePilierDeCompetence::ConvertirDepuisNet(const TypeNetRelationClassePilierDeCompetence& ANet,
                                                              TypeRelationClassePilierDeCompetence& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationClassePilierReferences(this, ANet.IdentClasse, ANet.IdentPilierDeCompetence, ANet.IdentPalier,
                                             AArticle, AErreur);
}

void TNetRelationClassePilierDeCompetence::ConvertirVersNet(const TypeRelationClassePilierDeCompetence& AArticle,
                                                            TypeNetRelationClassePilierDeCompetence& ANet,
                                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse = NumeroVersIdent(base != nullptr ? base->XiClasse() : nullptr, AArticle.NumeroClasse, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentPilierDeCompetence = NumeroVersIdent(base != nullptr ? base->XiPilierDeCompetence() : nullptr,
                                                 AArticle.NumeroPilierDeCompetence, true, 0, false, AErreur, GetXi());
  ANet.IdentPalier = NumeroVersIdent(base != nullptr ? base->XiPalier() : nullptr, AArticle.NumeroPalier, true, 0,
                                     false, AErreur, GetXi());
}

void TNetRelationClassePilierDeCompetenceVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_RelationClassePilierPaliers(this);
}

void TNetRelationClassePilierDeCompetenceVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationClassePilierDeCompetenceVLMAvant11_0_0& ANet, TypeRelationClassePilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClassePilierLireAncien(this, ANet, AArticle, AErreur);
}

void TNetRelationClassePilierDeCompetenceVLMAvant12_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_RelationClassePilierPaliers(this);
}

void TNetRelationClassePilierDeCompetenceVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetRelationClassePilierDeCompetenceVLMAvant12_0_0& ANet, TypeRelationClassePilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationClassePilierLireAncien(this, ANet, AArticle, AErreur);
}

// ----------------------------------------------------- post-read converter

TConvertisseurRelationClassePilierDeCompetenceAvant21::TConvertisseurRelationClassePilierDeCompetenceAvant21(
    TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

void TConvertisseurRelationClassePilierDeCompetenceAvant21::TraiterPostLecture() {
  if (FBaseXi == nullptr) return;
  const uint32_t math = FBaseXi->XiPilierDeCompetence()->ChercherParCode(u"MATH", true);
  const uint32_t csct = FBaseXi->XiPilierDeCompetence()->ChercherParCode(u"CSCT", true);
  const uint32_t p2 = FBaseXi->XiPalier()->NumeroPalierDeCode(u"P2");
  // Without the two pillars and the level there is nothing to complete.
  if (math == 0 || csct == 0 || p2 == 0) return;
  TXiRelationClassePilierDeCompetence* relations = FBaseXi->XiRelationClassePilierDeCompetence();
  for (const uint32_t numero : relations->NumerosRelationsDePilierEtPalier(math, p2).VersTableau()) {
    try {
      TypeRelationClassePilierDeCompetence relation;
      relations->LireArticle(numero, relation);
      IPtr<IServiceRelationClassePilierDeCompetence> service;
      ServiceTrv_RelationClassePilierDeCompetence::ServiceRelationClassePilierDeCompetence(FBaseXi->Services(),
                                                                                           service);
      uint32_t numeroCree = 0;
      service->Creer(relation.NumeroClasse, csct, relation.NumeroPalier, numeroCree);
    } catch (...) {
      // A class that cannot get the pillar keeps its other links; the
      // reading of the base goes on.
    }
  }
}

bool TConvertisseurRelationClassePilierDeCompetenceAvant21::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurRelationClassePilierDeCompetenceAvant21, IConvertisseurPostLecture>(
             this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// --------------------------------------------------------------- instanciator

TNetXi* TInstanciateurRelationClassePilierDeCompetence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = ChoisirClasse(
      ANetBase, ClasseNetXi<TNetRelationClassePilierDeCompetence>(),
      {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationClassePilierDeCompetenceVLMAvant11_0_0>()),
       FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationClassePilierDeCompetenceVLMAvant12_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiRelationClassePilierDeCompetence::StaticClass(),
                              u"RELATIONCLASSEPILIERDECOMPETENCE", u".RCI",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (VersionInferieure(ANetBase, {21}))
    ConvertisseursNetXiTrv::AjouterTranslateur(
        netXi, TConvertisseurRelationClassePilierDeCompetenceAvant21::cNom,
        new TConvertisseurRelationClassePilierDeCompetenceAvant21(BaseXiTrv(ANetBase)));
  return netXi;
}
