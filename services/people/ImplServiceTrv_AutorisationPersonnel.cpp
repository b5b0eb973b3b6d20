#include "services/people/ImplServiceTrv_AutorisationPersonnel.h"

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "platform/RessourcesPlateforme.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"

MK_DEFINIR_CADRE_SERVICE(TServiceAutorisationPersonnel, IServiceAutorisationPersonnel, DescriptionServiceAutorisationPersonnel, cMasqueClientsTrvEtVlm)

namespace {

// The eight pillar rights at once.
void DonnerPiliers(TypeAutorisationCompetencePersonnel& ACompetence, bool AValeur) {
  for (Boolean* pilier :
       {&ACompetence.AccesPilier1, &ACompetence.AccesPilier2, &ACompetence.AccesPilier3, &ACompetence.AccesPilier4,
        &ACompetence.AccesPilier5, &ACompetence.AccesPilier6, &ACompetence.AccesPilier7, &ACompetence.AccesPilierPerso})
    *pilier = AValeur;
}

}  // namespace

TXiAutorisationPersonnel& TServiceAutorisationPersonnel::Xi() const { return *BaseTrv().XiAutorisationPersonnel(); }

void TServiceAutorisationPersonnel::CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeAutorisationPersonnel>(Xi(), AAutorisationPersonnel);
}

void TServiceAutorisationPersonnel::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeAutorisationPersonnel>(
      Xi(), [&](TypeAutorisationPersonnel& AAutorisation) { AAutorisation.Libelle = ALibelle; });
}

void TServiceAutorisationPersonnel::Modifier(uint32_t ANumeroAutorisationPersonnel,
                                             TypeAutorisationPersonnel& AAutorisationPersonnel) {
  RemplacementSurModele(Xi(), ANumeroAutorisationPersonnel, AAutorisationPersonnel);
}

void TServiceAutorisationPersonnel::ModifierRubrique(
    uint32_t ANumero, TypeModeConnectionPersonnel AMode,
    const std::function<void(TypeRubriqueAutorisation&)>& AChangement) {
  // A mode received from outside may hold any value: it indexes the rubrics.
  if (AMode > MCP_Net) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
  ModificationSansControle(Xi(), ANumero, [&](TypeAutorisationPersonnel& AAutorisation) {
    AChangement(AAutorisation.Autorisations[AMode]);
  });
}

void TServiceAutorisationPersonnel::ModifierSaisieAutorisee(uint32_t ANumeroAutorisationPersonnel,
                                                            TypeModeConnectionPersonnel AModeConnection,
                                                            bool ASaisieAutorisee) {
  if (AModeConnection > MCP_Net) throw ERangeError(LoadResString(rsErreurVerificationEtendue));
  ModificationSansControle(Xi(), ANumeroAutorisationPersonnel, [&](TypeAutorisationPersonnel& AAutorisation) {
    if (ASaisieAutorisee) {
      AAutorisation.Autorisations[AModeConnection].SaisieAutorisee = true;
      InitialiserRubrique(AAutorisation.Autorisations, AModeConnection);
    } else {
      AAutorisation.Autorisations[AModeConnection] = TypeRubriqueAutorisation{};
    }
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsence(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.AutoriserSaisie_Absence = AValeur;
    if (!AValeur) {
      ARubrique.AutAbsence.ModifierMotifs_Absence = false;
      ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = false;
      ARubrique.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
    }
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ConsulterAbsence(uint32_t ANumeroAutorisationPersonnel,
                                                                        TypeModeConnectionPersonnel AModeConnection,
                                                                        bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutAbsence.ConsulterAbsence = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ConsulterDispense(uint32_t ANumeroAutorisationPersonnel,
                                                                         TypeModeConnectionPersonnel AModeConnection,
                                                                         bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutAbsence.ConsulterDispense = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_Dispense(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.AutoriserSaisie_Dispense = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.AutoriserSaisieDecompteRepasAPreparer = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.AutoriserSaisieAbsencesDemiPension = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.AutoriserSaisie_FeuilleAppel = AValeur;
    if (!AValeur) ARubrique.AutAbsence.SaisieSimplifiee_FeuilleAppel = false;
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_Suivi(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutAbsence.AutoriserSaisie_Suivi = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieSimplifiee(uint32_t ANumeroAutorisationPersonnel,
                                                                        TypeModeConnectionPersonnel AModeConnection,
                                                                        bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.SaisieSimplifiee_FeuilleAppel = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierMotifs(uint32_t ANumeroAutorisationPersonnel,
                                                                      TypeModeConnectionPersonnel AModeConnection,
                                                                      bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutAbsence.ModifierMotifs_Absence = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesRepas(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.AutoriserSaisie_AbsenceRepas = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesInternat(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.AutoriserSaisie_AbsenceInternat = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiCourrier(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutAbsence.AutoriserEnvoi_Courrier = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiSMS(uint32_t ANumeroAutorisationPersonnel,
                                                                         TypeModeConnectionPersonnel AModeConnection,
                                                                         bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutAbsence.AutoriserEnvoi_SMS = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesCompetences(uint32_t ANumeroAutorisationPersonnel,
                                                                           TypeModeConnectionPersonnel AModeConnection,
                                                                           bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    // Access to the competences opens or closes every pillar with it; closed,
    // it also takes away the input and validation rights.
    ARubrique.AutCompetence.AccesCompetences = AValeur;
    DonnerPiliers(ARubrique.AutCompetence, AValeur);
    if (!AValeur) {
      ARubrique.AutCompetence.SaisirEvaluations = false;
      ARubrique.AutCompetence.ValiderItems = false;
      ARubrique.AutCompetence.ValiderCompetences = false;
    }
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier1(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutCompetence.AccesPilier1 = AValeur;
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier2(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutCompetence.AccesPilier2 = AValeur;
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier3(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutCompetence.AccesPilier3 = AValeur;
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier4(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutCompetence.AccesPilier4 = AValeur;
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier5(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutCompetence.AccesPilier5 = AValeur;
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier6(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutCompetence.AccesPilier6 = AValeur;
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier7(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutCompetence.AccesPilier7 = AValeur;
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilierPerso(uint32_t ANumeroAutorisationPersonnel,
                                                                           TypeModeConnectionPersonnel AModeConnection,
                                                                           bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutCompetence.AccesPilierPerso = AValeur;
    if (AValeur) ARubrique.AutCompetence.AccesCompetences = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_SaisirEvaluations(uint32_t ANumeroAutorisationPersonnel,
                                                                            TypeModeConnectionPersonnel AModeConnection,
                                                                            bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutCompetence.SaisirEvaluations = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_ValiderItems(uint32_t ANumeroAutorisationPersonnel,
                                                                       TypeModeConnectionPersonnel AModeConnection,
                                                                       bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutCompetence.ValiderItems = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_ValiderCompetences(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutCompetence.ValiderCompetences = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutPunition_ConsulterRetenuesEtTIG(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutPunition.ConsulterRetenuesEtTIG = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterActualites(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutVieEtablissement.ConsulterActualites = AValeur;
    if (!AValeur) ARubrique.AutVieEtablissement.SaisirActualites = false;
  });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_SaisirActualites(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutVieEtablissement.SaisirActualites = AValeur;
    if (AValeur) ARubrique.AutVieEtablissement.ConsulterActualites = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterMenus(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutVieEtablissement.ConsulterMenus = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterAgenda(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutVieEtablissement.ConsulterAgenda = AValeur;
    if (!AValeur) ARubrique.AutVieEtablissement.UniquementMesEvenements = false;
  });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ModifierAgendas(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutVieEtablissement.AutoriserSaisieAgendas = AValeur;
    if (AValeur) ARubrique.AutVieEtablissement.ConsulterAgenda = true;
  });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_UniquementMesEvenements(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutVieEtablissement.UniquementMesEvenements = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutInfos_ModifierFichePersonnel(uint32_t ANumeroAutorisationPersonnel,
                                                                            TypeModeConnectionPersonnel AModeConnection,
                                                                            bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](TypeRubriqueAutorisation& ARubrique) { ARubrique.AutInfos.ModifierFichePersonnel = AValeur; });
}

void TServiceAutorisationPersonnel::ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutInfos.EstAutoriseAEnvoyerMailEtablissement = AValeur;
  });
}

void TServiceAutorisationPersonnel::ModifierAutInfos_EstAutoriseATelechargerClient(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection, bool AValeur) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& ARubrique) {
    ARubrique.AutInfos.EstAutoriseATelechargerClient = AValeur;
  });
}

void TServiceAutorisationPersonnel::Supprimer(uint32_t ANumeroAutorisationPersonnel) {
  const uint32_t n = ANumeroAutorisationPersonnel;
  Verifier(&Xi(), n, Controle::Supprimable);
  DansTransaction([&] {
    Verifier(&Xi(), n, Controle::Existence);
    const uint32_t profil1 = Xi().GetNumeroAutorisationPredefinie();
    const IPtr<IServicePersonnel> personnels = Service<IServicePersonnel>();
    for (const uint32_t personnel : BaseTrv().XiPersonnel()->GetPersonnelsDAutorisation(n).VersTableau())
      personnels->ModifierAutorisation(personnel, profil1);
    if (!Xi().Supprimer(n)) LeverResultatArticleParDefaut(&Xi());
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AutorisationPersonnel_Operations.inc"
