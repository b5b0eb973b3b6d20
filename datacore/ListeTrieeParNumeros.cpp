#include "datacore/ListeTrieeParNumeros.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <new>

#include "datacore/RessourcesDatacore.h"
#include "datacore/VerificationPosition.h"
#include "platform/Exceptions.h"

namespace {

// Two neighbouring blocks whose entries fit in this many are merged.
constexpr int32_t kFusion = TListeTrieeParNumeros::kCapaciteBloc / 2;
// Two neighbouring pages whose blocks fit in this many are merged.
constexpr int32_t kFusionPages = TListeTrieeParNumeros::kCapacitePage / 2;

using TBloc = TListeTrieeParNumeros::TBloc;
using TPage = TListeTrieeParNumeros::TPage;
using TPremier = TListeTrieeParNumeros::TPremier;

std::atomic<uint64_t> gIdentitesListes{0};

// Moves ANombre entries (numbers and prefixes) within or between blocks.
void DeplacerEntrees(TBloc* ADestination, int32_t APositionDestination, const TBloc* ASource, int32_t APositionSource,
                     int32_t ANombre) {
  if (ANombre <= 0) return;
  std::memmove(ADestination->Numeros + APositionDestination, ASource->Numeros + APositionSource,
               sizeof(uint32_t) * static_cast<size_t>(ANombre));
  if (ADestination->Prefixes != nullptr)
    std::memmove(ADestination->Prefixes + APositionDestination, ASource->Prefixes + APositionSource,
                 sizeof(uint64_t) * static_cast<size_t>(ANombre));
  else if (ADestination->PrefixesCourts != nullptr)
    std::memmove(ADestination->PrefixesCourts + APositionDestination, ASource->PrefixesCourts + APositionSource,
                 sizeof(uint32_t) * static_cast<size_t>(ANombre));
}

void EcrirePrefixe(TBloc* ABloc, int32_t ADecalage, uint64_t APrefixe) {
  if (ABloc->Prefixes != nullptr)
    ABloc->Prefixes[ADecalage] = APrefixe;
  else if (ABloc->PrefixesCourts != nullptr)
    ABloc->PrefixesCourts[ADecalage] = static_cast<uint32_t>(APrefixe);
}

// Puts an entry at ADecalage of a block that has room, shifting the rest.
void InsererDansBloc(TBloc* ABloc, int32_t ADecalage, uint32_t ANumero, uint64_t APrefixe) {
  DeplacerEntrees(ABloc, ADecalage + 1, ABloc, ADecalage, ABloc->Nb - ADecalage);
  ABloc->Numeros[ADecalage] = ANumero;
  EcrirePrefixe(ABloc, ADecalage, APrefixe);
  ++ABloc->Nb;
}

TPremier PremierDe(const TBloc* ABloc) {
  return TPremier{TListeTrieeParNumeros::PrefixeDansBloc(ABloc, 0), ABloc->Numeros[0]};
}

// Moves ANombre blocks (with their counts and first entries) within or
// between pages.
void DeplacerBlocs(TPage* ADestination, int32_t APositionDestination, const TPage* ASource, int32_t APositionSource,
                   int32_t ANombre) {
  if (ANombre <= 0) return;
  const auto n = static_cast<size_t>(ANombre);
  std::memmove(ADestination->Comptes + APositionDestination, ASource->Comptes + APositionSource, sizeof(int32_t) * n);
  std::memmove(ADestination->Premiers + APositionDestination, ASource->Premiers + APositionSource,
               sizeof(TPremier) * n);
  std::memmove(ADestination->Blocs + APositionDestination, ASource->Blocs + APositionSource, sizeof(TBloc*) * n);
}

// Puts a block at ABloc of a page that has room.
void InsererBloc(TPage* APage, int32_t ABloc, TBloc* ANouveau) {
  DeplacerBlocs(APage, ABloc + 1, APage, ABloc, APage->NbBlocs - ABloc);
  APage->Blocs[ABloc] = ANouveau;
  APage->Comptes[ABloc] = ANouveau->Nb;
  APage->Premiers[ABloc] = ANouveau->Nb > 0 ? PremierDe(ANouveau) : TPremier{};
  ++APage->NbBlocs;
  APage->Nb += ANouveau->Nb;
}

// The node that appending a page of count ACompte adds to a Fenwick tree:
// node n covers the pages (n - lowbit(n), n], its own count plus the sums of
// the nodes it spans, read from the tree as it stands.
void AjouterNoeud(std::vector<int32_t>& AArbre, int32_t ACompte) {
  if (AArbre.empty()) AArbre.push_back(0);
  const auto n = static_cast<int32_t>(AArbre.size());
  auto somme = [&AArbre](int32_t AFin) {
    int32_t total = 0;
    for (int32_t i = AFin; i > 0; i -= i & -i) total += AArbre[static_cast<size_t>(i)];
    return total;
  };
  AArbre.push_back(ACompte + somme(n - 1) - somme(n - (n & -n)));
}

}  // namespace

TListeTrieeParNumeros::TContenu::TContenu(TContenu&& A) noexcept
    : Memoire(A.Memoire),
      Pages(std::move(A.Pages)),
      Premiers(std::move(A.Premiers)),
      Arbre(std::move(A.Arbre)),
      Count(A.Count),
      PremierIncomplet(A.PremierIncomplet) {
  A.Pages.clear();
  A.Premiers.clear();
  A.Arbre.clear();
  A.Count = 0;
  A.PremierIncomplet = -1;
}

TListeTrieeParNumeros::TContenu& TListeTrieeParNumeros::TContenu::operator=(TContenu&& A) noexcept {
  if (this != &A) {
    Liberer();
    Memoire = A.Memoire;
    Pages = std::move(A.Pages);
    Premiers = std::move(A.Premiers);
    Arbre = std::move(A.Arbre);
    Count = A.Count;
    PremierIncomplet = A.PremierIncomplet;
    A.Pages.clear();
    A.Premiers.clear();
    A.Arbre.clear();
    A.Count = 0;
    A.PremierIncomplet = -1;
  }
  return *this;
}

void TListeTrieeParNumeros::TContenu::Liberer() {
  for (TPage* page : Pages) {
    for (int32_t b = 0; b < page->NbBlocs; ++b) Memoire->Liberer(page->Blocs[b]);
    Memoire->Pages.Restituer(page);
  }
  Pages.clear();
  Premiers.clear();
  Arbre.clear();
  Count = 0;
  PremierIncomplet = -1;
}

namespace {

int32_t TailleBloc(bool AAvecPrefixes, bool APrefixesCourts) {
  const size_t largeur = !AAvecPrefixes ? 0 : (APrefixesCourts ? sizeof(uint32_t) : sizeof(uint64_t));
  return static_cast<int32_t>(sizeof(TBloc) + largeur * TListeTrieeParNumeros::kCapaciteBloc);
}

}  // namespace

// Blocks one huge page at a time (the first one too); one page at first:
// most lists are short.
TListeTrieeParNumeros::TMemoire::TMemoire(int32_t ATailleBloc)
    : Blocs(ATailleBloc,
            static_cast<int32_t>((TAllocateurParBloc::kOctetsGrandesPages + static_cast<size_t>(ATailleBloc) - 1) /
                                 static_cast<size_t>(ATailleBloc))),
      Pages(static_cast<int32_t>(sizeof(TPage)), 1) {
  Blocs.GrandirEnGrandesPages();
}

void TListeTrieeParNumeros::TMemoire::Liberer(TBloc* ABloc) {
  if (ABloc->EnGrandesPages)
    Blocs.Restituer(ABloc);
  else
    ::operator delete(ABloc);
}

bool TListeTrieeParNumeros::AuDelaDesGrandesPages(size_t ANbEntrees) const {
  return ANbEntrees / kCapaciteBloc * static_cast<size_t>(FMemoire.Blocs.TailleElement()) >=
         kOctetsAvantGrandesPages;
}

TListeTrieeParNumeros::TListeTrieeParNumeros(bool AAvecPrefixes, bool APrefixesCourts)
    : FAvecPrefixes(AAvecPrefixes),
      FPrefixesCourts(AAvecPrefixes && APrefixesCourts),
      FMemoire(TailleBloc(FAvecPrefixes, FPrefixesCourts)),
      FContenu(&FMemoire),
      FIdentite(gIdentitesListes.fetch_add(1, std::memory_order_relaxed) + 1) {}

TListeTrieeParNumeros::~TListeTrieeParNumeros() {
  if (FJournal != nullptr) {
    FJournal->LibererBackups(LibererBackup);
    delete FJournal;
  }
}

void TListeTrieeParNumeros::LibererBackup(uintptr_t AValeur) { delete reinterpret_cast<TContenu*>(AValeur); }

TListeTrieeParNumeros::TBloc* TListeTrieeParNumeros::NouveauBloc() {
  if (!FMemoire.GrandesPages && AuDelaDesGrandesPages(static_cast<size_t>(FContenu.Count)))
    FMemoire.GrandesPages = true;
  auto* bloc = static_cast<TBloc*>(FMemoire.GrandesPages ? FMemoire.Blocs.Allouer()
                                                          : ::operator new(static_cast<size_t>(FMemoire.Blocs.TailleElement())));
  bloc->Nb = 0;
  bloc->Incomplet = false;
  bloc->EnGrandesPages = FMemoire.GrandesPages;
  bloc->Prefixes = FAvecPrefixes && !FPrefixesCourts ? reinterpret_cast<uint64_t*>(bloc + 1) : nullptr;
  bloc->PrefixesCourts = FPrefixesCourts ? reinterpret_cast<uint32_t*>(bloc + 1) : nullptr;
  return bloc;
}

TListeTrieeParNumeros::TPage* TListeTrieeParNumeros::NouvellePage() {
  auto* page = static_cast<TPage*>(FMemoire.Pages.Allouer());
  page->NbBlocs = 0;
  page->Nb = 0;
  page->Incomplet = false;
  return page;
}

// ------------------------------------------------------------ positions

TListeTrieeParNumeros::TPlace TListeTrieeParNumeros::Localiser(int32_t APosition) const {
  // Fenwick descent: the largest prefix of pages whose total is at most
  // APosition; then the blocks of the page the position falls in.
  const auto n = static_cast<int32_t>(FContenu.Pages.size());
  const int32_t* arbre = FContenu.Arbre.data();
  int32_t p = 0;
  int32_t reste = APosition;
  for (int32_t pas = static_cast<int32_t>(std::bit_floor(static_cast<uint32_t>(n))); pas > 0; pas /= 2) {
    const int32_t suivant = p + pas;
    if (suivant <= n && arbre[suivant] <= reste) {
      p = suivant;
      reste -= arbre[suivant];
    }
  }
  const TPage* page = FContenu.Pages[static_cast<size_t>(p)];
  int32_t b = 0;
  while (reste >= page->Comptes[b]) reste -= page->Comptes[b++];
  return TPlace{p, b, reste, APosition - reste};
}

int32_t TListeTrieeParNumeros::DebutPage(int32_t APage) const {
  int32_t somme = 0;
  for (int32_t i = APage; i > 0; i -= i & -i) somme += FContenu.Arbre[static_cast<size_t>(i)];
  return somme;
}

int32_t TListeTrieeParNumeros::DebutBlocDansPage(const TPage* APage, int32_t ABloc) const {
  int32_t somme = 0;
  for (int32_t b = 0; b < ABloc; ++b) somme += APage->Comptes[b];
  return somme;
}

TListeTrieeParNumeros::TBlocRetenu& TListeTrieeParNumeros::RetenuAilleurs() const {
  // A few lists at once (a walk of one index with searches in others), by
  // the list's identity; an entry of another list, or of this one before a
  // change, starts afresh.
  struct TEntree {
    uint64_t Identite = 0;
    uint64_t Version = 0;
    TBlocRetenu Bloc;
  };
  static constexpr size_t kNbEntrees = 8;
  thread_local TEntree tEntrees[kNbEntrees];
  TEntree& entree = tEntrees[FIdentite % kNbEntrees];
  if (entree.Identite != FIdentite || entree.Version != FVersion) {
    entree.Identite = FIdentite;
    entree.Version = FVersion;
    entree.Bloc = TBlocRetenu{};
  }
  return entree.Bloc;
}

void TListeTrieeParNumeros::Retenir(TBlocRetenu& ARetenu, int32_t APage, int32_t ABloc, int32_t ADebut) const {
  ARetenu.Page = APage;
  ARetenu.Bloc = ABloc;
  ARetenu.Debut = ADebut;
  ARetenu.Ptr = FContenu.Pages[static_cast<size_t>(APage)]->Blocs[ABloc];
  ARetenu.Nb = static_cast<uint32_t>(ARetenu.Ptr->Nb);
}

void TListeTrieeParNumeros::ChercherBloc(TBlocRetenu& ARetenu, int32_t APosition) const {
  // A walk steps into the next block.
  if (ARetenu.Page >= 0) {
    const int32_t fin = ARetenu.Debut + static_cast<int32_t>(ARetenu.Nb);
    if (APosition >= fin && APosition < FContenu.Count) {
      int32_t p = ARetenu.Page;
      int32_t b = ARetenu.Bloc + 1;
      if (b == FContenu.Pages[static_cast<size_t>(p)]->NbBlocs) {
        ++p;
        b = 0;
      }
      if (APosition < fin + FContenu.Pages[static_cast<size_t>(p)]->Comptes[b]) {
        Retenir(ARetenu, p, b, fin);
        return;
      }
    }
  }
  const TPlace place = Localiser(APosition);
  Retenir(ARetenu, place.Page, place.Bloc, place.DebutBloc);
}

void TListeTrieeParNumeros::AjouterCompte(int32_t APage, int32_t ADelta) {
  const auto n = static_cast<int32_t>(FContenu.Pages.size());
  for (int32_t i = APage + 1; i <= n; i += i & -i) FContenu.Arbre[static_cast<size_t>(i)] += ADelta;
}

void TListeTrieeParNumeros::ReconstruireArbre() {
  const size_t n = FContenu.Pages.size();
  FContenu.Arbre.assign(n + 1, 0);
  for (size_t i = 1; i <= n; ++i) {
    FContenu.Arbre[i] += FContenu.Pages[i - 1]->Nb;
    const size_t parent = i + (i & (~i + 1));
    if (parent <= n) FContenu.Arbre[parent] += FContenu.Arbre[i];
  }
}

void TListeTrieeParNumeros::MajPremier(int32_t APage, int32_t ABloc) {
  TPage* page = FContenu.Pages[static_cast<size_t>(APage)];
  page->Premiers[ABloc] = PremierDe(page->Blocs[ABloc]);
  if (ABloc == 0) FContenu.Premiers[static_cast<size_t>(APage)] = page->Premiers[0];
}

// ------------------------------------------------------------ changes

void TListeTrieeParNumeros::SeparerPage(int32_t APage) {
  TPage* page = FContenu.Pages[static_cast<size_t>(APage)];
  TPage* nouvelle = NouvellePage();
  const int32_t moitie = page->NbBlocs / 2;
  nouvelle->NbBlocs = page->NbBlocs - moitie;
  DeplacerBlocs(nouvelle, 0, page, moitie, nouvelle->NbBlocs);
  page->NbBlocs = moitie;
  for (int32_t b = 0; b < nouvelle->NbBlocs; ++b) {
    nouvelle->Nb += nouvelle->Comptes[b];
    nouvelle->Incomplet = nouvelle->Incomplet || nouvelle->Blocs[b]->Incomplet;
  }
  page->Nb -= nouvelle->Nb;
  page->Incomplet = false;
  for (int32_t b = 0; b < page->NbBlocs; ++b) page->Incomplet = page->Incomplet || page->Blocs[b]->Incomplet;
  FContenu.Pages.insert(FContenu.Pages.begin() + APage + 1, nouvelle);
  FContenu.Premiers.insert(FContenu.Premiers.begin() + APage + 1, nouvelle->Premiers[0]);
  // The pages after it move up one place.
  if (FContenu.PremierIncomplet > APage || nouvelle->Incomplet) MarquerIncomplet(APage);
  ReconstruireArbre();
}

void TListeTrieeParNumeros::FusionnerPages(int32_t APage) {
  TPage* page = FContenu.Pages[static_cast<size_t>(APage)];
  TPage* suivante = FContenu.Pages[static_cast<size_t>(APage) + 1];
  DeplacerBlocs(page, page->NbBlocs, suivante, 0, suivante->NbBlocs);
  page->NbBlocs += suivante->NbBlocs;
  page->Nb += suivante->Nb;
  page->Incomplet = page->Incomplet || suivante->Incomplet;
  LibererPage(suivante);
  FContenu.Pages.erase(FContenu.Pages.begin() + APage + 1);
  FContenu.Premiers.erase(FContenu.Premiers.begin() + APage + 1);
  if (page->Incomplet || FContenu.PremierIncomplet > APage) MarquerIncomplet(APage);
  AvancerPremierIncomplet();
  ReconstruireArbre();
}

void TListeTrieeParNumeros::RetirerPage(int32_t APage) {
  LibererPage(FContenu.Pages[static_cast<size_t>(APage)]);
  FContenu.Pages.erase(FContenu.Pages.begin() + APage);
  FContenu.Premiers.erase(FContenu.Premiers.begin() + APage);
  // The pages after it move down one place.
  if (FContenu.PremierIncomplet > APage) MarquerIncomplet(APage);
  AvancerPremierIncomplet();
  ReconstruireArbre();
}

void TListeTrieeParNumeros::AvancerPremierIncomplet() {
  int32_t p = FContenu.PremierIncomplet;
  if (p < 0) return;
  const auto n = static_cast<int32_t>(FContenu.Pages.size());
  while (p < n && !FContenu.Pages[static_cast<size_t>(p)]->Incomplet) ++p;
  FContenu.PremierIncomplet = p < n ? p : -1;
}

void TListeTrieeParNumeros::RetirerBloc(int32_t APage, int32_t ABloc) {
  TPage* page = FContenu.Pages[static_cast<size_t>(APage)];
  page->Nb -= page->Comptes[ABloc];
  DeplacerBlocs(page, ABloc, page, ABloc + 1, page->NbBlocs - ABloc - 1);
  --page->NbBlocs;
  if (page->NbBlocs == 0) {
    RetirerPage(APage);
    return;
  }
  if (ABloc == 0) FContenu.Premiers[static_cast<size_t>(APage)] = page->Premiers[0];
  if (page->Incomplet) {
    page->Incomplet = false;
    for (int32_t b = 0; b < page->NbBlocs; ++b) page->Incomplet = page->Incomplet || page->Blocs[b]->Incomplet;
    AvancerPremierIncomplet();
  }
}

void TListeTrieeParNumeros::InsererSansJournal(int32_t APosition, uint32_t ANumero, uint64_t APrefixe, bool AConnu) {
  // The block that the search before the change ended in, when it holds
  // the position, before the change forgets it.
  const bool retenue = PositionRetenue(APosition);
  const TPlace placeRetenue = retenue ? PlaceRetenue(APosition) : TPlace{};
  OublierBloc();
  std::vector<TPage*>& pages = FContenu.Pages;
  const bool incomplet = !AConnu && FAvecPrefixes;
  TPlace place{};
  if (APosition == FContenu.Count) {
    // At the end: the last block, or a new one past a full last block (and
    // a new page past a full last page), so that lists built in order stay
    // full.
    TPage* derniere = pages.empty() ? nullptr : pages.back();
    if (derniere == nullptr || derniere->Comptes[derniere->NbBlocs - 1] == kCapaciteBloc) {
      if (derniere == nullptr || derniere->NbBlocs == kCapacitePage) {
        pages.push_back(NouvellePage());
        FContenu.Premiers.push_back(TPremier{});
        AjouterNoeud(FContenu.Arbre, 0);
        derniere = pages.back();
      }
      InsererBloc(derniere, derniere->NbBlocs, NouveauBloc());
    }
    place.Page = static_cast<int32_t>(pages.size()) - 1;
    place.Bloc = derniere->NbBlocs - 1;
    place.Decalage = derniere->Comptes[place.Bloc];
  } else {
    place = retenue ? placeRetenue : Localiser(APosition);
    TPage* page = pages[static_cast<size_t>(place.Page)];
    if (page->Comptes[place.Bloc] == kCapaciteBloc) {
      // A full block: a new one after it in its page holds its upper half
      // (the page split first when it has no room).
      if (page->NbBlocs == kCapacitePage) {
        SeparerPage(place.Page);
        if (place.Bloc >= page->NbBlocs) {
          place.Bloc -= page->NbBlocs;
          ++place.Page;
          page = pages[static_cast<size_t>(place.Page)];
        }
      }
      TBloc* bloc = page->Blocs[place.Bloc];
      TBloc* nouveau = NouveauBloc();
      const int32_t moitie = kCapaciteBloc / 2;
      nouveau->Nb = kCapaciteBloc - moitie;
      DeplacerEntrees(nouveau, 0, bloc, moitie, nouveau->Nb);
      nouveau->Incomplet = bloc->Incomplet;
      bloc->Nb = moitie;
      page->Comptes[place.Bloc] = moitie;
      page->Nb -= nouveau->Nb;
      InsererBloc(page, place.Bloc + 1, nouveau);
      if (place.Decalage >= moitie) {
        place.Decalage -= moitie;
        ++place.Bloc;
      }
    }
  }
  TPage* page = pages[static_cast<size_t>(place.Page)];
  TBloc* bloc = page->Blocs[place.Bloc];
  InsererDansBloc(bloc, place.Decalage, ANumero, APrefixe);
  ++page->Comptes[place.Bloc];
  ++page->Nb;
  ++FContenu.Count;
  if (incomplet) {
    bloc->Incomplet = true;
    page->Incomplet = true;
    MarquerIncomplet(place.Page);
  }
  if (place.Decalage == 0) MajPremier(place.Page, place.Bloc);
  AjouterCompte(place.Page, 1);
}

void TListeTrieeParNumeros::SupprimerSansJournal(int32_t APosition, uint32_t& ANumero, uint64_t& APrefixe) {
  const TPlace place = PositionRetenue(APosition) ? PlaceRetenue(APosition) : Localiser(APosition);
  OublierBloc();
  TPage* page = FContenu.Pages[static_cast<size_t>(place.Page)];
  TBloc* bloc = page->Blocs[place.Bloc];
  ANumero = bloc->Numeros[place.Decalage];
  APrefixe = PrefixeDansBloc(bloc, place.Decalage);
  --bloc->Nb;
  --page->Comptes[place.Bloc];
  --page->Nb;
  --FContenu.Count;
  DeplacerEntrees(bloc, place.Decalage, bloc, place.Decalage + 1, bloc->Nb - place.Decalage);
  if (bloc->Nb == 0) {
    LibererBloc(bloc);
    const size_t nbPages = FContenu.Pages.size();
    RetirerBloc(place.Page, place.Bloc);
    if (FContenu.Pages.size() == nbPages) AjouterCompte(place.Page, -1);
  } else {
    AjouterCompte(place.Page, -1);
    // A small block joins its next neighbour when both fit in half a block:
    // deletions never leave a long run of nearly empty blocks.
    const int32_t suivant = place.Bloc + 1;
    if (bloc->Nb < kFusion / 2 && suivant < page->NbBlocs && bloc->Nb + page->Comptes[suivant] <= kFusion) {
      TBloc* voisin = page->Blocs[suivant];
      DeplacerEntrees(bloc, bloc->Nb, voisin, 0, voisin->Nb);
      bloc->Nb += voisin->Nb;
      bloc->Incomplet = bloc->Incomplet || voisin->Incomplet;
      page->Comptes[place.Bloc] = bloc->Nb;
      page->Comptes[suivant] = 0;
      LibererBloc(voisin);
      RetirerBloc(place.Page, suivant);
    }
    if (place.Decalage == 0) MajPremier(place.Page, place.Bloc);
  }
  // A page left with few blocks joins its next neighbour when both fit in
  // half a page: the list of pages stays short.
  const auto p = static_cast<size_t>(place.Page);
  if (p + 1 < FContenu.Pages.size() && FContenu.Pages[p]->NbBlocs < kFusionPages / 2 &&
      FContenu.Pages[p]->NbBlocs + FContenu.Pages[p + 1]->NbBlocs <= kFusionPages)
    FusionnerPages(place.Page);
}

void TListeTrieeParNumeros::Insert(int32_t APosition, uint32_t ANumero, uint64_t APrefixe) {
  VerifierPositionCollection(APosition, Count());
  InsererSansJournal(APosition, ANumero, APrefixe);
  Journaliser(opDel, APosition, 0, 0);
}

void TListeTrieeParNumeros::AppendSansPrefixe(uint32_t ANumero) {
  const int32_t position = Count();
  InsererSansJournal(position, ANumero, 0, false);
  Journaliser(opDel, position, 0, 0);
}

void TListeTrieeParNumeros::Completer(TCalculPrefixe ACalculer, const void* AContexte) {
  // No entry moves: the kept blocks stay right, and a walk on another
  // thread (which reads numbers and counts only) may go on meanwhile.
  const size_t n = FContenu.Pages.size();
  for (size_t p = static_cast<size_t>(FContenu.PremierIncomplet); p < n; ++p) {
    TPage* page = FContenu.Pages[p];
    if (!page->Incomplet) continue;
    for (int32_t b = 0; b < page->NbBlocs; ++b) {
      TBloc* bloc = page->Blocs[b];
      if (!bloc->Incomplet) continue;
      for (int32_t i = 0; i < bloc->Nb; ++i) EcrirePrefixe(bloc, i, ACalculer(AContexte, bloc->Numeros[i]));
      bloc->Incomplet = false;
      MajPremier(static_cast<int32_t>(p), b);
    }
    page->Incomplet = false;
  }
  FContenu.PremierIncomplet = -1;
}

void TListeTrieeParNumeros::VerifierPrefixeJournalisable(int32_t APosition) const {
  if (FContenu.PremierIncomplet < 0 || FJournal == nullptr || !FJournal->Journalise()) return;
  const TPlace place = Localiser(APosition);
  if (FContenu.Pages[static_cast<size_t>(place.Page)]->Blocs[place.Bloc]->Incomplet)
    throw EInvalidOperation(u"TListeTrieeParNumeros: prefix of a journalled entry not computed");
}

uint32_t TListeTrieeParNumeros::Delete(int32_t APosition) {
  VerifierPositionCollection(APosition, Count() - 1);
  VerifierPrefixeJournalisable(APosition);
  uint32_t numero;
  uint64_t prefixe;
  SupprimerSansJournal(APosition, numero, prefixe);
  Journaliser(opInsert, APosition, static_cast<uintptr_t>(prefixe), numero);
  return numero;
}

void TListeTrieeParNumeros::Move(int32_t AOrigine, int32_t ADestination, uint64_t APrefixe) {
  VerifierPositionCollection(AOrigine, Count() - 1);
  VerifierPositionCollection(ADestination, Count() - 1);
  VerifierPrefixeJournalisable(AOrigine);
  uint32_t numero;
  uint64_t ancien;
  SupprimerSansJournal(AOrigine, numero, ancien);
  InsererSansJournal(ADestination, numero, APrefixe);
  Journaliser(opMove, ADestination, static_cast<uintptr_t>(ancien), static_cast<uint32_t>(AOrigine));
}

void TListeTrieeParNumeros::Clear() {
  OublierBloc();
  if (FJournal == nullptr) {
    FContenu.Liberer();
    return;
  }
  auto* sauvegarde = new TContenu(std::move(FContenu));
  if (!FJournal->PrendreBackup(sauvegarde->Count, reinterpret_cast<uintptr_t>(sauvegarde))) delete sauvegarde;
}

void TListeTrieeParNumeros::Items(TDynArray<uint32_t>& ANumeros) const {
  ANumeros = TDynArray<uint32_t>(Count());
  uint32_t* numeros = ANumeros.Modifiable();
  for (const TPage* page : FContenu.Pages)
    for (int32_t b = 0; b < page->NbBlocs; ++b) {
      const TBloc* bloc = page->Blocs[b];
      std::memcpy(numeros, bloc->Numeros, sizeof(uint32_t) * static_cast<size_t>(bloc->Nb));
      numeros += bloc->Nb;
    }
}

bool TListeTrieeParNumeros::IsEqual(TOpenArray<uint32_t> ANumeros) const {
  if (ANumeros.Length() != Count()) return false;
  int32_t i = 0;
  for (const TPage* page : FContenu.Pages)
    for (int32_t b = 0; b < page->NbBlocs; ++b) {
      const TBloc* bloc = page->Blocs[b];
      for (int32_t j = 0; j < bloc->Nb; ++j)
        if (ANumeros[i++] != bloc->Numeros[j]) return false;
    }
  return true;
}

// ------------------------------------------------------------ transactions

void TListeTrieeParNumeros::InitTrans() {
  if (FJournal == nullptr) FJournal = new TJournalRollback();
  FJournal->OuvrirNiveau();
}

void TListeTrieeParNumeros::Commit() {
  if (FJournal == nullptr) throw EInvalidOperation(LoadResString(rsCollectionSansTransaction));
  if (FJournal->CommitNiveau(LibererBackup)) {
    delete FJournal;
    FJournal = nullptr;
  }
}

void TListeTrieeParNumeros::Annuler(const TypeOpRollback& AOp) {
  switch (AOp.Genre) {
    case opInsert:
      InsererSansJournal(AOp.Position, AOp.Complement, static_cast<uint64_t>(AOp.Valeur));
      break;
    case opDel: {
      uint32_t numero;
      uint64_t prefixe;
      SupprimerSansJournal(AOp.Position, numero, prefixe);
      break;
    }
    case opMove: {
      uint32_t numero;
      uint64_t prefixe;
      SupprimerSansJournal(AOp.Position, numero, prefixe);
      InsererSansJournal(static_cast<int32_t>(AOp.Complement), numero, static_cast<uint64_t>(AOp.Valeur));
      break;
    }
    case opRestore: {
      auto* sauvegarde = reinterpret_cast<TContenu*>(AOp.Valeur);
      FContenu = std::move(*sauvegarde);
      delete sauvegarde;
      OublierBloc();
      break;
    }
    case opSet:
      break;
  }
}

void TListeTrieeParNumeros::Rollback() {
  if (FJournal == nullptr) throw EInvalidOperation(LoadResString(rsCollectionSansTransaction));
  // Undoing must not journal itself.
  TJournalRollback* journal = FJournal;
  FJournal = nullptr;
  const bool fin = journal->RollbackNiveau([this](const TypeOpRollback& AOp) { Annuler(AOp); });
  if (fin)
    delete journal;
  else
    FJournal = journal;
}

const char* TListeTrieeParNumeros::VerifierStructure() const {
  const size_t n = FContenu.Pages.size();
  if (FContenu.Premiers.size() != n) return "first entries out of step";
  if (FContenu.PremierIncomplet >= static_cast<int32_t>(n)) return "first incomplete page out of range";
  if (n > 0 && FContenu.Arbre.size() != n + 1) return "counts out of step";
  int32_t total = 0;
  for (size_t p = 0; p < n; ++p) {
    const TPage* page = FContenu.Pages[p];
    if (page->NbBlocs <= 0 || page->NbBlocs > kCapacitePage) return "page block count out of range";
    if (DebutPage(static_cast<int32_t>(p)) != total) return "page start wrong";
    int32_t totalPage = 0;
    bool incomplete = false;
    for (int32_t b = 0; b < page->NbBlocs; ++b) {
      const TBloc* bloc = page->Blocs[b];
      if (bloc->Nb <= 0 || bloc->Nb > kCapaciteBloc) return "block count out of range";
      if (page->Comptes[b] != bloc->Nb) return "block count out of step";
      if ((bloc->Prefixes != nullptr) != (FAvecPrefixes && !FPrefixesCourts) ||
          (bloc->PrefixesCourts != nullptr) != FPrefixesCourts)
        return "prefixes out of step";
      if ((bloc->Prefixes != nullptr && static_cast<const void*>(bloc->Prefixes) != bloc + 1) ||
          (bloc->PrefixesCourts != nullptr && static_cast<const void*>(bloc->PrefixesCourts) != bloc + 1))
        return "prefixes out of place";
      if (bloc->Incomplet && !FAvecPrefixes) return "incomplete block without prefixes";
      if (page->Premiers[b].Numero != bloc->Numeros[0] ||
          (!bloc->Incomplet && page->Premiers[b].Prefixe != PrefixeDansBloc(bloc, 0)))
        return "first entry wrong";
      incomplete = incomplete || bloc->Incomplet;
      totalPage += bloc->Nb;
    }
    if (totalPage != page->Nb) return "page count wrong";
    if (incomplete && (!page->Incomplet || FContenu.PremierIncomplet < 0 ||
                       FContenu.PremierIncomplet > static_cast<int32_t>(p)))
      return "incomplete block not marked";
    if (FContenu.Premiers[p].Numero != page->Premiers[0].Numero ||
        (!page->Blocs[0]->Incomplet && FContenu.Premiers[p].Prefixe != page->Premiers[0].Prefixe))
      return "first entry of a page wrong";
    total += page->Nb;
  }
  if (total != FContenu.Count) return "count wrong";
  return "";
}

// ------------------------------------------------------------ filling in one go

void TListeTrieeParNumeros::AjouterEnOrdre(const uint32_t* ANumeros, size_t ANb, const uint64_t* APrefixes,
                                          TCalculPrefixe ACalculer, const void* AContexte) {
  const bool connus = APrefixes != nullptr || ACalculer != nullptr;
  auto prefixe = [&](size_t AIndice) -> uint64_t {
    if (APrefixes != nullptr) return APrefixes[AIndice];
    return ACalculer != nullptr ? ACalculer(AContexte, ANumeros[AIndice]) : 0;
  };
  if (EnTransaction()) {
    for (size_t i = 0; i < ANb; ++i) {
      if (connus || !FAvecPrefixes)
        Append(ANumeros[i], prefixe(i));
      else
        AppendSansPrefixe(ANumeros[i]);
    }
    return;
  }
  size_t i = 0;
  // The last block and page take what they have room for, one at a time.
  while (i < ANb && !FContenu.Pages.empty()) {
    const TPage* derniere = FContenu.Pages.back();
    if (derniere->Comptes[derniere->NbBlocs - 1] == kCapaciteBloc) break;
    InsererSansJournal(FContenu.Count, ANumeros[i], prefixe(i), connus);
    ++i;
  }
  if (i == ANb) return;
  OublierBloc();
  const bool incomplet = !connus && FAvecPrefixes;
  std::vector<TPage*>& pages = FContenu.Pages;
  bool dernierePleine = pages.empty() || pages.back()->NbBlocs == kCapacitePage;
  // A list that this fill takes past the heap's share takes the blocks it
  // fills in huge pages, in one allocation of their count rather than one
  // huge page at a time.
  if (AuDelaDesGrandesPages(static_cast<size_t>(FContenu.Count) + (ANb - i))) {
    FMemoire.GrandesPages = true;
    const size_t nbBlocs = (ANb - i + kCapaciteBloc - 1) / kCapaciteBloc;
    FMemoire.Blocs.PrevoirElements(static_cast<int32_t>(std::min<size_t>(nbBlocs, INT32_MAX)));
  }
  while (i < ANb) {
    if (dernierePleine) {
      pages.push_back(NouvellePage());
      FContenu.Premiers.push_back(TPremier{});
    }
    TPage* page = pages.back();
    TBloc* bloc = NouveauBloc();
    const auto nb = static_cast<int32_t>(std::min<size_t>(kCapaciteBloc, ANb - i));
    std::memcpy(bloc->Numeros, ANumeros + i, sizeof(uint32_t) * static_cast<size_t>(nb));
    for (int32_t k = 0; k < nb; ++k) EcrirePrefixe(bloc, k, prefixe(i + static_cast<size_t>(k)));
    bloc->Nb = nb;
    bloc->Incomplet = incomplet;
    InsererBloc(page, page->NbBlocs, bloc);
    page->Incomplet = page->Incomplet || incomplet;
    FContenu.Premiers.back() = page->Premiers[0];
    FContenu.Count += nb;
    if (incomplet) MarquerIncomplet(static_cast<int32_t>(pages.size()) - 1);
    i += static_cast<size_t>(nb);
    dernierePleine = page->NbBlocs == kCapacitePage;
  }
  // The tree of counts, once for every page added.
  ReconstruireArbre();
}
