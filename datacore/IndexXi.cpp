#include "datacore/IndexXi.h"

#include <algorithm>
#include <mutex>

#include "datacore/OptionsXi.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Cryptage.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MergeSort.h"
#include "platform/Chaines.h"
#include "platform/Format.h"

MK_DEFINIR_CLASSE(TFiltreChampBool, TObject, nullptr)
MK_DEFINIR_CLASSE(TIndexXi, THookXi, nullptr)
MK_DEFINIR_CLASSE(TIndexCreation_, TIndexXi, nullptr)
MK_DEFINIR_CLASSE(TIndexComparaison_, TIndexXi, nullptr)
MK_DEFINIR_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_, nullptr)

namespace {

int32_t ComparerAvecComparateur(const void* AData, const void* ARecord1, const void* ARecord2, int32_t ANbChamps) {
  return static_cast<const TComparateurChamps*>(AData)->ComparerArticles(ARecord1, ARecord2, ANbChamps);
}

// Prefixes of a key's first field, in the order of its type's comparison.
uint64_t PrefixeTexte(const void* AChamp) { return PrefixeTriAnsiText(*static_cast<const Chaine*>(AChamp)); }
uint64_t PrefixeInteger(const void* AChamp) { return LireNonAligne<uint32_t>(AChamp) ^ 0x80000000u; }
uint64_t PrefixeCardinal(const void* AChamp) { return LireNonAligne<uint32_t>(AChamp); }
uint64_t PrefixeInt64(const void* AChamp) { return LireNonAligne<uint64_t>(AChamp) ^ (uint64_t{1} << 63); }
uint64_t PrefixeWord(const void* AChamp) { return LireNonAligne<uint16_t>(AChamp); }
uint64_t PrefixeByte(const void* AChamp) { return LireNonAligne<uint8_t>(AChamp); }
// A scrambled login's prefix is that of its text: unscrambled and its sort
// key made once per article rather than at every step of a search.
uint64_t PrefixeLoginCrypte(const void* AChamp) {
  return Cryptage::PrefixeTriChamp(AChamp, sizeof(TypeLoginCrypte::FValeurCryptee));
}

struct TFormePrefixe {
  TComparateur_ Comparaison;
  uint64_t (*Prefixe)(const void*);
  bool Exact;
  bool Differe;  // costs more than a comparison of two keys
  bool Court;    // below 2^32: held in 32 bits
};
const TFormePrefixe kFormesPrefixe[] = {
    {&TBaseComparer::ComparerTexte, &PrefixeTexte, false, true, false},
    {&TBaseComparer::ComparerInteger, &PrefixeInteger, true, false, true},
    {&TBaseComparer::ComparerLongInt, &PrefixeInteger, true, false, true},
    {&TBaseComparer::ComparerCardinal, &PrefixeCardinal, true, false, true},
    {&TBaseComparer::ComparerInt64, &PrefixeInt64, true, false, false},
    {&TBaseComparer::ComparerWord, &PrefixeWord, true, false, true},
    {&TBaseComparer::ComparerByte, &PrefixeByte, true, false, true},
    {&TComparerLoginCrypte::ComparerLoginsCryptes, &PrefixeLoginCrypte, false, true, false},
};

// The form of prefix that the comparer's first field allows, or null. The
// index compares through its own comparer when that comparer is the data of
// its compare function (both forms of creation by comparer).
const TFormePrefixe* FormePrefixe(const TComparateurChamps* AComparateur, const void* ADonnees) {
  if (AComparateur == nullptr || ADonnees != AComparateur || AComparateur->Entrees().empty()) return nullptr;
  const TComparateurChamps::TEntree& premiere = AComparateur->Entrees().front();
  if (premiere.Champ == nullptr) return nullptr;
  for (const TFormePrefixe& forme : kFormesPrefixe)
    if (forme.Comparaison == premiere.Comparateur) return &forme;
  return nullptr;
}

// One field of a key read as a number of the key's order.
struct TMorceauCle {
  int32_t Offset;
  int32_t Octets;
  bool Signe;
  bool Descendant;
};

// The fields of the key, when each is an integer compared by its type's own
// comparison and all of them fit side by side in 64 bits (two 32-bit
// numbers, say); empty otherwise.
std::vector<TMorceauCle> MorceauxCle(const TComparateurChamps* AComparateur, const void* ADonnees) {
  std::vector<TMorceauCle> morceaux;
  if (AComparateur == nullptr || ADonnees != AComparateur || AComparateur->Entrees().empty()) return morceaux;
  int32_t octets = 0;
  for (const TComparateurChamps::TEntree& entree : AComparateur->Entrees()) {
    TMorceauCle morceau{entree.Offset, 0, false, entree.Descendant};
    if (entree.Champ == nullptr) return {};
    if (entree.Comparateur == &TBaseComparer::ComparerInteger || entree.Comparateur == &TBaseComparer::ComparerLongInt)
      morceau = {entree.Offset, 4, true, entree.Descendant};
    else if (entree.Comparateur == &TBaseComparer::ComparerCardinal)
      morceau.Octets = 4;
    else if (entree.Comparateur == &TBaseComparer::ComparerInt64)
      morceau = {entree.Offset, 8, true, entree.Descendant};
    else if (entree.Comparateur == &TBaseComparer::ComparerWord)
      morceau.Octets = 2;
    else if (entree.Comparateur == &TBaseComparer::ComparerByte)
      morceau.Octets = 1;
    else
      return {};
    octets += morceau.Octets;
    if (octets > 8) return {};
    morceaux.push_back(morceau);
  }
  return morceaux;
}

// Whether the key's first field is a GUID (compared byte by byte, so that
// its first eight bytes read big-endian begin its order).
bool PremierChampGUID(const TComparateurChamps* AComparateur, const void* ADonnees) {
  return AComparateur != nullptr && ADonnees == AComparateur && !AComparateur->Entrees().empty() &&
         AComparateur->Entrees().front().Champ != nullptr && !AComparateur->Entrees().front().Descendant &&
         AComparateur->Entrees().front().Comparateur == &TBaseComparer::ComparerTGUID;
}

uint64_t DebutGUID(const void* AChamp) {
  const auto* octets = static_cast<const uint8_t*>(AChamp);
  uint64_t debut = 0;
  for (int32_t i = 0; i < 8; ++i) debut = (debut << 8) | octets[i];
  return debut;
}

// The key of a record as one number: the fields one after the other, the
// first in the highest bits; equal numbers are equal keys.
uint64_t CleComposee(const std::vector<TMorceauCle>& AMorceaux, const void* ARecord) {
  const auto* octets = static_cast<const uint8_t*>(ARecord);
  uint64_t cle = 0;
  for (const TMorceauCle& morceau : AMorceaux) {
    const int32_t bits = morceau.Octets * 8;
    uint64_t valeur = 0;
    switch (morceau.Octets) {
      case 1: valeur = LireNonAligne<uint8_t>(octets + morceau.Offset); break;
      case 2: valeur = LireNonAligne<uint16_t>(octets + morceau.Offset); break;
      case 4: valeur = LireNonAligne<uint32_t>(octets + morceau.Offset); break;
      default: valeur = LireNonAligne<uint64_t>(octets + morceau.Offset); break;
    }
    const uint64_t masque = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    if (morceau.Signe) valeur ^= uint64_t{1} << (bits - 1);
    if (morceau.Descendant) valeur = ~valeur & masque;
    cle = bits == 64 ? valeur : (cle << bits) | valeur;
  }
  return cle;
}

}  // namespace

uint8_t TAuxDeclIndex::DeclIndexUnique(const void*, const void*) { return modeUnique; }
uint8_t TAuxDeclIndex::DeclIndexNonUnique(const void*, const void*) { return modeNonUnique; }

TFonctionClasseIndex DeclarationIndex(bool AUnique) {
  return AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique;
}

TFiltreChampBool::TFiltreChampBool(const TInfoChamp* AChamp, uint8_t AClasseFaux, uint8_t AClasseVrai)
    : FOffset(AChamp->Offset()), FClasseFaux(AClasseFaux), FClasseVrai(AClasseVrai) {}

uint8_t TFiltreChampBool::Classe(const void* AData, const void* ARecord) {
  const auto* filtre = static_cast<const TFiltreChampBool*>(AData);
  return static_cast<const uint8_t*>(ARecord)[filtre->FOffset] != 0 ? filtre->FClasseVrai : filtre->FClasseFaux;
}

// ---------------------------------------------------------------- TIndexXi

TIndexXi::TIndexXi(TXi* AXi, std::unique_ptr<TComparateurChamps> AComparateur, TFonctionComparaisonXi AFonction,
                   const void* ADonnees)
    : THookXi(AXi), FComparateur(std::move(AComparateur)), FFonctionComparaison(AFonction), FDonneesComparaison(ADonnees) {}

Chaine TIndexXi::ToString() const {
  Chaine texte = ClassName();
  if (FComparateur) {
    texte += u' ';
    texte += FComparateur->ToString();
  }
  return texte;
}

// --------------------------------------------------------- TIndexCreation_

TIndexCreation_::TIndexCreation_(TXi* AXi) : TIndexXi(AXi, nullptr, nullptr, nullptr) {}

void TIndexCreation_::Suivant(int32_t& ARang, uint32_t& ANumero) {
  ++ARang;
  ANumero = NumeroDeRang(ARang);
}

uint32_t TIndexCreation_::NumeroDeRang(int32_t ARang) {
  if (ARang <= 0 || static_cast<uint32_t>(ARang) > FXi->NbArticles()) return 0;
  const TEnsemble_Transactionnel& libres = FXi->NumerosLibres();
  const uint32_t* f = libres.Data();
  const int32_t nb = libres.Count();
  uint32_t numero = static_cast<uint32_t>(ARang);
  if (nb <= 7) {
    for (int32_t i = 0; i < nb && f[i] <= numero; ++i) ++numero;
    return numero;
  }
  // f[i] - i grows with i: the free numbers before the answer are those
  // for which it is at most the rank.
  int32_t lo = 0;
  int32_t hi = nb;
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (f[mid] - static_cast<uint32_t>(mid) <= numero)
      lo = mid + 1;
    else
      hi = mid;
  }
  return numero + static_cast<uint32_t>(lo);
}

int32_t TIndexCreation_::RangDeNumero(uint32_t ANumero) {
  if (!FXi->ArticleExiste(ANumero)) return 0;
  const TEnsemble_Transactionnel& libres = FXi->NumerosLibres();
  const uint32_t* f = libres.Data();
  const int32_t nb = libres.Count();
  int32_t dessous = 0;
  if (nb <= 7) {
    while (dessous < nb && f[dessous] < ANumero) ++dessous;
  } else {
    int32_t hi = nb;
    while (dessous < hi) {
      const int32_t mid = (dessous + hi) / 2;
      if (f[mid] < ANumero)
        dessous = mid + 1;
      else
        hi = mid;
    }
  }
  return static_cast<int32_t>(ANumero) - dessous;
}

void TIndexCreation_::GetNumeros(TDynArray<uint32_t>& ANumeros) { FXi->GetNumerosArticles(ANumeros); }

int32_t TIndexCreation_::NbArticles() { return static_cast<int32_t>(FXi->NbArticles()); }

// ------------------------------------------------------ TIndexComparaison_

TIndexComparaison_::TIndexComparaison_(TXi* AXi, TObject* AObjetClasse, TFonctionClasseIndex AFonctionClasse,
                                       const void* ADonneesClasse, std::unique_ptr<TComparateurChamps> AComparateur,
                                       TFonctionComparaisonXi AFonction, const void* ADonnees,
                                       TTableauInfosChamps AChamps)
    : TIndexXi(AXi, std::move(AComparateur), AFonction, ADonnees),
      FFonctionPrefixe(FormePrefixe(FComparateur.get(), ADonnees) != nullptr
                           ? FormePrefixe(FComparateur.get(), ADonnees)->Prefixe
                           : nullptr),
      FPrefixeCourt(FFonctionPrefixe != nullptr && FormePrefixe(FComparateur.get(), ADonnees)->Court),
      FListe(FFonctionPrefixe != nullptr, FPrefixeCourt),
      FChampsCompares(std::move(AChamps)),
      FFonctionClasse(AFonctionClasse),
      FDonneesClasse(ADonneesClasse),
      FObjetClasse(AObjetClasse) {
  if (FFonctionComparaison == nullptr)
    throw EArgumentException(Format(LoadResString(rsIndexSansComparaison), {AXi->ClassName()}));
  if (const TFormePrefixe* forme = FormePrefixe(FComparateur.get(), ADonnees)) {
    const TComparateurChamps::TEntree& premiere = FComparateur->Entrees().front();
    FOffsetPrefixe = premiere.Offset;
    FPrefixeDescendant = premiere.Descendant;
    FPrefixeExact = forme->Exact;
    FPrefixeDiffere = forme->Differe;
    FNbChampsCle = FComparateur->NbChamps();
  }
  if (FFonctionClasse == &TAuxDeclIndex::DeclIndexUnique)
    FClasseConstante = modeUnique;
  else if (FFonctionClasse == &TAuxDeclIndex::DeclIndexNonUnique)
    FClasseConstante = modeNonUnique;
  AXi->AjouterHook(this);
}

TIndexComparaison_::~TIndexComparaison_() = default;

TIndexComparaison_* TIndexComparaison_::CreateAvecComparateur(TXi* AXi, TObject* AObjetClasse,
                                                              TFonctionClasseIndex AFonctionClasse,
                                                              const void* ADonneesClasse,
                                                              std::unique_ptr<TComparateurChamps> AComparateur) {
  const TComparateurChamps* comparateur = AComparateur.get();
  TTableauInfosChamps champs = comparateur != nullptr ? comparateur->GetChamps() : TTableauInfosChamps{};
  return new TIndexComparaison_(AXi, AObjetClasse, AFonctionClasse, ADonneesClasse, std::move(AComparateur),
                                comparateur != nullptr ? &ComparerAvecComparateur : nullptr, comparateur,
                                std::move(champs));
}

TIndexComparaison_* TIndexComparaison_::CreateAvecFonction(TXi* AXi, TObject* AObjetClasse,
                                                           TFonctionClasseIndex AFonctionClasse,
                                                           const void* ADonneesClasse, TFonctionComparaisonXi AFonction,
                                                           const void* ADonnees, TTableauInfosChamps AChamps) {
  return new TIndexComparaison_(AXi, AObjetClasse, AFonctionClasse, ADonneesClasse, nullptr, AFonction, ADonnees,
                                std::move(AChamps));
}

bool TIndexComparaison_::EstDeclarationSimple() const {
  return FFonctionClasse == &TAuxDeclIndex::DeclIndexUnique || FFonctionClasse == &TAuxDeclIndex::DeclIndexNonUnique;
}

TIndexComparaison_::TCible TIndexComparaison_::Cible(const void* ACle, uint64_t APrefixe, int32_t AN,
                                                   uint8_t AClasse, uint32_t ANumero) const {
  const bool decide = FFonctionPrefixe != nullptr && FPrefixeExact && (FNbChampsCle == 1 || AN == 1);
  return TCible{ACle, APrefixe, AN, AClasse, ANumero, decide};
}

int32_t TIndexComparaison_::Position(TBlocRetenu& ARetenu, const TCible& ACible, int32_t ADebut,
                                     uint32_t* ANumeroEgal) const {
  const bool prefixes = FFonctionPrefixe != nullptr;
  return FListe.BorneInferieure(ARetenu, ADebut, [this, &ACible, prefixes, ANumeroEgal](uint32_t ANumero, uint64_t APrefixe) {
    if (prefixes && APrefixe != ACible.Prefixe) return APrefixe < ACible.Prefixe;
    const void* record = nullptr;
    if (!ACible.PrefixeDecide) {
      record = FXi->RecordDeNumero(ANumero);
      const int32_t c = Comparer(record, ACible.Cle, ACible.N);
      if (c != 0) return c < 0;
      if (ANumeroEgal != nullptr) *ANumeroEgal = ANumero;
    }
    // Equal keys: by class byte, then number.
    uint8_t classe = FClasseConstante;
    if (classe == 0) classe = ClasseDe(record != nullptr ? record : FXi->RecordDeNumero(ANumero));
    return !(ACible.Classe < classe || (ACible.Classe == classe && ANumero >= ACible.Numero));
  });
}

// Inlined in the searches and the walks over equal keys that call it for
// each entry they look at.
[[gnu::always_inline]] inline bool TIndexComparaison_::CleEgale(TBlocRetenu& ARetenu, int32_t APosition,
                                                                const TCible& ACible, uint32_t ANumeroEgal) const {
  if (FFonctionPrefixe != nullptr && FListe.Prefixe(ARetenu, APosition) != ACible.Prefixe) return false;
  if (ACible.PrefixeDecide) return true;
  const uint32_t numero = FListe.Get(ARetenu, APosition);
  return (numero == ANumeroEgal && numero != 0) || Comparer(FXi->RecordDeNumero(numero), ACible.Cle, ACible.N) == 0;
}

uint64_t TIndexComparaison_::PrefixeDeNumero(const void* AIndex, uint32_t ANumero) {
  const auto* index = static_cast<const TIndexComparaison_*>(AIndex);
  return index->PrefixeDe(index->FXi->RecordDeNumero(ANumero));
}

int32_t TIndexComparaison_::Bissection(const void* ACle, uint64_t APrefixe, int32_t AN, uint8_t AClasse,
                                       uint32_t ANumero, int32_t ABorneInf, bool* AEgal) {
  CompleterPrefixes();
  const TCible cible = Cible(ACle, APrefixe, AN, AClasse, ANumero);
  // An entry that the search found equal to the key needs no second comparison.
  uint32_t numeroEgal = 0;
  const TListeTrieeParNumeros::TLecture lecture(FListe);
  TBlocRetenu& retenu = lecture.Bloc();
  const int32_t position = Position(retenu, cible, ABorneInf, AEgal != nullptr ? &numeroEgal : nullptr);
  const int32_t nb = FListe.Count();
  if (AEgal == nullptr) return position + 1;
  *AEgal = false;
  // Articles of equal keys stand on both sides of the place found (those of
  // lower class or number before it): the neighbours tell, the article
  // itself set aside.
  int32_t apres = position;
  if (apres < nb && FListe.Get(retenu, apres) == ANumero && ANumero != 0) ++apres;
  if (apres < nb && CleEgale(retenu, apres, cible, numeroEgal)) {
    *AEgal = true;
    if (apres == position) DernierRangTrouve() = position + 1;
  }
  if (!*AEgal && AClasse != modeNonIndexe) {
    int32_t avant = position - 1;
    if (avant >= ABorneInf && FListe.Get(retenu, avant) == ANumero) --avant;
    if (avant >= ABorneInf && CleEgale(retenu, avant, cible, numeroEgal)) *AEgal = true;
  }
  return position + 1;
}

int32_t TIndexComparaison_::RechercheExacte(const void* ARecord, uint8_t AClasse, uint32_t ANumero) {
  if (AClasse == modeNonIndexe || FListe.Count() == 0) return 0;
  CompleterPrefixes();
  const TListeTrieeParNumeros::TLecture lecture(FListe);
  TBlocRetenu& retenu = lecture.Bloc();
  const int32_t position = Position(retenu, Cible(ARecord, PrefixeDe(ARecord), 0, AClasse, ANumero), 0);
  return position < FListe.Count() && FListe.Get(retenu, position) == ANumero ? position + 1 : 0;
}

int32_t TIndexComparaison_::ComparerOrdre(uint32_t ANumero1, uint32_t ANumero2) const {
  const void* r1 = FXi->RecordDeNumero(ANumero1);
  const void* r2 = FXi->RecordDeNumero(ANumero2);
  const int32_t c = Comparer(r1, r2, 0);
  if (c != 0) return c;
  const uint8_t c1 = ClasseDe(r1);
  const uint8_t c2 = ClasseDe(r2);
  if (c1 != c2) return c1 < c2 ? -1 : 1;
  return ANumero1 < ANumero2 ? -1 : (ANumero1 > ANumero2 ? 1 : 0);
}

std::recursive_mutex& TIndexComparaison_::VerrouTravailDiffere() {
  // One lock for every index: the work is rare (the first read after some
  // changes) and may read other indexes (a class function), which a lock
  // per index could turn into a deadlock between two threads. Never
  // destroyed: a request thread may still read at exit.
  static auto* verrou = new std::recursive_mutex();
  return *verrou;
}

void TIndexComparaison_::FaireTravailDiffere(bool AAvecPrefixes) {
  const std::lock_guard<std::recursive_mutex> garde(VerrouTravailDiffere());
  if (FPlacementDiffere.load(std::memory_order_relaxed)) {
    PlacerEnAttente();
    // Entries placed at the end may come without their prefix; that is
    // known before the walks see the placement done.
    if (!FListe.PrefixesComplets()) FPrefixesDifferes.store(true, std::memory_order_relaxed);
    // A bulk mark still open keeps the numbers created without a word coming.
    FPlacementDiffere.store(PlacementDiffere(), std::memory_order_release);
  }
  if (AAvecPrefixes && FPrefixesDifferes.load(std::memory_order_relaxed)) {
    CompleterPrefixes();
    FPrefixesDifferes.store(false, std::memory_order_release);
  }
}

void TIndexComparaison_::TrierEnAttente() {
  const bool verifier = OptionsXi().verifindexes;
  if (verifier) VerifierTri();
  if (FEnAttente.Count() == 1) {
    const uint32_t numero = FEnAttente.Get(0);
    FEnAttente.Delete(0);
    const void* record = FXi->RecordDeNumero(numero);
    const uint8_t classe = ClasseDe(record);
    if (classe != modeNonIndexe) {
      const uint64_t prefixe = PrefixeDe(record);
      FListe.Insert(Bissection(record, prefixe, 0, classe, numero, 0, nullptr) - 1, numero, prefixe);
    }
  } else {
    TDynArray<uint32_t> numeros;
    FEnAttente.Items(numeros);
    auto ordre = [this](const uint32_t& A, const uint32_t& B) { return ComparerOrdre(A, B); };
    TMergeSort<uint32_t>::Sort(numeros, ordre);
    FEnAttente.Clear();
    // The array of a large pending set (a load's) is given back once placed:
    // it would otherwise stay beside the list for the table's life.
    if (FEnAttente.Capacity() > 4096) FEnAttente.Grow(0);
    // Each search starts where the previous article went in; past the end
    // of the list, no search.
    int32_t borne = 0;
    for (uint32_t numero : numeros) {
      const void* record = FXi->RecordDeNumero(numero);
      const uint8_t classe = ClasseDe(record);
      if (classe == modeNonIndexe) continue;
      if (FPrefixeDiffere && borne == FListe.Count()) {
        FListe.AppendSansPrefixe(numero);
        borne = FListe.Count();
        continue;
      }
      const uint64_t prefixe = PrefixeDe(record);
      const int32_t rang = Bissection(record, prefixe, 0, classe, numero, borne, nullptr);
      FListe.Insert(rang - 1, numero, prefixe);
      borne = rang;
    }
  }
  if (verifier) VerifierTri();
}

void TIndexComparaison_::TrierParNombres(std::vector<TEntree>& AEntrees, uint64_t TEntree::*ANombre) {
  // Least significant digit first, one counting pass per digit that the
  // numbers do not all share; digits of 16 bits for many entries (counts
  // that still fit in a core's cache), of 8 otherwise.
  uint64_t ou = 0;
  uint64_t et = ~uint64_t{0};
  for (const TEntree& entree : AEntrees) {
    ou |= entree.*ANombre;
    et &= entree.*ANombre;
  }
  const uint64_t variables = ou ^ et;
  const int32_t bits = AEntrees.size() > (size_t{1} << 18) ? 16 : 8;
  const uint64_t masque = (uint64_t{1} << bits) - 1;
  std::vector<size_t> debuts((size_t{1} << bits) + 1);
  std::vector<TEntree> tampon(AEntrees.size());
  for (int32_t decalage = 0; decalage < 64; decalage += bits) {
    if (((variables >> decalage) & masque) == 0) continue;
    std::fill(debuts.begin(), debuts.end(), 0);
    for (const TEntree& entree : AEntrees) ++debuts[((entree.*ANombre >> decalage) & masque) + 1];
    for (size_t i = 1; i < debuts.size(); ++i) debuts[i] += debuts[i - 1];
    for (const TEntree& entree : AEntrees) tampon[debuts[(entree.*ANombre >> decalage) & masque]++] = entree;
    AEntrees.swap(tampon);
  }
}

void TIndexComparaison_::DebuterEnBloc(bool ASansHooks) {
  PlacerEnAttente();
  FModeEnBloc = true;
  FDoublonEnBloc = false;
  if (ASansHooks && EstDeclarationSimple()) {
    FPremierSansHooks = FXi->PlusGrandNumero() + 1;
    FDernierSansHooks = UINT32_MAX;
  }
  NoterTravailDiffere();
}

bool TIndexComparaison_::TerminerEnBloc() {
  FModeEnBloc = false;
  // What is created from now on is told one at a time.
  if (FPremierSansHooks != 0) FDernierSansHooks = DernierSansHooks();
  // A plainly non-unique index refuses nothing: as its pending set, it is
  // sorted at its first read (a load read by nobody costs no sort).
  if (EnBlocEnAttente() && FClasseConstante != modeNonUnique) ConstruireEnBloc();
  NoterTravailDiffere();
  const bool doublon = FDoublonEnBloc;
  FDoublonEnBloc = false;
  // A list holding a shared unique key fails the check until the caller
  // has taken the articles at fault out.
  if (!doublon) VerifierSiDemande();
  return doublon;
}

void TIndexComparaison_::ConstruireEnBloc() {
  std::vector<uint32_t> numeros;
  numeros.swap(FEnBloc);
  // Those told one at a time came first: a creation takes a free number
  // before a new one, and a deletion builds what is pending before it.
  if (FPremierSansHooks != 0) {
    const uint32_t dernier = DernierSansHooks();
    numeros.reserve(numeros.size() + NbSansHooks());
    for (uint32_t numero = FPremierSansHooks; numero <= dernier && numero != 0; ++numero)
      if (FXi->ArticleExiste(numero)) numeros.push_back(numero);
    if (FModeEnBloc)
      FPremierSansHooks = FXi->PlusGrandNumero() + 1;
    else
      FPremierSansHooks = 0;
  }
  // The creations set aside skipped the direct array: every member of such
  // an index is in it (a plainly unique key), and each read of the array
  // checks the article it names, so a row refused afterwards is harmless.
  if (FAccesDirect)
    for (uint32_t numero : numeros) RetenirAccesDirect(numero);
  if (FListe.Count() > 0 || numeros.size() == 1) {
    // Into a list that holds entries already (a read in the middle of a
    // load): each where a search puts it. Numbers come in creation order,
    // so that the list holds exactly the articles created before the one
    // placed, which is what a unique key is checked against one at a time.
    for (uint32_t numero : numeros) {
      const void* record = FXi->RecordDeNumero(numero);
      const uint8_t classe = ClasseDe(record);
      if (classe == modeNonIndexe) continue;
      const uint64_t prefixe = PrefixeDe(record);
      bool egal = false;
      const int32_t rang =
          Bissection(record, prefixe, 0, classe, numero, 0, classe == modeUnique ? &egal : nullptr);
      FListe.Insert(rang - 1, numero, prefixe);
      if (egal) FDoublonEnBloc = true;
    }
    return;
  }
  // An integer's prefix costs less than a comparison: taken at once. A
  // text's costs a sort key: only when the numbers must be sorted. A key
  // of integers only is sorted by its whole value.
  bool prefixesConnus = FFonctionPrefixe != nullptr && !FPrefixeDiffere;
  const std::vector<TMorceauCle> morceaux = MorceauxCle(FComparateur.get(), FDonneesComparaison);
  const bool composee = !morceaux.empty();
  // A GUID has no prefix in the list, but its first bytes sort it.
  const bool guid = !composee && PremierChampGUID(FComparateur.get(), FDonneesComparaison);
  const int32_t offsetGUID = guid ? FComparateur->Entrees().front().Offset : 0;
  // The entry of an article, or one of class 0 when it is not indexed.
  auto entreeDe = [&](uint32_t ANumero) -> TEntree {
    const void* record = FXi->RecordDeNumero(ANumero);
    const uint8_t classe = FClasseConstante != 0 ? FClasseConstante : ClasseDe(record);
    if (classe == modeNonIndexe) return TEntree{0, 0, ANumero, classe};
    const uint64_t prefixe = prefixesConnus ? PrefixeDe(record) : 0;
    const uint64_t tri = composee ? CleComposee(morceaux, record)
                         : guid   ? DebutGUID(static_cast<const uint8_t*>(record) + offsetGUID)
                                  : prefixe;
    return TEntree{tri, prefixe, ANumero, classe};
  };
  const bool decide = composee || (FPrefixeExact && FNbChampsCle == 1);
  auto comparerCles = [this, &prefixesConnus, composee, guid, decide](const TEntree& A, const TEntree& B) -> int32_t {
    if (composee || guid || prefixesConnus) {
      if (A.Tri != B.Tri) return A.Tri < B.Tri ? -1 : 1;
      if (decide) return 0;
    }
    return Comparer(FXi->RecordDeNumero(A.Numero), FXi->RecordDeNumero(B.Numero), 0);
  };
  // The index's order: key, class byte, number.
  auto avant = [](const TEntree& A, const TEntree& B, int32_t ACles) {
    if (ACles != 0) return ACles < 0;
    if (A.Classe != B.Classe) return A.Classe < B.Classe;
    return A.Numero < B.Numero;
  };
  std::vector<uint32_t> ordre;
  std::vector<uint64_t> prefixesOrdre;
  bool doublon = false;
  if (!ConstruireParTranches(numeros, entreeDe, comparerCles, avant, composee || guid || prefixesConnus,
                             composee && FNbChampsCle > 1, ordre, doublon)) {
    ordre.clear();
    doublon = false;
    std::vector<TEntree> entrees;
    entrees.reserve(numeros.size());
    for (uint32_t numero : numeros) {
      const TEntree entree = entreeDe(numero);
      if (entree.Classe != modeNonIndexe) entrees.push_back(entree);
    }
    const size_t nb = entrees.size();
    // Whether the entries stand in the index's order, and whether each one's
    // key equals the one before it: one comparison per entry.
    std::vector<uint8_t> egalPrecedent(nb, 0);
    auto enOrdre = [&] {
      for (size_t i = 1; i < nb; ++i) {
        const int32_t c = comparerCles(entrees[i - 1], entrees[i]);
        if (!avant(entrees[i - 1], entrees[i], c)) return false;
        egalPrecedent[i] = c == 0;
      }
      return true;
    };
    // Not in order: the run-by-run build checked every entry already.
    bool trie = false;
    if (composee || guid || FFonctionPrefixe != nullptr) {
      // By number alone, equal numbers keeping their creation order: the
      // whole order for a key of integers (unless class bytes differ within
      // a key), and for another key as soon as the rest of it follows
      // creation order within a prefix.
      if (!composee && !guid && !prefixesConnus) {
        for (TEntree& entree : entrees) entree.Tri = entree.Prefixe = PrefixeDe(FXi->RecordDeNumero(entree.Numero));
        prefixesConnus = true;
      }
      // A key of several integers often follows creation order past its
      // first field: sorting by that one alone is tried first.
      const bool parPremier = composee && FNbChampsCle > 1;
      TrierParNombres(entrees, parPremier ? &TEntree::Prefixe : &TEntree::Tri);
      trie = enOrdre();
      if (!trie && parPremier) {
        TrierParNombres(entrees, &TEntree::Tri);
        trie = enOrdre();
      }
    }
    if (!trie) {
      std::sort(entrees.begin(), entrees.end(),
                [&](const TEntree& A, const TEntree& B) { return avant(A, B, comparerCles(A, B)); });
      for (size_t i = 1; i < nb; ++i) egalPrecedent[i] = comparerCles(entrees[i - 1], entrees[i]) == 0;
    }
    // A run of equal keys holds its unique members first (by number), then
    // the others: one at a time, a unique member is refused when an article
    // of the same key was created before it.
    for (size_t i = 0; i < nb && !doublon;) {
      size_t fin = i + 1;
      while (fin < nb && egalPrecedent[fin]) ++fin;
      if (fin - i > 1 && entrees[i].Classe == modeUnique &&
          (entrees[i + 1].Classe == modeUnique || entrees[i + 1].Numero < entrees[i].Numero))
        doublon = true;
      i = fin;
    }
    ordre.reserve(nb);
    for (const TEntree& entree : entrees) ordre.push_back(entree.Numero);
    // Text prefixes taken for the sort are kept rather than taken again.
    if (FFonctionPrefixe != nullptr && prefixesConnus && FPrefixeDiffere) {
      prefixesOrdre.reserve(nb);
      for (const TEntree& entree : entrees) prefixesOrdre.push_back(entree.Prefixe);
    }
  }
  if (doublon) FDoublonEnBloc = true;
  if (!prefixesOrdre.empty())
    FListe.AjouterEnOrdre(ordre.data(), ordre.size(), prefixesOrdre.data(), nullptr, nullptr);
  else if (FFonctionPrefixe != nullptr && prefixesConnus)
    FListe.AjouterEnOrdre(ordre.data(), ordre.size(), nullptr, &PrefixeDeNumero, this);
  else
    FListe.AjouterEnOrdre(ordre.data(), ordre.size(), nullptr, nullptr, nullptr);
}

template <class TEntreeDe, class TComparerCles, class TAvant>
bool TIndexComparaison_::ConstruireParTranches(const std::vector<uint32_t>& ANumeros, TEntreeDe AEntreeDe,
                                                TComparerCles AComparerCles, TAvant AAvant, bool AParParties,
                                                bool AParPremierChamp, std::vector<uint32_t>& AOrdre,
                                                bool& ADoublon) {
  // Loads mostly bring keys in order, or in the order of their leading
  // part with only the articles that share it out of order (the marks of
  // an assessment come pupil after pupil in the class's order): each run
  // of one leading part is then put in order on its own, in place of a
  // sort of the whole index. The leading part is the first field's prefix
  // for a key of several integers, the number the entries sort by
  // otherwise; without such a number every entry must come in order.
  // Every entry is checked against the one placed before it, so that any
  // other order fails here and is sorted whole by the caller.
  AOrdre.reserve(ANumeros.size());
  TEntree precedente{};
  bool aPrecedente = false;
  // The first article of the run of equal keys being placed, and its size.
  TEntree premierEgal{};
  size_t nbEgaux = 0;
  auto placer = [&](const TEntree& AEntree) {
    if (aPrecedente) {
      const int32_t c = AComparerCles(precedente, AEntree);
      if (!AAvant(precedente, AEntree, c)) return false;
      // One at a time, a unique member is refused when an article of the
      // same key was created before it (the run holds its unique members
      // first, by number, then the others).
      if (c == 0) {
        if (++nbEgaux == 2 && premierEgal.Classe == modeUnique &&
            (AEntree.Classe == modeUnique || AEntree.Numero < premierEgal.Numero))
          ADoublon = true;
      } else {
        premierEgal = AEntree;
        nbEgaux = 1;
      }
    } else {
      premierEgal = AEntree;
      nbEgaux = 1;
    }
    precedente = AEntree;
    aPrecedente = true;
    AOrdre.push_back(AEntree.Numero);
    return true;
  };
  std::vector<TEntree> tranche;
  auto placerTranche = [&] {
    auto ordre = [&](const TEntree& A, const TEntree& B) { return AAvant(A, B, AComparerCles(A, B)); };
    if (tranche.size() <= 16) {
      for (size_t i = 1; i < tranche.size(); ++i)
        for (size_t j = i; j > 0 && ordre(tranche[j], tranche[j - 1]); --j) std::swap(tranche[j], tranche[j - 1]);
    } else {
      std::sort(tranche.begin(), tranche.end(), ordre);
    }
    for (const TEntree& entree : tranche)
      if (!placer(entree)) return false;
    tranche.clear();
    return true;
  };
  uint64_t partie = 0;
  for (uint32_t numero : ANumeros) {
    const TEntree entree = AEntreeDe(numero);
    if (entree.Classe == modeNonIndexe) continue;
    if (!AParParties) {
      if (!placer(entree)) return false;
      continue;
    }
    const uint64_t p = AParPremierChamp ? entree.Prefixe : entree.Tri;
    if (!tranche.empty() && p != partie) {
      if (p < partie || !placerTranche()) return false;
    }
    partie = p;
    tranche.push_back(entree);
  }
  return placerTranche();
}

void TIndexComparaison_::VerifierTri() const {
  const int32_t nb = FListe.Count();
  for (int32_t i = 0; i + 1 < nb; ++i) {
    const uint32_t n1 = FListe.Get(i);
    const uint32_t n2 = FListe.Get(i + 1);
    const void* r1 = FXi->RecordDeNumero(n1);
    const void* r2 = FXi->RecordDeNumero(n2);
    const int32_t c = Comparer(r1, r2, 0);
    if (c > 0) throw Exception(LoadResString(rsErreurTri));
    if (c < 0) continue;
    const uint8_t c1 = ClasseDe(r1);
    const uint8_t c2 = ClasseDe(r2);
    if (c1 > c2) throw Exception(LoadResString(rsErreurTriModeIndexation));
    if (c1 == modeUnique && c2 == modeUnique) throw Exception(LoadResString(rsErreurTriDoublon));
    if (c1 == modeNonUnique && c2 == modeNonUnique && n1 > n2)
      throw Exception(LoadResString(rsErreurTriNumeros));
  }
}

void TIndexComparaison_::VerifierSiDemande() const {
  if (OptionsXi().verifindexes) VerifierTri();
}

void TIndexComparaison_::Localiser(uint32_t ANumero, const void* ARecord, uint8_t AClasse) {
  FPositionTrouvee = 0;
  if (AClasse == modeNonIndexe) {
    FEtatChangement = 2;
    return;
  }
  if (AClasse == modeNonUnique) {
    const int32_t position = FEnAttente.Find(ANumero);
    if (position >= 0) {
      FEtatChangement = 1;
      FPositionTrouvee = position;
      return;
    }
  }
  PlacerEnAttente();
  FPositionTrouvee = RechercheExacte(ARecord, AClasse, ANumero);
  // An article that the index does not hold where it should be is left alone.
  FEtatChangement = FPositionTrouvee > 0 ? 3 : 2;
}

bool TIndexComparaison_::AvantCreation(uint32_t ANumero, const void* ARecord) {
  if (FModeEnBloc) {
    FClasseArticleChangeant = FClasseConstante != 0 ? FClasseConstante : ClasseDe(ARecord);
    return true;
  }
  FClasseArticleChangeant = ClasseDe(ARecord);
  if (FClasseArticleChangeant != modeUnique) return true;
  PlacerEnAttente();
  FSansPrefixe = false;
  // Loads mostly bring keys in ascending order (idents first): a key above
  // the last one goes at the end, which the full search would find too.
  const int32_t nb = FListe.Count();
  if (FPrefixeDiffere && (nb == 0 || Comparer(FXi->RecordDeNumero(FListe.Get(nb - 1)), ARecord, 0) < 0)) {
    FSansPrefixe = true;
    FRangInsertion = nb + 1;
    return true;
  }
  FPrefixeChangeant = PrefixeDe(ARecord);
  if (nb > 0 && !FPrefixeDiffere) {
    const uint64_t dernier = FListe.Prefixe(nb - 1);
    if (FFonctionPrefixe != nullptr && dernier != FPrefixeChangeant ? dernier < FPrefixeChangeant
                                                                    : Comparer(FXi->RecordDeNumero(FListe.Get(nb - 1)),
                                                                               ARecord, 0) < 0) {
      FRangInsertion = nb + 1;
      return true;
    }
  }
  bool egal;
  FRangInsertion = Bissection(ARecord, FPrefixeChangeant, 0, modeUnique, ANumero, 0, &egal);
  return !egal;
}

void TIndexComparaison_::ApresCreation(uint32_t ANumero) {
  if (FModeEnBloc) {
    // A number past the mark is taken with the others created without a word.
    if (FClasseArticleChangeant != modeNonIndexe && (FPremierSansHooks == 0 || ANumero < FPremierSansHooks))
      FEnBloc.push_back(ANumero);
    NoterTravailDiffere();
    return;
  }
  if (FClasseArticleChangeant == modeUnique) {
    if (FSansPrefixe)
      FListe.AppendSansPrefixe(ANumero);
    else
      FListe.Insert(FRangInsertion - 1, ANumero, FPrefixeChangeant);
    if (FAccesDirect) RetenirAccesDirect(ANumero);
    VerifierSiDemande();
  } else if (FClasseArticleChangeant == modeNonUnique) {
    FEnAttente.Add(ANumero);
  }
  NoterTravailDiffere();
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AActuel, const void* ANouveau) {
  const uint8_t nouvelle = ClasseDe(ANouveau);
  const uint8_t ancienne = ClasseDe(AActuel);
  FClasseArticleChangeant = nouvelle;
  if (nouvelle == ancienne && (nouvelle == modeNonIndexe || Comparer(AActuel, ANouveau, 0) == 0)) {
    FEtatChangement = 0;
    return true;
  }
  // The uniqueness check must see every member, pending ones included.
  if (nouvelle == modeUnique) PlacerEnAttente();
  Localiser(ANumero, AActuel, ancienne);
  if (nouvelle == modeUnique) {
    FPrefixeChangeant = PrefixeDe(ANouveau);
    bool egal;
    FRangInsertion = Bissection(ANouveau, FPrefixeChangeant, 0, modeUnique, ANumero, 0, &egal);
    if (egal) return false;
  }
  return true;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
  const uint8_t nouvelle = FClasseArticleChangeant;
  switch (FEtatChangement) {
    case 0:
      return;
    case 1:
      if (nouvelle == modeNonUnique) return;
      FEnAttente.Delete(FPositionTrouvee);
      break;
    case 3:
      if (nouvelle == modeUnique) {
        int32_t rang = FRangInsertion;
        if (FPositionTrouvee < rang) --rang;
        FListe.Move(FPositionTrouvee - 1, rang - 1, FPrefixeChangeant);
        if (FAccesDirect) RetenirAccesDirect(ANumero);
        VerifierSiDemande();
        return;
      }
      FListe.Delete(FPositionTrouvee - 1);
      break;
    default:
      break;
  }
  if (nouvelle == modeUnique) {
    FListe.Insert(FRangInsertion - 1, ANumero, FPrefixeChangeant);
    if (FAccesDirect) RetenirAccesDirect(ANumero);
    VerifierSiDemande();
  } else if (nouvelle == modeNonUnique) {
    FEnAttente.Add(ANumero);
    NoterTravailDiffere();
  }
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AActuel) {
  Localiser(ANumero, AActuel, ClasseDe(AActuel));
  return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t) {
  if (FEtatChangement == 1)
    FEnAttente.Delete(FPositionTrouvee);
  else if (FEtatChangement == 3)
    FListe.Delete(FPositionTrouvee - 1);
  // The highest number deleted (and the free ones below it) will be given
  // again as new ones, which the mark must take as created without a word:
  // it comes down to the table's new highest plus one, which the table
  // counts here as its highest (the count not lowered yet). Every article
  // still there stands below it, built or told.
  if (FModeEnBloc && FPremierSansHooks != 0) FPremierSansHooks = std::min(FPremierSansHooks, FXi->PlusGrandNumero());
}

void TIndexComparaison_::Vidage() {
  FEnBloc.clear();
  // The table's numbers start again from 1.
  if (FPremierSansHooks != 0) {
    if (FModeEnBloc)
      FPremierSansHooks = 1;
    else
      FPremierSansHooks = 0;
  }
  FDoublonEnBloc = false;
  FEnAttente.Clear();
  FListe.Clear();
}

THookXi* TIndexComparaison_::DebutTransaction() {
  // The numbers kept aside by a bulk build have no journal: they are sorted
  // in first, and what follows is created one at a time.
  if (EnBlocEnAttente()) ConstruireEnBloc();
  FModeEnBloc = false;
  FPremierSansHooks = 0;
  FListe.InitTrans();
  FEnAttente.InitTrans();
  return nullptr;
}

void TIndexComparaison_::RollbackTransaction(THookXi*) {
  FEnAttente.Rollback();
  FListe.Rollback();
  NoterTravailDiffere();
}

void TIndexComparaison_::CommitTransaction(THookXi*) {
  FListe.Commit();
  FEnAttente.Commit();
}

void TIndexComparaison_::Suivant(int32_t& ARang, uint32_t& ANumero) {
  PreparerLecture();
  const int32_t precedent = ARang;
  ++ARang;
  const int32_t nb = FListe.Count();
  if (ARang > nb) {
    ANumero = 0;
    return;
  }
  const TListeTrieeParNumeros::TLecture lecture(FListe);
  TBlocRetenu& retenu = lecture.Bloc();
  if (precedent >= 1 && precedent <= nb && FListe.Get(retenu, precedent - 1) == ANumero) {
    ANumero = FListe.Get(retenu, ARang - 1);
    return;
  }
  // The index changed during the walk: go on after the current article's
  // new place, or stop when it went back or left the index.
  const int32_t rang = RangDeNumero(ANumero);
  const int32_t r = rang > 0 ? rang + 1 : 0;
  ANumero = r > ARang ? NumeroDeRang(r) : 0;
}

uint32_t TIndexComparaison_::NumeroDeRang(int32_t ARang) {
  PreparerLecture();
  return ARang >= 1 && ARang <= FListe.Count() ? FListe.Get(ARang - 1) : 0;
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) {
  PreparerLecture();
  const int32_t nb = FListe.Count();
  int32_t& dernier = DernierRangTrouve();
  if (dernier >= 1 && dernier <= nb) {
    const TListeTrieeParNumeros::TLecture lecture(FListe);
  TBlocRetenu& retenu = lecture.Bloc();
    if (FListe.Get(retenu, dernier - 1) == ANumero) return dernier;
    if (dernier < nb && FListe.Get(retenu, dernier) == ANumero) return ++dernier;
  }
  if (!FXi->ArticleExiste(ANumero)) return 0;
  PreparerRecherche();
  const void* record = FXi->RecordDeNumero(ANumero);
  dernier = RechercheExacte(record, ClasseDe(record), ANumero);
  return dernier;
}

void TIndexComparaison_::GetNumeros(TDynArray<uint32_t>& ANumeros) {
  PreparerLecture();
  FListe.Items(ANumeros);
}

int32_t TIndexComparaison_::NbArticles() {
  // Counted without doing the work left (a load asks it as it goes); under
  // the work's lock while there is some, as another reader may be doing it.
  std::unique_lock<std::recursive_mutex> garde;
  if (FPlacementDiffere.load(std::memory_order_acquire)) garde = std::unique_lock(VerrouTravailDiffere());
  return FListe.Count() + FEnAttente.Count() + static_cast<int32_t>(NbEnBloc());
}

int32_t TIndexComparaison_::TrouverRang(const void* ACle, int32_t AN, bool& ATrouve) {
  return TrouverRangCible(CibleCle(ACle, AN), ATrouve);
}

int32_t TIndexComparaison_::TrouverRangCible(const TCible& ACible, bool& ATrouve) {
  PreparerRecherche();
  return Bissection(ACible.Cle, ACible.Prefixe, ACible.N, modeNonIndexe, 0, 0, &ATrouve);
}

uint32_t TIndexComparaison_::NumeroPremierEgal(const void* ACle, int32_t AN) {
  if (FAccesDirect) {
    // The direct array answers without the work left for the next read,
    // which fills it too (a bulk build): under the work's lock while there
    // is some, as another reader may be doing it.
    std::unique_lock<std::recursive_mutex> garde;
    if (FPlacementDiffere.load(std::memory_order_acquire)) garde = std::unique_lock(VerrouTravailDiffere());
    if (const uint32_t numero = NumeroParAccesDirect(ValeurDirecte(ACle))) return numero;
  }
  bool trouve;
  const int32_t rang = TrouverRang(ACle, AN, trouve);
  return trouve ? FListe.Get(rang - 1) : 0;
}

void TIndexComparaison_::GetNumerosEgaux(const void* ACle, int32_t AN, TDynArray<uint32_t>& ANumeros) {
  TypeListeCardinal liste;
  AjouterNumerosEgaux(ACle, AN, liste, 0);
  ANumeros = liste.VersTableau();
}

void TIndexComparaison_::AjouterNumerosEgaux(const void* ACle, int32_t AN, TypeListeCardinal& AListe,
                                             uint32_t AExclu) {
  const TCible cible = CibleCle(ACle, AN);
  bool trouve;
  int32_t rang = TrouverRangCible(cible, trouve);
  if (!trouve) return;
  const int32_t nb = FListe.Count();
  const TListeTrieeParNumeros::TLecture lecture(FListe);
  TBlocRetenu& retenu = lecture.Bloc();
  for (; rang <= nb && CleEgale(retenu, rang - 1, cible); ++rang) {
    const uint32_t numero = FListe.Get(retenu, rang - 1);
    if (numero != AExclu) AListe.Ajouter(numero);
  }
}

void TIndexComparaison_::GetArticlesEgaux(const void* ACle, int32_t AN, std::vector<TArticleXi_*>& AArticles) {
  AArticles.clear();
  const TCible cible = CibleCle(ACle, AN);
  bool trouve;
  int32_t rang = TrouverRangCible(cible, trouve);
  if (!trouve) return;
  const int32_t nb = FListe.Count();
  const TListeTrieeParNumeros::TLecture lecture(FListe);
  TBlocRetenu& retenu = lecture.Bloc();
  for (; rang <= nb && CleEgale(retenu, rang - 1, cible); ++rang)
    AArticles.push_back(FXi->ArticleDeNumero(FListe.Get(retenu, rang - 1)));
}

int32_t TIndexComparaison_::NbArticlesEgaux(const void* ACle, int32_t AN) {
  const TCible cible = CibleCle(ACle, AN);
  bool trouve;
  int32_t rang = TrouverRangCible(cible, trouve);
  if (!trouve) return 0;
  const int32_t nb = FListe.Count();
  int32_t compte = 0;
  const TListeTrieeParNumeros::TLecture lecture(FListe);
  TBlocRetenu& retenu = lecture.Bloc();
  for (; rang <= nb && CleEgale(retenu, rang - 1, cible); ++rang) ++compte;
  return compte;
}

void TIndexComparaison_::FiltrerEtTrierNumeros(TOpenArray<uint32_t> ANumeros, TDynArray<uint32_t>& AResultat,
                                               bool ASupprimerDoublons) {
  TypeListeCardinal gardes;
  for (uint32_t numero : ANumeros)
    if (FXi->ArticleExiste(numero) && ClasseDe(FXi->RecordDeNumero(numero)) != modeNonIndexe) gardes.Ajouter(numero);
  TDynArray<uint32_t> tries = gardes.VersTableau();
  auto ordre = [this](const uint32_t& A, const uint32_t& B) { return ComparerOrdre(A, B); };
  TMergeSort<uint32_t>::Sort(tries, ordre);
  if (!ASupprimerDoublons) {
    AResultat = tries;
    return;
  }
  TypeListeCardinal uniques;
  for (int32_t i = 0; i < tries.Length(); ++i)
    if (i == 0 || tries[i] != tries[i - 1]) uniques.Ajouter(tries[i]);
  AResultat = uniques.VersTableau();
}

bool TIndexComparaison_::ActiverAccesDirect() {
  if (FClasseConstante != modeUnique || FFonctionPrefixe != &PrefixeCardinal || FPrefixeDescendant ||
      FNbChampsCle != 1)
    return false;
  FAccesDirect = true;
  ReconstruireAccesDirect();
  return true;
}

void TIndexComparaison_::ReconstruireAccesDirect() {
  if (!FAccesDirect) return;
  FNumerosDirects.clear();
  for (uint32_t numero : *FXi) RetenirAccesDirect(numero);
}

void TIndexComparaison_::RetenirAccesDirect(uint32_t ANumero) {
  const uint32_t valeur = ValeurDirecte(FXi->RecordDeNumero(ANumero));
  const uint32_t tranche = valeur >> kBitsTrancheDirecte;
  if (tranche >= FNumerosDirects.size() || FNumerosDirects[tranche] == nullptr) {
    // Values spread far beyond the number of articles are searched in the
    // list: the array stays within a few bytes per article.
    if (valeur >= 2 * static_cast<uint64_t>(FXi->NbArticles()) + 4 * uint64_t{kTrancheDirecte}) return;
    if (tranche >= FNumerosDirects.size()) FNumerosDirects.resize(tranche + size_t{1});
    FNumerosDirects[tranche] = std::make_unique<uint32_t[]>(kTrancheDirecte);
  }
  FNumerosDirects[tranche][valeur & (kTrancheDirecte - 1)] = ANumero;
}

// ------------------------------------------------ TIndexComparaisonInterne_

TIndexComparaisonInterne_* TIndexComparaisonInterne_::CreateSurChamps(TXi* AXi, const TTableauInfosChamps& AChamps) {
  std::unique_ptr<TComparateurChamps> comparateur = TComparateurChamps::CreerDepuisInfosChamps(AChamps);
  const TComparateurChamps* c = comparateur.get();
  return new TIndexComparaisonInterne_(AXi, nullptr, &TAuxDeclIndex::DeclIndexNonUnique, nullptr,
                                       std::move(comparateur), &ComparerAvecComparateur, c, c->GetChamps());
}

Chaine TIndexComparaisonInterne_::ToString() const {
  Chaine texte = u"IndexReferencement : ";
  texte += TIndexComparaison_::ToString();
  return texte;
}

// ------------------------------------------------------------------ walks

void InitParcoursIndex(TParcoursIndex& AParcours, TIndexXi* AIndex) {
  AParcours.Index = AIndex;
  AParcours.Xi = AIndex->Xi();
  AParcours.Rang = 1;
  AParcours.NumeroCourant = AParcours.Xi->NbArticles() > 0 ? AIndex->NumeroDeRang(1) : 0;
  AParcours.Etat = 0;
  AParcours.Article = nullptr;
}

bool InitParcoursIndexDepuisCle(TParcoursIndex& AParcours, TIndexComparaison_* AIndex, const void* ACle, int32_t AN) {
  AParcours.Index = AIndex;
  AParcours.Xi = AIndex->Xi();
  bool trouve;
  AParcours.Rang = AIndex->TrouverRang(ACle, AN, trouve);
  AParcours.NumeroCourant = AIndex->NumeroDeRang(AParcours.Rang);
  AParcours.Etat = 0;
  AParcours.Article = nullptr;
  return trouve;
}

bool ParcoursSuivant(TParcoursIndex& AParcours) {
  switch (AParcours.Etat) {
    case 0:
      if (AParcours.Xi->ArticleExiste(AParcours.NumeroCourant)) {
        AParcours.Etat = 1;
        return true;
      }
      break;
    case 1:
      AParcours.Index->Suivant(AParcours.Rang, AParcours.NumeroCourant);
      if (AParcours.NumeroCourant != 0) return true;
      break;
    default:
      return false;
  }
  AParcours.NumeroCourant = 0;
  AParcours.Etat = 2;
  return false;
}

bool ParcoursSuivantEtLire(TParcoursIndex& AParcours, void* ARecord) {
  if (!ParcoursSuivant(AParcours)) return false;
  AParcours.Xi->CopierArticle(AParcours.NumeroCourant, ARecord);
  return true;
}
