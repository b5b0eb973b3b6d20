#include "foundation/AllocateurParBloc.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "foundation/RessourcesFondation.h"
#include "platform/Exceptions.h"
#include "platform/GrandesPages.h"

MK_DEFINIR_CLASSE(TAllocateurParBloc, TObject, nullptr)
MK_DEFINIR_CLASSE(TAllocateurRawObjects, TAllocateurParBloc, nullptr)

namespace {

size_t Arrondir(size_t AValeur, size_t AMultiple) {
  return (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

// Where the elements start in a block: after the header, aligned.
size_t DebutElements(size_t AAlignement) { return Arrondir(sizeof(TypeBlocMemoire), AAlignement); }

}  // namespace

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc)
    : TAllocateurParBloc(ATailleElement, ANbElementsPremierBloc, alignof(void*)) {}

TAllocateurParBloc::TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc,
                                       size_t AAlignement)
    : FTailleBloc(ATailleElement),
      FNbElementsProchaineAlloc(ANbElementsPremierBloc),
      // A given-back element holds a pointer in its first word.
      FAlignement(std::max(AAlignement, alignof(void*))) {
  if (ATailleElement < 1) throw EArgumentException(LoadResString(rsTailleElementInvalide));
  if (ANbElementsPremierBloc < 1)
    throw EArgumentException(LoadResString(rsNombreElementsBlocInvalide));
}

TAllocateurParBloc::~TAllocateurParBloc() { TAllocateurParBloc::Clear(); }

size_t TAllocateurParBloc::Pas() const {
  return Arrondir(static_cast<size_t>(FTailleBloc), FAlignement);
}

TAllocateurParBloc** TAllocateurParBloc::MotProprietaire(void* AElement) const {
  if (FOffsetOwner <= 0) return nullptr;
  return reinterpret_cast<TAllocateurParBloc**>(static_cast<uint8_t*>(AElement) + FOffsetOwner);
}

TAllocateurParBloc* TAllocateurParBloc::Proprietaire(const void* AElement, int32_t AOffsetOwner) {
  TAllocateurParBloc* proprietaire;
  std::memcpy(&proprietaire, static_cast<const uint8_t*>(AElement) + AOffsetOwner,
              sizeof proprietaire);
  return proprietaire;
}

void TAllocateurParBloc::NouveauBloc() {
  const size_t nb = static_cast<size_t>(FNbElementsProchaineAlloc);
  const size_t pas = Pas();
  const size_t debut = DebutElements(FAlignement);
  if (nb > (std::numeric_limits<size_t>::max() - debut) / pas) throw std::bad_alloc();
  const size_t taille = debut + nb * pas;
  // Huge-page blocks start on a 2 MiB boundary, which any element's
  // alignment divides.
  const bool grandesPages = taille >= kOctetsGrandesPages && FAlignement <= kTailleGrandePage;
  void* memoire =
      grandesPages ? AllouerGrandesPages(taille) : ::operator new(taille, std::align_val_t(FAlignement));
  auto* bloc = new (memoire) TypeBlocMemoire{static_cast<uint8_t*>(memoire) + debut, FNbElementsProchaineAlloc,
                                             grandesPages, FDernierBloc};
  FDernierBloc = bloc;
  FAddrElementLibre = static_cast<uint8_t*>(bloc->Adresse);
  FNbElemsAvantNouvelleAlloc = bloc->NbElems;
  const int64_t compte = bloc->NbElems;
  const auto seuil = static_cast<int64_t>(std::max<size_t>(kOctetsCroissanceLente / pas, 1));
  int64_t suivant = std::min(compte + compte / 2 + 1, std::max(seuil, compte + compte / 16 + 1));
  const auto uneGrandePage = static_cast<int64_t>((kOctetsGrandesPages - debut + pas - 1) / pas);
  if (FGrandirEnGrandesPages && suivant >= uneGrandePage) suivant = uneGrandePage;
  FNbElementsProchaineAlloc =
      static_cast<int32_t>(std::min<int64_t>(suivant, std::numeric_limits<int32_t>::max()));
}

void TAllocateurParBloc::LibererBloc(TypePtrBlocMemoire ABloc) const {
  const bool grandesPages = ABloc->GrandesPages;
  const size_t taille = DebutElements(FAlignement) + static_cast<size_t>(ABloc->NbElems) * Pas();
  ABloc->~TypeBlocMemoire();
  if (grandesPages)
    LibererGrandesPages(ABloc, taille);
  else
    ::operator delete(static_cast<void*>(ABloc), std::align_val_t(FAlignement));
}

void* TAllocateurParBloc::Allouer() {
  void* element;
  if (FAddrRecyclage != nullptr) {
    element = FAddrRecyclage;
    std::memcpy(&FAddrRecyclage, static_cast<uint8_t*>(element) + FOffsetLien, sizeof(void*));
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) NouveauBloc();
    element = FAddrElementLibre;
    FAddrElementLibre += Pas();
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (TAllocateurParBloc** mot = MotProprietaire(element)) *mot = this;
  return element;
}

void TAllocateurParBloc::Restituer(void* AElement) {
  if (AElement == nullptr) throw EArgumentException(LoadResString(rsElementNulRestitue));
  if (TAllocateurParBloc** mot = MotProprietaire(AElement)) {
    // Giving an element back twice would loop the given-back list.
    if (*mot != this) throw EInvalidOperation(LoadResString(rsElementNonAlloue));
    *mot = nullptr;
  }
  std::memcpy(static_cast<uint8_t*>(AElement) + FOffsetLien, &FAddrRecyclage, sizeof(void*));
  FAddrRecyclage = AElement;
  --FNbElemsAlloues;
}

int32_t TAllocateurParBloc::AgrandirElement(int32_t ANbOctets) {
  if (FDernierBloc != nullptr) throw EInvalidOperation(LoadResString(rsAgrandissementElementImpossible));
  const int64_t taille = int64_t{FTailleBloc} + ANbOctets;
  if (taille < 1 || taille > std::numeric_limits<int32_t>::max())
    throw EArgumentException(LoadResString(rsTailleElementInvalide));
  const int32_t precedente = FTailleBloc;
  FTailleBloc = static_cast<int32_t>(taille);
  return precedente;
}

void TAllocateurParBloc::ReserverMotProprietaire() {
  if (FDernierBloc != nullptr) throw EInvalidOperation(LoadResString(rsAgrandissementElementImpossible));
  const size_t offset = Arrondir(static_cast<size_t>(FTailleBloc), alignof(void*));
  FOffsetOwner = static_cast<int32_t>(offset);
  FTailleBloc = static_cast<int32_t>(offset + sizeof(void*));
}

void TAllocateurParBloc::PrevoirElements(int32_t ANombre) {
  const int32_t manque = ANombre - FNbElemsAvantNouvelleAlloc;
  if (manque > FNbElementsProchaineAlloc) FNbElementsProchaineAlloc = manque;
}

void TAllocateurParBloc::Clear() {
  int32_t nbPremierBloc = FNbElementsProchaineAlloc;
  while (FDernierBloc != nullptr) {
    TypePtrBlocMemoire bloc = FDernierBloc;
    FDernierBloc = bloc->BlocPrecedent;
    nbPremierBloc = bloc->NbElems;
    LibererBloc(bloc);
  }
  FNbElementsProchaineAlloc = nbPremierBloc;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
  // Every element went with its block.
  FNbElemsAlloues = 0;
}

TAllocateurRawObjects::TAllocateurRawObjects(const TDescriptionInstance& AClass,
                                             bool ADestructeurNecessaire,
                                             int32_t ANbElementsPremierBloc)
    : TAllocateurRawObjects(AClass, ADestructeurNecessaire, ANbElementsPremierBloc, true) {}

TAllocateurRawObjects::TAllocateurRawObjects(const TDescriptionInstance& AClass,
                                             bool ADestructeurNecessaire,
                                             int32_t ANbElementsPremierBloc, bool AMotProprietaire)
    : TAllocateurParBloc(AClass.Taille, ANbElementsPremierBloc,
                         static_cast<size_t>(std::max(AClass.Alignement, 1))),
      FClass(AClass),
      FDestructeurNecessaire(ADestructeurNecessaire),
      FCleanupNecessaire(AClass.CleanupNecessaire) {
  // The owner word tells which elements hold a live instance, which ending
  // every instance at once needs, and lets an instance find its allocator.
  if (AMotProprietaire && (FDestructeurNecessaire || FCleanupNecessaire)) ReserverMotProprietaire();
}

TAllocateurRawObjects::~TAllocateurRawObjects() { TAllocateurRawObjects::Clear(); }

void* TAllocateurRawObjects::AllouerObjet() {
  void* objet = Allouer();
  std::memset(objet, 0, static_cast<size_t>(FClass.Taille));
  return objet;
}

void TAllocateurRawObjects::Terminer(void* AObjet) {
  if (FDestructeurNecessaire)
    FClass.Liberer(AObjet);
  else if (FCleanupNecessaire)
    FClass.Finaliser(AObjet);
  // A class that gives its memory back itself has cleared the owner word.
  TAllocateurParBloc** mot = MotProprietaire(AObjet);
  if (mot == nullptr || *mot != nullptr) Restituer(AObjet);
}

void TAllocateurRawObjects::DetruireObjet(void* AObjet) {
  if (AObjet == nullptr) throw EArgumentException(LoadResString(rsElementNulRestitue));
  Terminer(AObjet);
}

void TAllocateurRawObjects::DetruireTousLesObjets() {
  if (FOffsetOwner <= 0) return;
  PourChaqueElementDistribue([this](void* AElement) {
    if (*MotProprietaire(AElement) != nullptr) Terminer(AElement);
  });
}

void TAllocateurRawObjects::Clear() {
  if (FNbElemsAlloues > 0 && (FDestructeurNecessaire || FCleanupNecessaire)) DetruireTousLesObjets();
  TAllocateurParBloc::Clear();
}

void TAllocateurRawObjects::RendreMemoireInstance(void* AInstance, size_t ATailleInstance) {
  const size_t offset = Arrondir(ATailleInstance, alignof(void*));
  TAllocateurParBloc* proprietaire = Proprietaire(AInstance, static_cast<int32_t>(offset));
  if (proprietaire != nullptr) proprietaire->Restituer(AInstance);
}
