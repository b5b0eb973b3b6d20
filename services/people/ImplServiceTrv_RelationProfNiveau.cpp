#include "services/people/ImplServiceTrv_RelationProfNiveau.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfNiveau, IServiceRelationProfNiveau, DescriptionServiceRelationProfNiveau,
                         cMasqueClientsTrvEtVlm)

TXiRelationProfNiveau& TServiceRelationProfNiveau::Xi() const { return *BaseTrv().XiRelationProfNiveau(); }

void TServiceRelationProfNiveau::CreerSurModele(TypeRelationProfNiveau& ARelationProfNiveau, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationProfNiveau);
}

void TServiceRelationProfNiveau::Creer(uint32_t ANumeroProf, uint32_t ANumeroNiveau, int32_t AOrdre,
                                       bool ACreationManuelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfNiveau& ARelation) {
    ARelation.NumeroProf = ANumeroProf;
    ARelation.NumeroNiveau = ANumeroNiveau;
    ARelation.Ordre = AOrdre;
    ARelation.CreationManuelle = ACreationManuelle;
  });
}

void TServiceRelationProfNiveau::CreerDefautDuProfesseur(uint32_t ANumeroProfesseur) {
  TBaseXiTrv& base = BaseTrv();
  TXiProfesseur& professeurs = *base.XiProfesseur();
  professeurs.VerifierArticleExiste(ANumeroProfesseur, false);
  DansTransaction([&] {
    if (ANumeroProfesseur == professeurs.GetNumeroProfesseurVide() ||
        ANumeroProfesseur == professeurs.GetNumeroProfesseurNonDesigne())
      return;
    TXiNiveau& niveaux = *base.XiNiveau();
    for (const uint32_t niveau : NumerosArticles(niveaux)) {
      // The levels the table protects are the built-in ones.
      if (niveaux.EstModifiable(niveau) || Xi().NumeroRelation(ANumeroProfesseur, niveau) != 0) continue;
      uint32_t cree = 0;
      Creer(ANumeroProfesseur, niveau, TXiRelationProfNiveau::OrdreParDefaut(), false, cree);
    }
  });
}

void TServiceRelationProfNiveau::Supprimer(uint32_t ANumeroRelationProfNiveau) {
  Suppression(Xi(), ANumeroRelationProfNiveau, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProfNiveau_Operations.inc"
