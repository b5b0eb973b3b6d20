#include "services/lesson-book/ImplServiceTrv_Progression.h"

#include "base/BaseXiTrv.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationProgressionProfesseur.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationProgressionProfesseur.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CADRE_SERVICE(TServiceProgression, IServiceProgression, DescriptionServiceProgression,
                         cMasqueClientsTrvEtVlm)

namespace {

// A set's values as a list, in ascending order.
TypeListeCardinal ListeTriee(const TypeEnsembleCardinal& AEnsemble) {
  TypeListeCardinal liste;
  liste.AjouterTableau(AEnsemble.VersTableau());
  return liste;
}

}  // namespace

TXiProgression& TServiceProgression::Xi() const { return *BaseTrv().XiProgression(); }

void TServiceProgression::CreerSurModele(TypeProgression& AProgression, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AProgression);
}

void TServiceProgression::Creer(const Chaine& ATitre, uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                const Chaine& AReferenceBO, bool AArborescenceParDefaut, uint32_t& ANumeroCree) {
  uint32_t numero = 0;
  DansTransaction([&] {
    numero = CreationInitialisee(Xi(), [&](TypeProgression& AProgression) {
      AProgression.Titre = ATitre;
      AProgression.NumeroNiveau = ANumeroNiveau;
      AProgression.NumeroMatiere = ANumeroMatiere;
      AProgression.ReferenceBO = AReferenceBO;
    });
    if (AArborescenceParDefaut) Service<IServiceDossierProgression>()->CreerParDefaut(numero);
  });
  ANumeroCree = numero;
}

void TServiceProgression::CreerDeProfesseur(uint32_t ANumeroProfesseur, const Chaine& ATitre, uint32_t ANumeroNiveau,
                                            uint32_t ANumeroMatiere, const Chaine& AReferenceBO,
                                            bool AArborescenceParDefaut, uint32_t& ANumeroCree) {
  Verifier(BaseTrv().XiProfesseur(), ANumeroProfesseur, Controle::Existence);
  uint32_t numero = 0;
  DansTransaction([&] {
    Creer(ATitre, ANumeroNiveau, ANumeroMatiere, AReferenceBO, AArborescenceParDefaut, numero);
    uint32_t relation = 0;
    Service<IServiceRelationProgressionProfesseur>()->Creer(numero, ANumeroProfesseur, relation);
  });
  ANumeroCree = numero;
}

void TServiceProgression::CreerParDefautDeService(uint32_t ANumeroService, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  TXiService& services = *base.XiService();
  Verifier(&services, ANumeroService, Controle::Existence);
  uint32_t cree = 0;
  DansTransaction([&] {
    // A service without a teacher carries the empty teacher (0), which no
    // progression can be made for nor linked to: it counts as none.
    TypeEnsembleCardinal ensemble = services.NumerosProfesseursCoEnseignement(ANumeroService, true);
    ensemble.Enlever(0);
    if (ensemble.Count() == 0) return;
    const uint32_t niveau = base.RequetesServiceNotation()->NiveauDuService(ANumeroService);
    const uint32_t matiere = services.NumeroMatiereDeService(ANumeroService);
    if (niveau == 0 || matiere == 0) return;
    const TypeListeCardinal professeurs = ListeTriee(ensemble);
    const uint32_t premier = professeurs.Element(0);
    TXiRelationProgressionProfesseur& liens = *base.XiRelationProgressionProfesseur();
    for (const uint32_t progression : Xi().NumerosProgressionsDeNiveauEtMatiere(niveau, matiere)) {
      if (!liens.EstProgressionDeProfesseur(progression, premier)) continue;
      TypeEnsembleCardinal partage;
      partage.AjouterTableau(liens.NumerosProfesseursDeProgression(progression));
      if (ListeTriee(partage).EstEgal(professeurs)) return;
    }
    Chaine libelleNiveau;
    base.XiNiveau()->GetLibelleNiveau(niveau, false, libelleNiveau);
    const Chaine titre = libelleNiveau + u" - " + base.XiMatiere()->GetLibelle(matiere);
    uint32_t numero = 0;
    CreerDeProfesseur(premier, titre, niveau, matiere, Chaine(), false, numero);
    const IPtr<IServiceRelationProgressionProfesseur> relations = Service<IServiceRelationProgressionProfesseur>();
    for (int32_t i = 1; i < professeurs.Count(); ++i) {
      uint32_t relation = 0;
      relations->Creer(numero, professeurs.Element(i), relation);
    }
    cree = numero;
  });
  if (cree != 0) ANumeroCree = cree;
}

void TServiceProgression::CreerParDefaut() {
  // The subject services as they are before the first progression is made.
  const TypeListeCardinal services = BaseTrv().XiService()->NumerosServicesDeGenre(GS_Matiere);
  for (int32_t i = 0; i < services.Count(); ++i) {
    uint32_t numero = 0;
    CreerParDefautDeService(services.Element(i), numero);
  }
}

void TServiceProgression::CopierProgressionSrceSurDest(uint32_t ANumeroProgressionSrce,
                                                       uint32_t ANumeroProgressionDest) {
  // An unknown source would copy nothing and look done.
  Verifier(&Xi(), ANumeroProgressionSrce, Controle::Existence);
  Verifier(&Xi(), ANumeroProgressionDest, Controle::Existence);
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    // The source's folders are taken before the first copy: a copy onto
    // the source itself must not be copied again.
    const TCardinalDynArray dossiers =
        base.XiDossierProgression()->NumerosDossiersDeProgression(ANumeroProgressionSrce);
    TXiRelationDossierProgression& arbre = *base.XiRelationDossierProgression();
    TypeListeCardinal racines;
    for (const uint32_t dossier : dossiers)
      if (arbre.EstRacine(dossier)) racines.Ajouter(dossier);
    if (racines.Count() == 0) return;
    const IPtr<IServiceDossierProgression> service = Service<IServiceDossierProgression>();
    for (int32_t i = 0; i < racines.Count(); ++i) {
      uint32_t copie = 0;
      service->CopierSurProgression(racines.Element(i), 0, ANumeroProgressionDest, copie);
    }
  });
}

void TServiceProgression::Supprimer(uint32_t ANumeroProgression, bool ASuppressionFichierExterne) {
  const uint32_t progression = ANumeroProgression;
  SuppressionEnCascade(Xi(), progression, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    EnUnAppel<IServiceDossierProgression>(
        base.XiDossierProgression()->NumerosDossiersDeProgression(progression),
        [ASuppressionFichierExterne](IServiceDossierProgression& S, TOpenArray<uint32_t> N) {
          S.SupprimerTableau(N, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
        });
    SupprimerLignes<IServiceRelationProgressionProfesseur>(
        base.XiRelationProgressionProfesseur()->NumerosRelationsDeProgression(progression));
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Progression_Operations.inc"
