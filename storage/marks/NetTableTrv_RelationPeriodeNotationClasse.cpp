#include "storage/marks/NetTableTrv_RelationPeriodeNotationClasse.h"

#include "base/BaseXiTrv.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_COPIES_STOCKEES(TypeNetRelationPeriodeNotationClasse, TypeRelationPeriodeNotationClasse);
MK_COPIES_STOCKEES_LECTURE(TypeNetRelationPeriodeClasseVLMAvant11_0_0, TypeRelationPeriodeNotationClasse);

MK_DEFINIR_CLASSE(TNetRelationPeriodeNotationClasse, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPeriodeClasseVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPeriodeClasseVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationPeriodeClasseVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The three references, whatever the format: the class and the report card
// are required, the period is not.
void NetTableTrv_RelationPeriodeNotationClasseReferences(TNetXiTrv* ANetXi, uint32_t AIdentClasse,
                                                         uint32_t AIdentPeriode, uint32_t AIdentBulletin,
                                                         TypeRelationPeriodeNotationClasse& AArticle,
                                                         IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroClasse = IdentVersNumero(base != nullptr ? base->XiClasse() : nullptr, AIdentClasse, true, 0, false,
                                          AErreur, ANetXi->GetXi());
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base != nullptr ? base->XiPeriodeNotation() : nullptr, AIdentPeriode,
                                                   false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroBulletin = IdentVersNumero(base != nullptr ? base->XiBulletin() : nullptr, AIdentBulletin, true, 0,
                                            false, AErreur, ANetXi->GetXi());
}

Type_Arrondi::TypeArrondi NetTableTrv_RelationPeriodeNotationClasseArrondi(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                           uint8_t AValeur) {
  return static_cast<Type_Arrondi::TypeArrondi>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(Type_Arrondi::TypeArrondi::DixiemePointLePlusProche) + 1,
      u"Arrondi"));
}

// The current record and the two 48-byte ones share their field names.
template <class TNet>
void NetTableTrv_RelationPeriodeNotationClasseLire(TNetXiTrv* ANetXi, const TNet& ANet,
                                                   TypeRelationPeriodeNotationClasse& AArticle,
                                                   IPtr<IResultat>& AErreur) {
  AArticle.Ident = ANet.Ident;
  NetTableTrv_RelationPeriodeNotationClasseReferences(ANetXi, ANet.IdentClasse, ANet.IdentPeriodeNotation,
                                                      ANet.IdentBulletin, AArticle, AErreur);
  AArticle.Coefficient = ANet.Coefficient;
  AArticle.Arrondi = NetTableTrv_RelationPeriodeNotationClasseArrondi(ANetXi, AErreur, ANet.Arrondi);
  AArticle.NoteCloturee = ANet.NoteCloturee;
  AArticle.AppCloturee = ANet.AppCloturee;
  AArticle.B2ICloture = ANet.B2ICloture;
  AArticle.DateClotureVS = ANet.DateClotureVS;
  AArticle.DatePublicationReleve = ANet.DatePublicationReleve;
  AArticle.DatePublicationBulletin = ANet.DatePublicationBulletin;
  AArticle.BulletinPublie = ANet.BulletinPublie;
  AArticle.RelevePublie = ANet.RelevePublie;
}

// Classes moved to the history left their period rows behind in the oldest
// grades bases: such a row is dropped, with its message.
void NetTableTrv_RelationPeriodeNotationClasseExigerClasse(const TypeRelationPeriodeNotationClasse& AArticle) {
  if (AArticle.NumeroClasse == 0)
    throw EExceptionDeserialisationArticle(
        NouvelleErreur(LoadResString(rsStockageRelationPeriodeClasseClasseInvalide)));
}

}  // namespace

void TNetRelationPeriodeNotationClasse::ConvertirDepuisNet(const TypeNetRelationPeriodeNotationClasse& ANet,
                                                           TypeRelationPeriodeNotationClasse& AArticle,
                                                           IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationPeriodeNotationClasseLire(this, ANet, AArticle, AErreur);
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetRelationPeriodeNotationClasse::ConvertirVersNet(const TypeRelationPeriodeNotationClasse& AArticle,
                                                         TypeNetRelationPeriodeNotationClasse& ANet,
                                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentClasse = NumeroVersIdent(base != nullptr ? base->XiClasse() : nullptr, AArticle.NumeroClasse, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentPeriodeNotation = NumeroVersIdent(base != nullptr ? base->XiPeriodeNotation() : nullptr,
                                              AArticle.NumeroPeriodeNotation, false, 0, false, AErreur, GetXi());
  ANet.IdentBulletin = NumeroVersIdent(base != nullptr ? base->XiBulletin() : nullptr, AArticle.NumeroBulletin, true, 0,
                                       false, AErreur, GetXi());
  ANet.Arrondi = static_cast<uint8_t>(AArticle.Arrondi);
}

void TNetRelationPeriodeClasseVLMAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationPeriodeNotationClasseAvantTarvik& ANet, TypeRelationPeriodeNotationClasse& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationPeriodeNotationClasseLire(this, ANet, AArticle, AErreur);
}

void TNetRelationPeriodeClasseVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetRelationPeriodeClasseVLMAvant12_0_0& ANet,
                                                                 TypeRelationPeriodeNotationClasse& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  NetTableTrv_RelationPeriodeNotationClasseLire(this, ANet, AArticle, AErreur);
  NetTableTrv_RelationPeriodeNotationClasseExigerClasse(AArticle);
}

void TNetRelationPeriodeClasseVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationPeriodeClasseVLMAvant11_0_0& ANet,
                                                                 TypeRelationPeriodeNotationClasse& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationPeriodeNotationClasseReferences(this, ANet.IdentClasse, ANet.IdentPeriode, ANet.IdentBulletin,
                                                      AArticle, AErreur);
  AArticle.Arrondi = NetTableTrv_RelationPeriodeNotationClasseArrondi(this, AErreur, ANet.Arrondi);
  NetTableTrv_RelationPeriodeNotationClasseExigerClasse(AArticle);
}

TNetXi* TInstanciateurRelationPeriodeNotationClasse::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationPeriodeNotationClasse>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationPeriodeClasseVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationPeriodeClasseVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationPeriodeClasseVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiRelationPeriodeNotationClasse::StaticClass(),
                     u"RELATIONPERIODENOTATIONCLASSE", u".RPC",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
