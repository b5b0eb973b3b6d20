#include "domain/MoyenneAnnuelleClasse.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmOutilsBase.h"
#include "domain/VlmPeriodeNotation.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServiceTrv_RelationPeriodeNotationService {

namespace {

void AjouterSansCoefficient(const TRequetesCalculMoyenne& ACalcul, TypeNote ANote, TypeTableauDeNotes& ATableau) {
  ACalcul.AjouterNote(ANote, cNoteCoefficientNeutre, false, false, false, ACalcul.BaremeParDefaut(), false, ATableau);
}

TypeNote MoyenneSimple(const TRequetesCalculMoyenne& ACalcul, const TypeTableauDeNotes& ATableau) {
  return ACalcul.CalculerMoyenne(ATableau, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                 Type_Arrondi::TypeArrondi::PasDArrondi);
}

}  // namespace

void CalculerMoyenneAnnuelleClasse(uint32_t ANumeroMetaMatiere, uint32_t ANumeroProfesseur, TypeNote& AMoyenneBrute,
                                   TypeNote& AMoyenneNette, TypeNote& AHyperMoyenne) {
  AMoyenneBrute = cNoteIndefinie;
  AMoyenneNette = cNoteIndefinie;
  AHyperMoyenne = cNoteIndefinie;
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiClasse() == nullptr || base->XiService() == nullptr ||
      base->ParametresAnnee() == nullptr || base->RequetesCalculMoyenne() == nullptr)
    return;
  const uint32_t classe = OutilsCurseur::NumeroCourant(base->XiClasse());
  if (classe == 0) return;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  const TDateTime debut = base->ParametresAnnee()->GetPremiereDate();
  const TDateTime fin = base->ParametresAnnee()->GetDerniereDate();

  // The class's subject services of the group.
  std::vector<uint32_t> services;
  VlmOutilsBase::ParcourirServicesDeLaClasse(
      classe,
      [&] {
        TypeService service;
        if (!OutilsCurseur::LireCourant(base->XiService(), service)) return false;
        if (service.GenreService != GS_Matiere || service.NumeroMatiere == 0) return false;
        if (ANumeroProfesseur != 0 && service.NumeroProfesseur != ANumeroProfesseur) return false;
        TypeMatiere matiere;
        if (base->XiMatiere()->TryLireArticle(service.NumeroMatiere, matiere) &&
            matiere.NumeroMetaMatiere == ANumeroMetaMatiere)
          services.push_back(OutilsCurseur::NumeroCourant(base->XiService()));
        return false;
      },
      true);
  if (services.empty()) return;

  VlmPeriodeNotation::TGardeSelection garde(true);
  VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::AnneeComplete, cPeriodeAnnuelle);
  TypeTableauDeNotes brutesClasse;
  TypeTableauDeNotes nettesClasse;
  brutesClasse.Reinitialiser();
  nettesClasse.Reinitialiser();
  VlmOutilsBase::ParcourirElevesDeLaClasse(
      [&] {
        const uint32_t eleve = OutilsCurseur::NumeroCourant(base->XiEleve());
        TypeTableauDeNotes brutes;
        TypeTableauDeNotes nettes;
        brutes.Reinitialiser();
        nettes.Reinitialiser();
        for (const uint32_t service : services) {
          TypeNote nette = cNoteIndefinie;
          TypeNote brute = cNoteIndefinie;
          CalculerMoyennesAnnuellesDEleve(eleve, service, ANumeroProfesseur, classe, nullptr, nette, brute);
          AjouterSansCoefficient(calcul, brute, brutes);
          AjouterSansCoefficient(calcul, nette, nettes);
        }
        AjouterSansCoefficient(calcul, MoyenneSimple(calcul, brutes), brutesClasse);
        AjouterSansCoefficient(calcul, MoyenneSimple(calcul, nettes), nettesClasse);
        return false;
      },
      debut, fin, false);
  AMoyenneBrute = MoyenneSimple(calcul, brutesClasse);
  AMoyenneNette = MoyenneSimple(calcul, nettesClasse);
}

}  // namespace ServiceTrv_RelationPeriodeNotationService
