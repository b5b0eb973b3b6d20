#include "queries/Requetes_Classe.h"

#include <cmath>
#include <initializer_list>

#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"

MK_DEFINIR_CLASSE(TRequetesClasse, TRequetesXi, nullptr)

TRequetesClasse::TRequetesClasse(TXiClasse* AClasses, TXiPeriodeNotation* APeriodesNotation,
                                 TXiRelationNiveauPeriodeNotation* ARelationsNiveauPeriodeNotation,
                                 TXiRelationPeriodeNotationClasse* ARelationsPeriodeNotationClasse,
                                 TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces)
    : FParametresAnnee(AParametresAnnee),
      FClasses(AClasses),
      FPeriodesNotation(APeriodesNotation),
      FRelationsNiveauPeriodeNotation(ARelationsNiveauPeriodeNotation),
      FRelationsPeriodeNotationClasse(ARelationsPeriodeNotationClasse),
      FRequetesPlaces(ARequetesPlaces) {}

void TRequetesClasse::PeriodesDeClasse(uint32_t ANumeroClasse, TypeListeCardinal& APeriodes) {
  APeriodes.Vider();
  const TypeClasse* classe = RecordSiExiste(*FClasses, ANumeroClasse);
  if (classe == nullptr) return;
  const auto ajouter = [&](std::initializer_list<TypeGenrePeriodeNotation> AGenres) {
    for (const TypeGenrePeriodeNotation genre : AGenres) {
      const uint32_t periode = FPeriodesNotation->NumeroPeriodePredefinie(genre);
      if (periode != 0) APeriodes.Ajouter(periode);
    }
  };
  switch (classe->GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      ajouter({pnTrimestre1, pnTrimestre2, pnTrimestre3});
      break;
    case TypeGenreNotation::Semestrielle:
      ajouter({pnSemestre1, pnSemestre2});
      break;
    default:
      ajouter({pnAnnuelle});
      break;
  }
}

TDateTime TRequetesClasse::LendemainConseil(uint32_t ANumeroClasse, uint8_t AGenrePeriode) {
  const uint32_t periode =
      FPeriodesNotation->NumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(AGenrePeriode));
  if (periode == 0) return 0;
  const TypeRelationPeriodeNotationClasse* relation = RecordSiExiste(
      *FRelationsPeriodeNotationClasse, FRelationsPeriodeNotationClasse->NumeroRelation(ANumeroClasse, periode));
  if (relation == nullptr) return 0;
  const TDateTime conseil = relation->DateConseilSaisie;  // read by value
  if (conseil == 0) return 0;
  // The day after the council, moved to the next open day of the year.
  const TDateTime premiere = std::trunc(FParametresAnnee->GetPremiereDate());
  const TDateTime derniere = std::trunc(FParametresAnnee->GetDerniereDate());
  TDateTime jour = std::trunc(conseil) + 1;
  if (jour < premiere) return derniere + 1;
  while (jour <= derniere && !FRequetesPlaces->EstJourOuvre(true, jour)) jour += 1;
  return jour > derniere ? derniere + 1 : jour;
}

TDateTime TRequetesClasse::DateSaisieOrientationParDefaut(uint32_t ANumeroClasse, TypeDateSaisieOrientation AEtape) {
  const TDateTime debutAnnee = FParametresAnnee->GetPremiereDate();
  const TypeClasse* classe = RecordSiExiste(*FClasses, ANumeroClasse);
  if (classe == nullptr) return debutAnnee;
  const auto fin = [this](TypePeriodeNotationOfficielle APeriode) {
    return FParametresAnnee->GetDateFinPeriodeNotationOfficielle(APeriode);
  };
  const auto conseilSinon = [this, ANumeroClasse](TypeGenrePeriodeNotation AGenre, TDateTime ARepli) {
    const TDateTime date = LendemainConseil(ANumeroClasse, AGenre);
    return date != 0 ? date : ARepli;
  };
  using P = TypePeriodeNotationOfficielle;
  switch (classe->GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      switch (AEtape) {
        case DSO_Debut1iereDemandeFamille: return fin(P::PremierTrimestre);
        case DSO_Fin1iereDemandeFamille: return fin(P::SecondTrimestre);
        case DSO_Debut2iemeDemandeFamille: return fin(P::SecondTrimestre);
        case DSO_Fin2iemeDemandeFamille: return fin(P::TroisiemeTrimestre);
        case DSO_Avis: return conseilSinon(pnTrimestre2, fin(P::SecondTrimestre));
        case DSO_Decision: return conseilSinon(pnTrimestre3, fin(P::TroisiemeTrimestre));
      }
      break;
    case TypeGenreNotation::Semestrielle:
      switch (AEtape) {
        case DSO_Debut1iereDemandeFamille: return debutAnnee;
        case DSO_Fin1iereDemandeFamille: return fin(P::PremierSemestre);
        case DSO_Debut2iemeDemandeFamille: return fin(P::PremierSemestre);
        case DSO_Fin2iemeDemandeFamille: return fin(P::SecondSemestre);
        case DSO_Avis: return conseilSinon(pnSemestre1, fin(P::PremierSemestre) - 1);
        case DSO_Decision: return conseilSinon(pnSemestre2, fin(P::SecondSemestre));
      }
      break;
    case TypeGenreNotation::Annuelle:
      switch (AEtape) {
        case DSO_Debut1iereDemandeFamille: return 0;
        case DSO_Fin1iereDemandeFamille: return 0;
        case DSO_Debut2iemeDemandeFamille: return debutAnnee;
        case DSO_Fin2iemeDemandeFamille: return FParametresAnnee->GetDerniereDate();
        case DSO_Avis: return 0;
        case DSO_Decision: return conseilSinon(pnAnnuelle, FParametresAnnee->GetDerniereDate());
      }
      break;
    default:
      break;
  }
  return debutAnnee;
}
