#include "storage/people/NetTableTrv_DossierMedical.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"

MK_COPIES_STOCKEES(TypeNetDossierMedical, TypeDossierMedical);

namespace {

// The grades product's formats once the doctor is read: both comments from
// the old texts table.
void NetTableTrvDossierMedicalAncien(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ANomMedecin,
                                     const Chaine& ATelephone, Boolean AHospitalisation, uint32_t AIdentCommentaire,
                                     uint32_t AIdentCommentaireParent, TypeDossierMedical& AArticle) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  AArticle.Ident = AIdent;
  AArticle.NomMedecin = ANomMedecin;
  AArticle.TelephoneMedecin = ATelephone;
  AArticle.HospitatlisationAutorise = AHospitalisation;
  TNetTexteVlmAvant1200::TexteDIdent(base, AIdentCommentaire, AArticle.Commentaire, ANetXi->GetXi());
  TNetTexteVlmAvant1200::TexteDIdent(base, AIdentCommentaireParent, AArticle.CommentaireParent, ANetXi->GetXi());
}

}  // namespace

MK_DEFINIR_CLASSE(TNetDossierMedical, TNetXiTrv, nullptr)

MK_DEFINIR_CLASSE(TNetDossierMedicalVLMAvant12_0_0, TNetXiTrv, nullptr)

void TNetDossierMedicalVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetDossierMedicalVLMAvant12_0_0& ANet,
                                                          TypeDossierMedical& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const TypeChaineCourte50 nom = ANet.NomMedecin;
  const TypeChaineCourte20 telephone = ANet.NoTelephoneMedecin;
  NetTableTrvDossierMedicalAncien(this, ANet.Ident, nom.EnChaine(), telephone.EnChaine(),
                                  ANet.HospitatlisationAutorise, ANet.IdentCommentaire, ANet.IdentCommentaireParent,
                                  AArticle);
}

MK_DEFINIR_CLASSE(TNetDossierMedicalVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetDossierMedicalVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetDossierMedicalVLMAvant11_0_0& ANet,
                                                          TypeDossierMedical& AArticle, IPtr<IResultat>& AErreur,
                                                          uint8_t) {
  AErreur.reset();
  const TypeChaineCourte50Ansi nom = ANet.NomMedecin;
  const TypeChaineCourte20Ansi telephone = ANet.NoTelephoneMedecin;
  NetTableTrvDossierMedicalAncien(this, ANet.Ident, nom.EnChaine(), telephone.EnChaine(),
                                  ANet.HospitatlisationAutorise, ANet.IdentCommentaire, ANet.IdentCommentaireParent,
                                  AArticle);
}

TNetXi* TInstanciateurDossierMedical::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetDossierMedical>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetDossierMedicalVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetDossierMedicalVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiDossierMedical::StaticClass(), u"DOSSIERMEDICAL", u".DME",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {10, 0, 0, 0}));
}
