#include "services/people/ImplServiceTrv_RelationProfMatiere.h"

#include <algorithm>
#include <map>

#include "base/BaseXiTrv.h"
#include "foundation/TypeListe.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfMatiere, IServiceRelationProfMatiere,
                         DescriptionServiceRelationProfMatiere, cMasqueClientsTrvEtVlm)

TXiRelationProfMatiere& TServiceRelationProfMatiere::Xi() const { return *BaseTrv().XiRelationProfMatiere(); }

void TServiceRelationProfMatiere::CreerSurModele(TypeRelationProfMatiere& ARelationProfMatiere,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationProfMatiere);
}

void TServiceRelationProfMatiere::Creer(uint32_t ANumeroProf, uint32_t ANumeroMatiere, bool ACreationManuelle,
                                        uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfMatiere& ARelation) {
    ARelation.NumeroProf = ANumeroProf;
    ARelation.NumeroMatiere = ANumeroMatiere;
    ARelation.CreationManuelle = ACreationManuelle;
  });
}

void TServiceRelationProfMatiere::InitialiserMatierePrincipale() {
  DansTransaction([&] {
    TXiProfesseur& professeurs = *BaseTrv().XiProfesseur();
    for (const uint32_t professeur : NumerosArticles(professeurs)) {
      if (professeur == professeurs.GetNumeroProfesseurVide() ||
          professeur == professeurs.GetNumeroProfesseurNonDesigne())
        continue;
      InitialiserMatierePrincipaleDuProfesseur(professeur);
    }
  });
}

void TServiceRelationProfMatiere::InitialiserMatierePrincipaleDuProfesseur(uint32_t ANumeroProf) {
  TBaseXiTrv& base = BaseTrv();
  TXiProfesseurPrevisionnel& previsionnels = *base.XiProfesseurPrevisionnel();
  TXiAlignementMatierePrevisionnel& alignements = *base.XiAlignementMatierePrevisionnel();
  const TParametresGrille& grille = *base.ParametresGrille();
  // The grid places the forecast wishes the teacher for, per subject
  // relation; only the relations that some entry reaches have a total.
  std::map<uint32_t, int32_t> totaux;
  int32_t plusGrand = 0;
  const TypeListeCardinal entrees =
      base.XiRelationProfesseurPrevisionnel()->NumerosPrevisionnelsDeProfesseurSouhaite(ANumeroProf, true);
  for (const uint32_t entree : entrees.VersTableau()) {
    TypeProfesseurPrevisionnel previsionnel;
    if (!previsionnels.TryLireArticle(entree, previsionnel)) continue;
    TypeAlignementMatierePrevisionnel alignement;
    if (!alignements.TryLireArticle(previsionnel.NumeroAlignementMatiere, alignement)) continue;
    const uint32_t relation = Xi().NumeroRelation(ANumeroProf, alignement.NumeroMatiere);
    if (relation == 0) continue;
    int32_t& total = totaux[relation];
    total += grille.NombrePlacesDansDuree(previsionnel.Duree);
    plusGrand = std::max(plusGrand, total);
  }
  TCardinalDynArray relations;
  Xi().NumerosRelationsDeProfesseur(ANumeroProf, relations);
  TypeListeCardinal principales;
  TypeListeCardinal secondaires;
  for (const uint32_t relation : relations) {
    TypeRelationProfMatiere record;
    Xi().LireArticle(relation, record);
    // A choice made by hand stands whatever the forecast says.
    if (record.CreationManuelle) continue;
    const auto total = totaux.find(relation);
    if (total != totaux.end() && total->second == plusGrand)
      principales.Ajouter(relation);
    else
      secondaires.Ajouter(relation);
  }
  // A relation that cannot be changed is left as it is; the partial
  // results are not kept.
  if (principales.Count() > 0)
    ModifierMatierePrincipaleTableau(principales.VersTableau(), true, OOT_ContinuerSiErreur);
  if (secondaires.Count() > 0)
    ModifierMatierePrincipaleTableau(secondaires.VersTableau(), false, OOT_ContinuerSiErreur);
}

void TServiceRelationProfMatiere::Supprimer(uint32_t ANumeroRelationProfMatiere) {
  Suppression(Xi(), ANumeroRelationProfMatiere, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProfMatiere_Operations.inc"
