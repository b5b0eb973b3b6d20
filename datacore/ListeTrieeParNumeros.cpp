#include "datacore/ListeTrieeParNumeros.h"

#include <cstring>
#include <new>

#include "datacore/RessourcesDatacore.h"
#include "datacore/VerificationPosition.h"
#include "platform/Exceptions.h"

namespace {

// Two neighbouring blocks whose entries fit in this many are merged.
constexpr int32_t kFusion = TListeTrieeParNumeros::kCapaciteBloc / 2;

using TBloc = TListeTrieeParNumeros::TBloc;

// Moves ANombre entries (numbers and prefixes) within or between blocks.
void DeplacerEntrees(TBloc* ADestination, int32_t APositionDestination, const TBloc* ASource, int32_t APositionSource,
                     int32_t ANombre) {
  if (ANombre <= 0) return;
  std::memmove(ADestination->Numeros + APositionDestination, ASource->Numeros + APositionSource,
               sizeof(uint32_t) * static_cast<size_t>(ANombre));
  if (ADestination->Prefixes != nullptr)
    std::memmove(ADestination->Prefixes + APositionDestination, ASource->Prefixes + APositionSource,
                 sizeof(uint64_t) * static_cast<size_t>(ANombre));
}

// Puts an entry at ADecalage of a block that has room, shifting the rest.
void InsererDansBloc(TBloc* ABloc, int32_t ADecalage, uint32_t ANumero, uint64_t APrefixe) {
  DeplacerEntrees(ABloc, ADecalage + 1, ABloc, ADecalage, ABloc->Nb - ADecalage);
  ABloc->Numeros[ADecalage] = ANumero;
  if (ABloc->Prefixes != nullptr) ABloc->Prefixes[ADecalage] = APrefixe;
  ++ABloc->Nb;
}

// Appends a block (not empty) after the last one, with its first entry and
// its node of the Fenwick tree: node n covers the blocks (n - lowbit(n), n],
// its own count plus the sums of the nodes it spans, read from the tree as it
// stands.
void AjouterBlocALaFin(std::vector<TBloc*>& ABlocs, std::vector<TListeTrieeParNumeros::TPremier>& APremiers,
                       std::vector<int32_t>& AArbre, TBloc* ABloc) {
  ABlocs.push_back(ABloc);
  APremiers.push_back({ABloc->Prefixes != nullptr ? ABloc->Prefixes[0] : 0, ABloc->Numeros[0]});
  const int32_t n = static_cast<int32_t>(ABlocs.size());
  auto somme = [&AArbre](int32_t AFin) {
    int32_t total = 0;
    for (int32_t i = AFin; i > 0; i -= i & -i) total += AArbre[static_cast<size_t>(i)];
    return total;
  };
  if (AArbre.empty()) AArbre.push_back(0);
  AArbre.push_back(ABloc->Nb + somme(n - 1) - somme(n - (n & -n)));
}

}  // namespace

TListeTrieeParNumeros::TContenu::TContenu(TContenu&& A) noexcept
    : Blocs(std::move(A.Blocs)),
      Premiers(std::move(A.Premiers)),
      Arbre(std::move(A.Arbre)),
      Count(A.Count),
      PremierIncomplet(A.PremierIncomplet) {
  A.Blocs.clear();
  A.Premiers.clear();
  A.Arbre.clear();
  A.Count = 0;
  A.PremierIncomplet = -1;
}

TListeTrieeParNumeros::TContenu& TListeTrieeParNumeros::TContenu::operator=(TContenu&& A) noexcept {
  if (this != &A) {
    Liberer();
    Blocs = std::move(A.Blocs);
    Premiers = std::move(A.Premiers);
    Arbre = std::move(A.Arbre);
    Count = A.Count;
    PremierIncomplet = A.PremierIncomplet;
    A.Blocs.clear();
    A.Premiers.clear();
    A.Arbre.clear();
    A.Count = 0;
    A.PremierIncomplet = -1;
  }
  return *this;
}

void TListeTrieeParNumeros::TContenu::Liberer() {
  for (TBloc* bloc : Blocs) ::operator delete(bloc);
  Blocs.clear();
  Premiers.clear();
  Arbre.clear();
  Count = 0;
  PremierIncomplet = -1;
}

TListeTrieeParNumeros::TListeTrieeParNumeros(bool AAvecPrefixes) : FAvecPrefixes(AAvecPrefixes) {}

TListeTrieeParNumeros::~TListeTrieeParNumeros() {
  if (FJournal != nullptr) {
    FJournal->LibererBackups(LibererBackup);
    delete FJournal;
  }
}

void TListeTrieeParNumeros::LibererBackup(uintptr_t AValeur) { delete reinterpret_cast<TContenu*>(AValeur); }

TListeTrieeParNumeros::TBloc* TListeTrieeParNumeros::NouveauBloc() const {
  const size_t taille = sizeof(TBloc) + (FAvecPrefixes ? sizeof(uint64_t) * kCapaciteBloc : 0);
  auto* bloc = static_cast<TBloc*>(::operator new(taille));
  bloc->Nb = 0;
  bloc->Incomplet = false;
  bloc->Prefixes = FAvecPrefixes ? reinterpret_cast<uint64_t*>(bloc + 1) : nullptr;
  return bloc;
}

// ------------------------------------------------------------ positions

int32_t TListeTrieeParNumeros::Localiser(int32_t APosition, int32_t& ADecalage) const {
  // Fenwick descent: the largest prefix of blocks whose total is at most
  // APosition.
  const int32_t n = static_cast<int32_t>(FContenu.Blocs.size());
  const int32_t* arbre = FContenu.Arbre.data();
  int32_t b = 0;
  int32_t reste = APosition;
  int32_t pas = 1;
  while (pas * 2 <= n) pas *= 2;
  for (; pas > 0; pas /= 2) {
    const int32_t suivant = b + pas;
    if (suivant <= n && arbre[suivant] <= reste) {
      b = suivant;
      reste -= arbre[suivant];
    }
  }
  ADecalage = reste;
  return b;
}

int32_t TListeTrieeParNumeros::DebutBloc(int32_t ABloc) const {
  int32_t somme = 0;
  for (int32_t i = ABloc; i > 0; i -= i & -i) somme += FContenu.Arbre[static_cast<size_t>(i)];
  return somme;
}

const TListeTrieeParNumeros::TBloc* TListeTrieeParNumeros::ChercherBloc(int32_t APosition) const {
  // A walk steps into the next block.
  if (FCacheBloc >= 0) {
    const TBloc* courant = FContenu.Blocs[static_cast<size_t>(FCacheBloc)];
    const int32_t fin = FCacheDebut + courant->Nb;
    if (APosition >= fin && static_cast<size_t>(FCacheBloc) + 1 < FContenu.Blocs.size()) {
      const TBloc* suivant = FContenu.Blocs[static_cast<size_t>(FCacheBloc) + 1];
      if (APosition < fin + suivant->Nb) {
        ++FCacheBloc;
        FCacheDebut = fin;
        FCacheNb = static_cast<uint32_t>(suivant->Nb);
        FCachePtr = suivant;
        return suivant;
      }
    }
  }
  int32_t decalage;
  FCacheBloc = Localiser(APosition, decalage);
  FCacheDebut = APosition - decalage;
  FCachePtr = FContenu.Blocs[static_cast<size_t>(FCacheBloc)];
  FCacheNb = static_cast<uint32_t>(FCachePtr->Nb);
  return FCachePtr;
}

void TListeTrieeParNumeros::AjouterCompte(int32_t ABloc, int32_t ADelta) {
  const int32_t n = static_cast<int32_t>(FContenu.Blocs.size());
  for (int32_t i = ABloc + 1; i <= n; i += i & -i) FContenu.Arbre[static_cast<size_t>(i)] += ADelta;
}

void TListeTrieeParNumeros::ReconstruireArbre() {
  const size_t n = FContenu.Blocs.size();
  FContenu.Arbre.assign(n + 1, 0);
  for (size_t i = 1; i <= n; ++i) {
    FContenu.Arbre[i] += FContenu.Blocs[i - 1]->Nb;
    const size_t parent = i + (i & (~i + 1));
    if (parent <= n) FContenu.Arbre[parent] += FContenu.Arbre[i];
  }
}

void TListeTrieeParNumeros::MajPremier(int32_t ABloc) {
  const TBloc* bloc = FContenu.Blocs[static_cast<size_t>(ABloc)];
  FContenu.Premiers[static_cast<size_t>(ABloc)] =
      TPremier{bloc->Prefixes != nullptr ? bloc->Prefixes[0] : 0, bloc->Numeros[0]};
}

// ------------------------------------------------------------ changes

void TListeTrieeParNumeros::InsererSansJournal(int32_t APosition, uint32_t ANumero, uint64_t APrefixe, bool AConnu) {
  OublierBloc();
  std::vector<TBloc*>& blocs = FContenu.Blocs;
  const bool incomplet = !AConnu && FAvecPrefixes;
  if (blocs.empty()) {
    TBloc* bloc = NouveauBloc();
    InsererDansBloc(bloc, 0, ANumero, APrefixe);
    bloc->Incomplet = incomplet;
    ++FContenu.Count;
    AjouterBlocALaFin(FContenu.Blocs, FContenu.Premiers, FContenu.Arbre, bloc);
    if (incomplet) MarquerIncomplet(0);
    return;
  }
  int32_t b;
  int32_t decalage;
  if (APosition == FContenu.Count) {
    b = static_cast<int32_t>(blocs.size()) - 1;
    decalage = blocs.back()->Nb;
  } else {
    b = Localiser(APosition, decalage);
  }
  TBloc* bloc = blocs[static_cast<size_t>(b)];
  if (bloc->Nb == kCapaciteBloc && decalage == kCapaciteBloc) {
    // Past the end of a full last block: a new block, so that lists built
    // in order stay full.
    TBloc* nouveau = NouveauBloc();
    InsererDansBloc(nouveau, 0, ANumero, APrefixe);
    nouveau->Incomplet = incomplet;
    ++FContenu.Count;
    AjouterBlocALaFin(FContenu.Blocs, FContenu.Premiers, FContenu.Arbre, nouveau);
    if (incomplet) MarquerIncomplet(b + 1);
    return;
  }
  if (bloc->Nb == kCapaciteBloc) {
    // A full block: a new one after it holds its upper half.
    TBloc* nouveau = NouveauBloc();
    const int32_t moitie = kCapaciteBloc / 2;
    nouveau->Nb = kCapaciteBloc - moitie;
    DeplacerEntrees(nouveau, 0, bloc, moitie, nouveau->Nb);
    bloc->Nb = moitie;
    nouveau->Incomplet = bloc->Incomplet;
    blocs.insert(blocs.begin() + b + 1, nouveau);
    FContenu.Premiers.insert(FContenu.Premiers.begin() + b + 1, TPremier{});
    if (decalage >= bloc->Nb) {
      InsererDansBloc(nouveau, decalage - bloc->Nb, ANumero, APrefixe);
      nouveau->Incomplet = nouveau->Incomplet || incomplet;
    } else {
      InsererDansBloc(bloc, decalage, ANumero, APrefixe);
      bloc->Incomplet = bloc->Incomplet || incomplet;
    }
    if (bloc->Incomplet || nouveau->Incomplet) MarquerIncomplet(b);
    ++FContenu.Count;
    MajPremier(b);
    MajPremier(b + 1);
    ReconstruireArbre();
    return;
  }
  InsererDansBloc(bloc, decalage, ANumero, APrefixe);
  if (incomplet) {
    bloc->Incomplet = true;
    MarquerIncomplet(b);
  }
  ++FContenu.Count;
  if (decalage == 0) MajPremier(b);
  AjouterCompte(b, 1);
}

void TListeTrieeParNumeros::SupprimerSansJournal(int32_t APosition, uint32_t& ANumero, uint64_t& APrefixe) {
  OublierBloc();
  std::vector<TBloc*>& blocs = FContenu.Blocs;
  int32_t decalage;
  const int32_t b = Localiser(APosition, decalage);
  TBloc* bloc = blocs[static_cast<size_t>(b)];
  ANumero = bloc->Numeros[decalage];
  APrefixe = FAvecPrefixes ? bloc->Prefixes[decalage] : 0;
  --bloc->Nb;
  --FContenu.Count;
  DeplacerEntrees(bloc, decalage, bloc, decalage + 1, bloc->Nb - decalage);
  if (bloc->Nb == 0) {
    ::operator delete(bloc);
    blocs.erase(blocs.begin() + b);
    FContenu.Premiers.erase(FContenu.Premiers.begin() + b);
    // The blocks after it move down one place; none left after the last.
    if (FContenu.PremierIncomplet > b) MarquerIncomplet(b);
    if (FContenu.PremierIncomplet >= static_cast<int32_t>(blocs.size())) FContenu.PremierIncomplet = -1;
    ReconstruireArbre();
    return;
  }
  // A small block joins its next neighbour when both fit in half a block:
  // deletions never leave a long run of nearly empty blocks.
  const size_t suivant = static_cast<size_t>(b) + 1;
  if (bloc->Nb < kFusion / 2 && suivant < blocs.size() && bloc->Nb + blocs[suivant]->Nb <= kFusion) {
    TBloc* voisin = blocs[suivant];
    DeplacerEntrees(bloc, bloc->Nb, voisin, 0, voisin->Nb);
    bloc->Nb += voisin->Nb;
    bloc->Incomplet = bloc->Incomplet || voisin->Incomplet;
    if (bloc->Incomplet || FContenu.PremierIncomplet > b) MarquerIncomplet(b);
    ::operator delete(voisin);
    blocs.erase(blocs.begin() + static_cast<std::ptrdiff_t>(suivant));
    FContenu.Premiers.erase(FContenu.Premiers.begin() + static_cast<std::ptrdiff_t>(suivant));
    MajPremier(b);
    ReconstruireArbre();
    return;
  }
  if (decalage == 0) MajPremier(b);
  AjouterCompte(b, -1);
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
  OublierBloc();
  const size_t n = FContenu.Blocs.size();
  for (size_t b = static_cast<size_t>(FContenu.PremierIncomplet); b < n; ++b) {
    TBloc* bloc = FContenu.Blocs[b];
    if (!bloc->Incomplet) continue;
    for (int32_t i = 0; i < bloc->Nb; ++i) bloc->Prefixes[i] = ACalculer(AContexte, bloc->Numeros[i]);
    bloc->Incomplet = false;
    MajPremier(static_cast<int32_t>(b));
  }
  FContenu.PremierIncomplet = -1;
}

void TListeTrieeParNumeros::VerifierPrefixeJournalisable(int32_t APosition) const {
  if (FContenu.PremierIncomplet < 0 || FJournal == nullptr || !FJournal->Journalise()) return;
  int32_t decalage;
  if (FContenu.Blocs[static_cast<size_t>(Localiser(APosition, decalage))]->Incomplet)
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
  for (const TBloc* bloc : FContenu.Blocs) {
    std::memcpy(numeros, bloc->Numeros, sizeof(uint32_t) * static_cast<size_t>(bloc->Nb));
    numeros += bloc->Nb;
  }
}

bool TListeTrieeParNumeros::IsEqual(TOpenArray<uint32_t> ANumeros) const {
  if (ANumeros.Length() != Count()) return false;
  int32_t i = 0;
  for (const TBloc* bloc : FContenu.Blocs)
    for (int32_t j = 0; j < bloc->Nb; ++j)
      if (ANumeros[i++] != bloc->Numeros[j]) return false;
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
  const size_t n = FContenu.Blocs.size();
  if (FContenu.Premiers.size() != n) return "first entries out of step";
  if (FContenu.PremierIncomplet >= static_cast<int32_t>(n)) return "first incomplete block out of range";
  if (n > 0 && FContenu.Arbre.size() != n + 1) return "counts out of step";
  int32_t total = 0;
  for (size_t b = 0; b < n; ++b) {
    const TBloc* bloc = FContenu.Blocs[b];
    if (bloc->Nb <= 0 || bloc->Nb > kCapaciteBloc) return "block count out of range";
    if ((bloc->Prefixes != nullptr) != FAvecPrefixes) return "prefixes out of step";
    if (DebutBloc(static_cast<int32_t>(b)) != total) return "block start wrong";
    if (bloc->Incomplet && (!FAvecPrefixes || FContenu.PremierIncomplet < 0 ||
                            FContenu.PremierIncomplet > static_cast<int32_t>(b)))
      return "incomplete block not marked";
    if (FContenu.Premiers[b].Numero != bloc->Numeros[0] ||
        (!bloc->Incomplet && FContenu.Premiers[b].Prefixe != (FAvecPrefixes ? bloc->Prefixes[0] : 0)))
      return "first entry wrong";
    total += bloc->Nb;
  }
  if (total != FContenu.Count) return "count wrong";
  return "";
}
