#include "storage/marks/NetTableTrv_RelationElevePilierDeCompetence.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "foundation/MappingCardinalCardinal.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_CompetenceEleve.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_RelationElevePilierDeCompetence.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/structure/NetTableTrv_PilierDeCompetence.h"
#include "storage/common/NetTableTrv_TexteVlmAvant1200.h"
#include "storage/common/TraductionReferences.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"

MK_COPIES_STOCKEES(TypeNetRelationElevePilierDeCompetence, TypeRelationElevePilierDeCompetence);

MK_DEFINIR_CLASSE(TNetRelationElevePilierDeCompetence, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationElevePilierDeCompetenceAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationElevePilierDeCompetenceVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationElevePilierDeCompetenceVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The references every format holds, the level excepted.
template <class TStocke>
void NetTableTrv_RelationElevePilierReferencesDepuisNet(TNetXi* ANetXi, const TStocke& ANet,
                                                        TypeRelationElevePilierDeCompetence& AArticle,
                                                        IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroEleve = IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, ANet.IdentEleve, true, 0, false,
                                         AErreur, proprietaire);
  AArticle.NumeroPilierDeCompetence =
      IdentVersNumero(base != nullptr ? base->XiPilierDeCompetence() : nullptr, ANet.IdentPilierDeCompetence, true, 0,
                      false, AErreur, proprietaire);
  AArticle.NumeroPalier = IdentVersNumero(base != nullptr ? base->XiPalier() : nullptr, ANet.IdentPalier, true, 0,
                                          false, AErreur, proprietaire);
  AArticle.NumeroService = IdentVersNumero(base != nullptr ? base->XiService() : nullptr, ANet.IdentService, false, 0,
                                           false, AErreur, proprietaire);
  AArticle.Observation = ANet.Observation;
  AArticle.Date = ANet.Date;
}

// The built-in acquisition levels must exist before the first old kind is
// converted.
void NetTableTrv_RelationElevePilierNiveauxPredefinis(TNetXi* ANetXi) {
  if (ANetXi->GetBaseXi() != nullptr)
    ANetXi->GetBaseXi()->InitialiserArticlesInitiaux(TXiNiveauDAcquisition::StaticClass(), false);
}

// The pupils' language validations left by the oldest format. Program-wide
// state of the unit, on the main thread only.
MappingCardinalCardinal& NetTableTrv_RelationElevePilierValidationsLVE() {
  static MappingCardinalCardinal validations;
  static const bool initialisee = (validations.Initialiser(false), true);
  (void)initialisee;
  return validations;
}

// The validation service, nil when the base offers none: every use of it
// while an old base is read swallows its failures.
IPtr<IServiceRelationElevePilierDeCompetence> NetTableTrv_RelationElevePilierService(TBaseXiTrv* ABase) {
  IPtr<IServiceRelationElevePilierDeCompetence> service;
  try {
    if (ABase != nullptr)
      ServiceTrv_RelationElevePilierDeCompetence::ServiceRelationElevePilierDeCompetence(ABase->Services(), service);
  } catch (const Exception&) {
    service.reset();
  }
  return service;
}

void NetTableTrv_RelationElevePilierModifierNiveau(TBaseXiTrv* ABase, uint32_t AValidation, uint32_t ANiveau) {
  try {
    IPtr<IServiceRelationElevePilierDeCompetence> service = NetTableTrv_RelationElevePilierService(ABase);
    if (service) service->ModifierNiveauDAcquisition(AValidation, ANiveau);
  } catch (const Exception&) {
    // The merged validation keeps its level: the read goes on.
  }
}

void NetTableTrv_RelationElevePilierModifierService(TBaseXiTrv* ABase, uint32_t AValidation, uint32_t AService) {
  try {
    IPtr<IServiceRelationElevePilierDeCompetence> service = NetTableTrv_RelationElevePilierService(ABase);
    if (service) service->ModifierService(AValidation, AService);
  } catch (const Exception&) {
    // The validation keeps its service: the read goes on.
  }
}

void NetTableTrv_RelationElevePilierCreer(TBaseXiTrv* ABase, uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                          uint32_t AService) {
  try {
    IPtr<IServiceRelationElevePilierDeCompetence> service = NetTableTrv_RelationElevePilierService(ABase);
    uint32_t numero = 0;
    if (service) service->Creer(AEleve, APilier, APalier, AService, numero);
  } catch (const Exception&) {
    // The validation stays missing: the read goes on.
  }
}

// The two formats of the grades bases below 12, once their record is read
// into plain values.
void NetTableTrv_RelationElevePilierDepuisVlmAvant12(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentEleve,
                                                     uint32_t AIdentPilier, uint32_t AIdentService,
                                                     TypeEvaluationCompetenceAvantTarvik AEvaluation,
                                                     uint32_t AIdentObservation,
                                                     TypeRelationElevePilierDeCompetence& AArticle,
                                                     IPtr<IResultat>& AErreur) {
  using namespace ConvertisseursNetXiTrv;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  TNouvelleClePilPal cle;
  if (auto* piliers = dynamic_cast<TConvertisseurPilier*>(
          Convertisseur(ANetXi, NetTableTrv_PilierDeCompetence::cConvertisseurPiliers)))
    if (!piliers->GetNouvelleCle(AIdentPilier, cle)) cle = TNouvelleClePilPal{};
  AArticle.Ident = AIdent;
  AArticle.NumeroEleve =
      IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, AIdentEleve, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroPilierDeCompetence = IdentVersNumero(base != nullptr ? base->XiPilierDeCompetence() : nullptr,
                                                      cle.IdentPilier, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroPalier = IdentVersNumero(base != nullptr ? base->XiPalier() : nullptr, cle.IdentPalier, true, 0, false,
                                          AErreur, proprietaire);
  AArticle.NumeroService = IdentVersNumero(base != nullptr ? base->XiService() : nullptr, AIdentService, false, 0,
                                           false, AErreur, proprietaire);
  TNetTexteVlmAvant1200::TexteDIdent(base, AIdentObservation, AArticle.Observation, proprietaire);
  AArticle.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(
          base, AEvaluation);
  const bool acquis = base != nullptr && base->XiNiveauDAcquisition() != nullptr &&
                      base->XiNiveauDAcquisition()->EstAcquis(AArticle.NumeroNiveauDAcquisition);
  AArticle.Date =
      acquis && base->ParametresAnnee() != nullptr
          ? base->ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue)
          : 0.0;
  auto* validations = dynamic_cast<TXiRelationElevePilierDeCompetence_Base*>(proprietaire);
  const uint32_t existante = validations != nullptr
                                 ? validations->NumeroRelation(AArticle.NumeroEleve, AArticle.NumeroPilierDeCompetence,
                                                               AArticle.NumeroPalier, AArticle.NumeroService)
                                 : 0;
  if (existante == 0) {
    AjouterTranslation(ANetXi, NetTableTrv_RelationElevePilierDeCompetence::cTranslateurRelationsElevePilier, AIdent,
                       AIdent);
    return;
  }
  // The old base held this validation twice: the first one read stands for
  // both.
  if (acquis) NetTableTrv_RelationElevePilierModifierNiveau(base, existante, AArticle.NumeroNiveauDAcquisition);
  AjouterTranslation(ANetXi, NetTableTrv_RelationElevePilierDeCompetence::cTranslateurRelationsElevePilier, AIdent,
                     validations->GetIdentDeNumero(existante));
  AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
}

}  // namespace

void TNetRelationElevePilierDeCompetence::ConvertirDepuisNet(const TypeNetRelationElevePilierDeCompetence& ANet,
                                                             TypeRelationElevePilierDeCompetence& AArticle,
                                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationElevePilierReferencesDepuisNet(this, ANet, AArticle, AErreur);
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.NumeroNiveauDAcquisition = IdentVersNumero(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                      ANet.IdentNiveauDAcquisition, false, 0, false, AErreur, GetXi());
}

void TNetRelationElevePilierDeCompetence::ConvertirVersNet(const TypeRelationElevePilierDeCompetence& AArticle,
                                                           TypeNetRelationElevePilierDeCompetence& ANet,
                                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentPilierDeCompetence = NumeroVersIdent(base != nullptr ? base->XiPilierDeCompetence() : nullptr,
                                                 AArticle.NumeroPilierDeCompetence, true, 0, false, AErreur, GetXi());
  ANet.IdentPalier = NumeroVersIdent(base != nullptr ? base->XiPalier() : nullptr, AArticle.NumeroPalier, true, 0,
                                     false, AErreur, GetXi());
  ANet.IdentService = NumeroVersIdent(base != nullptr ? base->XiService() : nullptr, AArticle.NumeroService, false, 0,
                                      false, AErreur, GetXi());
  ANet.IdentNiveauDAcquisition = NumeroVersIdent(base != nullptr ? base->XiNiveauDAcquisition() : nullptr,
                                                 AArticle.NumeroNiveauDAcquisition, false, 0, false, AErreur, GetXi());
}

void TNetRelationElevePilierDeCompetenceAvantTarvik::ConvertirDepuisNet(
    const TypeNetRelationElevePilierDeCompetenceAvantTarvik& ANet, TypeRelationElevePilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationElevePilierReferencesDepuisNet(this, ANet, AArticle, AErreur);
  AArticle.NumeroNiveauDAcquisition =
      TConvertisseurTypeEvaluationCompetenceAvantTarvik::NumeroNiveauDAcquisitionDeTypeEvaluationPourCompetence(
          InstanciateurNetXiTrv::BaseXiTrvDeTable(this),
          static_cast<TypeEvaluationCompetenceAvantTarvik>(ANet.Evaluation & 0xFFu));
}

void TNetRelationElevePilierDeCompetenceAvantTarvik::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetRelationElevePilierDeCompetence_Base::AvantLecture(AErreur);
  NetTableTrv_RelationElevePilierNiveauxPredefinis(this);
}

void TNetRelationElevePilierDeCompetenceVLMAvant12_0_0::ConvertirDepuisNet(
    const TypeNetRelationElevePilierDeCompetenceVLMAvant12_0_0& ANet, TypeRelationElevePilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationElevePilierDepuisVlmAvant12(this, ANet.Ident, ANet.IdentEleve, ANet.IdentPilierDeCompetence,
                                                  ANet.IdentService, ANet.Evaluation, ANet.IdentObservation, AArticle,
                                                  AErreur);
}

void TNetRelationElevePilierDeCompetenceVLMAvant12_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetRelationElevePilierDeCompetence_Base::AvantLecture(AErreur);
  NetTableTrv_RelationElevePilierNiveauxPredefinis(this);
}

void TNetRelationElevePilierDeCompetenceVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetRelationElevePilierDeCompetenceVLMAvant11_0_0& ANet, TypeRelationElevePilierDeCompetence& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationElevePilierDepuisVlmAvant12(this, ANet.Ident, ANet.IdentEleve, ANet.IdentPilierDeCompetence,
                                                  ANet.IdentService, ANet.Evaluation, ANet.IdentObservation, AArticle,
                                                  AErreur);
}

void TNetRelationElevePilierDeCompetenceVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  TNetRelationElevePilierDeCompetence_Base::AvantLecture(AErreur);
  NetTableTrv_RelationElevePilierNiveauxPredefinis(this);
}

void TNetRelationElevePilierDeCompetenceVLMAvant11_0_0::ApresLecture(IPtr<IResultat>& AErreur) {
  TNetRelationElevePilierDeCompetence_Base::ApresLecture(AErreur);
  TNetBase* netBase = GetNetBase();
  if (netBase == nullptr) return;
  const TypeVersion versionLue = netBase->GetVersionFichierLu();
  if (versionLue.Numeros.Length() == 0 || versionLue.Numeros[0] != 10 ||
      !netBase->EstOperationEnCours(onb_ConversionDonnees))
    return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  if (base == nullptr || base->XiRelationElevePilierDeCompetence() == nullptr ||
      base->XiPilierDeCompetence() == nullptr || base->XiPalier() == nullptr)
    return;
  TXiRelationElevePilierDeCompetence* validations = base->XiRelationElevePilierDeCompetence();
  const uint32_t langues = base->XiPilierDeCompetence()->GetPilierLVE();
  const uint32_t p3 = base->XiPalier()->NumeroPalierP3();
  if (langues == 0) return;
  // The oldest bases validated the languages once per pupil: each language
  // service the pupil is evaluated in now needs its own validation at P3.
  auto servicesEvalues = [&](uint32_t AEleve) {
    TypeListeCardinal services;
    if (base->RequetesCompetenceEleve() != nullptr)
      base->RequetesCompetenceEleve()->ServicesEvaluesDEleve(langues, AEleve, services);
    return services;
  };
  const TypeEnsembleCardinal eleves = validations->NumerosElevesDePilier(langues);
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    const TypeListeCardinal siennes = validations->NumerosRelationsDElevePilier(eleve, langues);
    if (siennes.Count() > 0) NetTableTrv_RelationElevePilierValidationsLVE().Associer(eleve, siennes.Element(0));
    const TypeListeCardinal services = servicesEvalues(eleve);
    for (int32_t j = 0; j < services.Count(); ++j) {
      const uint32_t service = services.Element(j);
      if (validations->NumeroRelation(eleve, langues, p3, service) != 0) continue;
      const uint32_t sansService = validations->NumeroRelation(eleve, langues, p3, 0);
      if (sansService != 0)
        NetTableTrv_RelationElevePilierModifierService(base, sansService, service);
      else
        NetTableTrv_RelationElevePilierCreer(base, eleve, langues, p3, service);
    }
  }
  if (base->XiRelationClassePilierDeCompetence() == nullptr || base->RequetesEleve() == nullptr) return;
  const TypeListeCardinal classes = base->XiRelationClassePilierDeCompetence()->NumerosClassesDePilier(langues);
  for (int32_t i = 0; i < classes.Count(); ++i) {
    TypeEnsembleCardinal elevesDeClasse;
    base->RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(classes.Element(i), elevesDeClasse);
    for (int32_t j = 0; j < elevesDeClasse.Count(); ++j) {
      const uint32_t eleve = elevesDeClasse.Element(j);
      const TypeListeCardinal services = servicesEvalues(eleve);
      for (int32_t k = 0; k < services.Count(); ++k) {
        const uint32_t service = services.Element(k);
        if (validations->NumeroRelation(eleve, langues, p3, service) == 0)
          NetTableTrv_RelationElevePilierCreer(base, eleve, langues, p3, service);
      }
    }
  }
}

namespace NetTableTrv_RelationElevePilierDeCompetence {

uint32_t ValidationLVEDEleve(uint32_t ANumeroEleve) {
  return NetTableTrv_RelationElevePilierValidationsLVE().Valeur(ANumeroEleve);
}

}  // namespace NetTableTrv_RelationElevePilierDeCompetence

TNetXi* TInstanciateurRelationElevePilierDeCompetence::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationElevePilierDeCompetence>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationElevePilierDeCompetenceVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationElevePilierDeCompetenceVLMAvant12_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationElevePilierDeCompetenceAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiRelationElevePilierDeCompetence::StaticClass(),
                              u"RELATIONELEVEPILIERDECOMPETENCE", u".REI",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    ConvertisseursNetXiTrv::AjouterTranslateurCardinal(
        netXi, NetTableTrv_RelationElevePilierDeCompetence::cTranslateurRelationsElevePilier);
  NetTableTrv_RelationElevePilierValidationsLVE().Vider();
  return netXi;
}
