#include "tables/marks/TableTrv_PeriodeNotation.h"

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "tables/common/ArticlesProteges.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/common/RessourcesTablesEnseignement.h"

MK_DEFINIR_CLASSE(TXiPeriodeNotation_Base, TXiClientServeur<TypePeriodeNotation>, nullptr)
MK_DEFINIR_CLASSE(TXiPeriodeNotation, TXiPeriodeNotation_Base, nullptr)

namespace {

constexpr bool EstGenrePredefini(TypeGenrePeriodeNotation AGenre) { return AGenre < pnUtilisateur; }

constexpr bool EstOriginePredefinie(TypeOrigineCreationPeriodeNotation AOrigine) {
  return AOrigine >= OCPN_Pre_Trimestre1 && AOrigine <= OCPN_Pre_Annuelle;
}

// The kind of the predefined period of an origin 1 to 6.
constexpr TypeGenrePeriodeNotation GenreDOrigine(TypeOrigineCreationPeriodeNotation AOrigine) {
  return static_cast<TypeGenrePeriodeNotation>(AOrigine - OCPN_Pre_Trimestre1);
}

bool EstTrimestre(const TypePeriodeDeNotation& AInfos, TypeNotationTrimestrielle ATrimestre) {
  return AInfos.GenreNotation == TypeGenreNotation::Trimestrielle && AInfos.NotationTrimestrielle == ATrimestre;
}

bool EstSemestre(const TypePeriodeDeNotation& AInfos, TypeNotationSemestrielle ASemestre) {
  return AInfos.GenreNotation == TypeGenreNotation::Semestrielle && AInfos.NotationSemestrielle == ASemestre;
}

}  // namespace

TXiPeriodeNotation_Base::TXiPeriodeNotation_Base(TParametresAnnee* AParametresAnnee)
    : FParametresAnnee(AParametresAnnee) {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexNonModifiableLibelle = DeclarerIndex(false, {u"!Modifiable", u"Libelle"});
  FIndexInfosPeriodeNotation = DeclarerIndex(false, {u"InfosPeriodeNotation"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiPeriodeNotation_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexModifiableLibelle = DeclarerIndex(false, {u"Modifiable", u"Libelle"});
}

TXiPeriodeNotation::TXiPeriodeNotation(TParametresAnnee* AParametresAnnee)
    : TXiPeriodeNotation_Base(AParametresAnnee) {
  FPeriodesProtegees = new TArticlesProteges(this);
}

bool TXiPeriodeNotation::EstModifiable(uint32_t ANumero) { return !FPeriodesProtegees->Contient(ANumero); }

bool TXiPeriodeNotation::EstSupprimable(uint32_t ANumero) { return !FPeriodesProtegees->Contient(ANumero); }

void TXiPeriodeNotation::InitialiserArticle(TypePeriodeNotation& AArticle) {
  TXiPeriodeNotation_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCPN_Utilisateur;
}

TypeModeIndexation TXiPeriodeNotation::ModeIndexationOrigineCreation(const TypePeriodeNotation& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCPN_Pre_Trimestre1, OCPN_Expl_HorsPeriode);
}

void TXiPeriodeNotation::AjouterPeriodeProtegee(uint32_t ANumero) { FPeriodesProtegees->Ajouter(ANumero); }

void TXiPeriodeNotation::AjouterPeriodePrincipale(uint32_t ANumero) { FPeriodesPrincipales.Ajouter(ANumero); }

void TXiPeriodeNotation::SetNumeroPeriodePredefinie(uint32_t ANumero, TypeGenrePeriodeNotation AGenre) {
  if (!EstGenrePredefini(AGenre))
    throw ERangeError(Format(LoadResString(rsGenrePeriodePredefinieInvalide), {static_cast<int32_t>(AGenre)}));
  FNumerosPeriodesPredefinies[AGenre] = ANumero;
}

uint32_t TXiPeriodeNotation::NumeroPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const {
  return EstGenrePredefini(AGenre) ? FNumerosPeriodesPredefinies[AGenre] : 0;
}

TypeListeCardinal TXiPeriodeNotation::NumerosPeriodesPredefinies(TOpenArray<TypeGenrePeriodeNotation> AGenres) const {
  TypeListeCardinal liste;
  for (const TypeGenrePeriodeNotation genre : AGenres) liste.Ajouter(NumeroPeriodePredefinie(genre));
  return liste;
}

TypeGenrePeriodeNotation TXiPeriodeNotation::GenrePeriodePredefinie(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return pnUtilisateur;
  for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre)
    if (FNumerosPeriodesPredefinies[genre] == ANumero) return static_cast<TypeGenrePeriodeNotation>(genre);
  return pnUtilisateur;
}

bool TXiPeriodeNotation::EstPeriodePredefinie(uint32_t ANumero) const {
  return GenrePeriodePredefinie(ANumero) < pnUtilisateur;
}

TypeGenrePeriodeNotation TXiPeriodeNotation::GenrePeriodeNotation(uint32_t ANumero) const {
  const TypePeriodeNotation* periode = Periode(ANumero);
  if (periode == nullptr || !FPeriodesPrincipales.Contient(ANumero)) return pnAnnuelle;
  const TypePeriodeDeNotation& infos = periode->InfosPeriodeNotation;
  switch (infos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      if (infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre1) return pnTrimestre1;
      if (infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre2) return pnTrimestre2;
      return pnTrimestre3;
    case TypeGenreNotation::Semestrielle:
      return infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1 ? pnSemestre1 : pnSemestre2;
    default:
      return pnAnnuelle;
  }
}

TypeGenreNotation TXiPeriodeNotation::GenreNotationDePeriode(uint32_t ANumero) const {
  const TypePeriodeNotation* periode = Periode(ANumero);
  return periode != nullptr ? periode->InfosPeriodeNotation.GenreNotation : TypeGenreNotation::Aucun;
}

void TXiPeriodeNotation::NormaliserPeriode(uint32_t& ANumero) const {
  if (ANumero == 0 || EstPeriodePredefinie(ANumero)) ANumero = NumeroPeriodePredefinie(pnTrimestre1);
}

uint32_t TXiPeriodeNotation::PremierePeriodeDeGenreNotation(TypeGenreNotation AGenre) const {
  switch (AGenre) {
    case TypeGenreNotation::Semestrielle:
      return NumeroPeriodePredefinie(pnSemestre1);
    case TypeGenreNotation::Annuelle:
      return NumeroPeriodePredefinie(pnAnnuelle);
    default:
      return NumeroPeriodePredefinie(pnTrimestre1);
  }
}

TypeEnsembleCardinal TXiPeriodeNotation::NumerosPeriodesNonPredefinies() {
  TypeEnsembleCardinal numeros;
  TParcoursIndex parcours;
  InitParcours(parcours);
  while (ParcoursSuivant(parcours))
    if (!EstOriginePredefinie(Periode(parcours.NumeroCourant)->OrigineCreation))
      numeros.Ajouter(parcours.NumeroCourant);
  return numeros;
}

uint32_t TXiPeriodeNotation::NumeroPeriodeDeLibelle(const Chaine& ALibelle) {
  return NumeroDeCle(FIndexLibelle, {ALibelle});
}

Chaine TXiPeriodeNotation::LibellePeriode(uint32_t ANumero) const {
  const TypePeriodeNotation* periode = Periode(ANumero);
  return periode != nullptr ? periode->Libelle : Chaine();
}

TDateTime TXiPeriodeNotation::DateDebutPeriode(uint32_t ANumero) const {
  const TypePeriodeNotation* periode = Periode(ANumero);
  if (periode == nullptr) return 0;
  if (EstOriginePredefinie(periode->OrigineCreation))
    return DateDebutPeriodePredefinie(GenreDOrigine(periode->OrigineCreation));
  return periode->DateDebut;
}

TDateTime TXiPeriodeNotation::DateFinPeriode(uint32_t ANumero) const {
  const TypePeriodeNotation* periode = Periode(ANumero);
  if (periode == nullptr) return 0;
  if (EstOriginePredefinie(periode->OrigineCreation))
    return DateFinPeriodePredefinie(GenreDOrigine(periode->OrigineCreation));
  return periode->DateFin;
}

TDateTime TXiPeriodeNotation::DateDebutPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const {
  if (FParametresAnnee == nullptr) return 0;
  const TParametresAnnee& annee = *FParametresAnnee;
  switch (AGenre) {
    case pnTrimestre1:
    case pnSemestre1:
    case pnAnnuelle:
      return annee.GetPremiereDate();
    case pnTrimestre2:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre);
    case pnTrimestre3:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre);
    case pnSemestre2:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre);
    default:
      return 0;
  }
}

TDateTime TXiPeriodeNotation::DateFinPeriodePredefinie(TypeGenrePeriodeNotation AGenre) const {
  if (FParametresAnnee == nullptr) return 0;
  const TParametresAnnee& annee = *FParametresAnnee;
  // The next period of a scheme begins on the official end date, so the one
  // before ends the day before; the last period of a scheme ends on it.
  switch (AGenre) {
    case pnTrimestre1:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre) - 1;
    case pnTrimestre2:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre) - 1;
    case pnTrimestre3:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::TroisiemeTrimestre);
    case pnSemestre1:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre) - 1;
    case pnSemestre2:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondSemestre);
    case pnAnnuelle:
      return annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue);
    default:
      return 0;
  }
}

bool TXiPeriodeNotation::EstPeriodeDeGenreOrientation(uint32_t ANumero, TypeGenreOrientation AGenre) const {
  const TypePeriodeNotation* periode = Periode(ANumero);
  if (periode == nullptr) return false;
  const TypePeriodeDeNotation& infos = periode->InfosPeriodeNotation;
  switch (AGenre) {
    case CO_DemandeFamilleT2:
    case CO_AvisConseil:
      return EstTrimestre(infos, TypeNotationTrimestrielle::Trimestre2) ||
             EstSemestre(infos, TypeNotationSemestrielle::Semestre1);
    case CO_DemandeFamilleT3:
    case CO_DecisionConseil:
      return EstTrimestre(infos, TypeNotationTrimestrielle::Trimestre3) ||
             EstSemestre(infos, TypeNotationSemestrielle::Semestre2) ||
             infos.GenreNotation == TypeGenreNotation::Annuelle;
    default:
      return false;
  }
}

const TypePeriodeNotation* TXiPeriodeNotation::Periode(uint32_t ANumero) const {
  return RecordSiExiste(*this, ANumero);
}
