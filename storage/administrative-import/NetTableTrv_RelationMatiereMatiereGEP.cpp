#include "storage/administrative-import/NetTableTrv_RelationMatiereMatiereGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"

MK_COPIES_STOCKEES(TypeNetRelationMatiereMatiereGEP, TypeRelationMatiereMatiereGEP);

MK_DEFINIR_CLASSE(TNetRelationMatiereMatiereGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationMatiereMatiereGEPTrvAvant20_0_0, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_RelationMatiereMatiereGEPMatieres(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiere()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationMatiereMatiereGEPMatieresGEP(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiereGEP()) : nullptr;
}

// Both formats translate the two subjects the same way.
void NetTableTrv_RelationMatiereMatiereGEPReferences(TNetXiTrv* ANetXi, uint32_t AIdentMatiere,
                                                     uint32_t AIdentMatiereGEP, TypeRelationMatiereMatiereGEP& AArticle,
                                                     IPtr<IResultat>& AErreur) {
  AArticle.NumeroMatiere = IdentVersNumero(NetTableTrv_RelationMatiereMatiereGEPMatieres(ANetXi), AIdentMatiere, true,
                                           0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiereGEP = IdentVersNumero(NetTableTrv_RelationMatiereMatiereGEPMatieresGEP(ANetXi),
                                              AIdentMatiereGEP, true, 0, false, AErreur, ANetXi->GetXi());
}

// The text of a stored short string; a damaged length is reported in the
// row's errors and gives an empty text rather than ending the read.
Chaine NetTableTrv_RelationMatiereMatiereGEPTexte(TNetXiTrv* ANetXi, const uint8_t* AOctets, IPtr<IResultat>& AErreur) {
  try {
    return LireNonAligne<TypeChaineCourte6>(AOctets).EnChaine();
  } catch (const Exception& e) {
    ANetXi->AjouterErreurConversionLecture(AErreur, e.Message());
    return Chaine();
  }
}

}  // namespace

void TNetRelationMatiereMatiereGEP::ConvertirDepuisNet(const TypeNetRelationMatiereMatiereGEP& ANet,
                                                       TypeRelationMatiereMatiereGEP& AArticle,
                                                       IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationMatiereMatiereGEPReferences(this, ANet.IdentMatiere, ANet.IdentMatiereGEP, AArticle, AErreur);
}

void TNetRelationMatiereMatiereGEP::ConvertirVersNet(const TypeRelationMatiereMatiereGEP& AArticle,
                                                     TypeNetRelationMatiereMatiereGEP& ANet, IPtr<IResultat>& AErreur,
                                                     uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMatiere = NumeroVersIdent(NetTableTrv_RelationMatiereMatiereGEPMatieres(this), AArticle.NumeroMatiere,
                                      true, 0, false, AErreur, GetXi());
  ANet.IdentMatiereGEP = NumeroVersIdent(NetTableTrv_RelationMatiereMatiereGEPMatieresGEP(this),
                                         AArticle.NumeroMatiereGEP, true, 0, false, AErreur, GetXi());
}

void TNetRelationMatiereMatiereGEPTrvAvant20_0_0::ConvertirDepuisNet(
    const TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0& ANet, TypeRelationMatiereMatiereGEP& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  using TNet = TypeNetRelationMatiereMatiereGEPTrvAvant20_0_0;
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = ANet.Ident;
  AArticle.CodeMatiereGEP =
      NetTableTrv_RelationMatiereMatiereGEPTexte(this, octets + offsetof(TNet, CodeMatiereGEP), AErreur);
  AArticle.MatriculeMatiereGEP =
      NetTableTrv_RelationMatiereMatiereGEPTexte(this, octets + offsetof(TNet, MatriculeMatiereGEP), AErreur);
  NetTableTrv_RelationMatiereMatiereGEPReferences(this, ANet.IdentMatiere, ANet.IdentMatiereGEP, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationMatiereMatiereGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe = VersionInferieure(ANetBase, {20}) ? ClasseNetXi<TNetRelationMatiereMatiereGEPTrvAvant20_0_0>()
                                                                : ClasseNetXi<TNetRelationMatiereMatiereGEP>();
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiRelationMatiereMatiereGEP::StaticClass(), u"RELATIONMATIEREMATIEREGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
