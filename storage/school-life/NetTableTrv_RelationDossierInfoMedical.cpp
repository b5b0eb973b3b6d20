#include "storage/school-life/NetTableTrv_RelationDossierInfoMedical.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"

MK_COPIES_STOCKEES(TypeNetRelationDossierInfoMedical, TypeRelationDossierInfoMedical);

MK_DEFINIR_CLASSE(TNetRelationDossierInfoMedical, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationDossierInfoMedicalVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace NetTableTrv_RelationDossierInfoMedical {

TXiClientServeur_* RelationDossierInfoMedicalTableDossierMedical(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiDossierMedical()) : nullptr;
}

TXiClientServeur_* RelationDossierInfoMedicalTableInfoMedicale(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiInfoMedicale()) : nullptr;
}

// Every stored format of the table reads through here.
template <typename TStocke>
void RelationDossierInfoMedicalLire(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationDossierInfoMedical& AArticle,
                                    IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroDossierMedical = IdentVersNumero(RelationDossierInfoMedicalTableDossierMedical(ANetXi),
                                                  ANet.IdentDossierMedical, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroInfoMedicale = IdentVersNumero(RelationDossierInfoMedicalTableInfoMedicale(ANetXi),
                                                ANet.IdentInfoMedicale, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.DateRappel = ANet.DateRappel;
}

}  // namespace NetTableTrv_RelationDossierInfoMedical

void TNetRelationDossierInfoMedical::ConvertirDepuisNet(const TypeNetRelationDossierInfoMedical& ANet,
                                                        TypeRelationDossierInfoMedical& AArticle,
                                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationDossierInfoMedical::RelationDossierInfoMedicalLire(this, ANet, AArticle, AErreur);
}

void TNetRelationDossierInfoMedical::ConvertirVersNet(const TypeRelationDossierInfoMedical& AArticle,
                                                      TypeNetRelationDossierInfoMedical& ANet, IPtr<IResultat>& AErreur,
                                                      uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationDossierInfoMedical;
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentDossierMedical = NumeroVersIdent(RelationDossierInfoMedicalTableDossierMedical(this),
                                             AArticle.NumeroDossierMedical, true, 0, false, AErreur, GetXi());
  ANet.IdentInfoMedicale = NumeroVersIdent(RelationDossierInfoMedicalTableInfoMedicale(this),
                                           AArticle.NumeroInfoMedicale, true, 0, false, AErreur, GetXi());
}

void TNetRelationDossierInfoMedicalVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationDossierInfoMedicalVLMAvant11_0_0& ANet, TypeRelationDossierInfoMedical& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  (void)AGenre;
  NetTableTrv_RelationDossierInfoMedical::RelationDossierInfoMedicalLire(this, ANet, AArticle, AErreur);
}

TNetXi* TInstanciateurRelationDossierInfoMedical::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationDossierInfoMedical>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationDossierInfoMedicalVLMAvant11_0_0>())});
  TypeNumerosVersion existence = VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0});
  return Enregistrer(ANetBase, classe, TXiRelationDossierInfoMedical::StaticClass(), u"RELATIONDOSSIERINFOMEDICAL",
                     u".RDM", existence);
}
