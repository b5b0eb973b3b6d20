#include "storage/timetable/NetTableTrv_ContrainteMatiereClasse.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"

MK_COPIES_STOCKEES(TypeNetContrainteMatiereClasse, TypeContrainteMatiereClasse);

MK_DEFINIR_CLASSE(TNetContrainteMatiereClasse, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetContrainteMatiereClasseQELAvant1600, TNetXiTrv, nullptr)

namespace {

constexpr uint8_t kNetContrainteMatiereClasseNbIncompatibilites =
    static_cast<uint8_t>(TypeIncompatibiliteMatiereClasse::Rien) + 1;

void NetContrainteMatiereClasseLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentClasse,
                                    uint32_t AIdentMatiere1, uint32_t AIdentMatiere2, uint8_t AIncompatibilite,
                                    uint32_t AMaxHeures, TypeContrainteMatiereClasse& AArticle,
                                    IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroClasse = IdentVersNumero(base->XiClasse(), AIdentClasse, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiere1 =
      IdentVersNumero(base->XiMatiere(), AIdentMatiere1, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMatiere2 =
      IdentVersNumero(base->XiMatiere(), AIdentMatiere2, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Incompatibilite = static_cast<TypeIncompatibiliteMatiereClasse>(ValeurEnumerationStockee(
      ANetXi, AErreur, AIncompatibilite, kNetContrainteMatiereClasseNbIncompatibilites, u"Incompatibilite"));
  AArticle.MaxHeures = AMaxHeures;
}

}  // namespace

void TNetContrainteMatiereClasse::ConvertirDepuisNet(const TypeNetContrainteMatiereClasse& ANet,
                                                     TypeContrainteMatiereClasse& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t) {
  AErreur.reset();
  NetContrainteMatiereClasseLire(this, ANet.Ident, ANet.IdentClasse, ANet.IdentMatiere1, ANet.IdentMatiere2,
                                 ANet.Incompatibilite, ANet.MaxHeures, AArticle, AErreur);
  AArticle.GenreSuccessionImposee = static_cast<TypeGenreSuccessionImposee>(
      ValeurEnumerationStockee(this, AErreur, ANet.GenreSuccessionImposee, gsiJplus1 + 1, u"GenreSuccessionImposee"));
}

void TNetContrainteMatiereClasse::ConvertirVersNet(const TypeContrainteMatiereClasse& AArticle,
                                                   TypeNetContrainteMatiereClasse& ANet, IPtr<IResultat>& AErreur,
                                                   uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse = NumeroVersIdent(base->XiClasse(), AArticle.NumeroClasse, false, 0, false, AErreur, GetXi());
  ANet.IdentMatiere1 = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere1, true, 0, false, AErreur, GetXi());
  ANet.IdentMatiere2 = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere2, true, 0, false, AErreur, GetXi());
  ANet.Incompatibilite = static_cast<uint8_t>(AArticle.Incompatibilite);
}

void TNetContrainteMatiereClasseQELAvant1600::ConvertirDepuisNet(const TypeNetContrainteMatiereClasseQELAvant1600& ANet,
                                                                 TypeContrainteMatiereClasse& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetContrainteMatiereClasseLire(this, ANet.Ident, ANet.IdentClasse, ANet.IdentMatiere1, ANet.IdentMatiere2,
                                 ANet.Incompatibilite, ANet.MaxHeures, AArticle, AErreur);
}

TNetXi* TInstanciateurContrainteMatiereClasse::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetContrainteMatiereClasse>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetContrainteMatiereClasseQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiContrainteMatiereClasse::StaticClass(), u"CONTRAINTEMATIERECLASSE",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
