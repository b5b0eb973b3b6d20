#include "storage/marks/NetTableTrv_RelationEleveCompetence.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetXi.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "platform/Exceptions.h"
#include "storage/common/ConvertisseurEleveCompetenceAvantVlm12.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/marks/NetTableTrv_RelationElevePilierDeCompetence.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

MK_COPIES_STOCKEES(TypeNetRelationEleveCompetence, TypeRelationEleveCompetence);

MK_DEFINIR_CLASSE(TNetRelationEleveCompetence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveCompetenceAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveCompetenceVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveCompetenceVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The table of the evaluator's genre; nil for the administration (nobody)
// and for any genre that has no evaluator table.
TXiClientServeur_* NetTableTrv_RelationEleveCompetenceIndividus(TBaseXiTrv* ABase, TypeGenreIndividu AGenre) {
  if (ABase == nullptr) return nullptr;
  switch (AGenre) {
    case tGI_Personnel: return ABase->XiPersonnel();
    case tGI_Professeur: return ABase->XiProfesseur();
    case tGI_ProfesseurHistorique: return ABase->XiProfesseurHistorique();
    default: return nullptr;
  }
}

bool NetTableTrv_RelationEleveCompetenceIndividuAdmis(TypeGenreIndividu AGenre) {
  return AGenre == tGI_Personnel || AGenre == tGI_Professeur || AGenre == tGI_ProfesseurHistorique;
}

// Pupil, competence and pillar validation: required in every format.
template <class TStocke>
void NetTableTrv_RelationEleveCompetenceReferences(TNetXi* ANetXi, const TStocke& ANet,
                                                   TypeRelationEleveCompetence& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroEleve = IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, ANet.IdentEleve, true, 0, false,
                                         AErreur, ANetXi->GetXi());
  AArticle.NumeroCompetence = IdentVersNumero(base != nullptr ? base->XiCompetence() : nullptr, ANet.IdentCompetence,
                                              true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroRelationElevePilier =
      IdentVersNumero(base != nullptr ? base->XiRelationElevePilierDeCompetence() : nullptr,
                      ANet.IdentRelationElevePilier, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.DateEvaluation = ANet.DateEvaluation;
  AArticle.Importee = ANet.Importee;
}

void NetTableTrv_RelationEleveCompetenceNiveauxPredefinis(TNetXi* ANetXi) {
  if (ANetXi->GetBaseXi() != nullptr)
    ANetXi->GetBaseXi()->InitialiserArticlesInitiaux(TXiNiveauDAcquisition::StaticClass(), false);
}

// The pillar of the competence's element; 0 when either is missing.
uint32_t NetTableTrv_RelationEleveCompetencePilier(TBaseXiTrv* ABase, uint32_t ANumeroCompetence) {
  if (ABase == nullptr || ABase->XiCompetence() == nullptr || ABase->XiElementPilierDeCompetence() == nullptr) return 0;
  TypeCompetence competence;
  TypeElementPilierDeCompetence element;
  if (ANumeroCompetence == 0 || !ABase->XiCompetence()->TryLireArticle(ANumeroCompetence, competence) ||
      competence.NumeroElementPilierDeCompetence == 0 ||
      !ABase->XiElementPilierDeCompetence()->TryLireArticle(competence.NumeroElementPilierDeCompetence, element))
    return 0;
  return element.NumeroPilierDeCompetence;
}

// The validation of the oldest records, which named none: the pupil's
// validation of the competence's pillar.
uint32_t NetTableTrv_RelationEleveCompetenceValidationAvant11(TBaseXiTrv* ABase, uint32_t ANumeroEleve,
                                                              uint32_t ANumeroCompetence) {
  const uint32_t pilier = NetTableTrv_RelationEleveCompetencePilier(ABase, ANumeroCompetence);
  if (pilier == 0 || ANumeroEleve == 0 || ABase->XiRelationElevePilierDeCompetence() == nullptr) return 0;
  if (ABase->XiPilierDeCompetence() != nullptr && pilier == ABase->XiPilierDeCompetence()->GetPilierLVE())
    return NetTableTrv_RelationElevePilierDeCompetence::ValidationLVEDEleve(ANumeroEleve);
  const TypeListeCardinal validations =
      ABase->XiRelationElevePilierDeCompetence()->NumerosRelationsDElevePilier(ANumeroEleve, pilier);
  return validations.Count() > 0 ? validations.Element(0) : 0;
}

// What both formats below 12 share once the validation is known: the
// period, the level, the collection of the level, the duplicate check.
void NetTableTrv_RelationEleveCompetenceFinAvant12(TNetXiTrv* ANetXi, uint32_t AIdentPeriode,
                                                   TypeEvaluationCompetenceAvantTarvik AEvaluation,
                                                   TypeRelationEleveCompetence& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  const uint32_t periode = IdentVersNumero(base != nullptr ? base->XiPeriodeNotation() : nullptr, AIdentPeriode, false,
                                           0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(base,
                                                                                                          AEvaluation);
  AArticle.GenreIndividu = tGI_Administratif;
  AArticle.NumeroIndividu = 0;
  // A record with errors is inserted as it is, outside the merge.
  if (AErreur) return;
  if (auto* convertisseur = dynamic_cast<TConvertisseurEleveCompetenceAvantVlm12*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, TConvertisseurEleveCompetenceAvantVlm12::cNom)))
    convertisseur->AjouterEvaluation(AArticle.NumeroEleve, AArticle.NumeroCompetence, AArticle.NumeroNiveauDAcquisition,
                                     periode, AArticle.NumeroRelationElevePilier);
  auto* evaluations = dynamic_cast<TXiRelationEleveCompetence_Base*>(ANetXi->GetXi());
  if (evaluations != nullptr && evaluations->NumeroRelation(AArticle.NumeroEleve, AArticle.NumeroCompetence,
                                                            AArticle.NumeroRelationElevePilier) != 0)
    throw EExceptionDeserialisationArticle(
        NouvelleErreur(LoadResString(rsStockageDoublonRelationEleveCompetenceAvantV12)));
}

}  // namespace

void TNetRelationEleveCompetence::ConvertirDepuisNet(const TypeNetRelationEleveCompetence& ANet,
                                                     TypeRelationEleveCompetence& AArticle, IPtr<IResultat>& AErreur,
                                                     uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  NetTableTrv_RelationEleveCompetenceReferences(this, ANet, AArticle, AErreur);
  AArticle.NumeroNiveauDAcquisition = IdentVersNumero(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                      ANet.IdentNiveauDAcquisition, false, 0, false, AErreur, GetXi());
  AArticle.GenreIndividu = static_cast<TypeGenreIndividu>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.GenreIndividu), tGI_ProfesseurHistorique + 1, u"GenreIndividu"));
  // The stored byte decides: an unknown one was reported above and must not
  // pass for the administration.
  const auto genreStocke = static_cast<uint8_t>(ANet.GenreIndividu);
  if (genreStocke == tGI_Administratif) {
    AArticle.NumeroIndividu = 0;
  } else if (genreStocke <= tGI_ProfesseurHistorique &&
             NetTableTrv_RelationEleveCompetenceIndividuAdmis(AArticle.GenreIndividu)) {
    AArticle.NumeroIndividu =
        IdentVersNumero(NetTableTrv_RelationEleveCompetenceIndividus(base, AArticle.GenreIndividu), ANet.IdentIndividu,
                        true, 0, false, AErreur, GetXi());
  } else {
    AArticle.NumeroIndividu = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
}

void TNetRelationEleveCompetence::ConvertirVersNet(const TypeRelationEleveCompetence& AArticle,
                                                   TypeNetRelationEleveCompetence& ANet, IPtr<IResultat>& AErreur,
                                                   uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentCompetence = NumeroVersIdent(base != nullptr ? base->XiCompetence() : nullptr, AArticle.NumeroCompetence,
                                         true, 0, false, AErreur, GetXi());
  ANet.IdentRelationElevePilier = NumeroVersIdent(base != nullptr ? base->XiRelationElevePilierDeCompetence() : nullptr,
                                                  AArticle.NumeroRelationElevePilier, true, 0, false, AErreur, GetXi());
  ANet.IdentNiveauDAcquisition = NumeroVersIdent(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                 AArticle.NumeroNiveauDAcquisition, false, 0, false, AErreur, GetXi());
  if (AArticle.GenreIndividu == tGI_Administratif) {
    ANet.IdentIndividu = 0;
  } else if (NetTableTrv_RelationEleveCompetenceIndividuAdmis(AArticle.GenreIndividu)) {
    ANet.IdentIndividu = NumeroVersIdent(NetTableTrv_RelationEleveCompetenceIndividus(base, AArticle.GenreIndividu),
                                         AArticle.NumeroIndividu, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentIndividu = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageIndividuInexistant));
  }
}

void TNetRelationEleveCompetenceAvantTarvik::ConvertirDepuisNet(const TypeNetRelationEleveCompetenceAvantTarvik& ANet,
                                                                TypeRelationEleveCompetence& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationEleveCompetenceReferences(this, ANet, AArticle, AErreur);
  AArticle.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourItem(
          InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANet.Evaluation);
  AArticle.GenreIndividu = tGI_Administratif;
  AArticle.NumeroIndividu = 0;
}

void TNetRelationEleveCompetenceAvantTarvik::ConvertirVersNet(const TypeRelationEleveCompetence&,
                                                              TypeNetRelationEleveCompetenceAvantTarvik&,
                                                              IPtr<IResultat>&, uint32_t, uint8_t) {
  // The program writes only the current record.
  LeverErreurAbstraite();
}

void TNetRelationEleveCompetenceAvantTarvik::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvType::AvantLecture(AErreur);
  NetTableTrv_RelationEleveCompetenceNiveauxPredefinis(this);
}

void TNetRelationEleveCompetenceVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetRelationEleveCompetenceVLMAvant12_0_0& ANet, TypeRelationEleveCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.Ident = ANet.Ident;
  AArticle.DateEvaluation = ANet.DateEvaluation;
  AArticle.Importee = ANet.Importee;
  AArticle.NumeroEleve =
      IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, ANet.IdentEleve, true, 0, false, AErreur, GetXi());
  AArticle.NumeroCompetence = IdentVersNumero(base != nullptr ? base->XiCompetence() : nullptr, ANet.IdentCompetence,
                                              true, 0, false, AErreur, GetXi());
  // A validation merged into another while the validations were read is
  // found under the one that holds it.
  const uint32_t identValidation = ConvertisseursNetXiTrv::Translater(
      this, NetTableTrv_RelationElevePilierDeCompetence::cTranslateurRelationsElevePilier,
      ANet.IdentRelationElevePilier);
  AArticle.NumeroRelationElevePilier =
      IdentVersNumero(base != nullptr ? base->XiRelationElevePilierDeCompetence() : nullptr, identValidation, true, 0,
                      false, AErreur, GetXi());
  NetTableTrv_RelationEleveCompetenceFinAvant12(this, ANet.IdentPeriode, ANet.Evaluation, AArticle, AErreur);
}

void TNetRelationEleveCompetenceVLMAvant12_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_RelationEleveCompetenceNiveauxPredefinis(this);
}

void TNetRelationEleveCompetenceVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationEleveCompetenceVLMAvant11_0_0& ANet, TypeRelationEleveCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.Ident = ANet.Ident;
  AArticle.DateEvaluation = ANet.DateEvaluation;
  AArticle.Importee = false;
  AArticle.NumeroEleve =
      IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, ANet.IdentEleve, true, 0, false, AErreur, GetXi());
  AArticle.NumeroCompetence = IdentVersNumero(base != nullptr ? base->XiCompetence() : nullptr, ANet.IdentCompetence,
                                              true, 0, false, AErreur, GetXi());
  AArticle.NumeroRelationElevePilier =
      NetTableTrv_RelationEleveCompetenceValidationAvant11(base, AArticle.NumeroEleve, AArticle.NumeroCompetence);
  NetTableTrv_RelationEleveCompetenceFinAvant12(this, ANet.IdentPeriode, ANet.Evaluation, AArticle, AErreur);
}

void TNetRelationEleveCompetenceVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
  NetTableTrv_RelationEleveCompetenceNiveauxPredefinis(this);
}

TNetXi* TInstanciateurRelationEleveCompetence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEleveCompetence>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationEleveCompetenceVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationEleveCompetenceVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationEleveCompetenceAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiRelationEleveCompetence::StaticClass(), u"RELATIONELEVECOMPETENCE",
                              u".REC", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
  if (netXi != nullptr && Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}) &&
      ConvertisseursNetXiTrv::Dictionnaire(netXi) != nullptr)
    ConvertisseursNetXiTrv::AjouterTranslateur(netXi, TConvertisseurEleveCompetenceAvantVlm12::cNom,
                                               new TConvertisseurEleveCompetenceAvantVlm12(BaseXiTrv(ANetBase)));
  return netXi;
}
