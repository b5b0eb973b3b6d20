// The averages of one pupil in one teaching service, for the selection in
// force and over the year.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "foundation/CompteurModificationsBases.h"
#include "domain/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/TXiMoyenneSousMatiere.h"
#include "domain/VlmOutilsBase.h"
#include "domain/VlmPeriodeNotation.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServiceTrv_RelationPeriodeNotationService {

namespace {

TBaseXiTrv* BaseMoyennes() { return BaseXiVlm::BaseXiCourante(); }

uint32_t EleveCourantMoyennes() {
  TBaseXiTrv* base = BaseMoyennes();
  return base != nullptr ? OutilsCurseur::NumeroCourant(base->XiEleve()) : 0;
}

// The services examined for a service: itself, its sub-subject services, the
// subject services attached to it and theirs, ascending and each once.
std::vector<uint32_t> ServicesDuCalcul(uint32_t ANumeroService, bool AAvecSousServices, bool AAvecServicesRattaches) {
  TXiService& services = *BaseMoyennes()->XiService();
  std::vector<uint32_t> resultat{ANumeroService};
  const auto ajouterSousServices = [&](uint32_t AService) {
    if (!AAvecSousServices) return;
    TypeListeCardinal sous;
    VlmOutilsBase::ListeSousServices(AService, sous);
    for (int32_t i = 0; i < sous.Count(); ++i) resultat.push_back(sous.Element(i));
  };
  ajouterSousServices(ANumeroService);
  if (AAvecServicesRattaches) {
    const TypeListeCardinal rattaches = services.NumerosServicesRattaches(ANumeroService);
    for (int32_t i = 0; i < rattaches.Count(); ++i) {
      const TypeService* rattache = RecordSiExiste(services, rattaches.Element(i));
      if (rattache == nullptr || rattache->GenreService != GS_Matiere) continue;
      resultat.push_back(rattaches.Element(i));
      ajouterSousServices(rattaches.Element(i));
    }
  }
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

void AjouterMoyenne(const TRequetesCalculMoyenne& ACalcul, TypeNote AMoyenne, TypeNote ACoefficient,
                    TypeTableauDeNotes& ATableau, bool AFacultatifBonus = false) {
  ACalcul.AjouterNote(AMoyenne, ACoefficient, false, AFacultatifBonus, false, ACalcul.BaremeParDefaut(), false,
                      ATableau);
}


// ---------------------------------------------------------------- memo of a request

// What the averages read of the program-wide state besides their arguments:
// the current base, the selection record and globals, and the base's stored
// choices of a period within the marking kinds.
struct TEmpreinteSelection {
  const TBaseXiTrv* Base = nullptr;
  TypeChoixNotation Choix = TypeChoixNotation::TousLesDevoirs;
  uint32_t Periode = 0;
  TypeGenreNotation Genre = TypeGenreNotation::Aucun;
  uint8_t Trimestre = 0;
  uint8_t Semestre = 0;
  TDateTime Debut = 0;
  TDateTime Fin = 0;
  uint32_t PeriodeSelection = 0;
  TypeChoixNotation ChoixSelection = TypeChoixNotation::TousLesDevoirs;
  TypeGenreNotation GenreSelection = TypeGenreNotation::Aucun;
  uint32_t ChoixTrimestriel = 0;
  uint32_t ChoixSemestriel = 0;

  bool operator==(const TEmpreinteSelection&) const = default;
};

// Every field is read and written under VerrouMemo(): pages built on several
// threads read and fill one memo at once. Nothing found in it is used once
// the lock is released but a copy (or a shared hold, for the lists of
// assignments), so that a scope that sheds or forgets it, on another thread,
// leaves no reader with a dangling reference.
struct TMemo {
  // The count of the bases' changes when the figures below were computed.
  uint64_t Compteur = 0;
  // The selections met, by their index in the keys below.
  std::vector<TEmpreinteSelection> Selections;
  // (selection, pupil, service, teacher, class, sub-services, attached) ->
  // (plain, net).
  std::map<std::array<uint32_t, 7>, std::pair<TypeNote, TypeNote>> Moyennes;
  // (selection, service) -> the service's assignments, in its links' order,
  // that exist and fall in the selection's period.
  std::map<std::pair<uint32_t, uint32_t>, std::shared_ptr<const std::vector<uint32_t>>> DevoirsDeService;
  // (selection, assignment, class) -> DevoirRetenu at the assignment's date.
  std::map<std::array<uint32_t, 3>, bool> DevoirsRetenus;
  // assignment -> its mark rows, (pupil, row) sorted by pupil.
  std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> NotesDeDevoir;
  // (pupil, date) -> his class at that date (0: none).
  std::map<std::pair<uint32_t, TDateTime>, uint32_t> ClassesALaDate;
  // (pupil, class, date) -> whether he belongs to the class at that date.
  std::map<std::tuple<uint32_t, uint32_t, TDateTime>, bool> ElevesDeClasseALaDate;
  // (selection, kind, key) -> the figures of that kind (TMemoMoyennes::Lire).
  std::map<std::array<uint32_t, 7>, std::vector<uint32_t>> Figures;

  size_t Taille() const {
    return Selections.size() + Moyennes.size() + DevoirsDeService.size() + DevoirsRetenus.size() +
           NotesDeDevoir.size() + ClassesALaDate.size() + ElevesDeClasseALaDate.size() + Figures.size();
  }

  // What the lookups behind the averages keep: a pupil's class at each
  // assignment's date, an assignment's marks, whether the selection retains
  // it. They are most of the memo (tens of thousands for one class read),
  // are found again in the base at the cost of a lookup, and none of them
  // is a key of the averages and figures kept.
  void OublierRecherches() {
    DevoirsRetenus.clear();
    NotesDeDevoir.clear();
    ClassesALaDate.clear();
    ElevesDeClasseALaDate.clear();
  }
};

// Past that many figures, when its scope closes, the memo sheds the lookups
// behind its averages, then, if that is not enough, is forgotten whole, so
// that the figures kept between requests stay within a few tens of
// megabytes. The averages and figures of a class take a few hundred: the
// classes read by many sessions stay served.
constexpr size_t cTailleMaxMemo = 400000;

// Guards the memo kept and every memo's content: one lock, taken for each
// lookup or fill and never while the bases are read.
std::mutex& VerrouMemo() {
  static std::mutex verrou;
  return verrou;
}

// The memo kept between requests (nil before the first scope or after it was
// forgotten), under VerrouMemo(). The scopes open hold it too: one forgotten
// while others read it lives until the last of them closes.
std::shared_ptr<TMemo>& MemoGarde() {
  static std::shared_ptr<TMemo> memo;
  return memo;
}

// The memo of the scope open on this thread, nil when none is.
TMemo*& MemoDuFil() {
  thread_local TMemo* memo = nullptr;
  return memo;
}

TMemo* MemoCourant() { return MemoDuFil(); }

// The value kept under AKey in AMap, found under the lock; else computed by
// ACalcul outside it (the computation reads the bases and may itself look
// up the memo), then kept. Two threads may compute the same entry at once:
// the answers are the same, the first one kept stays.
template <class TMap, class TCalcul>
typename TMap::mapped_type LireOuCalculer(TMap TMemo::*AMap, TMemo& AMemo, const typename TMap::key_type& AKey,
                                          TCalcul&& ACalcul) {
  {
    const std::lock_guard<std::mutex> verrou(VerrouMemo());
    const auto trouve = (AMemo.*AMap).find(AKey);
    if (trouve != (AMemo.*AMap).end()) return trouve->second;
  }
  typename TMap::mapped_type valeur = ACalcul();
  const std::lock_guard<std::mutex> verrou(VerrouMemo());
  return (AMemo.*AMap).try_emplace(AKey, std::move(valeur)).first->second;
}

uint32_t IndiceSelection(TMemo& AMemo) {
  const TypeSelectionNotation& s = VlmPeriodeNotation::Selection();
  const TypePeriodeNotationCalcul& r = s.PeriodeNotationCalcul;
  TEmpreinteSelection e;
  e.Base = BaseMoyennes();
  e.Choix = r.ChoixNotation;
  e.Periode = r.NumeroPeriodeNotation;
  e.Genre = r.InfosPeriodeNotation.GenreNotation;
  e.Trimestre = static_cast<uint8_t>(r.InfosPeriodeNotation.NotationTrimestrielle);
  e.Semestre = static_cast<uint8_t>(r.InfosPeriodeNotation.NotationSemestrielle);
  e.Debut = r.DateDebutNotation;
  e.Fin = r.DateFinNotation;
  e.PeriodeSelection = s.NumeroPeriodeSelection;
  e.ChoixSelection = s.ChoixNotationSelection;
  e.GenreSelection = s.GenreNotationSelection;
  e.ChoixTrimestriel = VlmPeriodeNotation::ChoixParNotation(TypeGenreNotation::Trimestrielle);
  e.ChoixSemestriel = VlmPeriodeNotation::ChoixParNotation(TypeGenreNotation::Semestrielle);
  const std::lock_guard<std::mutex> verrou(VerrouMemo());
  for (size_t i = 0; i < AMemo.Selections.size(); ++i)
    if (AMemo.Selections[i] == e) return static_cast<uint32_t>(i);
  AMemo.Selections.push_back(e);
  return static_cast<uint32_t>(AMemo.Selections.size() - 1);
}

// The pupil's mark row on the assignment (0: none), from the assignment's
// rows read once.
// The row of ANumeroEleve in an assignment's rows sorted by pupil: 0 when
// none, cPlusieursLignes when he has two.
constexpr uint32_t cPlusieursLignes = UINT32_MAX;

uint32_t LigneDeLEleve(const std::vector<std::pair<uint32_t, uint32_t>>& ALignes, uint32_t ANumeroEleve) {
  const auto ligne = std::lower_bound(ALignes.begin(), ALignes.end(), ANumeroEleve,
                                      [](const auto& A, uint32_t B) { return A.first < B; });
  if (ligne == ALignes.end() || ligne->first != ANumeroEleve) return 0;
  if (ligne + 1 != ALignes.end() && (ligne + 1)->first == ANumeroEleve) return cPlusieursLignes;
  return ligne->second;
}

uint32_t NumeroNoteMemo(TMemo& AMemo, uint32_t ANumeroDevoir, uint32_t ANumeroEleve) {
  TXiNoteDEleve& notes = *BaseMoyennes()->XiNoteDEleve();
  uint32_t ligne = 0;
  bool trouvee = false;
  {
    const std::lock_guard<std::mutex> verrou(VerrouMemo());
    const auto trouve = AMemo.NotesDeDevoir.find(ANumeroDevoir);
    if (trouve != AMemo.NotesDeDevoir.end()) {
      ligne = LigneDeLEleve(trouve->second, ANumeroEleve);
      trouvee = true;
    }
  }
  if (!trouvee) {
    std::vector<std::pair<uint32_t, uint32_t>> lignes;
    const TypeListeCardinal numeros = notes.NumerosNotesDeDevoir(ANumeroDevoir);
    lignes.reserve(static_cast<size_t>(numeros.Count()));
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const TypeNoteDEleve* note = RecordSiExiste(notes, numeros.Element(i));
      if (note != nullptr) lignes.emplace_back(note->NumeroEleve, numeros.Element(i));
    }
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    ligne = LigneDeLEleve(lignes, ANumeroEleve);
    const std::lock_guard<std::mutex> verrou(VerrouMemo());
    AMemo.NotesDeDevoir.try_emplace(ANumeroDevoir, std::move(lignes));
  }
  // Two rows of one pupil on one assignment: the index decides, as without
  // the memo.
  if (ligne == cPlusieursLignes) return notes.NumeroNote(ANumeroDevoir, ANumeroEleve);
  return ligne;
}

bool DevoirRetenuMemo(TMemo* AMemo, uint32_t ASelection, uint32_t ANumeroDevoir, uint32_t AClasse, TDateTime ADate) {
  if (AMemo == nullptr) return VlmPeriodeNotation::DevoirRetenu(ANumeroDevoir, &AClasse, ADate);
  return LireOuCalculer(&TMemo::DevoirsRetenus, *AMemo, {ASelection, ANumeroDevoir, AClasse},
                        [&] { return VlmPeriodeNotation::DevoirRetenu(ANumeroDevoir, &AClasse, ADate); });
}

// The service's assignments that exist and fall in the selection's period,
// in its links' order. Those left out count for no pupil and no service of
// the selection, so leaving them out of the seen set changes nothing.
std::shared_ptr<const std::vector<uint32_t>> DevoirsDeLaPeriodeMemo(TMemo& AMemo, uint32_t ASelection,
                                                                    uint32_t ANumeroService) {
  return LireOuCalculer(&TMemo::DevoirsDeService, AMemo, {ASelection, ANumeroService}, [&] {
    TBaseXiTrv* base = BaseMoyennes();
    TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
    auto devoirs = std::make_shared<std::vector<uint32_t>>();
    const TypeListeCardinal numeros = liens.NumerosRelationsDeService(ANumeroService);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
      if (lien == nullptr) continue;
      const TypeDevoir* devoir = RecordSiExiste(*base->XiDevoir(), lien->NumeroDevoir);
      if (devoir != nullptr && VlmPeriodeNotation::DevoirDansLaPeriodeRetenue(lien->NumeroDevoir, *devoir))
        devoirs->push_back(lien->NumeroDevoir);
    }
    return std::shared_ptr<const std::vector<uint32_t>>(std::move(devoirs));
  });
}

// The pupil's mark of an assignment already known to exist and to fall in
// the selection's period (ASelection: the selection's index in the memo).
void AjouterNoteDuDevoirDeLaPeriode(TMemo* AMemo, uint32_t ASelection, uint32_t ANumeroEleve, uint32_t ANumeroDevoir,
                                    const TypeDevoir& ADevoir, uint32_t ANumeroClasse, bool AUniquementNotesSupA10,
                                    TypeTableauDeNotes& ALigne) {
  TBaseXiTrv* base = BaseMoyennes();
  const uint32_t numeroNote = AMemo != nullptr ? NumeroNoteMemo(*AMemo, ANumeroDevoir, ANumeroEleve)
                                               : base->XiNoteDEleve()->NumeroNote(ANumeroDevoir, ANumeroEleve);
  const TypeNoteDEleve* note = RecordSiExiste(*base->XiNoteDEleve(), numeroNote);
  if (note == nullptr) return;
  TRequetesEleve& eleves = *base->RequetesEleve();
  const TDateTime date = ADevoir.DateDevoir;
  uint32_t classe = ANumeroClasse;
  if (classe == 0 && AMemo == nullptr) {
    classe = eleves.ClasseDEleveALaDate(ANumeroEleve, date);
  } else if (classe == 0) {
    classe = LireOuCalculer(&TMemo::ClassesALaDate, *AMemo, {ANumeroEleve, date},
                            [&] { return eleves.ClasseDEleveALaDate(ANumeroEleve, date); });
  }
  if (classe == 0) return;
  if (AMemo == nullptr) {
    if (!eleves.EstEleveDeClasseALaDate(ANumeroEleve, classe, date)) return;
  } else if (!LireOuCalculer(&TMemo::ElevesDeClasseALaDate, *AMemo, {ANumeroEleve, classe, date},
                             [&] { return eleves.EstEleveDeClasseALaDate(ANumeroEleve, classe, date); })) {
    return;
  }
  if (!DevoirRetenuMemo(AMemo, ASelection, ANumeroDevoir, classe, ADevoir.DateDevoir)) return;
  const bool facultatif = ADevoir.Facultatif;
  base->RequetesCalculMoyenne()->AjouterNote(note->Note, ADevoir.Coefficient, facultatif && !ADevoir.Bonus,
                                             facultatif && ADevoir.Bonus, AUniquementNotesSupA10, ADevoir.Bareme,
                                             ADevoir.RamenerSur20, ALigne);
}

}  // namespace

// The figures kept stand for the bases as they were when the count of
// changes last moved: a change of any base since, made between two requests,
// forgets them when the next scope opens; one made while a scope was open
// (which its contract forbids) forgets them when it closes. A base changes
// under the exclusive side of the bases' lock, while no page reads them: the
// first scope opened after it starts a fresh memo, and the scopes of other
// threads then open share it.
TMemoMoyennes::TMemoMoyennes() : FProprietaire(MemoDuFil() == nullptr) {
  if (!FProprietaire) return;
  const uint64_t compteur = CompteurModificationsBases::Valeur();
  {
    const std::lock_guard<std::mutex> verrou(VerrouMemo());
    std::shared_ptr<TMemo>& memo = MemoGarde();
    if (!memo || memo->Compteur != compteur) {
      memo = std::make_shared<TMemo>();
      memo->Compteur = compteur;
    }
    FMemo = memo;
  }
  MemoDuFil() = static_cast<TMemo*>(FMemo.get());
}

TMemoMoyennes::~TMemoMoyennes() {
  if (!FProprietaire) return;
  MemoDuFil() = nullptr;
  std::shared_ptr<void> libere;
  const std::lock_guard<std::mutex> verrou(VerrouMemo());
  // The memo of this scope may be no longer the one kept (forgotten by
  // another thread's scope): the last scope that holds it frees it.
  libere = std::move(FMemo);
  std::shared_ptr<TMemo>& memo = MemoGarde();
  if (!memo || memo != libere) return;
  if (memo->Compteur != CompteurModificationsBases::Valeur()) {
    memo.reset();
    return;
  }
  if (memo->Taille() > TailleMax()) memo->OublierRecherches();
  if (memo->Taille() > TailleMax()) memo.reset();
}

size_t& TMemoMoyennes::TailleMax() {
  static size_t taille = cTailleMaxMemo;
  return taille;
}

bool TMemoMoyennes::Ouvert() { return MemoDuFil() != nullptr; }

namespace {

std::array<uint32_t, 7> CleFigures(TMemo& AMemo, uint32_t AGenre, const std::array<uint32_t, 5>& ACle) {
  return {IndiceSelection(AMemo), AGenre, ACle[0], ACle[1], ACle[2], ACle[3], ACle[4]};
}

}  // namespace

bool TMemoMoyennes::Lire(uint32_t AGenre, const std::array<uint32_t, 5>& ACle, std::vector<uint32_t>& AValeurs) {
  TMemo* memo = MemoCourant();
  if (memo == nullptr || BaseMoyennes() == nullptr) return false;
  const std::array<uint32_t, 7> cle = CleFigures(*memo, AGenre, ACle);
  const std::lock_guard<std::mutex> verrou(VerrouMemo());
  const auto trouve = memo->Figures.find(cle);
  if (trouve == memo->Figures.end()) return false;
  AValeurs.assign(trouve->second.begin(), trouve->second.end());
  return true;
}

void TMemoMoyennes::Garder(uint32_t AGenre, const std::array<uint32_t, 5>& ACle, std::vector<uint32_t> AValeurs) {
  TMemo* memo = MemoCourant();
  if (memo == nullptr || BaseMoyennes() == nullptr) return;
  const std::array<uint32_t, 7> cle = CleFigures(*memo, AGenre, ACle);
  const std::lock_guard<std::mutex> verrou(VerrouMemo());
  memo->Figures.insert_or_assign(cle, std::move(AValeurs));
}

size_t TMemoMoyennes::NombreMoyennes() {
  TMemo* memo = MemoCourant();
  if (memo == nullptr) return 0;
  const std::lock_guard<std::mutex> verrou(VerrouMemo());
  return memo->Moyennes.size();
}

size_t TMemoMoyennes::Taille() {
  TMemo* memo = MemoCourant();
  if (memo == nullptr) return 0;
  const std::lock_guard<std::mutex> verrou(VerrouMemo());
  return memo->Taille();
}

void AjouterNoteDuDevoir(uint32_t ANumeroEleve, uint32_t ANumeroDevoir, uint32_t ANumeroClasse,
                         bool AUniquementNotesSupA10, TypeTableauDeNotes& ALigne) {
  TBaseXiTrv* base = BaseMoyennes();
  const TypeDevoir* devoir = RecordSiExiste(*base->XiDevoir(), ANumeroDevoir);
  if (devoir == nullptr) return;
  // The conditions are a conjunction: the cheap lookups come first. Most of
  // a service's assignments belong to other periods: their links say so
  // before any lookup of the pupil's.
  if (!VlmPeriodeNotation::DevoirDansLaPeriodeRetenue(ANumeroDevoir, *devoir)) return;
  TMemo* memo = MemoCourant();
  AjouterNoteDuDevoirDeLaPeriode(memo, memo != nullptr ? IndiceSelection(*memo) : 0, ANumeroEleve, ANumeroDevoir,
                                 *devoir, ANumeroClasse, AUniquementNotesSupA10, ALigne);
}

void AjouterNotesDuService(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroClasse,
                           bool AUniquementNotesSupA10, TypeTableauDeNotes& ALigne,
                           TypeEnsembleCardinal& AServicesVus) {
  TBaseXiTrv* base = BaseMoyennes();
  const TypeService* service = RecordSiExiste(*base->XiService(), ANumeroService);
  if (service == nullptr) return;
  if (service->NumeroClasse == 0) {
    const TypeListeCardinal fils = base->XiService()->NumerosServicesFils(ANumeroService);
    for (int32_t i = 0; i < fils.Count(); ++i)
      if (fils.Element(i) != ANumeroService)
        AjouterNotesDuService(ANumeroEleve, fils.Element(i), ANumeroClasse, AUniquementNotesSupA10, ALigne, AServicesVus);
    return;
  }
  if (TMemo* memo = MemoCourant()) {
    const uint32_t selection = IndiceSelection(*memo);
    const std::shared_ptr<const std::vector<uint32_t>> devoirs = DevoirsDeLaPeriodeMemo(*memo, selection, ANumeroService);
    for (const uint32_t numero : *devoirs) {
      if (AServicesVus.Contient(numero)) continue;
      AServicesVus.Ajouter(numero);
      AjouterNoteDuDevoirDeLaPeriode(memo, selection, ANumeroEleve, numero, *RecordSiExiste(*base->XiDevoir(), numero),
                                     ANumeroClasse, AUniquementNotesSupA10, ALigne);
    }
    return;
  }
  TXiRelationDevoirService& liens = *base->XiRelationDevoirService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeService(ANumeroService);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService* lien = RecordSiExiste(liens, numeros.Element(i));
    if (lien == nullptr || AServicesVus.Contient(lien->NumeroDevoir)) continue;
    AServicesVus.Ajouter(lien->NumeroDevoir);
    AjouterNoteDuDevoir(ANumeroEleve, lien->NumeroDevoir, ANumeroClasse, AUniquementNotesSupA10, ALigne);
  }
}

namespace {

void MoyennesServiceDEleveSansMemo(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                   uint32_t ANumeroClasse, bool AAvecSousServices, bool AAvecServicesRattaches,
                                   TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette) {
  AMoyenneBrute = cNoteNonNotee;
  AMoyenneNette = cNoteNonNotee;
  TBaseXiTrv* base = BaseMoyennes();
  if (base == nullptr) return;
  const TypeService* service = RecordSiExiste(*base->XiService(), ANumeroService);
  if (service == nullptr) return;
  const TypePeriodeNotationCalcul& record = VlmPeriodeNotation::PeriodeNotationCalcul();
  TRequetesServiceNotation& notation = *base->RequetesServiceNotation();
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  const TypeSelectionPeriodeNotation selection = VlmPeriodeNotation::SelectionPourRequetes(record);
  const auto suit = [&](uint32_t AService) {
    return notation.EstEleveDuService(ANumeroEleve, AService, ANumeroClasse, record.DateDebutNotation,
                                      record.DateFinNotation);
  };
  if (!suit(ANumeroService)) return;
  const Type_Arrondi::TypeArrondi arrondi = notation.ArrondiService(ANumeroService, selection);

  // One row per (subject, sub-subject, group, teacher); an assignment linked
  // to several services of the computation counts once.
  TXiMoyenneSousMatiere lignes;
  TypeEnsembleCardinal devoirsVus;
  for (const uint32_t numero : ServicesDuCalcul(ANumeroService, AAvecSousServices, AAvecServicesRattaches)) {
    const TypeService* s = RecordSiExiste(*base->XiService(), numero);
    if (s == nullptr || (ANumeroProfesseur != 0 && s->NumeroProfesseur != ANumeroProfesseur)) continue;
    TypeMoyenneSousMatiere cle{};
    if (s->GenreService == GS_Matiere) {
      cle.NumeroMatiere = s->NumeroMatiere;
    } else {
      cle.NumeroMatiere = base->XiService()->NumeroMatiereDeService(base->XiService()->NumeroServicePere(numero));
      cle.NumeroSousMatiere = s->NumeroMatiere;
    }
    cle.NumeroGroupe = s->NumeroGroupe;
    cle.NumeroProfesseur = s->NumeroProfesseur;
    TypeMoyenneSousMatiere* ligne = lignes.Chercher(cle);
    if (ligne == nullptr) {
      cle.MoyenneParSousMatiere = MoyenneParSousMatiereDuService(numero);
      cle.UniquementNotesSupA10 = notation.UniquementNotesSupA10Service(numero, selection);
      cle.Coefficient = notation.CoefficientService(numero, selection);
      cle.CoefficientNoteHaute = notation.CoefficientNoteHauteService(numero, selection);
      cle.CoefficientNoteBasse = notation.CoefficientNoteBasseService(numero, selection);
      cle.Arrondi = notation.ArrondiService(numero, selection);
      ligne = lignes.Creer(cle);
    }
    if (suit(numero))
      AjouterNotesDuService(ANumeroEleve, numero, ANumeroClasse, ligne->UniquementNotesSupA10, ligne->Notes,
                            devoirsVus);
  }

  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  for (TypeMoyenneSousMatiere& ligne : lignes.Lignes()) {
    if (!ligne.MoyenneParSousMatiere) {
      calcul.ExtraireNotes(ligne.Notes, brutes, true, false, false, false, false);
      calcul.ExtraireNotes(ligne.Notes, nettes, true, false, false, false, false);
      continue;
    }
    ligne.MoyenneBrute =
        calcul.CalculerMoyenne(ligne.Notes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                               Type_Arrondi::TypeArrondi::PasDArrondi);
    ligne.MoyenneNette = calcul.CalculerMoyenne(ligne.Notes, true, ligne.CoefficientNoteHaute,
                                                ligne.CoefficientNoteBasse, ligne.Arrondi);
    AjouterMoyenne(calcul, ligne.MoyenneBrute, cNoteCoefficientNeutre, brutes);
    AjouterMoyenne(calcul, ligne.MoyenneNette, ligne.Coefficient, nettes);
  }

  // The service's own high and low coefficients weigh its ordinary marks
  // when it is not averaged by sub-subject.
  TypeNote coefficientHaut = cNoteCoefficientNeutre;
  TypeNote coefficientBas = cNoteCoefficientNeutre;
  if (service->GenreService == GS_Matiere && !MoyenneParSousMatiereDuService(ANumeroService)) {
    coefficientHaut = notation.CoefficientNoteHauteService(ANumeroService, selection);
    coefficientBas = notation.CoefficientNoteBasseService(ANumeroService, selection);
  }
  AMoyenneBrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
  AMoyenneNette = calcul.CalculerMoyenne(nettes, true, coefficientHaut, coefficientBas, arrondi);
  if (service->GenreService == GS_Matiere && service->IdentServiceRattachement == 0 &&
      record.ChoixNotation != TypeChoixNotation::TousLesDevoirs) {
    const TypeNote bonus = notation.BonusDEleve(ANumeroEleve, ANumeroService, record.NumeroPeriodeNotation, false);
    if (bonus != 0) AMoyenneNette = calcul.AppliquerPoints(AMoyenneNette, bonus);
  }
}

}  // namespace

void CalculerMoyennesServiceDEleve(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                   uint32_t ANumeroClasse, bool AAvecSousServices, bool AAvecServicesRattaches,
                                   TypeNote& AMoyenneBrute, TypeNote& AMoyenneNette) {
  TMemo* memo = MemoCourant();
  if (memo == nullptr || BaseMoyennes() == nullptr) {
    MoyennesServiceDEleveSansMemo(ANumeroEleve, ANumeroService, ANumeroProfesseur, ANumeroClasse, AAvecSousServices,
                                  AAvecServicesRattaches, AMoyenneBrute, AMoyenneNette);
    return;
  }
  const std::array<uint32_t, 7> cle{IndiceSelection(*memo),       ANumeroEleve, ANumeroService, ANumeroProfesseur,
                                    ANumeroClasse,                AAvecSousServices ? 1u : 0u,
                                    AAvecServicesRattaches ? 1u : 0u};
  const std::pair<TypeNote, TypeNote> moyennes = LireOuCalculer(&TMemo::Moyennes, *memo, cle, [&] {
    TypeNote brute;
    TypeNote nette;
    MoyennesServiceDEleveSansMemo(ANumeroEleve, ANumeroService, ANumeroProfesseur, ANumeroClasse, AAvecSousServices,
                                  AAvecServicesRattaches, brute, nette);
    return std::make_pair(brute, nette);
  });
  AMoyenneBrute = moyennes.first;
  AMoyenneNette = moyennes.second;
}

void CalculerMoyennesService(uint32_t ANumeroService, uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                             bool AAvecSousServices, bool AAvecServicesRattaches, TypeNote& AMoyenneBrute,
                             TypeNote& AMoyenneNette) {
  CalculerMoyennesServiceDEleve(EleveCourantMoyennes(), ANumeroService, ANumeroProfesseur, ANumeroClasse, AAvecSousServices,
                                AAvecServicesRattaches, AMoyenneBrute, AMoyenneNette);
}

namespace {

// The marking kind of the yearly computations: the class's when it is
// readable, else the selected one.
TypeGenreNotation GenreAnnuel(uint32_t ANumeroClasse) {
  TBaseXiTrv* base = BaseMoyennes();
  if (base->XiClasse()->ArticleExiste(ANumeroClasse)) return base->XiClasse()->GetGenreNotation(ANumeroClasse);
  return VlmPeriodeNotation::Selection().GenreNotationSelection;
}

// Runs ACalcul for each period of the kind (trimesters or semesters, the
// stored choice of the selected kind set to 2, 3, 4), or once over the whole
// year; ACalcul receives the period and the weight it enters with.
template <class TCalcul>
void ParcourirPeriodesDeLAnnee(uint32_t ANumeroClasse, TCalcul&& ACalcul) {
  TBaseXiTrv* base = BaseMoyennes();
  TXiPeriodeNotation& periodes = *base->XiPeriodeNotation();
  VlmPeriodeNotation::TGardeSelection garde(true);
  TypeSelectionNotation& selection = VlmPeriodeNotation::Selection();
  selection.ChoixNotationSelection = TypeChoixNotation::NotationParDefaut;
  const TypeGenreNotation genre = GenreAnnuel(ANumeroClasse);
  std::vector<TypeGenrePeriodeNotation> liste;
  if (genre == TypeGenreNotation::Trimestrielle) liste = {pnTrimestre1, pnTrimestre2, pnTrimestre3};
  if (genre == TypeGenreNotation::Semestrielle) liste = {pnSemestre1, pnSemestre2};
  if (liste.empty()) {
    selection.ChoixNotationSelection = TypeChoixNotation::AnneeComplete;
    selection.NumeroPeriodeSelection = periodes.NumeroPeriodePredefinie(pnAnnuelle);
    VlmPeriodeNotation::ConstruirePeriodeNotationCalcul(selection.PeriodeNotationCalcul);
    ACalcul(selection.NumeroPeriodeSelection, cNoteCoefficientNeutre, true);
    return;
  }
  for (size_t i = 0; i < liste.size(); ++i) {
    VlmPeriodeNotation::SetChoixParNotation(selection.GenreNotationSelection, static_cast<uint32_t>(i + 2));
    selection.NumeroPeriodeSelection = periodes.NumeroPeriodePredefinie(liste[i]);
    VlmPeriodeNotation::ConstruirePeriodeNotationCalcul(selection.PeriodeNotationCalcul);
    ACalcul(selection.NumeroPeriodeSelection,
            TRelationPeriodeNotationClasse::CoefficientPeriode(ANumeroClasse, selection.NumeroPeriodeSelection),
            false);
  }
}

}  // namespace

void CalculerMoyennesAnnuellesDEleve(uint32_t ANumeroEleve, uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                     uint32_t ANumeroClasse, TypeTableauDeNotes* ATableauMoyennes,
                                     TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  TBaseXiTrv* base = BaseMoyennes();
  AMoyenneNette = cNoteNonNotee;
  AMoyenneBrute = cNoteNonNotee;
  if (base == nullptr || !base->XiEleve()->ArticleExiste(ANumeroEleve)) return;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  ParcourirPeriodesDeLAnnee(ANumeroClasse, [&](uint32_t, TypeNote ACoefficient, bool) {
    TypeNote brute;
    TypeNote nette;
    CalculerMoyennesServiceDEleve(ANumeroEleve, ANumeroService, ANumeroProfesseur, ANumeroClasse, true, true, brute,
                                  nette);
    AjouterMoyenne(calcul, brute, ACoefficient, brutes);
    AjouterMoyenne(calcul, nette, ACoefficient, nettes);
  });
  AMoyenneBrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
  AMoyenneNette = calcul.CalculerMoyenne(nettes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         base->RequetesServiceNotation()->ArrondiDuService(ANumeroService));
  if (ATableauMoyennes != nullptr) {
    ATableauMoyennes->Reinitialiser();
    TypeTableauDeNotes::Copier(nettes, *ATableauMoyennes);
  }
}

void CalculerMoyennesAnnuelles(uint32_t ANumeroService, uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                               TypeTableauDeNotes* ATableauMoyennes, TypeNote& AMoyenneNette,
                               TypeNote& AMoyenneBrute) {
  CalculerMoyennesAnnuellesDEleve(EleveCourantMoyennes(), ANumeroService, ANumeroProfesseur, ANumeroClasse, ATableauMoyennes,
                                  AMoyenneNette, AMoyenneBrute);
}

void CalculerMoyennesGeneralesAnnuellesDEleve(uint32_t ANumeroEleve, uint32_t ANumeroProfesseur,
                                              uint32_t ANumeroClasse, TypeTableauDeNotes* ATableauMoyennes,
                                              TypeNote& AMoyenneDesBrutes, TypeNote& AMoyenneNette,
                                              TypeNote& AMoyenneBrute) {
  TBaseXiTrv* base = BaseMoyennes();
  AMoyenneDesBrutes = cNoteNonNotee;
  AMoyenneNette = cNoteNonNotee;
  AMoyenneBrute = cNoteNonNotee;
  if (base == nullptr || !base->XiEleve()->ArticleExiste(ANumeroEleve)) return;
  const TRequetesCalculMoyenne& calcul = *base->RequetesCalculMoyenne();
  TypeTableauDeNotes brutes;
  TypeTableauDeNotes nettes;
  TypeTableauDeNotes desBrutes;
  ParcourirPeriodesDeLAnnee(ANumeroClasse, [&](uint32_t APeriode, TypeNote ACoefficient, bool AAnneeEntiere) {
    TypeNote brute;
    TypeNote nette;
    CalculerMoyennesGeneralesDEleve(ANumeroEleve, ANumeroClasse, ANumeroProfesseur, brute, nette);
    if (!AAnneeEntiere)
      calcul.Arrondir(nette, TRelationPeriodeNotationClasse::ArrondiPeriode(ANumeroClasse, APeriode));
    AjouterMoyenne(calcul, brute, ACoefficient, brutes);
    AjouterMoyenne(calcul, nette, ACoefficient, nettes);
    AjouterMoyenne(calcul, brute, ACoefficient, desBrutes);
  });
  const Type_Arrondi::TypeArrondi arrondi = TRelationPeriodeNotationClasse::ArrondiPeriode(ANumeroClasse, 0);
  AMoyenneBrute = calcul.CalculerMoyenne(brutes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                         Type_Arrondi::TypeArrondi::PasDArrondi);
  AMoyenneNette = calcul.CalculerMoyenne(nettes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre, arrondi);
  AMoyenneDesBrutes =
      calcul.CalculerMoyenne(desBrutes, true, cNoteCoefficientNeutre, cNoteCoefficientNeutre, arrondi);
  if (ATableauMoyennes != nullptr) {
    ATableauMoyennes->Reinitialiser();
    TypeTableauDeNotes::Copier(nettes, *ATableauMoyennes);
  }
}

void CalculerMoyennesGeneralesAnnuelles(uint32_t ANumeroProfesseur, uint32_t ANumeroClasse,
                                        TypeTableauDeNotes* ATableauMoyennes, TypeNote& AMoyenneDesBrutes,
                                        TypeNote& AMoyenneNette, TypeNote& AMoyenneBrute) {
  CalculerMoyennesGeneralesAnnuellesDEleve(EleveCourantMoyennes(), ANumeroProfesseur, ANumeroClasse, ATableauMoyennes,
                                           AMoyenneDesBrutes, AMoyenneNette, AMoyenneBrute);
}

}  // namespace ServiceTrv_RelationPeriodeNotationService
