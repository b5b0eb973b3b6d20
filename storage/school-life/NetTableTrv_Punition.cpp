#include "storage/school-life/NetTableTrv_Punition.h"

#include "base/BaseXiTrv.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES(TypeNetPunition, TypePunition);
MK_COPIES_STOCKEES_LECTURE(TypeNetPunitionVLMAvant12_0_0, TypePunition);
MK_COPIES_STOCKEES_LECTURE(TypeNetPunitionVLMAvant11_0_0, TypePunition);

MK_DEFINIR_CLASSE(TNetPunition, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPunitionVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetPunitionVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The stored idents of a punishment, whatever the record they come from;
// IdentPersonnel is already a staff ident.
struct TypeIdentsPunitionStockee {
  uint32_t IdentEleve;
  uint32_t IdentNaturePunition;
  uint32_t IdentPersonnel;
  uint32_t IdentProfesseur;
  uint32_t IdentObjetDossier;
  uint32_t IdentLettreType;
  uint32_t IdentSMSType;
  uint32_t IdentMatiere;
};

void NetTableTrv_PunitionTraduireIdents(TNetXiTrv* ANetXi, const TypeIdentsPunitionStockee& AIdents,
                                        TypePunition& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ANetXi->GetBaseXiTrv());
  TXiClientServeur_* table = ANetXi->GetXi();
  AArticle.NumeroEleve = IdentVersNumero(base->XiEleve(), AIdents.IdentEleve, true, 0, false, AErreur, table);
  AArticle.NumeroNaturePunition =
      IdentVersNumero(base->XiNaturePunition(), AIdents.IdentNaturePunition, true, 0, false, AErreur, table);
  AArticle.NumeroPersonnelDemandeur =
      IdentVersNumero(base->XiPersonnel(), AIdents.IdentPersonnel, false, 0, false, AErreur, table);
  AArticle.NumeroProfesseurDemandeur =
      IdentVersNumero(base->XiProfesseur(), AIdents.IdentProfesseur, false, 0, false, AErreur, table);
  AArticle.NumeroObjetDossier =
      IdentVersNumero(base->XiObjetDossier(), AIdents.IdentObjetDossier, false, 0, false, AErreur, table);
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), AIdents.IdentLettreType, false, 0, false, AErreur, table);
  AArticle.NumeroSMSType = IdentVersNumero(base->XiSMSType(), AIdents.IdentSMSType, false, 0, false, AErreur, table);
  AArticle.NumeroMatiere = IdentVersNumero(base->XiMatiere(), AIdents.IdentMatiere, false, 0, false, AErreur, table);
}

// The fields that every stored form copies as they are.
template <class TNet>
void NetTableTrv_PunitionCopier(const TNet& ANet, TypePunition& AArticle) {
  AArticle.Ident = ANet.Ident;
  AArticle.DateDemande = ANet.DateDemande;
  AArticle.LettreEnvoyee = ANet.LettreEnvoyee;
  AArticle.SMSEnvoye = ANet.SMSEnvoye;
  AArticle.PlaceExclusion = ANet.PlaceExclusion;
  AArticle.DureePunition = ANet.DureePunition;
  AArticle.RetenueMultiple = ANet.RetenueMultiple;
}

// The requester of the grades product's old records was an agent: the
// agents' translator gives the staff member it became (0 when the old
// agents table did not record it).
template <class TNet>
TypeIdentsPunitionStockee NetTableTrv_PunitionIdentsAnciens(TNetXiTrv* ANetXi, const TNet& ANet) {
  return {ANet.IdentEleve,
          ANet.IdentNaturePunition,
          ConvertisseursNetXiTrv::Translater(ANetXi, u"AgentVlmEnPersonnel", ANet.IdentAgentDemandeur),
          ANet.IdentProfesseurDemandeur,
          ANet.IdentObjetDossier,
          ANet.IdentLettreType,
          ANet.IdentSMSType,
          ANet.IdentMatiere};
}

}  // namespace

void TNetPunition::ConvertirDepuisNet(const TypeNetPunition& ANet, TypePunition& AArticle, IPtr<IResultat>& AErreur,
                                      uint8_t) {
  AErreur.reset();
  NetTableTrv_PunitionCopier(ANet, AArticle);
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_PunitionTraduireIdents(this,
                                     {ANet.IdentEleve, ANet.IdentNaturePunition, ANet.IdentPersonnelDemandeur,
                                      ANet.IdentProfesseurDemandeur, ANet.IdentObjetDossier, ANet.IdentLettreType,
                                      ANet.IdentSMSType, ANet.IdentMatiere},
                                     AArticle, AErreur);
}

void TNetPunition::ConvertirVersNet(const TypePunition& AArticle, TypeNetPunition& ANet, IPtr<IResultat>& AErreur,
                                    uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(GetBaseXiTrv());
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base->XiEleve(), AArticle.NumeroEleve, true, 0, false, AErreur, GetXi());
  ANet.IdentNaturePunition =
      NumeroVersIdent(base->XiNaturePunition(), AArticle.NumeroNaturePunition, true, 0, false, AErreur, GetXi());
  ANet.IdentPersonnelDemandeur =
      NumeroVersIdent(base->XiPersonnel(), AArticle.NumeroPersonnelDemandeur, false, 0, false, AErreur, GetXi());
  ANet.IdentProfesseurDemandeur =
      NumeroVersIdent(base->XiProfesseur(), AArticle.NumeroProfesseurDemandeur, false, 0, false, AErreur, GetXi());
  ANet.IdentObjetDossier =
      NumeroVersIdent(base->XiObjetDossier(), AArticle.NumeroObjetDossier, false, 0, false, AErreur, GetXi());
  ANet.IdentLettreType =
      NumeroVersIdent(base->XiLettreType(), AArticle.NumeroLettreType, false, 0, false, AErreur, GetXi());
  ANet.IdentSMSType = NumeroVersIdent(base->XiSMSType(), AArticle.NumeroSMSType, false, 0, false, AErreur, GetXi());
  ANet.IdentMatiere = NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, false, 0, false, AErreur, GetXi());
}

void TNetPunitionVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetPunitionVLMAvant12_0_0& ANet, TypePunition& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_PunitionCopier(ANet, AArticle);
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_PunitionTraduireIdents(this, NetTableTrv_PunitionIdentsAnciens(this, ANet), AArticle, AErreur);
}

void TNetPunitionVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetPunitionVLMAvant11_0_0& ANet, TypePunition& AArticle,
                                                    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_PunitionCopier(ANet, AArticle);
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_PunitionTraduireIdents(this, NetTableTrv_PunitionIdentsAnciens(this, ANet), AArticle, AErreur);
}

TNetXi* TInstanciateurPunition::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetPunition>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetPunitionVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetPunitionVLMAvant12_0_0>())});
  return Enregistrer(ANetBase, classe, TXiPunition::StaticClass(), u"PUNITION", u".PUN",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
