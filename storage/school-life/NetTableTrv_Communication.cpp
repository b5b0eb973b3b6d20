#include "storage/school-life/NetTableTrv_Communication.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetCommunication, TypeCommunication);

MK_DEFINIR_CLASSE(TNetCommunication, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCommunicationVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCommunicationVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCommunicationVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The stored fields of a communication, whatever the record; IdentPersonnel
// is already a staff ident.
struct TypeCommunicationStockee {
  uint32_t Ident;
  uint32_t IdentEleve;
  TDateTime Date;
  uint32_t IdentMedia;
  uint32_t IdentPersonnel;
  uint32_t IdentLettreEnvoyee;
  uint32_t IdentSMSType;
  Chaine Interlocuteur;
  Chaine Commentaire;
  Boolean PublicationWeb;
};

void NetTableTrv_CommunicationLire(TNetXiTrv* ANetXi, const TypeCommunicationStockee& AStocke,
                                   TypeCommunication& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* table = ANetXi->GetXi();
  AArticle.Ident = AStocke.Ident;
  AArticle.Date = AStocke.Date;
  AArticle.Interlocuteur = AStocke.Interlocuteur;
  AArticle.Commentaire = AStocke.Commentaire;
  AArticle.PublicationWeb = AStocke.PublicationWeb;
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AStocke.IdentEleve, true, 0, false, AErreur, table);
  AArticle.NumeroPersonnel =
      IdentVersNumero(base->XiPersonnel(), AStocke.IdentPersonnel, false, 0, false, AErreur, table);
  AArticle.NumeroMedia = IdentVersNumero(base->XiMedia(), AStocke.IdentMedia, false, 0, false, AErreur, table);
  AArticle.NumeroLettreEnvoyee =
      IdentVersNumero(base->XiLettreEnvoyee(), AStocke.IdentLettreEnvoyee, false, 0, false, AErreur, table);
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), AStocke.IdentSMSType, false, 0, false, AErreur, table);
}

// An old communication left without a pupil: the errors gathered so far are
// dropped; when the stored pupil went to the pupils' history, the
// communication is noted among the dropped ones and its reading abandoned
// silently.
void NetTableTrv_CommunicationSansEleve(TNetXiTrv* ANetXi, const TypeCommunicationStockee& AStocke,
                                        TypeCommunication& AArticle, IPtr<IResultat>& AErreur) {
  if (AArticle.NumeroEleve != 0) return;
  AErreur.reset();
  auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, u"SeparationEleveHistoriqueVLM"));
  if (separation == nullptr || !separation->TranslaterHistorique(AStocke.IdentEleve).Historique) return;
  separation->AjouterCommunicationSupprimee(AStocke.Ident);
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

uint32_t NetTableTrv_CommunicationAgent(TNetXiTrv* ANetXi, uint32_t AIdentAgent) {
  return ConvertisseursNetXiTrv::Translater(ANetXi, u"AgentVlmEnPersonnel", AIdentAgent);
}

}  // namespace

void TNetCommunication::ConvertirDepuisNet(const TypeNetCommunication& ANet, TypeCommunication& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_CommunicationLire(this,
                                {ANet.Ident, ANet.IdentEleve, ANet.Date, ANet.IdentMedia, ANet.IdentPersonnel,
                                 ANet.IdentLettreEnvoyee, ANet.IdentSMSType, ANet.Interlocuteur, ANet.Commentaire,
                                 ANet.PublicationWeb},
                                AArticle, AErreur);
}

void TNetCommunication::ConvertirVersNet(const TypeCommunication& AArticle, TypeNetCommunication& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentMedia = NumeroVersIdent(base->XiMedia(), AArticle.NumeroMedia, false, 0, false, AErreur, GetXi());
  ANet.IdentPersonnel =
      NumeroVersIdent(base->XiPersonnel(), AArticle.NumeroPersonnel, false, 0, false, AErreur, GetXi());
  ANet.IdentLettreEnvoyee =
      NumeroVersIdent(base->XiLettreEnvoyee(), AArticle.NumeroLettreEnvoyee, false, 0, false, AErreur, GetXi());
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
}

void TNetCommunicationVLMAvantTarvik::ConvertirDepuisNet(const TypeNetCommunicationVLMAvantTarvik& ANet,
                                                         TypeCommunication& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  const TypeCommunicationStockee stocke{
      ANet.Ident, ANet.IdentEleve, ANet.Date, ANet.IdentMedia, ANet.IdentPersonnel, ANet.IdentLettreEnvoyee,
      ANet.IdentSMSType,
      LireNonAligne<TypeChaineCourte80>(octets + offsetof(TypeNetCommunicationVLMAvantTarvik, Interlocuteur))
          .EnChaine(),
      LireNonAligne<TypeChaineCourte50>(octets + offsetof(TypeNetCommunicationVLMAvantTarvik, Commentaire))
          .EnChaine(),
      ANet.PublicationWeb};
  NetTableTrv_CommunicationLire(this, stocke, AArticle, AErreur);
  NetTableTrv_CommunicationSansEleve(this, stocke, AArticle, AErreur);
}

void TNetCommunicationVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetCommunicationVLMAvant12_0_0& ANet,
                                                         TypeCommunication& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  const TypeCommunicationStockee stocke{
      ANet.Ident, ANet.IdentEleve, ANet.Date, ANet.IdentMedia, NetTableTrv_CommunicationAgent(this, ANet.IdentAgent),
      ANet.IdentLettreEnvoyee, ANet.IdentSMSType,
      LireNonAligne<TypeChaineCourte80>(octets + offsetof(TypeNetCommunicationVLMAvant12_0_0, Interlocuteur))
          .EnChaine(),
      LireNonAligne<TypeChaineCourte50>(octets + offsetof(TypeNetCommunicationVLMAvant12_0_0, Commentaire))
          .EnChaine(),
      ANet.PublicationWeb};
  NetTableTrv_CommunicationLire(this, stocke, AArticle, AErreur);
  NetTableTrv_CommunicationSansEleve(this, stocke, AArticle, AErreur);
}

void TNetCommunicationVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetCommunicationVLMAvant11_0_0& ANet,
                                                         TypeCommunication& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  AErreur.reset();
  const TypeCommunicationStockee stocke{ANet.Ident,
                                        ANet.IdentEleve,
                                        ANet.Date,
                                        ANet.IdentAction,
                                        NetTableTrv_CommunicationAgent(this, ANet.IdentAgent),
                                        ANet.IdentCourrierEnvoye,
                                        ANet.IdentSMSType,
                                        ANet.Interlocuteur.EnChaine(),
                                        ANet.Commentaire.EnChaine(),
                                        ANet.PublicationWeb};
  NetTableTrv_CommunicationLire(this, stocke, AArticle, AErreur);
  NetTableTrv_CommunicationSansEleve(this, stocke, AArticle, AErreur);
}

TNetXi* TInstanciateurCommunication::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetCommunication>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetCommunicationVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetCommunicationVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetCommunicationVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiCommunication::StaticClass(), u"COMMUNICATION", u".CMO",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
