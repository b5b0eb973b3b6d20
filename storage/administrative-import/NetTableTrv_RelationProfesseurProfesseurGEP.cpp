#include "storage/administrative-import/NetTableTrv_RelationProfesseurProfesseurGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

MK_COPIES_STOCKEES(TypeNetRelationProfesseurProfesseurGEP, TypeRelationProfesseurProfesseurGEP);

MK_DEFINIR_CLASSE(TNetRelationProfesseurProfesseurGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationProfesseurProfesseurGEPQELAvantTarvik, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationProfesseurProfesseurGEPProfesseurs(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiProfesseur()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationProfesseurProfesseurGEPProfesseursGEP(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiProfesseurGEP()) : nullptr;
}

// Both formats translate the two teachers the same way.
void NetTableTrv_RelationProfesseurProfesseurGEPReferences(TNetXiTrv* ANetXi, uint32_t AIdentProfesseur,
                                                           uint32_t AIdentProfesseurGEP,
                                                           TypeRelationProfesseurProfesseurGEP& AArticle,
                                                           IPtr<IResultat>& AErreur) {
  AArticle.NumeroProfesseur = IdentVersNumero(NetTableTrv_RelationProfesseurProfesseurGEPProfesseurs(ANetXi),
                                              AIdentProfesseur, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroProfesseurGEP = IdentVersNumero(NetTableTrv_RelationProfesseurProfesseurGEPProfesseursGEP(ANetXi),
                                                 AIdentProfesseurGEP, true, 0, false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationProfesseurProfesseurGEP::ConvertirDepuisNet(const TypeNetRelationProfesseurProfesseurGEP& ANet,
                                                             TypeRelationProfesseurProfesseurGEP& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationProfesseurProfesseurGEPReferences(this, ANet.IdentProfesseur, ANet.IdentProfesseurGEP, AArticle,
                                                        AErreur);
}

void TNetRelationProfesseurProfesseurGEP::ConvertirVersNet(const TypeRelationProfesseurProfesseurGEP& AArticle,
                                                           TypeNetRelationProfesseurProfesseurGEP& ANet,
                                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfesseur = NumeroVersIdent(NetTableTrv_RelationProfesseurProfesseurGEPProfesseurs(this),
                                         AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
  ANet.IdentProfesseurGEP = NumeroVersIdent(NetTableTrv_RelationProfesseurProfesseurGEPProfesseursGEP(this),
                                            AArticle.NumeroProfesseurGEP, true, 0, false, AErreur, GetXi());
}

void TNetRelationProfesseurProfesseurGEPQELAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik& ANet, TypeRelationProfesseurProfesseurGEP& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  // A damaged length is reported in the row's errors rather than ending the
  // read; the number is then empty.
  try {
    AArticle.NumeroIndividuGEP =
        LireNonAligne<TypeChaineCourte10>(reinterpret_cast<const uint8_t*>(&ANet) +
                                          offsetof(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik,
                                                   NumeroIndividuGEP))
            .EnChaine();
  } catch (const Exception& e) {
    AjouterErreurConversionLecture(AErreur, e.Message());
    AArticle.NumeroIndividuGEP.clear();
  }
  NetTableTrv_RelationProfesseurProfesseurGEPReferences(this, ANet.IdentProfesseur, ANet.IdentProfesseurGEP, AArticle,
                                                        AErreur);
}

TNetXi* TInstanciateurRelationProfesseurProfesseurGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationProfesseurProfesseurGEP>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetRelationProfesseurProfesseurGEPQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationProfesseurProfesseurGEP::StaticClass(),
                                     u"RELATIONPROFESSEURPROFESSEURGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
