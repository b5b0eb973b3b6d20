#include "storage/structure/NetTableTrv_PartieDeClasse.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "services/interfaces/ServiceTrv_PartieDeClasse.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Partition.h"

MK_COPIES_STOCKEES(TypeNetPartieDeClasse, TypePartieDeClasse);

MK_DEFINIR_CLASSE(TNetPartieDeClasse, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPartieDeClasseQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxPartieDeClasse, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_PartieDeClasseClasses(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiClasse()) : nullptr;
}

TXiClientServeur_* NetTableTrv_PartieDeClassePartitions(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiPartition()) : nullptr;
}

TXiClientServeur_* NetTableTrv_PartieDeClasseDivisionsGEP(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDivisionGEP()) : nullptr;
}

TXiClientServeur_* NetTableTrv_PartieDeClasseMatieres(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiere()) : nullptr;
}

// Every stored form but the names: the two records hold the same fields.
void NetTableTrv_PartieDeClasseDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AEffectif,
                                         Boolean AHorsEnseignement, uint32_t AIdentClasse, uint32_t AIdentPartition,
                                         uint32_t AIdentDivisionGEP, TypeGenreGenerationAutomatiquePartie AGeneration,
                                         uint32_t AValeurGeneration, TypePartieDeClasse& AArticle,
                                         IPtr<IResultat>& AErreur) {
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = AIdent;
  AArticle.Effectif = AEffectif;
  AArticle.HorsEnseignement = AHorsEnseignement;
  AArticle.GenerationAutomatique = static_cast<TypeGenreGenerationAutomatiquePartie>(ValeurEnumerationStockee(
      ANetXi, AErreur, static_cast<uint8_t>(AGeneration), GAPAutre + 1, u"GenerationAutomatique"));
  AArticle.Fantomitude = fPartieNonFantome;
  AArticle.NumeroClasse =
      IdentVersNumero(NetTableTrv_PartieDeClasseClasses(ANetXi), AIdentClasse, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroPartition = IdentVersNumero(NetTableTrv_PartieDeClassePartitions(ANetXi), AIdentPartition, false, 0,
                                             false, AErreur, proprietaire);
  AArticle.NumeroDivisionGEP = IdentVersNumero(NetTableTrv_PartieDeClasseDivisionsGEP(ANetXi), AIdentDivisionGEP, false,
                                               0, false, AErreur, proprietaire);
  // Only a part generated from a subject holds a reference in its value.
  AArticle.ValeurGeneration = AArticle.GenerationAutomatique == GAPMatiere
                                  ? IdentVersNumero(NetTableTrv_PartieDeClasseMatieres(ANetXi), AValeurGeneration, true,
                                                    0, false, AErreur, proprietaire)
                                  : AValeurGeneration;
}

}  // namespace

void TNetPartieDeClasse::ConvertirDepuisNet(const TypeNetPartieDeClasse& ANet, TypePartieDeClasse& AArticle,
                                            IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_PartieDeClasseDepuisNet(this, ANet.Ident, ANet.Effectif, ANet.HorsEnseignement, ANet.IdentClasse,
                                      ANet.IdentPartition, ANet.IdentDivisionGEP, ANet.GenerationAutomatique,
                                      ANet.ValeurGeneration, AArticle, AErreur);
}

void TNetPartieDeClasse::ConvertirVersNet(const TypePartieDeClasse& AArticle, TypeNetPartieDeClasse& ANet,
                                          IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse =
      NumeroVersIdent(NetTableTrv_PartieDeClasseClasses(this), AArticle.NumeroClasse, true, 0, false, AErreur, GetXi());
  ANet.IdentPartition = NumeroVersIdent(NetTableTrv_PartieDeClassePartitions(this), AArticle.NumeroPartition, false, 0,
                                        false, AErreur, GetXi());
  ANet.IdentDivisionGEP = NumeroVersIdent(NetTableTrv_PartieDeClasseDivisionsGEP(this), AArticle.NumeroDivisionGEP,
                                          false, 0, false, AErreur, GetXi());
  if (AArticle.GenerationAutomatique == GAPMatiere) {
    TXiClientServeur_* matieres = NetTableTrv_PartieDeClasseMatieres(this);
    ANet.ValeurGeneration = matieres != nullptr ? matieres->GetIdentDeNumero(AArticle.ValeurGeneration) : 0;
    if (ANet.ValeurGeneration == 0)
      AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageMatiereInexistante));
  }
}

void TNetPartieDeClasseQELAvantTarvik::ConvertirDepuisNet(const TypeNetPartieDeClasseQELAvantTarvik& ANet,
                                                          TypePartieDeClasse& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  // Short strings of the packed record sit at odd offsets: copied out first.
  AArticle.Nom =
      LireNonAligne<TypeChaineCourte16>(octets + offsetof(TypeNetPartieDeClasseQELAvantTarvik, Nom)).EnChaine();
  AArticle.NomDivisionGEP =
      LireNonAligne<TypeChaineCourte16>(octets + offsetof(TypeNetPartieDeClasseQELAvantTarvik, NomDivisionGEP))
          .EnChaine();
  NetTableTrv_PartieDeClasseDepuisNet(this, ANet.Ident, ANet.Effectif, ANet.HorsEnseignement, ANet.IdentClasse,
                                      ANet.IdentPartition, ANet.IdentDivisionGEP, ANet.GenerationAutomatique,
                                      ANet.ValeurGeneration, AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxPartieDeClasse::InitialiserArticlesSpeciaux(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiPartieDeClasse* table = base->XiPartieDeClasse();
  if (table == nullptr) return;
  uint32_t numero = 0;
  try {
    numero = NumeroDeCle(table->FIndexPartitionNom, {0u, Chaine()});
    if (numero == 0 && !AServeur) {
      const uint32_t classeVide = base->XiClasse() != nullptr ? base->XiClasse()->GetNumeroClasseVide() : 0;
      IPtr<IServicePartieDeClasse> service;
      ServiceTrv_PartieDeClasse::ServicePartieDeClasse(base->Services(), service);
      service->Creer(Chaine(), classeVide, 0, true, numero);
    }
  } catch (...) {
    // A manager never raises: a refused creation leaves no empty part.
    numero = 0;
  }
  table->SetNumeroPartieDeClasseVide(numero);
}

TNetXi* TInstanciateurPartieDeClasse::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetPartieDeClasse>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetPartieDeClasseQELAvantTarvik>())});
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                              TXiPartieDeClasse::StaticClass(), u"PARTIEDECLASSE",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiPartieDeClasse::StaticClass(),
                         new TGestionnaireArticlesInitiauxPartieDeClasse(ANetBase->GetBaseXi()));
  return netXi;
}
