#include "storage/school-life/NetTableTrv_Sanction.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetSanction, TypeSanction);
MK_COPIES_STOCKEES_LECTURE(TypeNetSanctionVLMAvant11_0_0, TypeSanction);

MK_DEFINIR_CLASSE(TNetSanction, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSanctionVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSanctionVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSanctionVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The stored idents of a sanction; IdentPersonnel is already a staff ident.
struct TypeIdentsSanctionStockee {
  uint32_t IdentObjetDossier;
  uint32_t IdentNatureSanction;
  uint32_t IdentEleve;
  uint32_t IdentPersonnel;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
};

void NetTableTrv_SanctionTraduireIdents(TNetXiTrv* ANetXi, const TypeIdentsSanctionStockee& AIdents,
                                        TypeSanction& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* table = ANetXi->GetXi();
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdents.IdentEleve, true, 0, false, AErreur, table);
  AArticle.NumeroPersonnel =
      IdentVersNumero(base->XiPersonnel(), AIdents.IdentPersonnel, false, 0, false, AErreur, table);
  AArticle.NumeroObjetDossier =
      IdentVersNumero(base->XiObjetDossier(), AIdents.IdentObjetDossier, true, 0, false, AErreur, table);
  AArticle.NumeroNatureSanction =
      IdentVersNumero(base->XiNatureSanction(), AIdents.IdentNatureSanction, true, 0, false, AErreur, table);
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), AIdents.IdentLettreType, false, 0, false, AErreur, table);
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), AIdents.IdentSMSType, false, 0, false, AErreur, table);
}

// The fields every stored form copies; the comment is read by each form.
template <class TNet>
void NetTableTrv_SanctionCopier(TNetXi* ANetXi, const TNet& ANet, TypeSanction& AArticle, IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.DateDemande = ANet.DateDemande;
  AArticle.DateDebut = ANet.DateDebut;
  AArticle.DateFin = ANet.DateFin;
  AArticle.Duree = ANet.Duree;
  AArticle.GenreDuree = static_cast<TypeGenreDureeSanction>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.GenreDuree, DS_Mois + 1, u"GenreDuree"));
  AArticle.DemiJourneeDebut = static_cast<TypeDemiJournee>(ValeurEnumerationStockee(
      ANetXi, AErreur, ANet.DemiJourneeDebut, static_cast<uint8_t>(TypeDemiJournee::ApresMidi) + 1,
      u"DemiJourneeDebut"));
  AArticle.LettreEnvoyee = ANet.LettreEnvoyee;
  AArticle.SMSEnvoye = ANet.SMSEnvoye;
}

// An old sanction left without a pupil: the errors gathered so far are
// dropped (an old base kept sanctions whose pupil it had moved away); when
// the stored pupil went to the pupils' history, the sanction is noted among
// the dropped ones and its reading abandoned silently.
void NetTableTrv_SanctionSansEleve(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentEleve, TypeSanction& AArticle,
                                   IPtr<IResultat>& AErreur) {
  if (AArticle.NumeroEleve != 0) return;
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"SeparationEleveHistoriqueVLM"));
  if (separation == nullptr || !separation->TranslaterHistorique(AIdentEleve).Historique) return;
  separation->AjouterSanctionSupprimee(AIdent);
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

uint32_t NetTableTrv_SanctionAgent(TNetXiTrv* ANetXi, uint32_t AIdentAgent) {
  return ConvertisseursNetXiTrv::Translater(ANetXi, u"AgentVlmEnPersonnel", AIdentAgent);
}

}  // namespace

void TNetSanction::ConvertirDepuisNet(const TypeNetSanction& ANet, TypeSanction& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  NetTableTrv_SanctionCopier(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_SanctionTraduireIdents(this,
                                     {ANet.IdentObjetDossier, ANet.IdentNatureSanction, ANet.IdentEleve,
                                      ANet.IdentPersonnel, ANet.IdentLettreType, ANet.IdentSMSType},
                                     AArticle, AErreur);
}

void TNetSanction::ConvertirVersNet(const TypeSanction& AArticle, TypeNetSanction& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentObjetDossier =
      NumeroVersIdent(base->XiObjetDossier(), AArticle.NumeroObjetDossier, true, 0, false, AErreur, GetXi());
  ANet.IdentNatureSanction =
      NumeroVersIdent(base->XiNatureSanction(), AArticle.NumeroNatureSanction, true, 0, false, AErreur, GetXi());
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentPersonnel =
      NumeroVersIdent(base->XiPersonnel(), AArticle.NumeroPersonnel, false, 0, false, AErreur, GetXi());
  ANet.GenreDuree = static_cast<uint8_t>(AArticle.GenreDuree);
  ANet.DemiJourneeDebut = static_cast<uint8_t>(AArticle.DemiJourneeDebut);
  ANet.IdentLettreType =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreType, false, 0, false, AErreur, GetXi());
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
}

void TNetSanctionVLMAvantTarvik::ConvertirDepuisNet(const TypeNetSanctionVLMAvantTarvik& ANet, TypeSanction& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_SanctionCopier(this, ANet, AArticle, AErreur);
  AArticle.Commentaire = LireNonAligne<TypeChaineCourte255>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                            offsetof(TypeNetSanctionVLMAvantTarvik, Commentaire))
                             .EnChaine();
  NetTableTrv_SanctionTraduireIdents(this,
                                     {ANet.IdentObjetDossier, ANet.IdentNatureSanction, ANet.IdentEleve,
                                      ANet.IdentPersonnel, ANet.IdentLettreType, ANet.IdentSMSType},
                                     AArticle, AErreur);
  NetTableTrv_SanctionSansEleve(this, ANet.Ident, ANet.IdentEleve, AArticle, AErreur);
}

void TNetSanctionVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetSanctionVLMAvant12_0_0& ANet, TypeSanction& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_SanctionCopier(this, ANet, AArticle, AErreur);
  AArticle.Commentaire = LireNonAligne<TypeChaineCourte255>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                            offsetof(TypeNetSanctionVLMAvant12_0_0, Commentaire))
                             .EnChaine();
  NetTableTrv_SanctionTraduireIdents(this,
                                     {ANet.IdentObjetDossier, ANet.IdentNatureSanction, ANet.IdentEleve,
                                      NetTableTrv_SanctionAgent(this, ANet.IdentAgent), ANet.IdentLettreType,
                                      ANet.IdentSMSType},
                                     AArticle, AErreur);
  NetTableTrv_SanctionSansEleve(this, ANet.Ident, ANet.IdentEleve, AArticle, AErreur);
}

void TNetSanctionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSanctionVLMAvant11_0_0& ANet, TypeSanction& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_SanctionCopier(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_SanctionTraduireIdents(this,
                                     {ANet.IdentObjetDossier, ANet.IdentNatureSanction, ANet.IdentEleve,
                                      NetTableTrv_SanctionAgent(this, ANet.IdentAgent), ANet.IdentLettreType,
                                      ANet.IdentSMSType},
                                     AArticle, AErreur);
  NetTableTrv_SanctionSansEleve(this, ANet.Ident, ANet.IdentEleve, AArticle, AErreur);
}

TNetXi* TInstanciateurSanction::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetSanction>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetSanctionVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetSanctionVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetSanctionVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiSanction::StaticClass(), u"SANCTION", u".SAN",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
