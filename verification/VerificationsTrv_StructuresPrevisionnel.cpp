#include "verification/VerificationsTrv_StructuresPrevisionnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeurType.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "queries/Requetes_Previsionnels.h"
#include "queries/Requetes_RelationMatiereMEF.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationDisciplineStructurePRV.h"
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "services/interfaces/ServiceTrv_StructureClassePrev.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_CoursPrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"
#include "tables/forecast/TableTrv_RelationDisciplineStructurePRV.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"
#include "tables/forecast/TableTrv_StructurePRV.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"

MK_DEFINIR_CLASSE(TCorrecteurSousMatiereDeStructurePRV, TCorrecteurArticle, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceNiveauDeStructurePRV, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceRelationsDisciplineDeStructurePRV, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceDureeDeStructurePRV, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurServiceStructureClassePrev, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurNbStructuresDedStructureClassePrev, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRegroupementStructureClassePrev, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceMatiereDAlignementPrevisionnel, TVerificationArticleTrvCorrectionModification,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceCouleurDAlignementPrevisionnel, TVerificationArticleTrvCorrectionModification,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurServicePrevDeRelationStructureServiceClassePrev,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurServicesPrevSelonMef, TVerificationArticleTrv, nullptr)

namespace {

Chaine TexteEtNumeroStructuresPrev(const TResourceString& ATexte, uint32_t ANumero) {
  return LoadResString(ATexte) + IntToStr(static_cast<int64_t>(ANumero));
}

IPtr<IErreur> CompteNumeroStructuresPrev(const TResourceString& ATexte, uint32_t ANumero) {
  return ErreurVerification(TexteEtNumeroStructuresPrev(ATexte, ANumero));
}

// The test of an article that exists: AFaute() finds its fault, reported as
// the text followed by the number.
template <class TFaute>
void TesterArticleStructuresPrev(const TXi* ATable, uint32_t ANumero, const TResourceString& ATexte, TFaute&& AFaute,
                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (ATable->ArticleExiste(ANumero) && AFaute()) AErreur = CompteNumeroStructuresPrev(ATexte, ANumero);
}

// Likewise over the row as read; nothing for a row that cannot be read.
template <class T, class TFaute>
void TesterLigneStructuresPrev(const TXiClientServeur<T>* ATable, uint32_t ANumero, const TResourceString& ATexte,
                               TFaute&& AFaute, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  T ligne;
  if (ATable->TryLireArticle(ANumero, ligne) && AFaute(ligne)) AErreur = CompteNumeroStructuresPrev(ATexte, ANumero);
}

// The first correction done: its account, and the article is tested again.
void CompteEtRetesterStructuresPrev(const TResourceString& ATexte, uint32_t ANumero, IOptionsVerification* AOptions,
                                    IPtr<IErreur>& AErreur) {
  AErreur = CompteNumeroStructuresPrev(ATexte, ANumero);
  RetesterArticle(AOptions);
}

// The later correction of a two-step check: the verification of the
// article stops and the row goes through its service; the account is the
// table's pair of texts followed by the number.
template <class TSuppression>
void SupprimerEnDernierRecoursStructuresPrev(IOptionsVerification* AOptions, uint32_t ANumero,
                                             const TResourceString& AReussite, const TResourceString& AEchec,
                                             const char16_t* ASuffixe, TSuppression&& ASuppression,
                                             IPtr<IErreur>& AErreur) {
  AOptions->SetArret(true);
  const bool supprime = AppelReussi(ASuppression);
  AErreur = ErreurVerification(LoadResString(supprime ? AReussite : AEchec) + Format(ASuffixe, {ANumero}));
}

// The structures' two-step corrections on any pass but the first: the
// structure goes, and True says the correction is over.
bool SupprimerStructurePRVSiPassageSuivant(TBaseXi* ABaseXi, IOptionsVerification* AOptions, uint32_t ANumero,
                                           IPtr<IErreur>& AErreur) {
  if (PremiereCorrectionArticle(AOptions)) return false;
  SupprimerEnDernierRecoursStructuresPrev(
      AOptions, ANumero, rsVerifSuppressionStructurePRV, rsVerifSuppressionStructurePRVImpossible, u" numéro %d",
      [&] {
        IPtr<IServiceStructurePRV> service;
        ServiceTrv_StructurePRV::ServiceStructurePRV(ABaseXi->Services(), service);
        service->Supprimer(ANumero);
      },
      AErreur);
  return true;
}

bool SupprimerStructureClassePrevSiPassageSuivant(TBaseXi* ABaseXi, IOptionsVerification* AOptions, uint32_t ANumero,
                                                  IPtr<IErreur>& AErreur) {
  if (PremiereCorrectionArticle(AOptions)) return false;
  SupprimerEnDernierRecoursStructuresPrev(
      AOptions, ANumero, rsVerifSuppressionStructureClassePrev, rsVerifSuppressionStructureClassePrevImpossible,
      u" numéro %d",
      [&] {
        IPtr<IServiceStructureClassePrev> service;
        ServiceTrv_StructureClassePrev::ServiceStructureClassePrev(ABaseXi->Services(), service);
        service->Supprimer(ANumero);
      },
      AErreur);
  return true;
}

// The duration of the kind among the establishment durations of a
// subject-MEF relation.
TypeDuree DureeEtablissementDuGenreStructuresPrev(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case gdpDedoublee: return ARelation.DureeDedoubleeEtablissement;
    case gdpReduite: return ARelation.DureeReduiteEtablissement;
    case gdpClasse:
    default: return ARelation.DureeClasseEtablissement;
  }
}

// The subject-MEF relations of the structure's level, subject and modality
// that call for structures, linked to the structure one by one; a refused
// link does not stop the others.
void CreerRelationsMatiereMEFDeStructureStructuresPrev(TBaseXiTrv* ABase, uint32_t AStructure) {
  TypeStructurePRV structure;
  if (!ABase->XiStructurePRV()->TryLireArticle(AStructure, structure)) return;
  const TypeListeCardinal mefs = ABase->XiMEF()->GetMEFsDeNiveau(structure.NumeroNiveau);
  for (int32_t i = 0; i < mefs.Count(); ++i) {
    const TypeListeCardinal relations = ABase->XiRelationMatiereMEF()->NumerosRelationsDeMEF(mefs.Element(i));
    for (int32_t j = 0; j < relations.Count(); ++j) {
      const uint32_t numero = relations.Element(j);
      TypeRelationMatiereMEF relation;
      if (!ABase->XiRelationMatiereMEF()->TryLireArticle(numero, relation)) continue;
      if (relation.NumeroMatiere != structure.NumeroMatiere || relation.ModaliteDElection != structure.Modalite ||
          !ABase->RequetesRelationMatiereMEF()->RelationDoitAvoirStructure(numero))
        continue;
      AppelReussi([&] {
        IPtr<IServiceRelationStructureMatiereMEF> service;
        ServiceTrv_RelationStructureMatiereMEF::ServiceRelationStructureMatiereMEF(ABase->Services(), service);
        uint32_t cree = 0;
        service->Creer(AStructure, numero, cree);
      });
    }
  }
}

// Whether the subject-MEF relation can be read and is deactivated.
bool RelationMatiereMEFDesactiveeStructuresPrev(TBaseXiTrv* ABase, uint32_t ANumero) {
  TypeRelationMatiereMEF relation;
  return ABase->XiRelationMatiereMEF()->TryLireArticle(ANumero, relation) && relation.Desactivee;
}

}  // namespace

// ---- forecast structures

void TVerificateurCoherenceNiveauDeStructurePRV::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                        IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterArticleStructuresPrev(
      base->XiStructurePRV(), ANumeroArticle, rsVerifNiveauDeStructurePRV,
      [&] { return !base->RequetesPrevisionnels()->StructureAMEFDuNiveau(ANumeroArticle); }, AErreur);
}

void TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FListeRelationsParGenre.clear();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (!base->XiStructurePRV()->ArticleExiste(ANumeroArticle)) return;
  const Chaine message = TexteEtNumeroStructuresPrev(rsVerifRelationsDisciplineDeStructurePRV, ANumeroArticle);
  IPtr<IErreur> erreurs[2];
  int32_t nombre = 0;
  for (TypeGenreStructure genre : {GS_Classe, GS_Groupe}) {
    TCardinalDynArray lignes;
    base->XiRelationDisciplineStructurePRV()->NumerosRelationsDeStructureEtGenre(ANumeroArticle, genre, lignes);
    TypeListeCardinal& liste = FListeRelationsParGenre[genre];
    liste.AjouterTableau(lignes);
    const uint32_t attendu = base->XiStructurePRV()->NombreDe(ANumeroArticle, genre == GS_Groupe);
    if (static_cast<uint32_t>(liste.Count()) != attendu) erreurs[nombre++] = ErreurVerification(message);
  }
  if (nombre == 1) {
    AErreur = erreurs[0];
  } else if (nombre == 2) {
    AErreur = ErreurVerification(message);
    AErreur->AjouterResultat(IPtr<IResultat>(erreurs[0]));
    AErreur->AjouterResultat(IPtr<IResultat>(erreurs[1]));
  }
}

void TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Corriger(uint32_t ANumeroArticle,
                                                                       IOptionsVerification* AOptions,
                                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (SupprimerStructurePRVSiPassageSuivant(FBaseXi, AOptions, ANumeroArticle, AErreur)) return;
  TBaseXiTrv* base = GetBaseXiTrv();
  for (TypeGenreStructure genre : {GS_Classe, GS_Groupe}) {
    const TypeListeCardinal& lignes = FListeRelationsParGenre[genre];
    const uint32_t attendu = base->XiStructurePRV()->NombreDe(ANumeroArticle, genre == GS_Groupe);
    const uint32_t actuel = static_cast<uint32_t>(lignes.Count());
    if (attendu > actuel) {
      const TypeListeCardinal disciplines =
          base->XiRelationStructureMatiereMEF()->NumerosDisciplinesDeStructure(ANumeroArticle);
      if (disciplines.Count() == 0) continue;
      const uint32_t discipline = disciplines.Element(0);
      for (uint32_t indice = actuel + 1; indice <= attendu; ++indice)
        AppelReussi([&] {
          IPtr<IServiceRelationDisciplineStructurePRV> service;
          ServiceTrv_RelationDisciplineStructurePRV::ServiceRelationDisciplineStructurePRV(FBaseXi->Services(),
                                                                                           service);
          uint32_t cree = 0;
          service->Creer(ANumeroArticle, indice, discipline, genre, cree);
        });
    } else if (attendu < actuel) {
      for (int32_t position = static_cast<int32_t>(attendu); position < lignes.Count(); ++position) {
        const uint32_t ligne = lignes.Element(position);
        AppelReussi([&] {
          IPtr<IServiceRelationDisciplineStructurePRV> service;
          ServiceTrv_RelationDisciplineStructurePRV::ServiceRelationDisciplineStructurePRV(FBaseXi->Services(),
                                                                                           service);
          service->Supprimer(ligne);
        });
      }
    }
  }
  RetesterArticle(AOptions);
}

void TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Tester(uint32_t ANumeroArticle,
                                                                                IOptionsVerification*,
                                                                                IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterArticleStructuresPrev(
      base->XiStructurePRV(), ANumeroArticle, rsVerifStructurePRVSansRelationMatiereMEF,
      [&] {
        return base->XiRelationStructureMatiereMEF()->NumerosRelationsMatiereMEFDeStructure(ANumeroArticle).Count() ==
               0;
      },
      AErreur);
}

void TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Corriger(uint32_t ANumeroArticle,
                                                                                  IOptionsVerification* AOptions,
                                                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (SupprimerStructurePRVSiPassageSuivant(FBaseXi, AOptions, ANumeroArticle, AErreur)) return;
  CreerRelationsMatiereMEFDeStructureStructuresPrev(GetBaseXiTrv(), ANumeroArticle);
  CompteEtRetesterStructuresPrev(rsVerifCreationRelationDeStructurePRV, ANumeroArticle, AOptions, AErreur);
}

void TVerificateurCoherenceDureeDeStructurePRV::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FRelationsStructuresMatiereMef.Vider();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeStructurePRV structure;
  if (!base->XiStructurePRV()->TryLireArticle(ANumeroArticle, structure)) return;
  const TypeListeCardinal liens = base->XiRelationStructureMatiereMEF()->NumerosRelationsDeStructure(ANumeroArticle);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    TypeRelationStructureMatiereMEF lien;
    TypeRelationMatiereMEF relation;
    if (!base->XiRelationStructureMatiereMEF()->TryLireArticle(liens.Element(i), lien) ||
        !base->XiRelationMatiereMEF()->TryLireArticle(lien.NumeroRelationMatiereMEF, relation))
      continue;
    // The comparison of durations keeps TypeDuree's tolerance.
    if (TypeDuree::EstDifferente(structure.DureeMEF,
                                 DureeEtablissementDuGenreStructuresPrev(relation, structure.GenreDuree)))
      FRelationsStructuresMatiereMef.Ajouter(liens.Element(i));
  }
  if (FRelationsStructuresMatiereMef.Count() > 0)
    AErreur = CompteNumeroStructuresPrev(rsVerifDureeDeStructurePRV, ANumeroArticle);
}

void TVerificateurCoherenceDureeDeStructurePRV::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                         IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (SupprimerStructurePRVSiPassageSuivant(FBaseXi, AOptions, ANumeroArticle, AErreur)) return;
  const TCardinalDynArray liens = FRelationsStructuresMatiereMef.VersTableau();
  // Refusals show in the next test.
  AppelReussi([&] {
    IPtr<IServiceRelationStructureMatiereMEF> service;
    ServiceTrv_RelationStructureMatiereMEF::ServiceRelationStructureMatiereMEF(FBaseXi->Services(), service);
    service->DetacherStructuresTableau(liens, OOT_ContinuerSiErreur);
  });
  CompteEtRetesterStructuresPrev(rsVerifDetachementStructurePRV, ANumeroArticle, AOptions, AErreur);
}

// ---- class structures

void TVerificateurServiceStructureClassePrev::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                     IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterArticleStructuresPrev(
      base->XiStructureClassePrev(), ANumeroArticle, rsVerifServiceDeStructureClassePrev,
      [&] {
        return base->XiRelationStructureServiceClassePrev()->NumerosServicesDeStructure(ANumeroArticle).Count() == 0;
      },
      AErreur);
}

void TVerificateurNbStructuresDedStructureClassePrev::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                             IPtr<IErreur>& AErreur) {
  TesterLigneStructuresPrev(
      GetBaseXiTrv()->XiStructureClassePrev(), ANumeroArticle, rsVerifNbStructuresDedStructureClassePrev,
      [](const TypeStructureClassePrev& AStructure) {
        return AStructure.GenreDuree == gdpDedoublee && AStructure.NombreStructures != 2;
      },
      AErreur);
}

void TVerificateurNbStructuresDedStructureClassePrev::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (SupprimerStructureClassePrevSiPassageSuivant(FBaseXi, AOptions, ANumeroArticle, AErreur)) return;
  AppelReussi([&] {
    IPtr<IServiceStructureClassePrev> service;
    ServiceTrv_StructureClassePrev::ServiceStructureClassePrev(FBaseXi->Services(), service);
    service->ModifierNombreStructures(ANumeroArticle, 2);
  });
  CompteEtRetesterStructuresPrev(rsVerifCorrectionNbStructuresDed, ANumeroArticle, AOptions, AErreur);
}

void TVerificateurRegroupementStructureClassePrev::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                          IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterLigneStructuresPrev(
      base->XiStructureClassePrev(), ANumeroArticle, rsVerifRegroupementStructureClassePrev,
      [&](const TypeStructureClassePrev& AStructure) {
        if (!base->RequetesPrevisionnels()->StructureAPlusieursServices(ANumeroArticle)) return false;
        const TypeListeCardinal services =
            base->XiRelationStructureServiceClassePrev()->NumerosServicesDeStructure(ANumeroArticle);
        return !base->RequetesPrevisionnels()->ServicesRegroupables(services, services.Count() - 1,
                                                                    AStructure.GenreDuree);
      },
      AErreur);
}

void TVerificateurRegroupementStructureClassePrev::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                            IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (SupprimerStructureClassePrevSiPassageSuivant(FBaseXi, AOptions, ANumeroArticle, AErreur)) return;
  // The service is called directly: its refusal has its own account.
  bool defait = false;
  try {
    IPtr<IServiceStructureClassePrev> service;
    ServiceTrv_StructureClassePrev::ServiceStructureClassePrev(FBaseXi->Services(), service);
    service->SupprimerLeRegroupement(ANumeroArticle);
    defait = true;
  } catch (const Exception&) {
    defait = false;
  }
  CompteEtRetesterStructuresPrev(defait ? rsVerifSuppressionRegroupement : rsVerifEchecSuppressionRegroupement,
                                 ANumeroArticle, AOptions, AErreur);
}

// ---- forecast alignments

void TVerificateurCoherenceMatiereDAlignementPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeAlignementPrevisionnel alignement;
  if (!base->XiAlignementPrevisionnel()->TryLireArticle(ANumeroArticle, alignement)) return;
  const TypeEnsembleCardinal services = base->XiServicePrevisionnel()->NumerosServicesDAlignement(ANumeroArticle);
  if (services.Count() == 0) return;
  TypeServicePrevisionnel premier;
  if (!base->XiServicePrevisionnel()->TryLireArticle(services.Element(0), premier)) return;
  FNumeroMatiere = premier.NumeroMatiere;
  if (services.Count() == 1 && alignement.NumeroMatiere != FNumeroMatiere)
    AErreur = CompteNumeroStructuresPrev(rsVerifMatiereDAlignementPrev, ANumeroArticle);
}

void TVerificateurCoherenceMatiereDAlignementPrevisionnel::CorrigerArticle(void* ARecord) {
  static_cast<TypeAlignementPrevisionnel*>(ARecord)->NumeroMatiere = FNumeroMatiere;
}

void TVerificateurCoherenceCouleurDAlignementPrevisionnel::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                  IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterLigneStructuresPrev(
      base->XiAlignementPrevisionnel(), ANumeroArticle, rsVerifCouleurDAlignementPrev,
      [&](const TypeAlignementPrevisionnel& AAlignement) {
        return base->XiServicePrevisionnel()->NombreServicesDAlignement(ANumeroArticle) == 1 &&
               AAlignement.Couleur != TXiAlignementPrevisionnel::CouleurAlignementAServiceUnique();
      },
      AErreur);
}

void TVerificateurCoherenceCouleurDAlignementPrevisionnel::CorrigerArticle(void* ARecord) {
  static_cast<TypeAlignementPrevisionnel*>(ARecord)->Couleur =
      TXiAlignementPrevisionnel::CouleurAlignementAServiceUnique();
}

void TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                                 IOptionsVerification*,
                                                                                 IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterArticleStructuresPrev(
      base->XiAlignementPrevisionnel(), ANumeroArticle, rsVerifAlignementPrevSansCours,
      [&] {
        const uint32_t cours = base->XiCoursPrevisionnel()->NumeroCoursPrevisionnelDAlignement(ANumeroArticle);
        return cours == 0 || !base->XiCoursPrevisionnel()->ArticleExiste(cours);
      },
      AErreur);
}

void TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                                   IOptionsVerification*,
                                                                                   IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterArticleStructuresPrev(
      base->XiAlignementPrevisionnel(), ANumeroArticle, rsVerifAlignementPrevSansService,
      [&] { return base->XiServicePrevisionnel()->NombreServicesDAlignement(ANumeroArticle) == 0; }, AErreur);
}

// ---- subject alignments

void TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                               IOptionsVerification*,
                                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  if (!base->XiAlignementMatierePrevisionnel()->ArticleExiste(ANumeroArticle)) return;
  if (base->XiServicePrevisionnel()->NombreServicesDAlignementMatiere(ANumeroArticle) == 0)
    GenerationErreurStandard(LoadResString(rsVerifAlignementMatiereSansService), ANumeroArticle, AErreur);
}

void TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Tester(uint32_t ANumeroArticle,
                                                                                IOptionsVerification*,
                                                                                IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterArticleStructuresPrev(
      base->XiAlignementMatierePrevisionnel(), ANumeroArticle, rsVerifAlignementMatiereSansProfesseur,
      [&] {
        return base->XiProfesseurPrevisionnel()->NumerosProfesseursDAlignementMatiere(ANumeroArticle).Count() == 0;
      },
      AErreur);
}

void TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel::Corriger(uint32_t ANumeroArticle,
                                                                                  IOptionsVerification* AOptions,
                                                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!PremiereCorrectionArticle(AOptions)) {
    SupprimerEnDernierRecoursStructuresPrev(
        AOptions, ANumeroArticle, rsVerifSuppressionAlignementMatiere, rsVerifSuppressionAlignementMatiereImpossible,
        u" numero %d",
        [&] {
          IPtr<IServiceAlignementMatierePrevisionnel> service;
          ServiceTrv_AlignementMatierePrevisionnel::ServiceAlignementMatierePrevisionnel(FBaseXi->Services(), service);
          service->Supprimer(ANumeroArticle);
        },
        AErreur);
    return;
  }
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeAlignementMatierePrevisionnel alignementMatiere;
  if (base->XiAlignementMatierePrevisionnel()->TryLireArticle(ANumeroArticle, alignementMatiere)) {
    const uint32_t cours =
        base->XiCoursPrevisionnel()->NumeroCoursPrevisionnelDAlignement(alignementMatiere.NumeroAlignementPrev);
    // Refusals show in the next test.
    AppelReussi([&] {
      IPtr<IServiceProfesseurPrevisionnel> service;
      ServiceTrv_ProfesseurPrevisionnel::ServiceProfesseurPrevisionnel(FBaseXi->Services(), service);
      uint32_t cree = 0;
      service->Creer(ANumeroArticle, cours, 0, cree);
    });
  }
  CompteEtRetesterStructuresPrev(rsVerifAjoutProfesseurPrev, ANumeroArticle, AOptions, AErreur);
}

// ---- rows of forecast services to subject-MEF relations

void TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF::Tester(uint32_t ANumeroArticle,
                                                                                      IOptionsVerification*,
                                                                                      IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterLigneStructuresPrev(
      base->XiRelationServicePrevisionnelMatiereMEF(), ANumeroArticle, rsVerifServiceNonRacineDeRelationServiceMEF,
      [&](const TypeRelationServicePrevisionnelMatiereMEF& ALigne) {
        return !base->XiServicePrevisionnel()->EstServiceRacine(ALigne.NumeroServicePrev);
      },
      AErreur);
}

void TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF::Tester(uint32_t ANumeroArticle,
                                                                          IOptionsVerification*,
                                                                          IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterLigneStructuresPrev(
      base->XiRelationServicePrevisionnelMatiereMEF(), ANumeroArticle, rsVerifRelationDeRelationServiceMEF,
      [&](const TypeRelationServicePrevisionnelMatiereMEF& ALigne) {
        return RelationMatiereMEFDesactiveeStructuresPrev(base, ALigne.NumeroRelationMatiereMEF);
      },
      AErreur);
}

void TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme::Tester(uint32_t ANumeroArticle,
                                                                           IOptionsVerification*,
                                                                           IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterLigneStructuresPrev(
      base->XiRelationServicePrevisionnelMatiereMEF(), ANumeroArticle, rsVerifRelationServiceMEFNonConforme,
      [&](const TypeRelationServicePrevisionnelMatiereMEF& ALigne) {
        TypeServicePrevisionnel service;
        TypeRelationMatiereMEF relation;
        return base->XiServicePrevisionnel()->TryLireArticle(ALigne.NumeroServicePrev, service) &&
               base->XiRelationMatiereMEF()->TryLireArticle(ALigne.NumeroRelationMatiereMEF, relation) &&
               base->XiRelationClassePrevMEF()->NumeroRelation(service.NumeroClassePrev, relation.NumeroMEF) == 0;
      },
      AErreur);
}

// ---- links of structures

void TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF::Tester(uint32_t ANumeroArticle,
                                                                                    IOptionsVerification*,
                                                                                    IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterLigneStructuresPrev(
      base->XiRelationStructureMatiereMEF(), ANumeroArticle, rsVerifActivationDeRelationStructureMEF,
      [&](const TypeRelationStructureMatiereMEF& ALien) {
        return RelationMatiereMEFDesactiveeStructuresPrev(base, ALien.NumeroRelationMatiereMEF);
      },
      AErreur);
}

void TVerificateurServicePrevDeRelationStructureServiceClassePrev::Tester(uint32_t ANumeroArticle,
                                                                          IOptionsVerification*,
                                                                          IPtr<IErreur>& AErreur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TesterLigneStructuresPrev(
      base->XiRelationStructureServiceClassePrev(), ANumeroArticle, rsVerifServiceDeRelationStructureService,
      [&](const TypeRelationStructureServiceClassePrev& ALien) {
        return base->XiServicePrevisionnel()->ArticleExiste(ALien.NumeroService) &&
               !base->XiServicePrevisionnel()->EstServicePereAvecDuree(ALien.NumeroService);
      },
      AErreur);
}

// ---- forecast classes per MEF

void TVerificateurServicesPrevSelonMef::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FRelationsMatiereMef.Vider();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationClassePrevMEF ligne;
  if (!base->XiRelationClassePrevMEF()->TryLireArticle(ANumeroArticle, ligne)) return;
  base->XiRelationRelationsMatiereMEF()->NumerosRelationsMatiereMEFDeMEF(ligne.NumeroMEF, false, false,
                                                                         FRelationsMatiereMef);
  const TypeListeCardinal services = base->XiServicePrevisionnel()->NumerosServicesDeClassePrev(ligne.NumeroClassePrev);
  for (int32_t i = 0; i < services.Count(); ++i) {
    const TypeListeCardinal portees =
        base->XiRelationServicePrevisionnelMatiereMEF()->NumerosRelationsMatiereMEFDeService(services.Element(i));
    for (int32_t j = 0; j < portees.Count(); ++j) FRelationsMatiereMef.Enlever(portees.Element(j));
  }
  if (FRelationsMatiereMef.Count() == 0) return;
  Chaine message;
  for (int32_t i = 0; i < FRelationsMatiereMef.Count(); ++i)
    message += u"\r\n" + Format(LoadResString(rsVerifServicesPrevSelonMef),
                                {ligne.NumeroClassePrev, FRelationsMatiereMef.Element(i)});
  AErreur = ErreurVerification(message);
}

void TVerificateurServicesPrevSelonMef::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!PremiereCorrectionArticle(AOptions)) {
    // The row is kept: the missing services are reported once.
    AOptions->SetArret(true);
    AErreur = CompteNumeroStructuresPrev(rsVerifCorrectionImpossibleClassePrevMef, ANumeroArticle);
    return;
  }
  TypeRelationClassePrevMEF ligne;
  if (GetBaseXiTrv()->XiRelationClassePrevMEF()->TryLireArticle(ANumeroArticle, ligne)) {
    const TCardinalDynArray relations = FRelationsMatiereMef.VersTableau();
    for (int32_t i = 0; i < relations.Length(); ++i)
      AppelReussi([&] {
        IPtr<IServiceServicePrevisionnel> service;
        ServiceTrv_ServicePrevisionnel::ServiceServicePrevisionnel(FBaseXi->Services(), service);
        uint32_t cree = 0;
        service->CreerSelonRelationMatiereMEFPourClassePrev(relations[i], ligne.NumeroClassePrev, false, cree);
      });
  }
  CompteEtRetesterStructuresPrev(rsVerifCreationServicesSelonMef, ANumeroArticle, AOptions, AErreur);
}

// ---- one check alone over a whole table

void TVerificateurStructurePRV::VerifierCoherenceDureeDesStructuresPRV(TBaseXiTrv* ABaseXi,
                                                                       IPtr<IErreur>& AErreurMere) {
  TVerificateurTable::CorrigerUnitaire(ABaseXi, ABaseXi->XiStructurePRV(), u"TVerificateurStructurePRV", nullptr,
                                       AErreurMere, {new TVerificateurCoherenceDureeDeStructurePRV()});
}

void TVerificateurStructureClassePrev::VerifierNbStructuresDedStructureClassePrev(TBaseXiTrv* ABaseXi,
                                                                                  IPtr<IErreur>& AErreurMere) {
  TVerificateurTable::CorrigerUnitaire(ABaseXi, ABaseXi->XiStructureClassePrev(), u"TVerificateurStructureClassePrev",
                                       nullptr, AErreurMere, {new TVerificateurNbStructuresDedStructureClassePrev()});
}

void TVerificateurCoherenceNiveauDeStructurePRV::SupprimerArticle(uint32_t ANumeroArticle) {
  IPtr<IServiceStructurePRV> service;
  ServiceTrv_StructurePRV::ServiceStructurePRV(FBaseXi->Services(), service);
  service->Supprimer(ANumeroArticle);
}

namespace {

// An alignment goes with its subject alignments and its courses.
void SupprimerAlignementPrevisionnel(TBaseXi* ABaseXi, uint32_t ANumero) {
  IPtr<IServiceAlignementPrevisionnel> service;
  ServiceTrv_AlignementPrevisionnel::ServiceAlignementPrevisionnel(ABaseXi->Services(), service);
  service->Supprimer(ANumero);
}

}  // namespace

void TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel::SupprimerArticle(uint32_t ANumeroArticle) {
  SupprimerAlignementPrevisionnel(FBaseXi, ANumeroArticle);
}

void TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel::SupprimerArticle(uint32_t ANumeroArticle) {
  SupprimerAlignementPrevisionnel(FBaseXi, ANumeroArticle);
}

void TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel::SupprimerArticle(uint32_t ANumeroArticle) {
  IPtr<IServiceAlignementMatierePrevisionnel> service;
  ServiceTrv_AlignementMatierePrevisionnel::ServiceAlignementMatierePrevisionnel(FBaseXi->Services(), service);
  service->Supprimer(ANumeroArticle);
}

void TCorrecteurSousMatiereDeStructurePRV::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  // The marker the service reads as the structure's own subject.
  constexpr uint32_t cSousMatiereDeLaStructure = 4294967280u;
  try {
    IPtr<IServiceStructurePRV> service;
    ServiceTrv_StructurePRV::ServiceStructurePRV(FBaseXi->Services(), service);
    service->ModifierSousMatiere(ANumeroArticle, cSousMatiereDeLaStructure);
    AErreur = IPtr<IErreur>(new TErreur(LoadResString(rsVerifModificationEffectuee)));
  } catch (const Exception& e) {
    // As for any reset: the refusal is the account.
    AErreur = IPtr<IErreur>(new TErreur(Format(LoadResString(rsVerifModificationImpossible), {e.Message()})));
  }
}

void EnregistrerVerificationsStructuresPrevisionnel() {
  TRegistreVerification::DeclarerCorrecteur(u"TCorrecteurSousMatiereDeStructurePRV", [](const Chaine& AChamp) {
    return IPtr<ICorrecteurArticle>(new TCorrecteurSousMatiereDeStructurePRV(AChamp));
  });
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceNiveauDeStructurePRV>(
      u"TVerificateurCoherenceNiveauDeStructurePRV");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceRelationsDisciplineDeStructurePRV>(
      u"TVerificateurCoherenceRelationsDisciplineDeStructurePRV");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle>(
      u"TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceDureeDeStructurePRV>(
      u"TVerificateurCoherenceDureeDeStructurePRV");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurServiceStructureClassePrev>(
      u"TVerificateurServiceStructureClassePrev");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNbStructuresDedStructureClassePrev>(
      u"TVerificateurNbStructuresDedStructureClassePrev");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurRegroupementStructureClassePrev>(
      u"TVerificateurRegroupementStructureClassePrev");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceMatiereDAlignementPrevisionnel>(
      u"TVerificateurCoherenceMatiereDAlignementPrevisionnel");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceCouleurDAlignementPrevisionnel>(
      u"TVerificateurCoherenceCouleurDAlignementPrevisionnel");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel>(
      u"TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel>(
      u"TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel>(
      u"TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel>(
      u"TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF>(
      u"TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF>(
      u"TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme>(
      u"TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF>(
      u"TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurServicePrevDeRelationStructureServiceClassePrev>(
      u"TVerificateurServicePrevDeRelationStructureServiceClassePrev");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurServicesPrevSelonMef>(
      u"TVerificateurServicesPrevSelonMef");
}
