#include "services/timetable/ImplServiceTrv_RelationCoursSubstitut.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationCoursSubstitut, IServiceRelationCoursSubstitut,
                         DescriptionServiceRelationCoursSubstitut, cMasqueClientsTrvEtVlm)

const TResourceString rsRelationCoursSubstitutMauvaisStatut{
    "services.RelationCoursSubstitutMauvaisStatut", u"Relation cours-substitut créée avec mauvais status cours"};

namespace {

bool PeutSubstituer(TypeStatutCours AStatut) {
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule || AStatut == EnseignementPermanence;
}

}  // namespace

TXiRelationCoursSubstitut& TServiceRelationCoursSubstitut::Xi() const { return *BaseTrv().XiRelationCoursSubstitut(); }

void TServiceRelationCoursSubstitut::Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut,
                                           const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TXiCours& cours = *BaseTrv().XiCours();
  cours.VerifierArticleExiste(ANumeroCoursNormal, false);
  cours.VerifierArticleExiste(ANumeroCoursSubstitut, false);
  if (ADomaine == DomaineVide) throw EArgumentInvalide(Chaine());
  TypeCours normal;
  TypeCours substitut;
  cours.LireArticle(ANumeroCoursNormal, normal);
  cours.LireArticle(ANumeroCoursSubstitut, substitut);
  if (normal.StatutCours != EnseignementNormal || !PeutSubstituer(substitut.StatutCours))
    throw EArgumentInvalide(LoadResString(rsRelationCoursSubstitutMauvaisStatut));
  // The row as given: the table's default row is not wanted here.
  TypeRelationCoursSubstitut lien{};
  lien.NumeroCoursNormal = ANumeroCoursNormal;
  lien.NumeroCoursSubstitut = ANumeroCoursSubstitut;
  lien.Domaine = ADomaine;
  ANumeroCree = Creation(Xi(), lien);
}

void TServiceRelationCoursSubstitut::ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut,
                                                     const TypeDomaine& ADomaineEnleve,
                                                     const TypeDomaine& ADomaineAjoute) {
  TXiRelationCoursSubstitut& liens = Xi();
  liens.VerifierArticleExiste(ANumeroRelationCoursSubstitut, false);
  TypeRelationCoursSubstitut lien;
  liens.LireArticle(ANumeroRelationCoursSubstitut, lien);
  const TypeDomaine ancien = lien.Domaine;
  const TypeDomaine nouveau = (ancien - ADomaineEnleve) + ADomaineAjoute;
  const IPtr<IServiceRelationCoursEtiquette> etiquettes = Service<IServiceRelationCoursEtiquette>();
  DansTransaction([&] {
    if (nouveau == DomaineVide) {
      Suppression(liens, ANumeroRelationCoursSubstitut, Controle::Aucun);
    } else {
      // The link first: a label goes only on a week where the normal course
      // is modified, which the added weeks are once the link holds them.
      lien.Domaine = nouveau;
      Ecriture(liens, ANumeroRelationCoursSubstitut, lien);
      etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(lien.NumeroCoursNormal, ancien, nouveau);
    }
    etiquettes->SupprimerSiCoursNonAnnule(lien.NumeroCoursNormal, ADomaineEnleve.FSemaines);
  });
}

void TServiceRelationCoursSubstitut::Supprimer(uint32_t ANumeroRelationCoursSubstitut) {
  TXiRelationCoursSubstitut& liens = Xi();
  liens.VerifierArticleExiste(ANumeroRelationCoursSubstitut, false);
  TypeRelationCoursSubstitut lien;
  liens.LireArticle(ANumeroRelationCoursSubstitut, lien);
  Suppression(liens, ANumeroRelationCoursSubstitut, Controle::Aucun);
  Service<IServiceRelationCoursEtiquette>()->SupprimerSiCoursNonAnnule(lien.NumeroCoursNormal, lien.Domaine.FSemaines);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationCoursSubstitut_Operations.inc"
