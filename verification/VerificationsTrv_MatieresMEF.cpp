#include "verification/VerificationsTrv_MatieresMEF.h"

#include "base/BaseXiTrv.h"
#include "foundation/Duree.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Matiere.h"
#include "queries/Requetes_RelationMatiereMEF.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationRelationsMatiereMEF.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/Type_GenreDureePrev.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"
#include "verification/VerificationsTrv_Evaluations.h"

MK_DEFINIR_CLASSE(TVerificateurParenteRelationMatiereMEF, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDureesRelationMatiereMEF, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceRelationStructureMatiereMEF, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurNiveauRelationNiveauMetaMatiere, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurLiaisonServiceDeRelationProfMetaMatiere, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceDesRelations, TVerificationArticleTrvCorrectionSuppression, nullptr)

namespace {

IPtr<IErreur> CompteMEFNumero(const TResourceString& ATexte, uint32_t ANumero) {
  return ErreurVerification(LoadResString(ATexte) + IntToStr(static_cast<int64_t>(ANumero)));
}

// The services of the verified base's list: a refusal (or a missing
// service) is an answer, shown by the next test, never the end of the
// verification.
bool AppelRelationMatiereMEF(TBaseXi* ABaseXi, const std::function<void(IServiceRelationMatiereMEF&)>& AAppel) {
  return AppelReussi([&] {
    IPtr<IServiceRelationMatiereMEF> service;
    ServiceTrv_RelationMatiereMEF::ServiceRelationMatiereMEF(ABaseXi->Services(), service);
    AAppel(*service);
  });
}

bool SupprimerPaireMEF(TBaseXi* ABaseXi, uint32_t APaire) {
  return AppelReussi([&] {
    IPtr<IServiceRelationRelationsMatiereMEF> service;
    ServiceTrv_RelationRelationsMatiereMEF::ServiceRelationRelationsMatiereMEF(ABaseXi->Services(), service);
    service->Supprimer(APaire);
  });
}

// The later pass of a two-step check: the relation goes with what hangs on
// it, through its service.
void SupprimerRelationMEF(TBaseXi* ABaseXi, uint32_t ARelation, IOptionsVerification* AOptions,
                          IPtr<IErreur>& AErreur) {
  AOptions->SetArret(true);
  const bool supprimee =
      AppelRelationMatiereMEF(ABaseXi, [&](IServiceRelationMatiereMEF& AService) { AService.Supprimer(ARelation); });
  AErreur = ErreurVerification(Format(
      LoadResString(supprimee ? rsVerifMEFSuppressionRelation : rsVerifMEFSuppressionRelationImpossible), {ARelation}));
}

// The relations' two-step corrections on any pass but the first: the
// relation goes, and True says the correction is over.
bool SupprimerRelationMEFSiPassageSuivant(TBaseXi* ABaseXi, uint32_t ARelation, IOptionsVerification* AOptions,
                                          IPtr<IErreur>& AErreur) {
  if (PremiereCorrectionArticle(AOptions)) return false;
  SupprimerRelationMEF(ABaseXi, ARelation, AOptions, AErreur);
  return true;
}

// The first correction done: its account, and the article is tested again.
void CompteEtRetesterMEF(const TResourceString& ATexte, uint32_t ANumero, IOptionsVerification* AOptions,
                         IPtr<IErreur>& AErreur) {
  AErreur = CompteMEFNumero(ATexte, ANumero);
  RetesterArticle(AOptions);
}

void SupprimerPaireAvecCompteMEF(TBaseXi* ABaseXi, uint32_t APaire, IOptionsVerification* AOptions,
                                 IPtr<IErreur>& AErreur) {
  AOptions->SetArret(true);
  const bool supprimee = SupprimerPaireMEF(ABaseXi, APaire);
  AErreur = ErreurVerification(
      Format(LoadResString(supprimee ? rsVerifMEFSuppressionPaire : rsVerifMEFSuppressionPaireImpossible), {APaire}));
}

// A weekly duration is sound from 0 (included) to 3 days (excluded), with
// the durations' tolerance; the null duration is not.
bool EstDureeSaineMEF(const TypeDuree& ADuree) {
  static const TypeDuree limite = TypeDuree::DepuisUnites(3, 1);
  return TypeDuree::ComparerAReel(ADuree, 0) >= 0 && TypeDuree::Comparer(ADuree, limite) < 0;
}

// The six durations of a relation and the service operation that sets each.
struct TDureeMEF {
  TypeDuree TypeRelationMatiereMEF::*Champ;
  void (IServiceRelationMatiereMEF::*Modifier)(uint32_t, const TypeDuree&);
};
const TDureeMEF cDureesMEF[] = {
    {&TypeRelationMatiereMEF::DureeMinimum, &IServiceRelationMatiereMEF::ModifierDureeMinimum},
    {&TypeRelationMatiereMEF::DureeMaximum, &IServiceRelationMatiereMEF::ModifierDureeMaximum},
    {&TypeRelationMatiereMEF::DureeDedoublee, &IServiceRelationMatiereMEF::ModifierDureeDedoublee},
    {&TypeRelationMatiereMEF::DureeClasseEtablissement, &IServiceRelationMatiereMEF::ModifierDureeClasseEtablissement},
    {&TypeRelationMatiereMEF::DureeDedoubleeEtablissement,
     &IServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement},
    {&TypeRelationMatiereMEF::DureeReduiteEtablissement,
     &IServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement},
};

}  // namespace

// ---- Mother or daughter

void TVerificateurParenteRelationMatiereMEF::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationMatiereMEF relation;
  if (!base->XiRelationMatiereMEF()->TryLireArticle(ANumeroArticle, relation)) return;
  if (relation.NumeroRelationMere == ANumeroArticle) return;
  TXiRelationRelationsMatiereMEF* paires = base->XiRelationRelationsMatiereMEF();
  if (paires->NombreRelationsFilles(ANumeroArticle) > 0)
    AErreur = CompteMEFNumero(rsVerifMEFFillesNonMere, ANumeroArticle);
  else if (!paires->ArticleExiste(paires->NumeroRelationDeFille(ANumeroArticle)))
    AErreur = CompteMEFNumero(rsVerifMEFNiMereNiFille, ANumeroArticle);
}

void TVerificateurParenteRelationMatiereMEF::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (SupprimerRelationMEFSiPassageSuivant(FBaseXi, ANumeroArticle, AOptions, AErreur)) return;
  AppelRelationMatiereMEF(FBaseXi, [&](IServiceRelationMatiereMEF& AService) {
    AService.ModifierRelationMere(ANumeroArticle, ANumeroArticle);
  });
  TXiRelationRelationsMatiereMEF* paires = GetBaseXiTrv()->XiRelationRelationsMatiereMEF();
  const uint32_t paire = paires->NumeroRelationDeFille(ANumeroArticle);
  if (paires->ArticleExiste(paire)) SupprimerPaireMEF(FBaseXi, paire);
  CompteEtRetesterMEF(rsVerifMEFCorrectionMere, ANumeroArticle, AOptions, AErreur);
}

// ---- Durations

void TVerificateurDureesRelationMatiereMEF::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                   IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationMatiereMEF relation;
  if (!GetBaseXiTrv()->XiRelationMatiereMEF()->TryLireArticle(ANumeroArticle, relation)) return;
  for (const TDureeMEF& duree : cDureesMEF)
    if (!EstDureeSaineMEF(relation.*duree.Champ)) {
      AErreur = CompteMEFNumero(rsVerifMEFDureeSuspecte, ANumeroArticle);
      return;
    }
}

void TVerificateurDureesRelationMatiereMEF::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationMatiereMEF relation;
  if (!PremiereCorrectionArticle(AOptions) ||
      !GetBaseXiTrv()->XiRelationMatiereMEF()->TryLireArticle(ANumeroArticle, relation)) {
    SupprimerRelationMEF(FBaseXi, ANumeroArticle, AOptions, AErreur);
    return;
  }
  // Only the unsound durations change; each refusal shows in the next test.
  for (const TDureeMEF& duree : cDureesMEF)
    if (!EstDureeSaineMEF(relation.*duree.Champ))
      AppelRelationMatiereMEF(FBaseXi, [&](IServiceRelationMatiereMEF& AService) {
        (AService.*duree.Modifier)(ANumeroArticle, TypeDuree::DepuisReel(0));
      });
  CompteEtRetesterMEF(rsVerifMEFCorrectionDuree, ANumeroArticle, AOptions, AErreur);
}

// ---- Forecast structures

void TVerificateurCoherenceRelationStructureMatiereMEF::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (!base->XiRelationMatiereMEF()->ArticleExiste(ANumeroArticle)) return;
  FLiens = base->XiRelationStructureMatiereMEF()->NumerosRelationsDeRelationMatiereMEF(ANumeroArticle).VersTableau();
  const bool feuille = base->RequetesRelationMatiereMEF()->RelationDoitAvoirStructure(ANumeroArticle);
  FLiensEnTrop = !feuille && FLiens.Length() > 0;
  if (FLiensEnTrop)
    AErreur = CompteMEFNumero(rsVerifMEFAvecStructures, ANumeroArticle);
  else if (feuille && FLiens.Length() == 0)
    AErreur = CompteMEFNumero(rsVerifMEFSansStructures, ANumeroArticle);
}

void TVerificateurCoherenceRelationStructureMatiereMEF::Corriger(uint32_t ANumeroArticle,
                                                                 IOptionsVerification* AOptions,
                                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (SupprimerRelationMEFSiPassageSuivant(FBaseXi, ANumeroArticle, AOptions, AErreur)) return;
  if (FLiensEnTrop) {
    AppelReussi([&] {
      IPtr<IServiceRelationStructureMatiereMEF> service;
      ServiceTrv_RelationStructureMatiereMEF::ServiceRelationStructureMatiereMEF(FBaseXi->Services(), service);
      service->DetacherStructuresTableau(FLiens, OOT_ContinuerSiErreur);
    });
    AErreur = CompteMEFNumero(rsVerifMEFCorrectionDetachement, ANumeroArticle);
  } else {
    AppelRelationMatiereMEF(FBaseXi, [&](IServiceRelationMatiereMEF& AService) {
      AService.CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroArticle,
                                                              TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
    });
    AErreur = CompteMEFNumero(rsVerifMEFCorrectionCreationStructures, ANumeroArticle);
  }
  RetesterArticle(AOptions);
}

// ---- Forecast services

void TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                         IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (!base->XiRelationMatiereMEF()->ArticleExiste(ANumeroArticle)) return;
  FServicesPrev = base->XiRelationServicePrevisionnelMatiereMEF()
                      ->NumerosServicesDeRelationMatiereMEF(ANumeroArticle)
                      .VersTableau();
  if (FServicesPrev.Length() > 0 && !base->XiRelationRelationsMatiereMEF()->EstRelationActiveSansFille(ANumeroArticle))
    AErreur = CompteMEFNumero(rsVerifMEFAvecServicesPrev, ANumeroArticle);
}

void TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF::Corriger(uint32_t ANumeroArticle,
                                                                           IOptionsVerification* AOptions,
                                                                           IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (SupprimerRelationMEFSiPassageSuivant(FBaseXi, ANumeroArticle, AOptions, AErreur)) return;
  AppelReussi([&] {
    IPtr<IServiceServicePrevisionnel> service;
    ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel(FBaseXi->Services(), service);
    service->SupprimerTableau(FServicesPrev, OOT_ContinuerSiErreur);
  });
  CompteEtRetesterMEF(rsVerifMEFCorrectionServicesPrev, ANumeroArticle, AOptions, AErreur);
}

void TVerificateurRelationMatiereMEF::VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013(
    TBaseXi* ABaseXi, IPtr<IErreur>& AErreurMere) {
  TBaseXiTrv* base = TranstyperObjet<TBaseXiTrv>(ABaseXi);
  TVerificateurTable::CorrigerUnitaire(base, base->XiRelationMatiereMEF(), u"TVerificateurRelationMatiereMEF", nullptr,
                                       AErreurMere,
                                       {new TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF()});
}

// ---- Mother-daughter rows

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Tester(uint32_t ANumeroArticle,
                                                                               IOptionsVerification*,
                                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationRelationsMatiereMEF paire;
  if (!base->XiRelationRelationsMatiereMEF()->TryLireArticle(ANumeroArticle, paire)) return;
  TXiRelationMatiereMEF* relations = base->XiRelationMatiereMEF();
  TypeRelationMatiereMEF fille;
  if (!relations->ArticleExiste(paire.NumeroRelationMere) ||
      (relations->TryLireArticle(paire.NumeroRelationFille, fille) &&
       fille.NumeroRelationMere != paire.NumeroRelationMere))
    AErreur = CompteMEFNumero(rsVerifMEFMereDePaire, ANumeroArticle);
}

void TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique::Corriger(uint32_t ANumeroArticle,
                                                                                 IOptionsVerification* AOptions,
                                                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationRelationsMatiereMEF paire;
  TypeRelationMatiereMEF fille;
  if (PremiereCorrectionArticle(AOptions) &&
      base->XiRelationRelationsMatiereMEF()->TryLireArticle(ANumeroArticle, paire) &&
      !base->XiRelationMatiereMEF()->ArticleExiste(paire.NumeroRelationMere) &&
      base->XiRelationMatiereMEF()->TryLireArticle(paire.NumeroRelationFille, fille)) {
    // The daughter's own mother, read before the row goes.
    const uint32_t mere = fille.NumeroRelationMere;
    SupprimerPaireMEF(FBaseXi, ANumeroArticle);
    AppelReussi([&] {
      IPtr<IServiceRelationRelationsMatiereMEF> service;
      ServiceTrv_RelationRelationsMatiereMEF::ServiceRelationRelationsMatiereMEF(FBaseXi->Services(), service);
      uint32_t cree = 0;
      service->Creer(mere, paire.NumeroRelationFille, cree);
    });
    CompteEtRetesterMEF(rsVerifMEFCorrectionMereDePaire, ANumeroArticle, AOptions, AErreur);
    return;
  }
  SupprimerPaireAvecCompteMEF(FBaseXi, ANumeroArticle, AOptions, AErreur);
}

void TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF::Tester(uint32_t ANumeroArticle,
                                                                            IOptionsVerification*,
                                                                            IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationRelationsMatiereMEF paire;
  if (GetBaseXiTrv()->XiRelationRelationsMatiereMEF()->TryLireArticle(ANumeroArticle, paire) &&
      paire.NumeroRelationMere == paire.NumeroRelationFille)
    AErreur = CompteMEFNumero(rsVerifMEFMereEgaleFille, ANumeroArticle);
}

// ---- Meta-subject links

void TVerificateurNiveauRelationNiveauMetaMatiere::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationNiveauMetaMatiere lien;
  if (!base->XiRelationNiveauMetaMatiere()->TryLireArticle(ANumeroArticle, lien)) return;
  if (base->XiNiveau()->ArticleExiste(lien.NumeroNiveau) &&
      lien.NumeroNiveau == base->XiNiveau()->GetNiveauSansLibelle())
    GenerationErreurStandard(LoadResString(rsVerifMEFNiveauBidon), ANumeroArticle, AErreur);
}

void TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                    IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationNiveauMetaMatiere lien;
  if (!base->XiRelationNiveauMetaMatiere()->TryLireArticle(ANumeroArticle, lien)) return;
  TypeListeCardinal services;
  base->RequetesServiceNotation()->ServicesDeMetaMatiereEtNiveau(lien.NumeroNiveau, lien.NumeroMetaMatiere, services);
  if (services.Count() == 0)
    GenerationErreurStandard(LoadResString(rsVerifMEFNiveauSansService), ANumeroArticle, AErreur);
}

void TVerificateurLiaisonServiceDeRelationProfMetaMatiere::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationProfMetaMatiere lien;
  if (!base->XiRelationProfMetaMatiere()->TryLireArticle(ANumeroArticle, lien)) return;
  TypeListeCardinal services;
  base->RequetesServiceNotation()->ServicesDeProfesseurMetaMatiereEtNiveau(
      lien.NumeroProfesseur, lien.NumeroMetaMatiere, lien.NumeroNiveau, services);
  if (services.Count() == 0) AErreur = CompteMEFNumero(rsVerifMEFProfSansService, ANumeroArticle);
}

void TVerificateurCoherenceDesRelations::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiRelationMetaMatiereEleve* liens = base->XiRelationMetaMatiereEleve();
  TypeRelationMetaMatiereEleve lien;
  if (!liens->TryLireArticle(ANumeroArticle, lien) || lien.NumeroMatiere == 0) return;
  const TypeListeCardinal memeMatiere = liens->NumerosRelationsDeMatiere(lien.NumeroMatiere);
  for (int32_t i = 0; i < memeMatiere.Count(); ++i) {
    const uint32_t autre = memeMatiere.Element(i);
    TypeRelationMetaMatiereEleve lienAutre;
    if (autre == ANumeroArticle || !liens->TryLireArticle(autre, lienAutre) ||
        lienAutre.NumeroEleve != lien.NumeroEleve)
      continue;
    GenerationErreurStandard(
        LoadResString(rsVerifMEFDoublonMetaMatiereEleve) +
            base->RequetesVisuEleve()->NomEleveDeNumero(lien.NumeroEleve, MNP_Nom_PremierPrenomFormatte) + u" " +
            base->RequetesMatiere()->LibelleMatiere(lien.NumeroMatiere),
        ANumeroArticle, AErreur);
    return;
  }
}

void EnregistrerVerificationsMatieresMEF() {
  // The factory makes one call for both units.
  EnregistrerVerificationsEvaluations();
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurParenteRelationMatiereMEF>(
      u"TVerificateurParenteRelationMatiereMEF");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDureesRelationMatiereMEF>(
      u"TVerificateurDureesRelationMatiereMEF");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceRelationStructureMatiereMEF>(
      u"TVerificateurCoherenceRelationStructureMatiereMEF");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF>(
      u"TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique>(
      u"TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF>(
      u"TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNiveauRelationNiveauMetaMatiere>(
      u"TVerificateurNiveauRelationNiveauMetaMatiere");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere>(
      u"TVerificateurLiaisonServiceDeRelationNiveauMetaMatiere");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurLiaisonServiceDeRelationProfMetaMatiere>(
      u"TVerificateurLiaisonServiceDeRelationProfMetaMatiere");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceDesRelations>(
      u"TVerificateurCoherenceDesRelations");
}
