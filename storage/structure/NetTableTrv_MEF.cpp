#include "storage/structure/NetTableTrv_MEF.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetXi.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES(TypeNetMEF, TypeMEF);
MK_COPIES_STOCKEES_LECTURE(TypeNetMEFQELAvant2000, TypeMEF);
MK_COPIES_STOCKEES_LECTURE(TypeNetMEFVLMAvant12_0_0, TypeMEF);
MK_COPIES_STOCKEES_LECTURE(TypeNetMEFVLMAvant11_0_0, TypeMEF);
MK_COPIES_STOCKEES_LECTURE(TypeNetMEFVLMAvant10_0_1, TypeMEF);

MK_DEFINIR_CLASSE(TNetMEF, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMEFVLMAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMEFQELAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMEFVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMEFVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetMEFVLMAvant10_0_1, TNetXiTrv, nullptr)

namespace {

TBaseXiTrv* NetTableTrv_MEFBase(TNetXiTrv* ANetXi) { return static_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv()); }

// The level, the administrative module and the counts, both optional
// references translated from their idents.
void NetTableTrv_MEFReferencesDepuisNet(TNetXiTrv* ANetXi, uint32_t AIdentNiveau, uint32_t AIdentMEFGEP,
                                        TypeMEF& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = NetTableTrv_MEFBase(ANetXi);
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), AIdentNiveau, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMEFGEP = IdentVersNumero(base->XiMEFGEP(), AIdentMEFGEP, false, 0, false, AErreur, ANetXi->GetXi());
}

void NetTableTrv_MEFCourantDepuisNet(TNetXiTrv* ANetXi, const TypeNetMEF& ANet, TypeMEF& AArticle,
                                     IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  AArticle.Matricule = ANet.Matricule;
  AArticle.Code = ANet.Code;
  AArticle.Code2 = ANet.Code2;
  AArticle.Libelle = ANet.Libelle;
  AArticle.LibelleLong = ANet.LibelleLong;
  NetTableTrv_MEFReferencesDepuisNet(ANetXi, ANet.IdentNiveau, ANet.IdentMEFGEP, AArticle, AErreur);
  AArticle.EffectifParClasse = ANet.EffectifParClasse;
  AArticle.EffectifMEF = ANet.EffectifMEF;
  AArticle.CreationManuelle = ANet.CreationManuelle;
}

template <class T>
Chaine NetTableTrv_MEFCourte(const void* ARecord, size_t AOffset) {
  return LireNonAligne<T>(static_cast<const uint8_t*>(ARecord) + AOffset).EnChaine();
}

// A single-byte short string of capacity ACapacite at the start of AChamp;
// a stored length beyond the capacity raises.
Chaine NetTableTrv_MEFAnsi(const uint8_t* AChamp, int32_t ACapacite) {
  return ChaineCourte::ChaineCourteAnsiEnChaine(AChamp, ACapacite);
}

// The duplicate-key rule of the older grades records: a module whose codes
// are already in the table is dropped (an abandon, nothing reported) and its
// ident redirected to the first one; otherwise its ident stands for itself.
void NetTableTrv_MEFCleUnique(TNetXiTrv* ANetXi, const TypeMEF& AArticle, IPtr<IResultat>& AErreur) {
  TXiMEF* table = NetTableTrv_MEFBase(ANetXi)->XiMEF();
  const uint32_t existant = table != nullptr ? table->GetNumeroMEF(AArticle.Code, AArticle.Code2) : 0;
  if (existant != 0) {
    TypeMEF premier;
    table->LireArticle(existant, premier);
    ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, cNetMEFTranslateurClePrimaire, AArticle.Ident, premier.Ident);
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return;
  }
  ConvertisseursNetXiTrv::AjouterTranslation(ANetXi, cNetMEFTranslateurClePrimaire, AArticle.Ident, AArticle.Ident);
}

}  // namespace

void TNetMEF::ConvertirDepuisNet(const TypeNetMEF& ANet, TypeMEF& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_MEFCourantDepuisNet(this, ANet, AArticle, AErreur);
}

void TNetMEF::ConvertirVersNet(const TypeMEF& AArticle, TypeNetMEF& ANet, IPtr<IResultat>& AErreur, uint32_t,
                               uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = NetTableTrv_MEFBase(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, false, 0, false, AErreur, GetXi());
  ANet.IdentMEFGEP = NumeroVersIdent(base->XiMEFGEP(), AArticle.NumeroMEFGEP, false, 0, false, AErreur, GetXi());
}

void TNetMEFVLMAvant2000::ConvertirDepuisNet(const TypeNetMEF& ANet, TypeMEF& AArticle, IPtr<IResultat>& AErreur,
                                             uint8_t) {
  AErreur.reset();
  NetTableTrv_MEFCourantDepuisNet(this, ANet, AArticle, AErreur);
  // These bases kept no count of their own for a module.
  AArticle.EffectifMEF = 0;
}

void TNetMEFVLMAvant2000::ConvertirVersNet(const TypeMEF&, TypeNetMEF&, IPtr<IResultat>&, uint32_t, uint8_t) {
  LeverErreurAbstraite();
}

void TNetMEFVLMAvant2000::ArticleVersStocke(const void*, void*, IPtr<IResultat>&, uint32_t, uint8_t) {
  LeverErreurAbstraite();
}

void TNetMEFQELAvant2000::ConvertirDepuisNet(const TypeNetMEFQELAvant2000& ANet, TypeMEF& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  using S = TypeNetMEFQELAvant2000;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Matricule = NetTableTrv_MEFCourte<TypeChaineCourte11>(&ANet, offsetof(S, Matricule));
  AArticle.Code = NetTableTrv_MEFCourte<TypeChaineCourte6>(&ANet, offsetof(S, Code));
  AArticle.Code2 = NetTableTrv_MEFCourte<TypeChaineCourte5>(&ANet, offsetof(S, Code2));
  AArticle.Libelle = NetTableTrv_MEFCourte<TypeChaineCourte6>(&ANet, offsetof(S, Libelle));
  AArticle.LibelleLong = NetTableTrv_MEFCourte<TypeChaineCourte40>(&ANet, offsetof(S, LibelleLong));
  NetTableTrv_MEFReferencesDepuisNet(this, ANet.IdentNiveau, ANet.IdentMEFGEP, AArticle, AErreur);
}

void TNetMEFVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetMEFVLMAvant12_0_0& ANet, TypeMEF& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  using S = TypeNetMEFVLMAvant12_0_0;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = NetTableTrv_MEFCourte<TypeChaineCourte6>(&ANet, offsetof(S, Code));
  AArticle.Code2 = NetTableTrv_MEFCourte<TypeChaineCourte6>(&ANet, offsetof(S, Code2));
  AArticle.LibelleLong = NetTableTrv_MEFCourte<TypeChaineCourte40>(&ANet, offsetof(S, LibelleLong));
  AArticle.Matricule = NetTableTrv_MEFCourte<TypeChaineCourte11>(&ANet, offsetof(S, Matricule));
  NetTableTrv_MEFCleUnique(this, AArticle, AErreur);
}

void TNetMEFVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetMEFVLMAvant11_0_0& ANet, TypeMEF& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = NetTableTrv_MEFAnsi(ANet.Code, 6);
  AArticle.Code2 = NetTableTrv_MEFAnsi(ANet.Code2, 6);
  AArticle.Matricule = NetTableTrv_MEFAnsi(ANet.Matricule, 12);
  AArticle.LibelleLong = NetTableTrv_MEFAnsi(ANet.Libelle, 40);
  NetTableTrv_MEFCleUnique(this, AArticle, AErreur);
}

void TNetMEFVLMAvant10_0_1::ConvertirDepuisNet(const TypeNetMEFVLMAvant10_0_1& ANet, TypeMEF& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Code = NetTableTrv_MEFAnsi(ANet.Code, 6);
  AArticle.Code2 = NetTableTrv_MEFAnsi(ANet.Code2, 6);
  // The label's field has one byte more than its text may fill.
  AArticle.LibelleLong = NetTableTrv_MEFAnsi(ANet.Libelle, 41);
  AArticle.Matricule.clear();
  NetTableTrv_MEFCleUnique(this, AArticle, AErreur);
}

TNetXi* TInstanciateurMEF::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetMEF>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetMEFQELAvant2000>()),
                     FormatAncien(PMK_VIRAMEL, {10, 0, 1}, ClasseNetXi<TNetMEFVLMAvant10_0_1>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetMEFVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetMEFVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetMEFVLMAvant2000>())});
  TNetXi* netXi =
      Enregistrer(ANetBase, classe, TXiMEF::StaticClass(), u"MEF", u".MEF", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, cNetMEFTranslateurClePrimaire);
  return netXi;
}
