#include "storage/marks/NetTableTrv_RelationEleveSousItem.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "platform/ErreursClasses.h"
#include "storage/marks/ConvertisseurRelEleveSousItemAvant12.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_COPIES_STOCKEES(TypeNetRelationEleveSousItem, TypeRelationEleveSousItem);
MK_COPIES_STOCKEES(TypeNetRelationEleveSousItemAvantTarvik, TypeRelationEleveSousItem);

MK_DEFINIR_CLASSE(TNetRelationEleveSousItem, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveSousItemAvantTarvik, TNetXiTrv, nullptr)

namespace {

// The table of the individuals of a kind; nil for the kinds that have none
// here (nobody, inspectors, unknown values).
TXiClientServeur_* NetTableTrv_RelationEleveSousItemIndividus(TBaseXiTrv* ABase, TypeGenreIndividu AGenre) {
  if (ABase == nullptr) return nullptr;
  switch (AGenre) {
    case tGI_Personnel: return ABase->XiPersonnel();
    case tGI_Professeur: return ABase->XiProfesseur();
    case tGI_ProfesseurHistorique: return ABase->XiProfesseurHistorique();
    default: return nullptr;
  }
}

bool NetTableTrv_RelationEleveSousItemGenreAvecTable(TypeGenreIndividu AGenre) {
  return AGenre == tGI_Personnel || AGenre == tGI_Professeur || AGenre == tGI_ProfesseurHistorique;
}

// The three required references, shared by both formats.
void NetTableTrv_RelationEleveSousItemReferences(TNetXiTrv* ANetXi, uint32_t AIdentEleve, uint32_t AIdentSousItem,
                                                 uint32_t AIdentRelation, TypeRelationEleveSousItem& AArticle,
                                                 IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroEleve = IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, AIdentEleve, true, 0, false,
                                         AErreur, ANetXi->GetXi());
  AArticle.NumeroSousItem = IdentVersNumero(base != nullptr ? base->XiSousItem() : nullptr, AIdentSousItem, true, 0,
                                            false, AErreur, ANetXi->GetXi());
  AArticle.NumeroRelationElevePilier =
      IdentVersNumero(base != nullptr ? base->XiRelationElevePilierDeCompetence() : nullptr, AIdentRelation, true, 0,
                      false, AErreur, ANetXi->GetXi());
}

}  // namespace

void TNetRelationEleveSousItem::ConvertirDepuisNet(const TypeNetRelationEleveSousItem& ANet,
                                                   TypeRelationEleveSousItem& AArticle, IPtr<IResultat>& AErreur,
                                                   uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationEleveSousItemReferences(this, ANet.IdentEleve, ANet.IdentSousItem, ANet.IdentRelationElevePilier,
                                              AArticle, AErreur);
  AArticle.NumeroNiveauDAcquisition = IdentVersNumero(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                      ANet.IdentNiveauDAcquisition, false, 0, false, AErreur, GetXi());
  const auto genre = static_cast<uint8_t>(ANet.GenreIndividu);
  if (genre > tGI_ProfesseurHistorique) {
    // A byte of no known kind is not kept: the row holds nobody.
    AArticle.GenreIndividu = tGI_Administratif;
    AArticle.NumeroIndividu = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageIndividuInexistant));
    return;
  }
  AArticle.GenreIndividu = ANet.GenreIndividu;
  if (NetTableTrv_RelationEleveSousItemGenreAvecTable(AArticle.GenreIndividu)) {
    AArticle.NumeroIndividu = IdentVersNumero(NetTableTrv_RelationEleveSousItemIndividus(base, AArticle.GenreIndividu),
                                              ANet.IdentIndividu, false, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroIndividu = 0;
    if (AArticle.GenreIndividu != tGI_Administratif)
      AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
}

void TNetRelationEleveSousItem::ConvertirVersNet(const TypeRelationEleveSousItem& AArticle,
                                                 TypeNetRelationEleveSousItem& ANet, IPtr<IResultat>& AErreur, uint32_t,
                                                 uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentSousItem = NumeroVersIdent(base != nullptr ? base->XiSousItem() : nullptr, AArticle.NumeroSousItem, true, 0,
                                       false, AErreur, GetXi());
  ANet.IdentRelationElevePilier = NumeroVersIdent(base != nullptr ? base->XiRelationElevePilierDeCompetence() : nullptr,
                                                  AArticle.NumeroRelationElevePilier, true, 0, false, AErreur, GetXi());
  ANet.IdentNiveauDAcquisition = NumeroVersIdent(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                 AArticle.NumeroNiveauDAcquisition, false, 0, false, AErreur, GetXi());
  if (NetTableTrv_RelationEleveSousItemGenreAvecTable(AArticle.GenreIndividu)) {
    ANet.IdentIndividu = NumeroVersIdent(NetTableTrv_RelationEleveSousItemIndividus(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, false, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentIndividu = 0;
    if (AArticle.GenreIndividu != tGI_Administratif)
      AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
}

void TNetRelationEleveSousItemAvantTarvik::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvType::AvantLecture(AErreur);
  if (GetBaseXi() != nullptr) GetBaseXi()->InitialiserArticlesInitiaux(TXiNiveauDAcquisition::StaticClass(), false);
}

void TNetRelationEleveSousItemAvantTarvik::ConvertirDepuisNet(const TypeNetRelationEleveSousItemAvantTarvik& ANet,
                                                              TypeRelationEleveSousItem& AArticle,
                                                              IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationEleveSousItemReferences(this, ANet.IdentEleve, ANet.IdentSousItem, ANet.IdentRelationElevePilier,
                                              AArticle, AErreur);
  AArticle.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
          InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.Evaluation);
  AArticle.GenreIndividu = tGI_Administratif;
  AArticle.NumeroIndividu = 0;
}

void TNetRelationEleveSousItemAvantTarvik::ConvertirVersNet(const TypeRelationEleveSousItem&,
                                                            TypeNetRelationEleveSousItemAvantTarvik&, IPtr<IResultat>&,
                                                            uint32_t, uint8_t) {
  LeverErreurAbstraite();
}

TNetXi* TInstanciateurRelationEleveSousItem::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEleveSousItem>(),
                    {FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationEleveSousItemAvantTarvik>())});
  TNetXi* netXi = EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                              TXiRelationEleveSousItem::StaticClass(), u"RELATIONELEVESOUSITEM",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {12, 0, 0, 0}));
  // Such bases have no stored sub-item evaluations: they are built once the
  // whole base is read.
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12})) {
    TDictionnaireConvertisseurs* dictionnaire = ANetBase->GetDictionnaireConvertisseurs();
    TBaseXiTrv* base = BaseXiTrv(ANetBase);
    if (dictionnaire != nullptr && base != nullptr &&
        dictionnaire->Get(TConvertisseurRelEleveSousItemAvant12::cNom) == nullptr)
      dictionnaire->AjouterTranslateur(TConvertisseurRelEleveSousItemAvant12::cNom,
                                       new TConvertisseurRelEleveSousItemAvant12(base));
  }
  return netXi;
}
