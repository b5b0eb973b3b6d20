#include "domain/VlmPeriodeNotation.h"

#include <array>
#include <map>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "foundation/BaseCourante.h"
#include "foundation/OutilDuree.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"

namespace {

using TypeChoixDeBase = std::array<uint32_t, 5>;

std::map<int32_t, TypeChoixDeBase>& ChoixDesBases() {
  thread_local std::map<int32_t, TypeChoixDeBase> choix;
  return choix;
}

std::vector<TypeSelectionNotation>& PileSauvegardes() {
  thread_local std::vector<TypeSelectionNotation> pile;
  return pile;
}

TParametresAnnee* Annee() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->ParametresAnnee() : nullptr;
}

TDateTime PremiereDate() { return Annee() != nullptr ? Annee()->GetPremiereDate() : 0; }
TDateTime DerniereDate() { return Annee() != nullptr ? Annee()->GetDerniereDate() : 0; }

TDateTime FinOfficielle(TypePeriodeNotationOfficielle APeriode) {
  return Annee() != nullptr ? Annee()->GetDateFinPeriodeNotationOfficielle(APeriode) : 0;
}

const TypePeriodeNotation* Periode(uint32_t ANumero) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiPeriodeNotation() == nullptr || ANumero == 0) return nullptr;
  return RecordSiExiste(*base->XiPeriodeNotation(), ANumero);
}

}  // namespace

namespace VlmPeriodeNotation {

TypeSelectionNotation& Selection() {
  thread_local TypeSelectionNotation selection;
  return selection;
}

uint32_t ChoixParNotation(TypeGenreNotation AGenre) {
  const auto& choix = ChoixDesBases();
  const auto it = choix.find(Stockage::BaseCourante);
  const auto indice = static_cast<size_t>(AGenre);
  if (it == choix.end() || indice >= it->second.size()) return 0;
  return it->second[indice];
}

void SetChoixParNotation(TypeGenreNotation AGenre, uint32_t AChoix) {
  const auto indice = static_cast<size_t>(AGenre);
  if (indice >= TypeChoixDeBase().size()) return;
  ChoixDesBases()[Stockage::BaseCourante][indice] = AChoix;
}

void ReinitialiserChoixParNotation(int32_t ANumeroBase) { ChoixDesBases()[ANumeroBase] = TypeChoixDeBase{}; }

void SauverSelection() { PileSauvegardes().push_back(Selection()); }

void RestaurerSelection() {
  auto& pile = PileSauvegardes();
  if (pile.empty()) return;
  Selection() = pile.back();
  pile.pop_back();
}

int32_t ProfondeurSauvegardes() { return static_cast<int32_t>(PileSauvegardes().size()); }

TGardeSelection::TGardeSelection(bool AAvecChoixDuGenre)
    : FAvecChoixDuGenre(AAvecChoixDuGenre),
      FGenre(Selection().GenreNotationSelection),
      FChoix(ChoixParNotation(Selection().GenreNotationSelection)),
      FBase(Stockage::BaseCourante) {
  SauverSelection();
}

TGardeSelection::~TGardeSelection() {
  RestaurerSelection();
  if (FAvecChoixDuGenre) {
    const auto indice = static_cast<size_t>(FGenre);
    if (indice < TypeChoixDeBase().size()) ChoixDesBases()[FBase][indice] = FChoix;
  }
}

void ConstruirePeriodeNotationCalcul(TypePeriodeNotationCalcul& ARecord) {
  const TypeSelectionNotation& s = Selection();
  switch (s.ChoixNotationSelection) {
    case TypeChoixNotation::NotationParDefaut:
    case TypeChoixNotation::ParPeriode:
      RemplirDepuisPeriode(s.NumeroPeriodeSelection, ARecord);
      break;
    case TypeChoixNotation::EntreDates:
      ARecord = TypePeriodeNotationCalcul{};
      ARecord.DateDebutNotation = Annee() != nullptr ? Annee()->GetDateNotationDebut() : 0;
      ARecord.DateFinNotation = Annee() != nullptr ? Annee()->GetDateNotationFin() : 0;
      break;
    case TypeChoixNotation::TousLesDevoirs:
    case TypeChoixNotation::AnneeComplete:
      ARecord = TypePeriodeNotationCalcul{};
      ARecord.DateDebutNotation = PremiereDate();
      ARecord.DateFinNotation = DerniereDate();
      break;
  }
  ARecord.ChoixNotation = s.ChoixNotationSelection;
}

void RemplirDepuisPeriode(uint32_t ANumeroPeriode, TypePeriodeNotationCalcul& ARecord) {
  ARecord = TypePeriodeNotationCalcul{};
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  const TypePeriodeNotation* periode = Periode(ANumeroPeriode);
  if (base == nullptr || periode == nullptr) {
    ARecord.ChoixNotation = TypeChoixNotation::AnneeComplete;
    ARecord.DateDebutNotation = PremiereDate();
    ARecord.DateFinNotation = DerniereDate();
    return;
  }
  const bool utilisateur = !base->XiPeriodeNotation()->EstPeriodePredefinie(ANumeroPeriode);
  ARecord.ChoixNotation = utilisateur ? TypeChoixNotation::ParPeriode : TypeChoixNotation::NotationParDefaut;
  ARecord.NumeroPeriodeNotation = ANumeroPeriode;
  ARecord.InfosPeriodeNotation = periode->InfosPeriodeNotation;
  if (utilisateur) {
    ARecord.DateDebutNotation = periode->DateDebut > 0 ? periode->DateDebut : PremiereDate();
    ARecord.DateFinNotation = periode->DateFin > 0 ? periode->DateFin : DerniereDate();
    return;
  }
  using P = TypePeriodeNotationOfficielle;
  const TypePeriodeDeNotation& infos = periode->InfosPeriodeNotation;
  switch (infos.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      switch (infos.NotationTrimestrielle) {
        case TypeNotationTrimestrielle::Trimestre1:
          ARecord.DateDebutNotation = PremiereDate();
          ARecord.DateFinNotation = FinOfficielle(P::PremierTrimestre) - 1;
          break;
        case TypeNotationTrimestrielle::Trimestre2:
          ARecord.DateDebutNotation = FinOfficielle(P::PremierTrimestre);
          ARecord.DateFinNotation = FinOfficielle(P::SecondTrimestre) - 1;
          break;
        case TypeNotationTrimestrielle::Trimestre3:
          ARecord.DateDebutNotation = FinOfficielle(P::SecondTrimestre);
          ARecord.DateFinNotation = FinOfficielle(P::TroisiemeTrimestre);
          break;
      }
      break;
    case TypeGenreNotation::Semestrielle:
      if (infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre1) {
        ARecord.DateDebutNotation = PremiereDate();
        ARecord.DateFinNotation = FinOfficielle(P::PremierSemestre) - 1;
      } else {
        ARecord.DateDebutNotation = FinOfficielle(P::PremierSemestre);
        ARecord.DateFinNotation = FinOfficielle(P::SecondSemestre);
      }
      break;
    case TypeGenreNotation::Annuelle:
      ARecord.DateDebutNotation = PremiereDate();
      ARecord.DateFinNotation = DerniereDate();
      break;
    case TypeGenreNotation::Aucun:
    case TypeGenreNotation::Multiple:
      break;
  }
}

void SelectionnerPeriode(TypeChoixNotation AChoix, uint32_t ANumeroPeriode) {
  Selection().ChoixNotationSelection = AChoix;
  Selection().NumeroPeriodeSelection = ANumeroPeriode;
  ConstruirePeriodeNotationCalcul(Selection().PeriodeNotationCalcul);
}

TypeSelectionPeriodeNotation SelectionPourRequetes(const TypePeriodeNotationCalcul& ARecord) {
  TypeSelectionPeriodeNotation s;
  switch (ARecord.ChoixNotation) {
    case TypeChoixNotation::TousLesDevoirs: s.Genre = 0; break;
    case TypeChoixNotation::AnneeComplete: s.Genre = 1; break;
    case TypeChoixNotation::ParPeriode: s.Genre = 2; break;
    case TypeChoixNotation::EntreDates: s.Genre = 3; break;
    case TypeChoixNotation::NotationParDefaut: s.Genre = 4; break;
  }
  s.NumeroPeriode = ARecord.NumeroPeriodeNotation;
  s.DateDebut = ARecord.DateDebutNotation;
  s.DateFin = ARecord.DateFinNotation;
  return s;
}

uint32_t NumeroPeriodeDeLaSelection(TypeGenreNotation AGenre) {
  const TypeSelectionNotation& s = Selection();
  if (s.ChoixNotationSelection != TypeChoixNotation::NotationParDefaut && s.NumeroPeriodeSelection != 0)
    return s.NumeroPeriodeSelection;
  const uint32_t c = ChoixParNotation(AGenre);
  switch (AGenre) {
    // A choice outside the kind's range names no period.
    case TypeGenreNotation::Trimestrielle: return c >= 2 && c <= 4 ? c - 1 : 0;
    case TypeGenreNotation::Semestrielle: return c >= 2 && c <= 3 ? c + 2 : 0;
    case TypeGenreNotation::Annuelle: return cPeriodeAnnuelle;
    default: return 0;
  }
}

uint32_t PremierePeriodeDeGenre(TypeGenreNotation AGenre) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiPeriodeNotation() == nullptr) return 0;
  return base->XiPeriodeNotation()->PremierePeriodeDeGenreNotation(AGenre);
}

bool PeriodeRetenueDe(uint32_t ANumeroPeriode, bool AStricte, const TypeDevoir* ADevoir,
                      const TypeRelationDevoirService* ALien) {
  const TypePeriodeNotation* periode = Periode(ANumeroPeriode);
  if (periode == nullptr) return false;
  const TypePeriodeNotationCalcul& r = PeriodeNotationCalcul();
  const TypePeriodeDeNotation& infos = periode->InfosPeriodeNotation;
  switch (r.ChoixNotation) {
    case TypeChoixNotation::TousLesDevoirs: return true;
    case TypeChoixNotation::AnneeComplete: return infos.GenreNotation != TypeGenreNotation::Aucun;
    case TypeChoixNotation::NotationParDefaut:
      if (infos.GenreNotation == r.InfosPeriodeNotation.GenreNotation) {
        switch (infos.GenreNotation) {
          case TypeGenreNotation::Trimestrielle:
            return infos.NotationTrimestrielle == r.InfosPeriodeNotation.NotationTrimestrielle;
          case TypeGenreNotation::Semestrielle:
            return infos.NotationSemestrielle == r.InfosPeriodeNotation.NotationSemestrielle;
          case TypeGenreNotation::Annuelle: return r.NumeroPeriodeNotation == PremierePeriodeDeGenre(TypeGenreNotation::Annuelle);
          default: return false;
        }
      }
      if (AStricte) return false;
      switch (infos.GenreNotation) {
        case TypeGenreNotation::Trimestrielle:
          return static_cast<uint32_t>(infos.NotationTrimestrielle) + 2 ==
                 ChoixParNotation(TypeGenreNotation::Trimestrielle);
        case TypeGenreNotation::Semestrielle:
          return static_cast<uint32_t>(infos.NotationSemestrielle) + 2 ==
                 ChoixParNotation(TypeGenreNotation::Semestrielle);
        case TypeGenreNotation::Annuelle:
          return PremierePeriodeDeGenre(TypeGenreNotation::Annuelle) == Selection().NumeroPeriodeSelection;
        default: return false;
      }
    case TypeChoixNotation::EntreDates:
      return ADevoir != nullptr && ADevoir->DateDevoir >= r.DateDebutNotation &&
             ADevoir->DateDevoir <= r.DateFinNotation;
    case TypeChoixNotation::ParPeriode:
      return ALien != nullptr && (ALien->NumeroPeriodeNotationPrincipale == r.NumeroPeriodeNotation ||
                                  ALien->NumeroPeriodeNotationSecondaire == r.NumeroPeriodeNotation);
  }
  return false;
}

bool PeriodeRetenue(uint32_t ANumeroPeriode, bool AStricte) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TypeDevoir devoir;
  TypeRelationDevoirService lien;
  const bool avecDevoir = OutilsCurseur::LireCourant(base->XiDevoir(), devoir);
  const bool avecLien = OutilsCurseur::LireCourant(base->XiRelationDevoirService(), lien);
  return PeriodeRetenueDe(ANumeroPeriode, AStricte, avecDevoir ? &devoir : nullptr, avecLien ? &lien : nullptr);
}

bool DevoirRetenu(uint32_t ANumeroDevoir, const uint32_t* AClasse, TDateTime ADate) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  const TypeDevoir* devoir = RecordSiExiste(*base->XiDevoir(), ANumeroDevoir);
  if (devoir == nullptr) return false;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(ANumeroDevoir);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
    if (lien == nullptr) continue;
    const TypeService* service = RecordSiExiste(*base->XiService(), lien->NumeroService);
    if (service == nullptr) continue;
    if (AClasse != nullptr && *AClasse != 0 && service->NumeroClasse != *AClasse) continue;
    if (!PeriodeRetenueDe(lien->NumeroPeriodeNotationPrincipale, false, devoir, lien) &&
        !PeriodeRetenueDe(lien->NumeroPeriodeNotationSecondaire, false, devoir, lien))
      continue;
    if (AClasse == nullptr) return true;
    const uint32_t classe = *AClasse != 0 ? *AClasse : service->NumeroClasse;
    TRequetesEleve& eleves = *base->RequetesEleve();
    if (service->NumeroGroupe == 0) {
      if (eleves.ExisteEleveDeClasse(classe, ADate, ADate)) return true;
    } else if (eleves.NombreElevesDeClasseDansGroupe(classe, service->NumeroGroupe, ADate, ADate) > 0) {
      return true;
    }
  }
  return false;
}

bool DevoirDansLaPeriodeRetenue(uint32_t ANumeroDevoir, const TypeDevoir& ADevoir) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(ANumeroDevoir);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
    if (lien != nullptr && (PeriodeRetenueDe(lien->NumeroPeriodeNotationPrincipale, false, &ADevoir, lien) ||
                            PeriodeRetenueDe(lien->NumeroPeriodeNotationSecondaire, false, &ADevoir, lien)))
      return true;
  }
  return false;
}

bool DevoirCourantRetenu(const uint32_t* AClasse, TDateTime ADate) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  return DevoirRetenu(OutilsCurseur::NumeroCourant(base->XiDevoir()), AClasse, ADate);
}

void AjouterGenreNotationDeClasse(uint32_t& AGenres) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  TypeClasse classe;
  if (base == nullptr || !OutilsCurseur::LireCourant(base->XiClasse(), classe)) return;
  AGenres |= 1u << static_cast<uint32_t>(classe.GenreNotation);
}

void DatesSemaineAfficheeParDefaut(TBaseXiTrv* ABase, TypeDatesSemaine& ADates) {
  ADates = TypeDatesSemaine{};
  if (ABase == nullptr || ABase->ParametresAnnee() == nullptr) return;
  const TParametresAnnee& annee = *ABase->ParametresAnnee();
  const TDateTime derniere = annee.GetDerniereDateGrille() > 0 ? annee.GetDerniereDateGrille() : annee.GetDerniereDate();
  const TDateTime aujourdhui = Date();
  TDateTime debut;
  if (aujourdhui > derniere) {
    debut = derniere - 7;
  } else {
    const int premierJour =
        ABase->ParametresGrille() != nullptr ? static_cast<int>(ABase->ParametresGrille()->GetPremierJourSemaine()) : 2;
    debut = aujourdhui;
    while (DayOfWeek(debut) != premierJour) debut -= 1;
    if (debut < annee.GetPremiereDate()) debut = annee.GetPremiereDate();
  }
  ADates.Debut = debut;
  ADates.Fin = debut + 6 > derniere ? derniere : debut + 6;
}

Chaine StrDureeEnPlaces(int32_t ANombre) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->ParametresGrille() == nullptr) return Chaine();
  return TOutilDuree::DureeEnChaine(
      TypeDuree::MultiplierParReel(base->ParametresGrille()->GetDureePlace(), static_cast<double>(ANombre)));
}

Chaine StrDureeEnMinutes(int32_t ANombre) {
  // Minutes are 1440 to the day.
  return TOutilDuree::DureeEnChaine(TypeDuree::DepuisUnites(ANombre, 1440));
}

Chaine StrHeuresMinutes(TDateTime ADuree) {
  uint16_t heures = 0;
  uint16_t minutes = 0;
  uint16_t secondes = 0;
  uint16_t millisecondes = 0;
  DecodeTime(ADuree, heures, minutes, secondes, millisecondes);
  if (heures == 0) return IntToStr(minutes) + u"min";
  return IntToStr(heures) + u"h" + (minutes < 10 ? u"0" : u"") + IntToStr(minutes);
}

}  // namespace VlmPeriodeNotation

// ------------------------------------------------------------ TPeriodeNotation

namespace {

TXiPeriodeNotation* TablePeriodes() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiPeriodeNotation() : nullptr;
}

// The label of the predefined period of that kind.
Chaine LibellePredefini(TypeGenrePeriodeNotation AGenre) {
  TXiPeriodeNotation* periodes = TablePeriodes();
  if (periodes == nullptr) return Chaine();
  return periodes->LibellePeriode(periodes->NumeroPeriodePredefinie(AGenre));
}

}  // namespace

uint32_t TPeriodeNotation::GetArticleNumero(const Chaine& ALibelle) {
  TXiPeriodeNotation* periodes = TablePeriodes();
  return periodes != nullptr ? periodes->NumeroPeriodeDeLibelle(ALibelle) : 0;
}

uint32_t TPeriodeNotation::GetArticleNumero(uint32_t A_IBase, const Chaine& ALibelle) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiDeNumero(static_cast<int32_t>(A_IBase));
  return base != nullptr && base->XiPeriodeNotation() != nullptr
             ? base->XiPeriodeNotation()->NumeroPeriodeDeLibelle(ALibelle)
             : 0;
}

uint32_t TPeriodeNotation::GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate) {
  const uint8_t officielle = GetPeriodeOfficielle(AGenreNotation, ADate);
  TypeGenrePeriodeNotation genre;
  if (AGenreNotation == TypeGenreNotation::Annuelle) {
    if (ADate < PremiereDate() || ADate >= DerniereDate()) return 0;
    genre = pnAnnuelle;
  } else if (officielle < 5) {
    genre = static_cast<TypeGenrePeriodeNotation>(officielle);
  } else {
    return 0;
  }
  // Found again by its label, as the periods are named.
  return GetArticleNumero(LibellePredefini(genre));
}

uint8_t TPeriodeNotation::GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate) {
  if (ADate < PremiereDate() || ADate >= DerniereDate()) return 5;
  using P = TypePeriodeNotationOfficielle;
  switch (AGenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      if (ADate <= FinOfficielle(P::PremierTrimestre)) return 0;
      if (ADate <= FinOfficielle(P::SecondTrimestre)) return 1;
      return 2;
    case TypeGenreNotation::Semestrielle: return ADate <= FinOfficielle(P::PremierSemestre) ? 3 : 4;
    default: return 5;
  }
}

bool TPeriodeNotation::EstUnePeriodeNotationOfficielle(uint32_t ANumero) {
  const TypePeriodeNotation* periode = Periode(ANumero);
  return periode != nullptr && periode->OrigineCreation >= OCPN_Pre_Trimestre1 &&
         periode->OrigineCreation <= OCPN_Pre_Annuelle;
}

Chaine TPeriodeNotation::StrLibelle(uint32_t ANumero) {
  const TypePeriodeNotation* periode = Periode(ANumero);
  return periode != nullptr ? periode->Libelle : Chaine();
}

bool TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                                        uint32_t ANumeroPeriodeNotation) {
  if (ANumeroPeriodeNotation == 0 || ANumeroPeriodeNotation > cPeriodeAnnuelle) return true;
  switch (AGenreNotation) {
    case TypeGenreNotation::Trimestrielle: return ANumeroPeriodeNotation <= cPeriodeTrimestre3;
    case TypeGenreNotation::Semestrielle:
      return ANumeroPeriodeNotation == cPeriodeSemestre1 || ANumeroPeriodeNotation == cPeriodeSemestre2;
    case TypeGenreNotation::Annuelle: return ANumeroPeriodeNotation == cPeriodeAnnuelle;
    case TypeGenreNotation::Aucun:
    case TypeGenreNotation::Multiple: return true;
  }
  return false;
}

bool TPeriodeNotation::LibellePeriode(uint32_t ANumero, Chaine& ALibelle) {
  const TypePeriodeNotation* periode = Periode(ANumero);
  if (periode == nullptr) return false;
  ALibelle = periode->Libelle;
  return true;
}

bool TPeriodeNotation::PeriodeADateDebut(uint32_t ANumero) {
  const TypePeriodeNotation* periode = Periode(ANumero);
  return periode != nullptr && periode->DateDebut > 0;
}

bool TPeriodeNotation::PeriodeADateFin(uint32_t ANumero) {
  const TypePeriodeNotation* periode = Periode(ANumero);
  return periode != nullptr && periode->DateFin > 0;
}

void TPeriodeNotation::DatesPeriodePourClasse(uint32_t APeriode, uint32_t AClasse, TDateTime& ADebut,
                                              TDateTime& AFin) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  const TypeClasse* classe = base != nullptr ? RecordSiExiste(*base->XiClasse(), AClasse) : nullptr;
  if (classe == nullptr) {
    ADebut = PremiereDate();
    AFin = DerniereDate();
    return;
  }
  TXiPeriodeNotation& periodes = *base->XiPeriodeNotation();
  const TypeGenrePeriodeNotation k = periodes.GenrePeriodePredefinie(APeriode);
  TypeGenrePeriodeNotation lue = k;
  if (k != pnUtilisateur) {
    switch (classe->GenreNotation) {
      case TypeGenreNotation::Trimestrielle:
        if (k == pnSemestre1 || k == pnAnnuelle) lue = pnTrimestre1;
        if (k == pnSemestre2) lue = pnTrimestre2;
        break;
      case TypeGenreNotation::Semestrielle:
        if (k == pnTrimestre3) lue = pnSemestre2;
        if (k == pnTrimestre1 || k == pnTrimestre2 || k == pnAnnuelle) lue = pnSemestre1;
        break;
      case TypeGenreNotation::Annuelle: lue = pnAnnuelle; break;
      default: break;
    }
  }
  const uint32_t r = lue == pnUtilisateur ? APeriode : periodes.NumeroPeriodePredefinie(lue);
  TypePeriodeNotationCalcul record;
  VlmPeriodeNotation::RemplirDepuisPeriode(r, record);
  if (lue != pnUtilisateur || PeriodeADateDebut(r) || PeriodeADateFin(r)) {
    if (lue == pnTrimestre2 || lue == pnTrimestre3 || lue == pnSemestre2) {
      const uint32_t precedente = periodes.NumeroPeriodePredefinie(static_cast<TypeGenrePeriodeNotation>(lue - 1));
      ADebut = TRelationPeriodeNotationClasse::DateFinPourClasse(AClasse, precedente) + 1;
      AFin = TRelationPeriodeNotationClasse::DateFinPourClasse(AClasse, r);
    } else if (lue == pnUtilisateur) {
      ADebut = record.DateDebutNotation;
      AFin = record.DateFinNotation;
    } else {
      ADebut = record.DateDebutNotation;
      AFin = TRelationPeriodeNotationClasse::DateFinPourClasse(AClasse, r);
    }
  } else {
    ADebut = 0;
    AFin = 0;
  }
  if (AFin < ADebut) AFin = ADebut;
}

// ------------------------------------------------------------ TUtilitairePeriodeNotation

uint32_t TUtilitairePeriodeNotation::ConvertChoixParNotationEnNumeroPeriode(TypeGenreNotation AGenreNotation) {
  TXiPeriodeNotation* periodes = TablePeriodes();
  if (periodes == nullptr) return 0;
  const uint32_t c = VlmPeriodeNotation::ChoixParNotation(AGenreNotation);
  const bool trimestres = AGenreNotation == TypeGenreNotation::Trimestrielle;
  const bool semestres = AGenreNotation == TypeGenreNotation::Semestrielle;
  switch (c) {
    case 1:
      return AGenreNotation == TypeGenreNotation::Annuelle ? periodes->NumeroPeriodePredefinie(pnAnnuelle) : 0;
    case 2:
      if (trimestres) return periodes->NumeroPeriodePredefinie(pnTrimestre1);
      return semestres ? periodes->NumeroPeriodePredefinie(pnSemestre1) : 0;
    case 3:
      if (trimestres) return periodes->NumeroPeriodePredefinie(pnTrimestre2);
      return semestres ? periodes->NumeroPeriodePredefinie(pnSemestre2) : 0;
    case 4: return trimestres ? periodes->NumeroPeriodePredefinie(pnTrimestre3) : 0;
    default: return 0;
  }
}

uint32_t TUtilitairePeriodeNotation::ConvertNumeroPeriodeEnChoixParNotation(uint32_t ANumeroPeriode) {
  TXiPeriodeNotation* periodes = TablePeriodes();
  if (periodes == nullptr || ANumeroPeriode == 0) return 0;
  switch (periodes->GenrePeriodePredefinie(ANumeroPeriode)) {
    case pnTrimestre1: return 2;
    case pnTrimestre2: return 3;
    case pnTrimestre3: return 4;
    case pnSemestre1: return 2;
    case pnSemestre2: return 3;
    case pnAnnuelle: return 1;
    default: return 0;
  }
}
