#include "foundation/ChaineCourte.h"

#include <algorithm>
#include <cstring>

#include "foundation/Formatter.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace {

// Every capacity shares the layout of its length and its first character,
// whatever N: these views read and write any of them.
struct TChaineCourteVue {
  uint16_t FLongueur;
  Char FCaracteres[1];
};
struct TChaineCourteAnsiVue {
  uint8_t FLongueur;
  char FCaracteres[1];
};

static_assert(offsetof(TChaineCourteVue, FCaracteres) == offsetof(TypeChaineCourte1, FCaracteres));
static_assert(offsetof(TChaineCourteAnsiVue, FCaracteres) == offsetof(TypeChaineCourte12Ansi, FCaracteres));

uint16_t Longueur(const void* AContenu) {
  uint16_t longueur;
  std::memcpy(&longueur, AContenu, sizeof longueur);
  return longueur;
}

const Char* Caracteres(const void* AContenu) {
  return reinterpret_cast<const Char*>(static_cast<const uint8_t*>(AContenu) + offsetof(TChaineCourteVue, FCaracteres));
}

Char* Caracteres(void* AContenu) {
  return reinterpret_cast<Char*>(static_cast<uint8_t*>(AContenu) + offsetof(TChaineCourteVue, FCaracteres));
}

uint8_t LongueurAnsi(const void* AContenu) { return *static_cast<const uint8_t*>(AContenu); }

const char* CaracteresAnsi(const void* AContenu) {
  return reinterpret_cast<const char*>(AContenu) + offsetof(TChaineCourteAnsiVue, FCaracteres);
}

char* CaracteresAnsi(void* AContenu) {
  return reinterpret_cast<char*>(AContenu) + offsetof(TChaineCourteAnsiVue, FCaracteres);
}

// The text up to the stored length, never past the capacity.
Chaine TexteBorne(const void* AContenu, int32_t N) {
  const size_t longueur = std::min<size_t>(Longueur(AContenu), static_cast<size_t>(std::max(N, 0)));
  return Chaine(Caracteres(AContenu), longueur);
}

Chaine TexteBorneAnsi(const void* AContenu, int32_t N) {
  const size_t longueur = std::min<size_t>(LongueurAnsi(AContenu), static_cast<size_t>(std::max(N, 0)));
  return DepuisAnsi(std::string_view(CaracteresAnsi(AContenu), longueur));
}

int32_t Signe(int AComparaison) { return AComparaison < 0 ? -1 : (AComparaison > 0 ? 1 : 0); }

}  // namespace

namespace ChaineCourte {

Chaine ChaineCourteEnChaine(const void* AContenu, int32_t N) {
  const uint16_t longueur = Longueur(AContenu);
  if (longueur > N) throw Exception(Format(LoadResString(rsChaineCourteTropLongue), {int(longueur), int(N)}));
  return Chaine(Caracteres(AContenu), longueur);
}

void ChaineEnChaineCourte(void* AContenu, ChaineVue ATexte, int32_t N) {
  const size_t capacite = static_cast<size_t>(std::max(N, 0));
  const size_t longueur = std::min(capacite, ATexte.size());
  const uint16_t longueurStockee = static_cast<uint16_t>(longueur);
  std::memcpy(AContenu, &longueurStockee, sizeof longueurStockee);
  Char* caracteres = Caracteres(AContenu);
  std::copy_n(ATexte.data(), longueur, caracteres);
  std::fill(caracteres + longueur, caracteres + capacite, Char(0));
}

Chaine ChaineCourteAnsiEnChaine(const void* AContenu, int32_t N) {
  const uint8_t longueur = LongueurAnsi(AContenu);
  if (longueur > N) throw Exception(Format(LoadResString(rsChaineCourteAnsiTropLongue), {int(longueur), int(N)}));
  return DepuisAnsi(std::string_view(CaracteresAnsi(AContenu), longueur));
}

void ChaineEnChaineCourteAnsi(void* AContenu, ChaineVue ATexte, int32_t N) {
  const AnsiString ansi = VersAnsi(ATexte);
  const size_t capacite = static_cast<size_t>(std::clamp(N, 0, 255));
  const size_t longueur = std::min(capacite, ansi.size());
  *static_cast<uint8_t*>(AContenu) = static_cast<uint8_t>(longueur);
  char* caracteres = CaracteresAnsi(AContenu);
  std::copy_n(ansi.data(), longueur, caracteres);
  std::fill(caracteres + longueur, caracteres + capacite, '\0');
}

int32_t SerialiserChaineCourte(int32_t N, bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  if (!AMode) return AFormatter->WriteString(ChaineCourteEnChaine(AContenu, N));
  Chaine texte;
  const int32_t resultat = AFormatter->ReadString(texte);
  if (resultat >= 0) ChaineEnChaineCourte(AContenu, texte, N);
  return resultat;
}

int32_t SerialiserChaineCourteAnsi(int32_t N, bool AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  if (!AMode) return AFormatter->WriteString(ChaineCourteAnsiEnChaine(AContenu, N));
  Chaine texte;
  const int32_t resultat = AFormatter->ReadString(texte);
  if (resultat >= 0) ChaineEnChaineCourteAnsi(AContenu, texte, N);
  return resultat;
}

}  // namespace ChaineCourte

namespace ChaineCourte {

int32_t ComparerChaineCourte(const void* A, const void* B, int32_t N) {
  return Signe(AnsiCompareText(TexteBorne(A, N), TexteBorne(B, N)));
}

int32_t ComparerChaineCourteAnsi(const void* A, const void* B, int32_t N) {
  return Signe(AnsiCompareText(TexteBorneAnsi(A, N), TexteBorneAnsi(B, N)));
}

}  // namespace ChaineCourte

MK_DEFINIR_CLASSE(TAuxSerializerChaineCourte, TSerializerDecl, nullptr)
MK_DEFINIR_CLASSE(TAuxStringReprChaineCourte, TStringReprDecl, nullptr)
MK_DEFINIR_CLASSE(TAuxStringReprChaineCourteAnsi, TStringReprDecl, nullptr)

void TAuxStringReprChaineCourte::ToStringRepr(const void* AContenu, Chaine& AText) const {
  AText = ToStringRepr(AContenu, Capacite());
}

bool TAuxStringReprChaineCourte::FromStrinRepr(void* AContenu, const Chaine& ARepr) const {
  return FromStrinReprTaille(Capacite(), AContenu, ARepr);
}

Chaine TAuxStringReprChaineCourte::ToStringRepr(const void* AContenu, int32_t N) { return TexteBorne(AContenu, N); }

bool TAuxStringReprChaineCourte::FromStrinReprTaille(int32_t N, void* AContenu, ChaineVue ARepr) {
  ChaineCourte::ChaineEnChaineCourte(AContenu, ARepr, N);
  return true;
}

void TAuxStringReprChaineCourteAnsi::ToStringRepr(const void* AContenu, Chaine& AText) const {
  AText = ToStringRepr(AContenu, Capacite());
}

bool TAuxStringReprChaineCourteAnsi::FromStrinRepr(void* AContenu, const Chaine& ARepr) const {
  return FromStrinReprTaille(Capacite(), AContenu, ARepr);
}

Chaine TAuxStringReprChaineCourteAnsi::ToStringRepr(const void* AContenu, int32_t N) {
  return TexteBorneAnsi(AContenu, N);
}

bool TAuxStringReprChaineCourteAnsi::FromStrinReprTaille(int32_t N, void* AContenu, ChaineVue ARepr) {
  ChaineCourte::ChaineEnChaineCourteAnsi(AContenu, ARepr, N);
  return true;
}

// Each capacity's declaration classes are compiled here once: the header
// declares them extern, so that the many units that include it (every stored
// table) do not each compile their virtual operations, destructors and
// virtual tables again.
template <int32_t N>
TComparerChaineCourte<N>::~TComparerChaineCourte() = default;
template <int32_t N>
TComparerChaineCourteAnsi<N>::~TComparerChaineCourteAnsi() = default;
template <int32_t N>
TSerializerChaineCourte<N>::~TSerializerChaineCourte() = default;
template <int32_t N>
TSerializerChaineCourteAnsi<N>::~TSerializerChaineCourteAnsi() = default;
template <int32_t N>
TStringReprChaineCourte<N>::~TStringReprChaineCourte() = default;
template <int32_t N>
TStringReprChaineCourteAnsi<N>::~TStringReprChaineCourteAnsi() = default;

#define MK_INSTANCIER_CHAINE_COURTE(N)       \
  template class TComparerChaineCourte<N>;   \
  template class TSerializerChaineCourte<N>; \
  template class TStringReprChaineCourte<N>

#define MK_INSTANCIER_CHAINE_COURTE_ANSI(N)      \
  template class TComparerChaineCourteAnsi<N>;   \
  template class TSerializerChaineCourteAnsi<N>; \
  template class TStringReprChaineCourteAnsi<N>

MK_INSTANCIER_CHAINE_COURTE(1);
MK_INSTANCIER_CHAINE_COURTE(2);
MK_INSTANCIER_CHAINE_COURTE(3);
MK_INSTANCIER_CHAINE_COURTE(4);
MK_INSTANCIER_CHAINE_COURTE(5);
MK_INSTANCIER_CHAINE_COURTE(6);
MK_INSTANCIER_CHAINE_COURTE(8);
MK_INSTANCIER_CHAINE_COURTE(10);
MK_INSTANCIER_CHAINE_COURTE(11);
MK_INSTANCIER_CHAINE_COURTE(12);
MK_INSTANCIER_CHAINE_COURTE(13);
MK_INSTANCIER_CHAINE_COURTE(15);
MK_INSTANCIER_CHAINE_COURTE(16);
MK_INSTANCIER_CHAINE_COURTE(20);
MK_INSTANCIER_CHAINE_COURTE(25);
MK_INSTANCIER_CHAINE_COURTE(28);
MK_INSTANCIER_CHAINE_COURTE(30);
MK_INSTANCIER_CHAINE_COURTE(32);
MK_INSTANCIER_CHAINE_COURTE(40);
MK_INSTANCIER_CHAINE_COURTE(45);
MK_INSTANCIER_CHAINE_COURTE(46);
MK_INSTANCIER_CHAINE_COURTE(50);
MK_INSTANCIER_CHAINE_COURTE(60);
MK_INSTANCIER_CHAINE_COURTE(65);
MK_INSTANCIER_CHAINE_COURTE(80);
MK_INSTANCIER_CHAINE_COURTE(100);
MK_INSTANCIER_CHAINE_COURTE(127);
MK_INSTANCIER_CHAINE_COURTE(128);
MK_INSTANCIER_CHAINE_COURTE(150);
MK_INSTANCIER_CHAINE_COURTE(160);
MK_INSTANCIER_CHAINE_COURTE(200);
MK_INSTANCIER_CHAINE_COURTE(254);
MK_INSTANCIER_CHAINE_COURTE(255);

MK_INSTANCIER_CHAINE_COURTE_ANSI(12);
MK_INSTANCIER_CHAINE_COURTE_ANSI(20);
MK_INSTANCIER_CHAINE_COURTE_ANSI(30);
MK_INSTANCIER_CHAINE_COURTE_ANSI(31);
MK_INSTANCIER_CHAINE_COURTE_ANSI(40);
MK_INSTANCIER_CHAINE_COURTE_ANSI(50);
MK_INSTANCIER_CHAINE_COURTE_ANSI(80);
MK_INSTANCIER_CHAINE_COURTE_ANSI(255);

#undef MK_INSTANCIER_CHAINE_COURTE
#undef MK_INSTANCIER_CHAINE_COURTE_ANSI
