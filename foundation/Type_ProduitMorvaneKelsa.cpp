#include "foundation/Type_ProduitMorvaneKelsa.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Chaines.h"
#include "platform/Conversions.h"

namespace Type_ProduitMorvaneKelsa {

namespace {

template <class T>
bool ComparerOrdonnes(T A, T B, int32_t& AResultat) {
  AResultat = A < B ? -1 : (B < A ? 1 : 0);
  return AResultat != 0;
}

bool Signe(int AComparaison, int32_t& AResultat) {
  AResultat = AComparaison < 0 ? -1 : (AComparaison > 0 ? 1 : 0);
  return AResultat != 0;
}

}  // namespace

TypeVersion CreerVersion(TOpenArray<uint8_t> ANumeros, const Chaine& ANomApplication) {
  return TypeVersion{TypeNumerosVersion(ANumeros.begin(), ANumeros.Length()), ANomApplication};
}

TypeVersion TronquerVersion(const TypeVersion& AVersion, int32_t AN) {
  TypeVersion resultat{TypeNumerosVersion(std::max(AN, 0)), AVersion.NomApplication};
  const int32_t nombre = std::min(resultat.Numeros.Length(), AVersion.Numeros.Length());
  if (nombre > 0) std::copy_n(AVersion.Numeros.begin(), nombre, resultat.Numeros.Modifiable());
  return resultat;
}

Chaine NumerosVersionEnChaine(const TypeVersion& AVersion, ChaineVue ASeparateur, int32_t APremier) {
  Chaine texte;
  for (int32_t i = std::max(APremier, 0); i < AVersion.Numeros.Length(); ++i) {
    if (i > std::max(APremier, 0)) texte += ASeparateur;
    texte += IntToStr(AVersion.Numeros[i]);
  }
  return texte;
}

int32_t ComparerVersions(const TypeVersion& A, const TypeVersion& B) {
  const int32_t commun = std::min(A.Numeros.Length(), B.Numeros.Length());
  for (int32_t i = 0; i < commun; ++i)
    if (A.Numeros[i] != B.Numeros[i]) return A.Numeros[i] < B.Numeros[i] ? -1 : 1;
  return A.Numeros.Length() < B.Numeros.Length() ? -1 : (A.Numeros.Length() > B.Numeros.Length() ? 1 : 0);
}

bool VersionsEgales(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) == 0; }
bool VersionsDifferentes(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) != 0; }
bool VersionInferieure(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) < 0; }
bool VersionInferieureOuEgale(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) <= 0; }
bool VersionSuperieure(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) > 0; }
bool VersionSuperieureOuEgale(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) >= 0; }

bool ComparerEntier(int32_t A, int32_t B, int32_t& AResultat) { return ComparerOrdonnes(A, B, AResultat); }
bool ComparerValeurOctet(uint8_t A, uint8_t B, int32_t& AResultat) { return ComparerOrdonnes(A, B, AResultat); }
bool ComparerByte(uint8_t A, uint8_t B, int32_t& AResultat) { return ComparerOrdonnes(A, B, AResultat); }
bool ComparerCardinal(uint32_t A, uint32_t B, int32_t& AResultat) { return ComparerOrdonnes(A, B, AResultat); }

bool ComparerOctets(const void* A, const void* B, int32_t ALongueur, int32_t& AResultat) {
  const int r = ALongueur > 0 ? std::memcmp(A, B, static_cast<size_t>(ALongueur)) : 0;
  return Signe(r, AResultat);
}

bool ComparerChaine(ChaineVue A, ChaineVue B, int32_t& AResultat) { return Signe(AnsiCompareText(A, B), AResultat); }
bool ComparerTexte(ChaineVue A, ChaineVue B, int32_t& AResultat) { return Signe(AnsiCompareText(A, B), AResultat); }
bool ComparerReel(double A, double B, int32_t& AResultat) { return ComparerOrdonnes(A, B, AResultat); }
bool ComparerDouble(double A, double B, int32_t& AResultat) { return ComparerOrdonnes(A, B, AResultat); }

bool ComparerDate(double A, double B, int32_t& AResultat) {
  if (std::memcmp(&A, &B, sizeof A) == 0) {
    AResultat = 0;
    return false;
  }
  const bool nanA = std::isnan(A), nanB = std::isnan(B);
  if (nanA || nanB) {
    AResultat = nanA == nanB ? 0 : (nanA ? -1 : 1);
    return AResultat != 0;
  }
  return ComparerOrdonnes(A, B, AResultat);
}

}  // namespace Type_ProduitMorvaneKelsa
