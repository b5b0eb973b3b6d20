#include "storage/administrative-import/NetTableTrv_RelationMatiereMEFGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/I_BaseTrans.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"

MK_COPIES_STOCKEES(TypeNetRelationMatiereMEFGEP, TypeRelationMatiereMEFGEP);

MK_DEFINIR_CLASSE(TNetRelationMatiereMEFGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationMatiereMEFVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationMatiereMEFVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationMatiereMEFVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TConvertisseurRelationMatiereMEFVLMAvantTarvik, TObjetInterfacable, nullptr)

namespace {

constexpr char16_t cNetTableTrv_RelationMatiereMEFGEPConvertisseur[] =
    u"TransformationRelationMatiereMEFVLMAvantTarvik";
constexpr char16_t cNetTableTrv_RelationMatiereMEFGEPClePrimaireMEF[] = u"MEFVlmAvant12_GestionClePrimaire";

TXiClientServeur_* NetTableTrv_RelationMatiereMEFGEPMatieresGEP(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMatiereGEP()) : nullptr;
}

TXiClientServeur_* NetTableTrv_RelationMatiereMEFGEPMEFsGEP(TNetXiTrv* ANetXi) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiMEFGEP()) : nullptr;
}

// The three old formats: the base's subject and MEF are translated, then the
// link goes to the converter and the row itself is dropped. AAvant12 passes
// the MEF ident through the translator of the MEFs merged on their key.
void NetTableTrv_RelationMatiereMEFGEPLireAncien(TNetXiTrv* ANetXi, uint32_t AIdentMatiere, uint32_t AIdentMEF,
                                                 uint8_t AModalite, bool AAvant12, IPtr<IResultat>& AErreur,
                                                 uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  const uint32_t numeroMatiere = IdentVersNumero(base != nullptr ? base->XiMatiere() : nullptr, AIdentMatiere, true, 0,
                                                 false, AErreur, ANetXi->GetXi());
  const uint32_t identMEF =
      AAvant12 ? ConvertisseursNetXiTrv::Translater(ANetXi, cNetTableTrv_RelationMatiereMEFGEPClePrimaireMEF, AIdentMEF)
               : AIdentMEF;
  const uint32_t numeroMEF =
      IdentVersNumero(base != nullptr ? base->XiMEF() : nullptr, identMEF, true, 0, false, AErreur, ANetXi->GetXi());
  // The row keeps Ident 0: the reader reports these errors, then drops it.
  if (AErreur) return;
  auto* convertisseur = dynamic_cast<TConvertisseurRelationMatiereMEFVLMAvantTarvik*>(
      ConvertisseursNetXiTrv::Convertisseur(ANetXi, cNetTableTrv_RelationMatiereMEFGEPConvertisseur));
  if (convertisseur != nullptr)
    convertisseur->AjouterRelationLue(numeroMatiere, numeroMEF, static_cast<TypeModaliteDElection>(AModalite));
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

template <class TNet>
uint8_t NetTableTrv_RelationMatiereMEFGEPModalite(const TNet& ANet) {
  return LireNonAligne<uint8_t>(reinterpret_cast<const uint8_t*>(&ANet) + offsetof(TNet, ModaliteDElection));
}

}  // namespace

void TNetRelationMatiereMEFGEP::ConvertirDepuisNet(const TypeNetRelationMatiereMEFGEP& ANet,
                                                   TypeRelationMatiereMEFGEP& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroMatiereGEP = IdentVersNumero(NetTableTrv_RelationMatiereMEFGEPMatieresGEP(this), ANet.IdentMatiereGEP,
                                              true, 0, false, AErreur, GetXi());
  AArticle.NumeroMEFGEP = IdentVersNumero(NetTableTrv_RelationMatiereMEFGEPMEFsGEP(this), ANet.IdentMEFGEP, true, 0,
                                          false, AErreur, GetXi());
}

void TNetRelationMatiereMEFGEP::ConvertirVersNet(const TypeRelationMatiereMEFGEP& AArticle,
                                                 TypeNetRelationMatiereMEFGEP& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentMatiereGEP = NumeroVersIdent(NetTableTrv_RelationMatiereMEFGEPMatieresGEP(this), AArticle.NumeroMatiereGEP,
                                         true, 0, false, AErreur, GetXi());
  ANet.IdentMEFGEP = NumeroVersIdent(NetTableTrv_RelationMatiereMEFGEPMEFsGEP(this), AArticle.NumeroMEFGEP, true, 0,
                                     false, AErreur, GetXi());
}

void TNetRelationMatiereMEFVLMAvantTarvik::ConvertirDepuisNet(const TypeNetRelationMatiereMEFVLMAvantTarvik& ANet,
                                                              TypeRelationMatiereMEFGEP&, IPtr<IResultat>& AErreur,
                                                              uint8_t AGenre) {
  NetTableTrv_RelationMatiereMEFGEPLireAncien(this, ANet.IdentMatiere, ANet.IdentMEF,
                                              NetTableTrv_RelationMatiereMEFGEPModalite(ANet), false, AErreur, AGenre);
}

void TNetRelationMatiereMEFVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetRelationMatiereMEFVLMAvant12_0_0& ANet,
                                                              TypeRelationMatiereMEFGEP&, IPtr<IResultat>& AErreur,
                                                              uint8_t AGenre) {
  NetTableTrv_RelationMatiereMEFGEPLireAncien(this, ANet.IdentMatiere, ANet.IdentMEF,
                                              NetTableTrv_RelationMatiereMEFGEPModalite(ANet), true, AErreur, AGenre);
}

void TNetRelationMatiereMEFVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationMatiereMEFVLMAvant11_0_0& ANet,
                                                              TypeRelationMatiereMEFGEP&, IPtr<IResultat>& AErreur,
                                                              uint8_t AGenre) {
  NetTableTrv_RelationMatiereMEFGEPLireAncien(this, ANet.IdentMatiere, ANet.IdentMEF,
                                              NetTableTrv_RelationMatiereMEFGEPModalite(ANet), true, AErreur, AGenre);
}

TConvertisseurRelationMatiereMEFVLMAvantTarvik::TConvertisseurRelationMatiereMEFVLMAvantTarvik(TBaseXiTrv* ABaseXi)
    : TObjetInterfacable(false), FBaseXi(ABaseXi) {}

bool TConvertisseurRelationMatiereMEFVLMAvantTarvik::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TConvertisseurRelationMatiereMEFVLMAvantTarvik, IConvertisseurPostLecture>(this, AIID,
                                                                                                       AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

void TConvertisseurRelationMatiereMEFVLMAvantTarvik::AjouterRelationLue(uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
                                                                        TypeModaliteDElection AModaliteDElection) {
  FRelationsLues.push_back(TypeRelationLue{ANumeroMatiere, ANumeroMEF, AModaliteDElection});
}

void TConvertisseurRelationMatiereMEFVLMAvantTarvik::ConvertirRelation(const TypeRelationLue& ARelation) {
  TXiMatiereGEP* matieresGEP = FBaseXi->XiMatiereGEP();
  TXiMEF* mefs = FBaseXi->XiMEF();
  TXiMEFGEP* mefsGEP = FBaseXi->XiMEFGEP();
  // The imported subject of the main establishment linked to the subject.
  const uint32_t etablissement = FBaseXi->XiEtablissementBase()->GetEtablissementPrincipal();
  const TypeListeCardinal candidates =
      FBaseXi->XiRelationMatiereMatiereGEP()->NumerosMatieresGEPDeMatiere(ARelation.NumeroMatiere);
  uint32_t numeroMatiereGEP = 0;
  for (int32_t i = 0; i < candidates.Count() && numeroMatiereGEP == 0; ++i) {
    TypeMatiereGEP matiereGEP;
    if (matieresGEP->TryLireArticle(candidates.Element(i), matiereGEP) &&
        matiereGEP.NumeroEtablissementBase == etablissement)
      numeroMatiereGEP = candidates.Element(i);
  }
  if (numeroMatiereGEP == 0 || !matieresGEP->ArticleExiste(numeroMatiereGEP)) return;
  // The imported MEF of the MEF, created from it when it has none.
  if (!mefs->ArticleExiste(ARelation.NumeroMEF)) return;
  TypeMEF mef;
  mefs->LireArticle(ARelation.NumeroMEF, mef);
  uint32_t numeroMEFGEP = mef.NumeroMEFGEP;
  if (!mefsGEP->ArticleExiste(numeroMEFGEP)) {
    TypeMEFGEP mefGEP;
    mefsGEP->InitialiserArticle(mefGEP);
    mefGEP.Matricule = mef.Matricule;
    mefGEP.Code = mef.Code;
    mefGEP.Code2 = mef.Code2;
    mefGEP.Libelle = mef.Libelle;
    mefGEP.LibelleLong = mef.LibelleLong;
    numeroMEFGEP = mefsGEP->Creer(&mefGEP);
    mef.NumeroMEFGEP = numeroMEFGEP;
    mefs->Modifier(ARelation.NumeroMEF, &mef);
  }
  if (!mefsGEP->ArticleExiste(numeroMEFGEP)) return;
  TXiRelationMatiereMEFGEP* relations = FBaseXi->XiRelationMatiereMEFGEP();
  TypeRelationMatiereMEFGEP relation;
  relations->InitialiserArticle(relation);
  relation.NumeroMatiereGEP = numeroMatiereGEP;
  relation.NumeroMEFGEP = numeroMEFGEP;
  relation.ModaliteDElection = ARelation.ModaliteDElection;
  relations->Creer(&relation);
}

void TConvertisseurRelationMatiereMEFVLMAvantTarvik::ExecuterPostLecture() {
  if (FBaseXi == nullptr || FBaseXi->XiMatiereGEP() == nullptr || FBaseXi->XiMEF() == nullptr ||
      FBaseXi->XiMEFGEP() == nullptr || FBaseXi->XiEtablissementBase() == nullptr ||
      FBaseXi->XiRelationMatiereMatiereGEP() == nullptr || FBaseXi->XiRelationMatiereMEFGEP() == nullptr)
    return;
  for (const TypeRelationLue& relation : FRelationsLues) {
    IPtr<ITransactionBase> transaction;
    try {
      FBaseXi->DebuterTransaction(false, transaction);
      ConvertirRelation(relation);
      transaction->Valider();
    } catch (...) {
      // This link is lost (with an imported MEF made for it); the others
      // are still converted.
      if (transaction) {
        try {
          transaction->Annuler();
        } catch (...) {
          // Nothing more can be undone.
        }
      }
    }
  }
}

TNetXi* TInstanciateurRelationMatiereMEFGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationMatiereMEFGEP>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationMatiereMEFVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationMatiereMEFVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationMatiereMEFVLMAvantTarvik>())});
  const bool viramel = Produit(ANetBase) == PMK_VIRAMEL;
  const Chaine extension = viramel && VersionInferieure(ANetBase, {11}) ? Chaine(u".RMM") : Chaine();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiRelationMatiereMEFGEP::StaticClass(), u"RELATIONMATIEREMEFGEP",
                              extension, VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (netXi != nullptr && viramel && VersionInferieure(ANetBase, {20}))
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, cNetTableTrv_RelationMatiereMEFGEPConvertisseur,
                                               new TConvertisseurRelationMatiereMEFVLMAvantTarvik(BaseXiTrv(ANetBase)));
  return netXi;
}
