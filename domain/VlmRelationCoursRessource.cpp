#include "domain/VlmRelationCoursRessource.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmOutilsBase.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"

namespace VlmRelationCoursRessource {

void ProfesseursDuCoursCourant(TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Vider();
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return;
  TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
  VlmOutilsBase::ParcourirProfesseursDuCours([&] {
    // The link's teacher, whether or not the teacher row still exists: the
    // walk keeps the link current while the callback runs.
    TypeRelationCoursRessource lien{};
    if (OutilsCurseur::LireCourant(liens, lien)) AEnsemble.Ajouter(lien.NumeroRessource);
    return false;
  });
}

bool EstProfesseurDuCoursCourant(uint32_t ANumeroProfesseur) {
  if (ANumeroProfesseur == 0) return false;
  TypeEnsembleCardinal professeurs;
  ProfesseursDuCoursCourant(professeurs);
  return professeurs.Contient(ANumeroProfesseur);
}

bool EstProfesseurDuCours(uint32_t ANumeroProfesseur, uint32_t ANumeroCours) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || ANumeroCours == 0 || !base->XiCours()->ArticleExiste(ANumeroCours)) return false;
  TGardeCurseur garde(base->XiCours());
  base->XiCours()->GestionCourant()->Acceder(ANumeroCours);
  return EstProfesseurDuCoursCourant(ANumeroProfesseur);
}

}  // namespace VlmRelationCoursRessource

TSubstitutionRessources::TSubstitutionRessources(TBaseXiTrv* ABase, const TypeDomaine& ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre), FBase(ABase) {}

TVecteurSemaineCardinal& TSubstitutionRessources::Vecteur(uint32_t ANumeroLien) {
  std::unique_ptr<TVecteurSemaineCardinal>& vecteur = FVecteurs[ANumeroLien];
  if (!vecteur) vecteur = std::make_unique<TVecteurSemaineCardinal>();
  return *vecteur;
}

const TVecteurSemaineCardinal* TSubstitutionRessources::VecteurDe(uint32_t ANumeroLien) const {
  const auto trouve = FVecteurs.find(ANumeroLien);
  return trouve == FVecteurs.end() ? nullptr : trouve->second.get();
}

void TSubstitutionRessources::AjouterNumerosSubstituesPar(uint32_t AValeur, const TypeDomaine& ADomaine,
                                                          TypeEnsembleCardinal& ATab) const {
  for (const auto& [lien, vecteur] : FVecteurs)
    if (SeRencontrent(vecteur->OuEstEgal(AValeur), ADomaine)) ATab.Ajouter(lien);
}

TypeDomaine TSubstitutionRessources::DomainePresence(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                      uint32_t ANumeroCours) const {
  TypeDomaine resultat = DomaineVide;
  TXiCours* cours = FBase->XiCours();
  TXiRelationCoursRessource* liens = FBase->XiRelationCoursRessource();
  TGardeCurseur gardeCours(cours);
  TGardeCurseur gardeLiens(liens);
  cours->GestionCourant()->Acceder(ANumeroCours);
  TypeCours leCours{};
  cours->TryLireArticle(ANumeroCours, leCours);
  TypeRelationCoursRessource cle{};
  cle.NumeroCours = ANumeroCours;
  cle.GenreRessource = AGenre;
  OutilsCurseur::ParcourirIndexDepuisCle<TypeRelationCoursRessource>(
      liens->GestionCourant(), liens->FIndexCoursRessource, cle,
      [&](const TypeRelationCoursRessource& L) { return L.NumeroCours == ANumeroCours && L.GenreRessource == AGenre; },
      [&](const TypeRelationCoursRessource& L) {
        TypeDomaine semaines = FDomaineFiltre * leCours.DomainePotentiel * DomaineComplet;
        const TVecteurSemaineCardinal* vecteur = VecteurDe(liens->GestionCourant()->NumeroArticleCourant());
        if (vecteur == nullptr) {
          if (L.NumeroRessource == ANumeroRessource) resultat = resultat + (L.DomaineRelation * semaines);
          return false;
        }
        for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
          if (!semaines.Contient(semaine)) continue;
          const uint32_t remplacant = vecteur->Valeur(semaine);
          const TypeDomaine memeValeur = semaines * vecteur->OuEstEgal(remplacant);
          semaines = semaines - memeValeur;
          if (remplacant == ANumeroRessource)
            resultat = resultat + memeValeur;
          else if (remplacant == 0 && L.NumeroRessource == ANumeroRessource)
            resultat = resultat + (L.DomaineRelation * memeValeur);
        }
        return false;
      });
  return resultat * DomaineComplet;
}
