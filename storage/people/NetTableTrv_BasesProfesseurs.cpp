#include "storage/people/NetTableTrv_BasesProfesseurs.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Professeur.h"

MK_COPIES_STOCKEES(TypeNetBasesProfesseurs, TypeBasesProfesseurs);
MK_COPIES_STOCKEES_LECTURE(TypeNetNbInfosRecupereesVLMAvant11, TypeNbInfosRecuperees);
MK_COPIES_STOCKEES_LECTURE(TypeNetNbInfosRecupereesVLMAvantTarvik, TypeNbInfosRecuperees);

MK_DEFINIR_CLASSE(TNetBasesProfesseurs, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetBasesProfesseursVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetBasesProfesseursVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The fields every stored form shares.
void NetBasesProfesseursLire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentProfesseur, uint32_t ANoGeneration,
                             uint8_t AVecteur, TypeBasesProfesseurs& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base->XiProfesseur(), AIdentProfesseur, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NoGeneration = ANoGeneration;
  AArticle.Vecteur = static_cast<TypeVecteurBaseProfesseur>(
      ValeurEnumerationStockee(ANetXi, AErreur, AVecteur, VBP_Disquette + 1, u"Vecteur"));
}

template <class TInfos>
void NetBasesProfesseursInfosAnciennes(const TInfos (&AInfos)[2], TypeBasesProfesseurs& AArticle) {
  for (size_t i = 0; i < 2; ++i) CopierChampsDepuisNet(AInfos[i], AArticle.InfosRecuperees[i]);
}

}  // namespace

void TNetBasesProfesseurs::ConvertirDepuisNet(const TypeNetBasesProfesseurs& ANet, TypeBasesProfesseurs& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetBasesProfesseursLire(this, ANet.Ident, ANet.IdentProfesseur, ANet.NoGeneration, ANet.Vecteur, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetBasesProfesseurs::ConvertirVersNet(const TypeBasesProfesseurs& AArticle, TypeNetBasesProfesseurs& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentProfesseur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseur, true, 0, false, AErreur, GetXi());
}

void TNetBasesProfesseursVLMAvantTarvik::ConvertirDepuisNet(const TypeNetBasesProfesseursVLMAvantTarvik& ANet,
                                                            TypeBasesProfesseurs& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  NetBasesProfesseursLire(this, ANet.Ident, ANet.IdentProfesseur, ANet.NoGeneration, ANet.Vecteur, AArticle, AErreur);
  NetBasesProfesseursInfosAnciennes(ANet.InfosRecuperees, AArticle);
}

void TNetBasesProfesseursVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetBasesProfesseursVLMAvant11_0_0& ANet,
                                                            TypeBasesProfesseurs& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  NetBasesProfesseursLire(this, ANet.Ident, ANet.IdentProfesseur, ANet.NoGeneration, ANet.Vecteur, AArticle, AErreur);
  NetBasesProfesseursInfosAnciennes(ANet.InfosRecuperees, AArticle);
}

TNetXi* TInstanciateurBasesProfesseurs::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetBasesProfesseurs>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetBasesProfesseursVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetBasesProfesseursVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiBasesProfesseurs::StaticClass(), u"BASESPROFESSEURS", u".BAP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
