#include "storage/people/NetTableTrv_ResponsablesEleveAvantTarvik.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetResponsablesEleveQELAvant1600, TypeResponsablesEleveQELLu);
MK_COPIES_STOCKEES_LECTURE(TypeNetResponsablesEleveQELAvantTarvik, TypeResponsablesEleveQELLu);

MK_DEFINIR_CLASSE(TNetResponsablesEleveQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetResponsablesEleveQELAvantTarvik, TNetXiTrv, nullptr)

namespace {

// One stored guardian of the pupil.
struct TNetResponsablesEleveGardien {
  uint32_t IdentResponsable;
  uint32_t IdentLienParente;
  bool Convoque;
  bool AvecDestinataireInfosEleve;  // the stored flag exists (formats from 16)
  bool DestinataireInfosEleve;
};

void NetResponsablesEleveConvertir(TNetXiTrv* ANetXi, uint32_t AIdentEleve, bool ARencontresSeparees,
                                   const TNetResponsablesEleveGardien (&AGardiens)[2], IPtr<IResultat>& AErreur) {
  auto* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  TXiEleve* eleves = base->XiEleve();
  const uint32_t eleve = IdentVersNumero(eleves, AIdentEleve, true, 0, false, AErreur, proprietaire);
  uint32_t responsables[2];
  uint32_t liens[2];
  for (int i = 0; i < 2; ++i) {
    responsables[i] =
        IdentVersNumero(base->XiResponsable(), AGardiens[i].IdentResponsable, false, 0, false, AErreur, proprietaire);
    liens[i] =
        IdentVersNumero(base->XiLienParente(), AGardiens[i].IdentLienParente, false, 0, false, AErreur, proprietaire);
  }
  if (eleve == 0 || !eleves->ArticleExiste(eleve)) return;
  // No handler here: a pupil that cannot be rewritten stops the reading.
  TypeEleve article;
  eleves->LireArticle(eleve, article);
  article.RencontresSepareesDesResponsables = ARencontresSeparees;
  eleves->Modifier(eleve, article);

  TypeRelationEleveResponsable defauts;
  base->XiRelationEleveResponsable()->InitialiserArticle(defauts);
  for (int i = 0; i < 2; ++i) {
    if (responsables[i] == 0 || !base->XiResponsable()->ArticleExiste(responsables[i])) continue;
    try {
      IPtr<IServiceRelationEleveResponsable> service;
      ServiceTrv_RelationEleveResponsable::ServiceRelationEleveResponsable(base->Services(), service);
      const bool infosEleve =
          AGardiens[i].AvecDestinataireInfosEleve ? AGardiens[i].DestinataireInfosEleve : bool(defauts.DestinataireInfosEleve);
      uint32_t numero = 0;
      service->CreerAvecInfosComplet(eleve, responsables[i], liens[i], defauts.DestinataireBulletin, infosEleve,
                                     defauts.DestinataireInfosProfesseur, AGardiens[i].Convoque,
                                     static_cast<uint32_t>(i + 1), numero);
    } catch (const Exception&) {
      // The pupil is read without that guardian.
    }
  }
}

}  // namespace

void TNetResponsablesEleveQELAvant1600::ConvertirDepuisNet(const TypeNetResponsablesEleveQELAvant1600& ANet,
                                                           TypeResponsablesEleveQELLu& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const TNetResponsablesEleveGardien gardiens[2] = {
      {ANet.IdentResponsable1, ANet.IdentLienParente1, bool(ANet.Responsable1Convoque), false, false},
      {ANet.IdentResponsable2, ANet.IdentLienParente2, bool(ANet.Responsable2Convoque), false, false}};
  NetResponsablesEleveConvertir(this, ANet.IdentEleve, ANet.RencontresSeparees, gardiens, AErreur);
}

void TNetResponsablesEleveQELAvantTarvik::ConvertirDepuisNet(const TypeNetResponsablesEleveQELAvantTarvik& ANet,
                                                             TypeResponsablesEleveQELLu& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  const TNetResponsablesEleveGardien gardiens[2] = {
      {ANet.IdentResponsable1, ANet.IdentLienParente1, bool(ANet.Responsable1Convoque), true,
       bool(ANet.DestinataireInfosEleve1)},
      {ANet.IdentResponsable2, ANet.IdentLienParente2, bool(ANet.Responsable2Convoque), true,
       bool(ANet.DestinataireInfosEleve2)}};
  NetResponsablesEleveConvertir(this, ANet.IdentEleve, ANet.RencontresSeparees, gardiens, AErreur);
}

TNetXi* TInstanciateurResponsablesEleveAvantTarvik::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, nullptr,
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetResponsablesEleveQELAvant1600>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetResponsablesEleveQELAvantTarvik>())});
  if (classe == nullptr) return nullptr;
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, nullptr,
                                     u"RESPONSABLESELEVE", {});
}
